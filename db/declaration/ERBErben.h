// The acquirer (heir, legatee or other acquirer) of one declaration alternative: personal data,
// relationship to the deceased, inheritance quota, the options and amounts of the acquirer and
// relief annexes, the amounts computed by its computations, and ten owned sets.
// The member list below is written to disk: order, typed indices and labels never change.
// Amount indices 51-54 are reserved; m_ZuwendungUnterhalt is amount 55.
#pragma once
#include <string>

#include "engine/Record.h"

// The companions come first: the share headers refer back to the heir through ERBErbenQOnDemand.
KV_DECLARE_COMPANIONS(ERBErben)

#include "AuslaendischeERBSNKSt.h"
#include "ERBAnteil.h"
#include "ERBSNKAktie.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBVersFb.h"

class ERBStErklAlternative;

// Relationship codes (m_VerwandVerhaeltnis, m_VerwandVerhaeltnis2): -1 not chosen, 0 "Ehegatte",
// 1 "Kind / Stiefkind", 2 "Abkömmling d. verst. Kindes", 3 "Abkömmling d. lebend. Kindes",
// 4 "(Vor-)Eltern", 5 "Bruder / Schwester", 6 "Kind v. Bruder/Schwester", 7 "Stiefmutter / -vater",
// 8 "Schwiegerkind", 9 "Schwiegermutter / -vater", 10 "geschiedener Ehegatte",
// 11 "sonstiger Erwerber", 12 "Lebenspartner", 13 "geschiedener Lebenspartner".
// The estate-cost sets are labelled "ERBSNKAktienSet", the reversionary-inheritance set
// "ERBSNKAktieSet", although all three are ERBSNKAktieSet.
#define ERBErben_LAYOUT(F, R, E)                                                                   \
    F(INT32, m_VerwandVerhaeltnis, 0)                                                              \
    F(INT32, m_Mandtyp, 1)                                                                         \
    F(MARK16, m_bErwerbP1969BGB, 2)                                                                \
    F(MARK16, m_bSchuldenbefreiung, 3)                                                             \
    F(MARK16, m_bZuwendungPflege, 4)                                                               \
    F(MARK16, m_bRueckerwerb, 5)                                                                   \
    F(MARK16, m_bSonstSteuerbefreiung, 6)                                                          \
    F(INT16, m_bSteuerbeguenstigung, 7)                                                            \
    F(INT16, m_bStundung, 8)                                                                       \
    F(INT16, m_bAnrechnung, 9)                                                                     \
    F(MARK16, m_bProgressionsvorbehalt, 10)                                                        \
    F(MARK16, m_bMehrfacherwerb, 11)                                                               \
    F(INT16, m_bVorschenkung, 12)                                                                  \
    F(INT16, m_bSteuerbefreiung, 13)                                                               \
    F(JN16, m_bZugewinngemeinschaft, 14)                                                           \
    F(INT16, m_bGeschlecht, 15)                                                                    \
    F(INT32, m_nZaehler, 16)                                                                       \
    F(INT32, m_nNenner, 17)                                                                        \
    F(JN16, m_bVerzicht, 18)                                                                       \
    F(MARK16, m_bVerzichtLaFo, 19)                                                                 \
    F(MARK16, m_bVerzichtKapital, 20)                                                              \
    F(JN16, m_bFreibetrag, 21)                                                                     \
    F(JN16, m_bP13Freibetrag, 22)                                                                  \
    F(WAHL16_ANTRAG, m_bBeschraenkt, 23) /* read by erben::Antrag */                               \
    F(MARK16, m_bVerzichtP13aP19a, 24)                                                             \
    F(INT16, m_P13abManuelleErfassung, 25)                                                         \
    F(JN16, m_P13abFruehererErwerbEntlastet, 26)                                                   \
    F(MARK16, m_P13abOptionsverschonung, 27)                                                       \
    F(JN16, m_P13abAbzugsbetrag, 28)                                                               \
    F(JN16, m_P13abVeraeussert, 29)                                                                \
    F(MARK16, m_bVerzichtP13c, 30)                                                                 \
    F(INT32, m_VerwandVerhaeltnis2, 31)                                                            \
    F(JN32, m_VersteuerungNach, 32)                                                                \
    F(MARK16, m_bZuwendungUnterhalt, 33)                                                           \
    F(MARK16, m_bAnwendungP10Abs2, 34)                                                             \
    F(MARK16, m_bAnwendungP10Abs2Komplett, 35)                                                     \
    F(MARK16, m_P13abStundung, 36)                                                                 \
    F(INT32, m_P13abStundungDauer, 37)                                                             \
    F(MARK16, m_P13abSchwellenwert, 38)                                                            \
    F(MARK16, m_P13cAbschmelzung, 39)                                                              \
    F(JN16, m_P13abVeraeussertReinvest, 40)                                                        \
    F(INT32, m_nAntwortStand, 41) /* the stand of its answers (antwort::Stand) */                  \
    F(LONG, m_MandantID, 0)                                                                        \
    F(STRING, m_Name, 0)                                                                           \
    F(STRING, m_Vorname, 1)                                                                        \
    F(STRING, m_Strasse, 2)                                                                        \
    F(STRING, m_PLZ, 3)                                                                            \
    F(STRING, m_Ort, 4)                                                                            \
    F(STRING, m_FinanzamtID, 5)                                                                    \
    F(STRING, m_Finanzamt, 6)                                                                      \
    F(STRING, m_Steuernummer, 7)                                                                   \
    F(STRING, m_Bankverbindung, 8)                                                                 \
    F(STRING, m_MehrfacherwerbBezeichnung, 9)                                                      \
    F(STRING, m_AuslVermoegenBezeichnung, 10)                                                      \
    F(STRING, m_AuslVermoegenStaat, 11)                                                            \
    F(STRING, m_PLZFinanzamt, 12)                                                                  \
    F(STRING, m_PLZPostfach, 13)                                                                   \
    F(STRING, m_Postfach, 14)                                                                      \
    F(STRING, m_FreibetragFinanzamtID, 15)                                                         \
    F(STRING, m_FreibetragSteuernummer, 16)                                                        \
    F(STRING, m_MehrfacherwerbNotiz, 17)                                                           \
    F(STRING, m_EBVName, 18)                                                                       \
    F(STRING, m_EBVStrasse, 19)                                                                    \
    F(STRING, m_EBVOrt, 20)                                                                        \
    F(STRING, m_EBVPLZFinanzamt, 21)                                                               \
    F(STRING, m_EBVPostfach, 22)                                                                   \
    F(STRING, m_EBVPLZPostfach, 23)                                                                \
    F(STRING, m_EBVTelefon, 24)                                                                    \
    F(STRING, m_Telefon, 25)                                                                       \
    F(STRING, m_VorauszahlungText, 26)                                                             \
    F(STRING, m_SonstSteuerbefreiung1Text, 27)                                                     \
    F(STRING, m_SonstSteuerbefreiung2Text, 28)                                                     \
    F(STRING, m_BLZ, 29)                                                                           \
    F(STRING, m_Kontonummer, 30)                                                                   \
    F(STRING, m_Kontoinhaber, 31)                                                                  \
    F(STRING, m_P13aFirmennameErbanfall, 32)                                                       \
    F(STRING, m_P13aFirmennameSonstige, 33)                                                        \
    F(STRING, m_P13aLaFoErbanfall, 34)                                                             \
    F(STRING, m_P13aLaFoSonstige, 35)                                                              \
    F(STRING, m_P13aKapitalgesellschaftErbanfall, 36)                                              \
    F(STRING, m_P13aKapitalgesellschaftSonstige, 37)                                               \
    F(STRING, m_P13aEntlastetFinanzamtID, 38)                                                      \
    F(STRING, m_P13aEntlastetSteuernummer, 39)                                                     \
    F(STRING, m_EBVPLZ, 40)                                                                        \
    F(STRING, m_Nationalitaet, 41)                                                                 \
    F(STRING, m_P13abAbzugsbetragFinanzamt, 42)                                                    \
    F(STRING, m_P13abAbzugsbetragFinanzamtID, 43)                                                  \
    F(STRING, m_P13abAbzugsbetragSteuernummer, 44)                                                 \
    F(STRING, m_Notiz, 45)                                                                         \
    F(STRING, m_SelbstNutzung, 46)                                                                 \
    F(STRING, m_SelbstNutzung2, 47)                                                                \
    F(STRING, m_SelbstNutzung3, 48)                                                                \
    F(STRING, m_SelbstNutzung4, 49)                                                                \
    F(STRING, m_SelbstNutzung5, 50)                                                                \
    F(STRING, m_Identifikationsnummer, 51)                                                         \
    F(STRING, m_SwiftBIC, 52)                                                                      \
    F(STRING, m_IBAN, 53)                                                                          \
    F(BETRAG, m_ErwerbP1969BGB, 0)                                                                 \
    F(BETRAG, m_Schuldenbefreiung, 1)                                                              \
    F(BETRAG, m_ZuwendungPflege, 2)                                                                \
    F(BETRAG, m_Rueckerwerb, 3)                                                                    \
    F(BETRAG, m_Zugewinnausgleich, 4)                                                              \
    F(BETRAG, m_MehrfacherwerbSteuerwert, 5)                                                       \
    F(BETRAG, m_MehrfacherwerbERBSt, 6)                                                            \
    F(BETRAG, m_AuslVermoegenSteuerwert, 7)                                                        \
    F(BETRAG, m_ErwerbVermaechtnis, 8)                                                             \
    F(BETRAG, m_ErwerbZugDritter, 9)                                                               \
    F(BETRAG, m_ErwerbPflichtteil, 10)                                                             \
    F(BETRAG, m_ErwerbAnderer, 11)                                                                 \
    F(BETRAG, m_ErwerbSchulden, 12)                                                                \
    F(BETRAG, m_ErwerbVerbindlichkeiten, 13)                                                       \
    F(BETRAG, m_ErwerbErbfallkostenGes, 14)                                                        \
    F(BETRAG, m_ErwerbHausrat, 15)                                                                 \
    F(BETRAG, m_ErwerbSonstGegenstaende, 16)                                                       \
    F(BETRAG, m_SummeAuslERBSt, 17)                                                                \
    F(BETRAG, m_FreibetragZugerechnet, 18)                                                         \
    F(BETRAG, m_SonstSteuerbefreiung1, 19)                                                         \
    F(BETRAG, m_SonstSteuerbefreiung2, 20)                                                         \
    F(BETRAG, m_MaxFreibetrag, 21)                                                                 \
    F(BETRAG, m_Versorgungsfreibetrag, 22)                                                         \
    F(BETRAG, m_Vorauszahlung, 23)                                                                 \
    F(BETRAG, m_ErwerbUntervermaechtnis, 24)                                                       \
    F(BETRAG, m_MehrfacherwerbSchulden, 25)                                                        \
    F(BETRAG, m_MehrfacherwerbSteuerbefreiung, 26)                                                 \
    F(BETRAG, m_MehrfacherwerbSteuerwertVormals, 27)                                               \
    F(BETRAG, m_MehrfacherwerbSchuldenNBeguenstigt, 28)                                            \
    F(BETRAG, m_P13aBVWertErbanfall, 29)                                                           \
    F(BETRAG, m_P13aBVWertSonstige, 30)                                                            \
    F(BETRAG, m_P13aLaFoWertErbanfall, 31)                                                         \
    F(BETRAG, m_P13aLaFoWertSonstige, 32)                                                          \
    F(BETRAG, m_P13aAuflagenLaFo, 33)                                                              \
    F(BETRAG, m_P13aAuflagenLaFoP25, 34)                                                           \
    F(BETRAG, m_P13aKapitalwertErbanfall, 35)                                                      \
    F(BETRAG, m_P13aKapitalwertSonstige, 36)                                                       \
    F(BETRAG, m_P13aAuflagenKapG, 37)                                                              \
    F(BETRAG, m_P13aAuflagenKapGP25, 38)                                                           \
    F(BETRAG, m_P13aSchuldenErbanfall, 39)                                                         \
    F(BETRAG, m_P13aSchuldenSonstige, 40)                                                          \
    F(BETRAG, m_P13aKapSchuldenErbanfall, 41)                                                      \
    F(BETRAG, m_P13aKapSchuldenSonstige, 42)                                                       \
    F(BETRAG, m_AnteilFreibetragP13A, 43)                                                          \
    F(BETRAG, m_ProduktivVermoegen, 44)                                                            \
    F(BETRAG, m_P13aBVWertErbanfall85, 45)                                                         \
    F(BETRAG, m_P13aLaFoWertErbanfall85, 46)                                                       \
    F(BETRAG, m_P13aKapitalwertErbanfall85, 47)                                                    \
    F(BETRAG, m_ErwerbNacherbschaft, 48)                                                           \
    F(BETRAG, m_AnwendungP10Abs2Teilwert, 49)                                                      \
    F(BETRAG, m_P13abSchwellenwertWert, 50)                                                        \
    F(BETRAG, m_ZuwendungUnterhalt, 55)                                                            \
    F(PROZENT, m_P13aKapitalanteilErbanfall, 0)                                                    \
    F(PROZENT, m_P13aKapitalanteilSonstige, 1)                                                     \
    F(PROZENT, m_P13abVeraeussertAnteil, 2)                                                        \
    F(DATE, m_Geburtstag, 0)                                                                       \
    F(DATE, m_MehrfacherwerbDatum, 1)                                                              \
    F(DATE, m_PflichtteilGeltend, 2)                                                               \
    F(DATE, m_P13abAbzugsbetragDatum, 3)                                                           \
    F(DATE, m_P13abVeraeussertDatum, 4)                                                            \
    F(DATE, m_P13abVeraeussertDatumReinvest, 5)                                                    \
    F(DATE, m_P13abSchwellenwertDatum, 6)                                                          \
    R(SET, ERBAnteilSet, m_objSetERBAnteil, 0, "ERBAnteilSet")                                     \
    R(SET, AuslaendischeERBSNKStSet, m_objSetERBAuslaendischeERBSt, 1, "AuslaendischeERBSNKStSet") \
    R(SET, ERBVersFbSet, m_objSetERBVersFb, 2, "ERBVersFbSet")                                     \
    R(SET, ERBSNKKapFordSet, m_objSetERBSchulden, 3, "ERBSNKKapFordSet")                           \
    R(SET, ERBSNKAktieSet, m_objSetERBErbfallkosten, 4, "ERBSNKAktienSet")                         \
    R(SET, ERBSNKWkBezuegeSet, m_objSetERBErwerberWkBezuege, 5, "ERBSNKWkBezuegeSet")              \
    R(SET, ERBSNKKapFordSet, m_objSetERBSchuldenSonst, 6, "ERBSNKKapFordSet")                      \
    R(SET, ERBSNKAktieSet, m_objSetERBErbfallkostenSonst, 7, "ERBSNKAktienSet")                    \
    R(SET, ERBSNKWkBezuegeSet, m_objSetERBErwerberWkBezuegeSonst, 8, "ERBSNKWkBezuegeSet")         \
    R(SET, ERBSNKAktieSet, m_objSetERBNacherbschaft, 9, "ERBSNKAktieSet")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBErben_NUR_INFORMATION(I)                                                                                                      \
    I(m_P13abSchwellenwert, "only opens the date and value, unticked they are emptied; both are read")                                   \
    I(m_bVerzicht, "only opens its kinds (farm, shares), a nein empties them; the kinds are read")                                       \
    I(m_MehrfacherwerbBezeichnung, "words beside an amount, or a note; printed on the form")                                             \
    I(m_PLZFinanzamt, "who or which office, for the tax office; printed on the form")                                                    \
    I(m_PLZPostfach, "who or which office, for the tax office; printed on the form")                                                     \
    I(m_Postfach, "who or which office, for the tax office; printed on the form")                                                        \
    I(m_FreibetragSteuernummer, "who or which office, for the tax office; printed on the form")                                          \
    I(m_MehrfacherwerbNotiz, "words beside an amount, or a note; printed on the form")                                                   \
    I(m_EBVName, "who or which office, for the tax office; printed on the form")                                                         \
    I(m_EBVStrasse, "who or which office, for the tax office; printed on the form")                                                      \
    I(m_EBVOrt, "who or which office, for the tax office; printed on the form")                                                          \
    I(m_EBVPLZFinanzamt, "who or which office, for the tax office; printed on the form")                                                 \
    I(m_EBVPostfach, "who or which office, for the tax office; printed on the form")                                                     \
    I(m_EBVPLZPostfach, "who or which office, for the tax office; printed on the form")                                                  \
    I(m_EBVTelefon, "who or which office, for the tax office; printed on the form")                                                      \
    I(m_P13aEntlastetSteuernummer, "who or which office, for the tax office; printed on the form")                                       \
    I(m_EBVPLZ, "who or which office, for the tax office; printed on the form")                                                          \
    I(m_P13abAbzugsbetragFinanzamt, "who or which office, for the tax office; printed on the form")                                      \
    I(m_P13abAbzugsbetragSteuernummer, "who or which office, for the tax office; printed on the form")                                   \
    I(m_Identifikationsnummer, "who or which office, for the tax office; printed on the form")                                           \
    I(m_SummeAuslERBSt, "total of the foreign tax rows, shown; § 21 is computed from the rows themselves")                               \
    I(m_P13abStundung, "deferral (§ 28 Abs. 1) is granted by the tax office; it moves when, not how much, is paid")                      \
    I(m_P13abStundungDauer, "deferral (§ 28 Abs. 1) is granted by the tax office; it moves when, not how much, is paid")                 \
    I(m_P13aBVWertErbanfall85, "the older annex's 85 % column, for the tax office; the relief is computed from the valuation records")   \
    I(m_P13aLaFoWertErbanfall85, "the older annex's 85 % column, for the tax office; the relief is computed from the valuation records") \
    I(m_P13aKapitalwertErbanfall85,                                                                                                      \
      "the older annex's 85 % column, for the tax office; the relief is computed from the valuation records")                            \
    I(m_P13abFruehererErwerbEntlastet, "where an earlier relief was granted, for the tax office; the used allowance is asked apart")     \
    I(m_Mandtyp, "which client person the details came from; the details are read")                                                      \
    I(m_VersteuerungNach, "§ 6 Abs. 2 Satz 2 application; § 6 ErbStG is not computed, so the result is vorläufig")                       \
    I(m_VerwandVerhaeltnis2, "relation to the earlier deceased; § 6 ErbStG is not computed, so the result is vorläufig")                 \
    I(m_Telefon, "who or which office, for the tax office; printed on the form")

