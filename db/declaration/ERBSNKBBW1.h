// Head record of a separate determination of an asset value (annex "Feststellung des
// Bedarfswerts"): tax office and file numbers, the person and the authorised recipients, the
// determined share, the annex counts, and the acquirers of the determined asset.
#pragma once
#include <string>

#include "ERBSNKErwerber.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKBBW1)

// Who an heir is, as far as the acquirers of a separate determination can tell: the client
// number where the acquirer came from a client, else name, first name and birthday.
struct ErwerberPerson {
    long m_MandantID = 0;
    PtString m_Name;
    PtString m_Vorname;
    PtDate m_Geburtstag;
};

// The one acquirer of a head that is a given heir. Every caller (the computation, the lists,
// the annexes) goes through it, so that two heirs of one name never take each other's row.
struct ErwerberZuordnung {
    enum Art { Gefunden, Keiner, Mehrdeutig, Lesefehler };
    Art m_Art = Keiner;
    int m_nIndex = -1;      // position in the head's acquirer set when found
    int m_nCode = 0;        // the storage code of a read error
    std::string m_Hinweis;  // German reason when ambiguous or unreadable
};

// Written to disk: order and typed indices are the storage format.
#define ERBSNKBBW1_LAYOUT(F, R, E)            \
    F(STRING, m_EinheitswertAktenzeichen, 0)  \
    F(STRING, m_EBVName, 1)                   \
    F(STRING, m_EBVVorname, 2)                \
    F(STRING, m_EBVStrasse, 3)                \
    F(STRING, m_EBVPLZ, 4)                    \
    F(STRING, m_EBVOrt, 5)                    \
    F(STRING, m_EBVPLZFinanzamt, 6)           \
    F(STRING, m_EBVPostfach, 7)               \
    F(STRING, m_EBVPLZPostfach, 8)            \
    F(STRING, m_EBVTelefon, 9)                \
    F(STRING, m_Finanzamt, 10)                \
    F(STRING, m_Aktenzeichen, 11)             \
    F(STRING, m_Name, 12)                     \
    F(STRING, m_Vorname, 13)                  \
    F(STRING, m_WohnsitzfinanzamtID, 14)      \
    F(STRING, m_Wohnsitzfinanzamt, 15)        \
    F(STRING, m_Steuernummer, 16)             \
    F(STRING, m_Bezeichnung, 17)              \
    F(STRING, m_Erbengemeinschaft, 18)        \
    F(STRING, m_Identifikationsnummer, 19)    \
    F(STRING, m_ErbengemEBVName, 20)          \
    F(STRING, m_ErbengemEBVStrasseHausNr, 21) \
    F(STRING, m_ErbengemEBVPLZ, 22)           \
    F(STRING, m_ErbengemEBVOrt, 23)           \
    F(STRING, m_ErbengemEBVTelefon, 24)       \
    F(STRING, m_StrasseHausNr, 25)            \
    F(STRING, m_PLZ, 26)                      \
    F(STRING, m_Ort, 27)                      \
    F(STRING, m_ErbengemeinschaftName1, 28)   \
    F(STRING, m_ErbengemeinschaftName2, 29)   \
    F(STRING, m_ErbengemeinschaftName3, 30)   \
    F(STRING, m_ErbengemeinschaftName4, 31)   \
    F(STRING, m_ErbengemeinschaftName5, 32)   \
    F(PROZENT, m_AnteilProzent, 0)            \
    F(DATE, m_Geburtstag, 0)                  \
    F(INT32, m_EBVfuerErwerber, 0)            \
    F(INT32, m_AnzahlBBW2, 1)                 \
    F(INT32, m_AnzahlLAFO, 2)                 \
    F(INT32, m_lfdNr1, 3)                     \
    F(INT32, m_lfdNr2, 4)                     \
    F(INT32, m_lfdNr3, 5)                     \
    F(INT32, m_lfdNr4, 6)                     \
    F(INT32, m_AnzahlBV, 7)                   \
    F(INT32, m_AnzahlANT, 8)                  \
    F(INT32, m_AnzahlGES, 9)                  \
    F(LONG, m_Zaehler, 0)                     \
    F(LONG, m_Nenner, 1)                      \
    R(SET, ERBSNKErwerberSet, m_objSetERBSNKErwerber, 0, "ERBSNKErwerberSet")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKBBW1_NUR_INFORMATION(I)                                                             \
    I(m_EinheitswertAktenzeichen, "land register entry for the tax office; printed on the form")  \
    I(m_EBVName, "who or which office, for the tax office; printed on the form")                  \
    I(m_EBVVorname, "who or which office, for the tax office; printed on the form")               \
    I(m_EBVStrasse, "who or which office, for the tax office; printed on the form")               \
    I(m_EBVPLZ, "who or which office, for the tax office; printed on the form")                   \
    I(m_EBVOrt, "who or which office, for the tax office; printed on the form")                   \
    I(m_EBVPLZFinanzamt, "who or which office, for the tax office; printed on the form")          \
    I(m_EBVPostfach, "who or which office, for the tax office; printed on the form")              \
    I(m_EBVPLZPostfach, "who or which office, for the tax office; printed on the form")           \
    I(m_EBVTelefon, "who or which office, for the tax office; printed on the form")               \
    I(m_Identifikationsnummer, "who or which office, for the tax office; printed on the form")    \
    I(m_ErbengemEBVName, "who or which office, for the tax office; printed on the form")          \
    I(m_ErbengemEBVStrasseHausNr, "who or which office, for the tax office; printed on the form") \
    I(m_ErbengemEBVPLZ, "who or which office, for the tax office; printed on the form")           \
    I(m_ErbengemEBVOrt, "who or which office, for the tax office; printed on the form")           \
    I(m_ErbengemEBVTelefon, "who or which office, for the tax office; printed on the form")       \
    I(m_ErbengemeinschaftName1, "who or which office, for the tax office; printed on the form")   \
    I(m_ErbengemeinschaftName2, "who or which office, for the tax office; printed on the form")   \
    I(m_ErbengemeinschaftName3, "who or which office, for the tax office; printed on the form")   \
    I(m_ErbengemeinschaftName4, "who or which office, for the tax office; printed on the form")   \
    I(m_ErbengemeinschaftName5, "who or which office, for the tax office; printed on the form")   \
    I(m_Wohnsitzfinanzamt, "who or which office, for the tax office; printed on the form")        \
    I(m_Erbengemeinschaft, "who or which office, for the tax office; printed on the form")        \
    I(m_Geburtstag, "who, for the tax office; printed on the form")                               \
    I(m_Steuernummer, "who or which office, for the tax office; printed on the form")             \
    I(m_StrasseHausNr, "who or which office, for the tax office; printed on the form")

class ERBSNKBBW1 : public kordavel::Record<ERBSNKBBW1> {
public:
    using Record::Record;

    // Brings one acquirer's identity and share into the acquirer set: the first acquirer that is
    // the same person gets the share (in memory); without one, a stored copy is appended.
    void UpdateErwerberanteil(const ERBSNKErwerber* erwerber);

    // Finds the acquirer that is `person`: by client number first, else by name, first name and
    // birthday among the acquirers without a client number. Two candidates are refused
    // (Mehrdeutig, with a hint what to complete), never guessed.
    ErwerberZuordnung FindeErwerber(const ErwerberPerson& person);

    KV_MEMBERS(ERBSNKBBW1_LAYOUT)
};
