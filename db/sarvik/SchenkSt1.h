// The main return record of a gift declaration alternative: who bears the tax, bank details, the
// free text, the creditable foreign tax with its records (§ 21 ErbStG), the annex counts with their
// hand-typed flags and the references to the estate items that stand for whole asset categories
// (household goods, other movables, hand-typed and foreign values). Where the forms and the module
// know one field by two names, the second is given in the comment. The member list below is written to disk:
// order, typed indices and labels never change.
#pragma once
#include "AuslaendischeERBSNKSt.h"
#include "ERBSNKVermoegensgegenstand.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(SchenkSt1)

// m_SteuerTraeger: 1 recipient, 2 donor, 4 third party (bits), 0 none (gespeichert::SteuerTraeger).
#define SchenkSt1_LAYOUT(F, R, E)                                                                                \
    F(WAHL32_STEUERTRAEGER, m_SteuerTraeger, 0)                                                                  \
    F(INT16, m_bManuellLaFoInlandAnzahl, 1)                                                                      \
    F(INT16, m_bManuellGVInlandAnzahl, 2)                                                                        \
    F(INT16, m_bManuellBVInlandAnzahl, 3)                                                                        \
    F(INT16, m_bManuellKAPAnteilAnzahl, 4)                                                                       \
    F(INT16, m_bManuellLaFoInlandWert, 5)                                                                        \
    F(INT16, m_bManuellGVInlandWert, 6)                                                                          \
    F(INT16, m_bManuellBVInlandWert, 7)                                                                          \
    F(INT16, m_bManuellKAPAnteilWert, 8)                                                                         \
    F(INT16, m_bManuellBVWertDrittstaaten, 9)                                                                    \
    F(STRING, m_FreitextS1, 0)                                                                                   \
    F(STRING, m_Kontoinhaber, 1)                                                                                 \
    F(STRING, m_Bankverbindung, 2)                                                                               \
    F(STRING, m_Kontonummer, 3)                                                                                  \
    F(STRING, m_BLZ, 4)                                                                                          \
    F(STRING, m_IBAN, 5)                                                                                         \
    F(STRING, m_BIC, 6)                                                                                          \
    F(BETRAG, m_AnrechenbareAuslSteuer, 0) /* m_SummeAuslaendischeSchenkSt */                                    \
    F(BETRAG, m_LaFoAnlagenAnzahl, 1)      /* m_LaFoInlandAnzahl */                                              \
    F(BETRAG, m_GVAnlagenAnzahl, 2)        /* m_GVInlandAnzahl */                                                \
    F(BETRAG, m_BVAnlagenAnzahl, 3)        /* m_BVInlandAnzahl */                                                \
    F(BETRAG, m_KAPAnlagenAnzahl, 4)       /* m_KAPAnteilAnzahl */                                               \
    F(BETRAG, m_KAPDrittstaatenAnlagenAnzahl, 5)                                                                 \
    R(SET, AuslaendischeERBSNKStSet, m_objSetAuslaendischeSteuer, 0, "AuslaendischeERBSNKStSet")                 \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odZahlungsmittel, 0, "ERBSNKVermoegensgegenstandQOnDemand")     \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odEdelmetalle, 1, "ERBSNKVermoegensgegenstandQOnDemand")        \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odHausrat, 2, "ERBSNKVermoegensgegenstandQOnDemand")            \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odAndereGegenstaende, 3, "ERBSNKVermoegensgegenstandQOnDemand") \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odSonstigeRechte, 4, "ERBSNKVermoegensgegenstandQOnDemand")     \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odLaFoManuell, 5, "ERBSNKVermoegensgegenstandQOnDemand")        \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odGVManuell, 6, "ERBSNKVermoegensgegenstandQOnDemand")          \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odBVManuell, 7, "ERBSNKVermoegensgegenstandQOnDemand")          \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odKapAnteilManuell, 8, "ERBSNKVermoegensgegenstandQOnDemand")   \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odLaFoAusland, 9, "ERBSNKVermoegensgegenstandQOnDemand")        \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odGVAusland, 10, "ERBSNKVermoegensgegenstandQOnDemand")         \
    R(OD, ERBSNKVermoegensgegenstandQOnDemand, m_odBVAusland, 11, "ERBSNKVermoegensgegenstandQOnDemand")         \
    R(REFSET, ERBSNKVermoegensgegenstandQSet, m_objSetSteuerberatung, 12, "ERBSNKVermoegensgegenstandQSet")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define SchenkSt1_NUR_INFORMATION(I)                                                                                               \
    I(m_AnrechenbareAuslSteuer, "total shown under the foreign-tax list; each listed tax is credited from the list (§ 21 ErbStG)") \
    I(m_bManuellLaFoInlandAnzahl, "number of annexes, printed on the return")                                                      \
    I(m_bManuellGVInlandAnzahl, "number of annexes, printed on the return")                                                        \
    I(m_bManuellBVInlandAnzahl, "number of annexes, printed on the return")                                                        \
    I(m_bManuellKAPAnteilAnzahl, "number of annexes, printed on the return")                                                       \
    I(m_FreitextS1, "words beside an amount, or a note; printed on the form")                                                      \
    I(m_LaFoAnlagenAnzahl, "number of annexes, printed on the return")                                                             \
    I(m_GVAnlagenAnzahl, "number of annexes, printed on the return")                                                               \
    I(m_BVAnlagenAnzahl, "number of annexes, printed on the return")                                                               \
    I(m_KAPAnlagenAnzahl, "number of annexes, printed on the return")                                                              \
    I(m_KAPDrittstaatenAnlagenAnzahl, "number of annexes, printed on the return")

class SchenkSt1 : public kordavel::Record<SchenkSt1> {
public:
    using Record::Record;

    // The creditable foreign tax: the sum of the foreign tax paid (m_Steuer) of the records of
    // m_objSetAuslaendischeSteuer, into m_AnrechenbareAuslSteuer. 0; the walk's error code when a
    // record could not be read, and the total keeps its value.
    int CalcAnrechenbareAuslSchenkSt();

    KV_MEMBERS(SchenkSt1_LAYOUT)
};