class ERBVerteilungsLauf;

class ERBErben : public kordavel::Record<ERBErben> {
public:
    using Record::Record;

    // After an attach: the defaults of a new heir, and the working values cleared.
    void AfterExchange(StDataExchange* ctx);
    enum Verwandtschaft {
        kNichtGewaehlt = -1,
        kEhegatte = 0,
        kKind = 1,
        kLebenspartner = 12,
    };

    // The answer stand of an acquirer made now: 0 is no answer in every field (as
    // antwort::kStandNullIstOffen), and the application of m_bBeschraenkt is stored in its own
    // words (gespeichert::AntragWort). Records of stand 0 and 1 keep their words and meaning.
    static constexpr int kStandAntragOffen = 2;

    // Sets both relationship codes to -1, stored or not; stores nothing.
    void initMembers();

    // Computations; none rounds, only RemoveERBAnteil stores.
    // Each returns 0, or the code of a record its walk could not read; the totals then keep
    // their values, as a partial walk gives no total.
    int Calc(PtDate date);
    int CalcAnrechenbareAuslErbschaftssteuer();
    // Within the recompute at the end of a pass (`lauf`) each item is fetched once.
    int CalcSonstigeErwerbe(ERBVerteilungsLauf* lauf = nullptr);
    // The shares all heirs' recomputes of their other acquisitions have walked in this process:
    // a change of the estate walks each heir's shares a few times, never once per item (the
    // tests and benchmarks that keep the changes linear read it).
    static long long AnteileNeuberechnet();
    int CalcUntervermaechtnis(ERBStErklAlternative* alternative);
    int CalcVersorgungsfreibetrag(ERBStErklAlternative* alternative);
    // 0 when the share was found and removed, -1 (nothing changed) otherwise.
    // Within a pass (`lauf`) the heir is recomputed and stored at its end.
    int RemoveERBAnteil(ERBAnteil* share, ERBVerteilungsLauf* lauf = nullptr);

