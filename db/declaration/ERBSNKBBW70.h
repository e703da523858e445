// Statement for the separate determination of a share in jointly held other assets and debts:
// holder and acquirer with their shares, the community's data, twenty-one category lists with
// twenty stored totals, remarks, the determination's head record and the base-value rule.
#pragma once
#include "ERBSNKAktie.h"
#include "ERBSNKAuslBV.h"
#include "ERBSNKAuslGV.h"
#include "ERBSNKAuslLaFo.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBasiswert.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBVermoegensgegenstand.h"
#include "engine/Record.h"

// Holds one joint-assets statement as plain stored data: the layout macro lists each field once,
// and the class and the record definition in the .cpp both work from that list. When a record is
// attached, the BeforeExchange hook turns the member list on; apart from that the class leaves its
// data alone. No method here derives one field from another, so shares, lists and totals are
// independent values that agree only as long as whoever writes them keeps them in step. Code that
// changes a list has to see to the matching total itself, because Berechnen does not touch it.
KV_DECLARE_COMPANIONS(ERBSNKBBW70)

// Written to disk: order, typed indices, dimension and entry numbers are the storage format.
#define ERBSNKBBW70_LAYOUT(F, R, E)                                                                             \
    F(INT32, m_InhaberZaehler, 0)                                                                               \
    F(INT32, m_InhaberNenner, 1)                                                                                \
    F(INT32, m_InhaberFinanzamtID, 2)                                                                           \
    F(INT32, m_ErwerberZaehler, 3)                                                                              \
    F(INT32, m_ErwerberNenner, 4)                                                                               \
    F(INT32, m_ErwerberFinanzamtID, 5)                                                                          \
    F(STRING, m_Bezeichnung, 0)                                                                                 \
    F(STRING, m_Telefon, 1)                                                                                     \
    F(STRING, m_OrtDerVerwaltung, 2)                                                                            \
    F(STRING, m_StrasseHausnummer, 3)                                                                           \
    F(STRING, m_PLZ, 4)                                                                                         \
    F(STRING, m_Ort, 5)                                                                                         \
    F(STRING, m_Finanzamt, 6)                                                                                   \
    F(STRING, m_Steuernummer, 7)                                                                                \
    F(STRING, m_InhaberName, 8)                                                                                 \
    F(STRING, m_InhaberVorname, 9)                                                                              \
    F(STRING, m_InhaberStrasseHausnummer, 10)                                                                   \
    F(STRING, m_InhaberPLZ, 11)                                                                                 \
    F(STRING, m_InhaberOrt, 12)                                                                                 \
    F(STRING, m_InhaberFinanzamt, 13)                                                                           \
    F(STRING, m_InhaberSteuernummer, 14)                                                                        \
    F(STRING, m_InhaberIdentifikationsnummer, 15)                                                               \
    F(STRING, m_ErwerberName, 16)                                                                               \
    F(STRING, m_ErwerberVorname, 17)                                                                            \
    F(STRING, m_ErwerberStrasseHausnummer, 18)                                                                  \
    F(STRING, m_ErwerberPLZ, 19)                                                                                \
    F(STRING, m_ErwerberOrt, 20)                                                                                \
    F(STRING, m_ErwerberFinanzamt, 21)                                                                          \
    F(STRING, m_ErwerberSteuernummer, 22)                                                                       \
    F(STRING, m_ErwerberIdentifikationsnummer, 23)                                                              \
    F(STRING, m_Bemerkungen, 24)                                                                                \
    F(STRING, m_Bemerkungen2, 25)                                                                               \
    F(STRING, m_Bemerkungen3, 26)                                                                               \
    F(BETRAG, m_SummeKapForderungenA, 0)                                                                        \
    F(BETRAG, m_SummeKapForderungenB, 1)                                                                        \
    F(BETRAG, m_SummeSteuererstattung, 2)                                                                       \
    F(BETRAG, m_SummeStilleBeteiligung, 3)                                                                      \
    F(BETRAG, m_SummeInlZahlungsmittel, 4)                                                                      \
    F(BETRAG, m_SummeAuslZahlungsmittel, 5)                                                                     \
    F(BETRAG, m_SummeFestzinspapiere, 6)                                                                        \
    F(BETRAG, m_SummeKapitalGesellschaften, 7)                                                                  \
    F(BETRAG, m_SummeInvestmentzertifikate, 8)                                                                  \
    F(BETRAG, m_SummeGenossenschaften, 9)                                                                       \
    F(BETRAG, m_SummeOptionsrechte, 10)                                                                         \
    F(BETRAG, m_SummeWkBezuege, 11)                                                                             \
    F(BETRAG, m_SummeVersicherungen, 12)                                                                        \
    F(BETRAG, m_SummeEdelmetalle, 13)                                                                           \
    F(BETRAG, m_SummeKunstgegenstaende, 14)                                                                     \
    F(BETRAG, m_SummeSonstigesVermoegen, 15)                                                                    \
    F(BETRAG, m_SummeDarlehenA, 16)                                                                             \
    F(BETRAG, m_SummeDarlehenB, 17)                                                                             \
    F(BETRAG, m_SummeSteuerschulden, 18)                                                                        \
    F(BETRAG, m_SummeLasten, 19)                                                                                \
    F(PROZENT, m_InhaberAnteilProzent, 0)                                                                       \
    F(PROZENT, m_ErwerberAnteilProzent, 1)                                                                      \
    R(EMB, ERBSNKBasiswert, m_objERBSNKBasiswert, 0, "ERBSNKBasiswert")                                         \
    R(EMB, ERBSNKBBW1, m_objERBSNKBBW1, 1, "ERBSNKBBW1")                                                        \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odERBVermoegensgegenstand, 0, "ERBVermoegensgegenstandQOnDemand") \
    R(SET, ERBSNKKapFordSet, m_objSetERBSNKKapFord, 0, "ERBSNKKapFordSet")                                      \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKSteuererstattung, 1, "ERBSNKAktieSet")                                 \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKStilleBeteiligung, 2, "ERBSNKAktieSet")                                \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKInlZahlungsmittel, 3, "ERBSNKAktieSet")                                \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKAuslZahlungsmittel, 4, "ERBSNKAktieSet")                               \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKFestzinspapiere, 5, "ERBSNKAktieSet")                                  \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKKapitalGesellschaften, 6, "ERBSNKAktieSet")                            \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKInvestmentzertifikate, 7, "ERBSNKAktieSet")                            \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKGenossenschaften, 8, "ERBSNKAktieSet")                                 \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKOptionsrechte, 9, "ERBSNKAktieSet")                                    \
    R(SET, ERBSNKWkBezuegeSet, m_objSetERBSNKWkBezuege, 10, "ERBSNKWkBezuegeSet")                               \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKVersicherungen, 11, "ERBSNKAktieSet")                                  \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKEdelmetalle, 12, "ERBSNKAktieSet")                                     \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKKunstgegenstaende, 13, "ERBSNKAktieSet")                               \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKWeiteresVermoegen, 14, "ERBSNKAktieSet")                               \
    R(SET, ERBSNKKapFordSet, m_objSetERBSNKSchulden, 15, "ERBSNKKapFordSet")                                    \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKSteuerschulden, 16, "ERBSNKAktieSet")                                  \
    R(SET, ERBSNKWkBezuegeSet, m_objSetERBSNKLasten, 17, "ERBSNKWkBezuegeSet")                                  \
    R(SET, ERBSNKAuslLaFoSet, m_objSetERBSNKAuslLaFo, 18, "ERBSNKAuslLaFoSet")                                  \
    R(SET, ERBSNKAuslGVSet, m_objSetERBSNKAuslGV, 19, "ERBSNKAuslGVSet")                                        \
    R(SET, ERBSNKAuslBVSet, m_objSetERBSNKAuslBV, 20, "ERBSNKAuslBVSet")