    // Transient members: never exchanged, never stored.
    PtString m_FreibetragFinanzamt;        // name of the office m_FreibetragFinanzamtID
    int m_nErwerberNr = 0;                 // position in the alternative's set, from 1
    double m_P13aSonstigeErwerbeAuto = 0;  // working amount of the older-law relief annex
    // Set by CalcVersorgungsfreibetrag when the capital value of a pension entitlement rests on
    // a published figure we lack: the allowance is then provisional; names the table and key.
    std::string m_VersorgungsfreibetragHinweis;

private:
    void ApplyDefaults();

    KV_MEMBERS(ERBErben_LAYOUT)
};

// The yes/no answers among the members: how their stored words are read and what an unanswered
// question counts as (db/engine/Antwort.h).
#define ERBErben_ANTWORTEN(A, K)                                                                                                           \
    A(K, m_bZugewinngemeinschaft, Wort, Nein)         /* acquirer form: "ja" bit 0, "nein" bit 4 (17 both) */                              \
    A(K, m_bVerzicht, NullIstNein, Nein)              /* relief annex before 2009: "nein" stored as 0 there */                             \
    A(K, m_bFreibetrag, NullIstNein, Nein)            /* relief annex before 2009 and the relief dialog: 1 ja, 0 nein; 16 from the pair */ \
    A(K, m_bP13Freibetrag, NullIstNein, Nein)         /* allowance of § 13a claimed before: as m_bFreibetrag */                           \
    A(K, m_P13abFruehererErwerbEntlastet, Wort, Nein) /* relief annex 2009 */                                                              \
    A(K, m_P13abAbzugsbetrag, NullIstNein, Nein)      /* deduction amount claimed before (relief annexes 2009, 2016; older: 0 nein) */     \
    A(K, m_P13abVeraeussert, NullIstNein, Nein)       /* sold within the holding period (older annexes: 0 nein) */                         \
    A(K, m_VersteuerungNach, Wort, Nein)              /* reversionary heir dialog: each box its bit (17 both) */                           \
    A(K, m_P13abVeraeussertReinvest, Wort, Nein)      /* proceeds reinvested */                                                            \
    A(K, m_bErwerbP1969BGB, Mark, Nein)               /* the exemptions and applications: single boxes, 1 ticked */                        \
    A(K, m_bSchuldenbefreiung, Mark, Nein)                                                                                                 \
    A(K, m_bZuwendungUnterhalt, Mark, Nein)                                                                                                \
    A(K, m_bZuwendungPflege, Mark, Nein)                                                                                                   \
    A(K, m_bRueckerwerb, Mark, Nein)                                                                                                       \
    A(K, m_bSonstSteuerbefreiung, Mark, Nein)                                                                                              \
    A(K, m_bAnwendungP10Abs2, Mark, Nein) /* the acquirer bears the tax (§ 10 Abs. 2 ErbStG) */                                           \
    A(K, m_bAnwendungP10Abs2Komplett, Mark, Nein)                                                                                          \
    A(K, m_bProgressionsvorbehalt, Mark, Nein)                                                                                             \
    A(K, m_bMehrfacherwerb, Mark, Nein)                                                                                                    \
    A(K, m_bVerzichtP13aP19a, Mark, Nein) /* the waivers of the business and the letting relief */                                         \
    A(K, m_bVerzichtP13c, Mark, Nein)                                                                                                      \
    A(K, m_bVerzichtLaFo, Mark, Nein) /* relief annex before 2009: the waivers of farms and of shares */                                   \
    A(K, m_bVerzichtKapital, Mark, Nein)                                                                                                   \
    A(K, m_P13abOptionsverschonung, Mark, Nein) /* the full relief chosen (§ 13a Abs. 10 ErbStG) */                                       \
    A(K, m_P13cAbschmelzung, Mark, Nein)        /* the reduction of § 13c Abs. 1 ErbStG claimed */                                        \
    A(K, m_P13abStundung, Mark, Nein)           /* deferral of § 28 Abs. 1 ErbStG asked for */                                            \
    A(K, m_P13abSchwellenwert, Mark, Nein)      /* the threshold of § 13a Abs. 1 S. 2 ErbStG reached: opens its date and value */
KV_ANTWORTEN(ERBErben, ERBErben_ANTWORTEN)

// The application of § 2 Abs. 3 ErbStG (to be treated as under unlimited liability) of an
// acquirer, the one reading of m_bBeschraenkt by the details dialog, the acquirer form, the
// computation and the jobs.
namespace erben {
enum class Antrag {
    Offen,        // a record made now, not answered yet
    Gestellt,     // the application made
    KeinAntrag,   // no application: the acquirer stays under limited liability
    Beschaedigt,  // a word no form writes in a record of its stand
};
Antrag LiesAntrag(const ERBErben& e);
// Writes the answer in the words of the record's stand (an older record keeps 0 and 1).
void SetzeAntrag(ERBErben& e, bool gestellt);
// The stored word as a number, for the message that names a damaged word.
std::string AntragWortText(const ERBErben& e);
}  // namespace erben