class ERBSNKBBW70 : public kordavel::Record<ERBSNKBBW70> {
public:
    using Record::Record;

    // The statement keeps its members' flags (typed zeros) in the member list.
    bool BeforeExchange(StDataExchange* ctx) {
        // Attach is the one action that turns the member list on; for other actions the hook
        // leaves the setting as it is. The flags matter because a 0 someone typed into
        // m_InhaberZaehler and a field nobody filled in hold the same number, and only the flag
        // tells them apart. Without this call the statement would not ask for the list in which
        // that difference is kept. ERBSNKErwerber uses the After hook instead, since its
        // corrections work on values that have to be in the fields already.
        if (ctx->m_Action == StDataExchange::ActionAttach) SetUseMemberList(1);
        // The answer is the same for each action: the hook makes no check of the data and reports
        // no failure, not even for empty lists or a denominator of 0. A zero in m_InhaberNenner or
        // m_ErwerberNenner passes through here unnoticed, so code that divides by one of them has
        // to test it first, as ERBSNKErwerber::Anteil does for its own denominator before it turns
        // to the percentage.
        return true;
    }
    // Nothing to compute: the totals are written by the statement's entry form. Returns 1.
    unsigned short Berechnen() { return 1; }

    // Numbering starts at 0 again for each kind of field, so m_InhaberZaehler, m_Bezeichnung and
    // m_SummeKapForderungenA can all carry 0. In use are integers 0 to 5, texts 0 to 26, amounts 0
    // to 19, percentages 0 and 1, and lists 0 to 20. A total's number is not its list's number:
    // m_SummeSteuererstattung is amount 2 but m_objSetERBSNKSteuererstattung is list 1, as two
    // KapForderungen totals come before it. Fourteen lists share the type ERBSNKAktieSet, so the
    // compiler will not notice if two of them are mixed up. The last three lists, 18 to 20, have
    // no total.
    KV_MEMBERS(ERBSNKBBW70_LAYOUT)
};
