// The main return record of an inheritance tax declaration: the deceased, the estate's
// circumstances, the funeral and settlement costs, the annex counts and thirteen references to
// the estate items that stand for whole asset categories. The member list below is written to
// disk: order, typed indices and labels never change; free indices stay reserved.
#pragma once
#include <string>

#include "ERBVermoegensgegenstand.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSt1)

// Reserved, never used: int 29 and 30, string 6 and 7, date 0.
#define ERBSt1_LAYOUT(F, R, E)                                                                             \
    F(WAHL32_FAMILIENSTAND, m_nFamilienstand, 0)                                                           \
    F(MARK16, m_bWohnsitzInDeutschland, 1)                                                                 \
    F(MARK16, m_bAufenthalt, 2)                                                                            \
    F(MARK16, m_bGesetzlGueterstand, 3)                                                                    \
    F(INT16, m_bZugewinngemeinschaft, 4)                                                                   \
    F(MARK16, m_bVertraglGueterstand, 5)                                                                   \
    F(MARK16, m_bGueterstand13FGB, 6)                                                                      \
    F(MARK16, m_bGueterstandAusl, 7)                                                                       \
    F(MARK16, m_bVollstrecker, 8)                                                                          \
    F(MARK16, m_bNachlasspfleger, 9)                                                                       \
    F(MARK16, m_bNachlassverwalter, 10)                                                                    \
    F(INT16, m_bBevollmaechtigter, 11)                                                                     \
    F(JN16, m_bTestament, 12)                                                                              \
    F(JN16, m_bErbschein, 13)                                                                              \
    F(JN32, m_VerzichtSteuerfrei, 14)                                                                      \
    F(INT32, m_Versorgungsbezuege, 15)                                                                     \
    F(JN32, m_AbgezinsterBarwert, 16)                                                                      \
    F(JN16, m_bSchliessfach, 17)                                                                           \
    F(MARK16, m_Erbengemeinschaft, 18)                                                                     \
    F(MARK16, m_Guetergemeinschaft, 19)                                                                    \
    F(MARK16, m_Vorerbe, 20)                                                                               \
    F(MARK16, m_Vorvermaechtnis, 21)                                                                       \
    F(INT32, m_VorVerwandschaft, 22)                                                                       \
    F(MARK16, m_bVerwandschaftsgrad, 23)                                                                   \
    F(JN16, m_bDritter, 24)                                                                                \
    F(INT16, m_bManuellGVInlandAnzahl, 25)                                                                 \
    F(INT16, m_bManuellBVInlandAnzahl, 26)                                                                 \
    F(INT16, m_bManuellKAPAnteilAnzahl, 27)                                                                \
    F(INT16, m_bManuellLaFoInlandAnzahl, 28)                                                               \
    F(INT16, m_bManuellBVWertDrittstaaten, 31)                                                             \
    F(INT16, m_bManuellLaFoInlandWert, 32)                                                                 \
    F(INT16, m_bManuellGVInlandWert, 33)                                                                   \
    F(INT16, m_bManuellBVInlandWert, 34)                                                                   \
    F(INT16, m_bManuellKAPAnteilWert, 35)                                                                  \
    F(INT32, m_nAntwortStand, 36) /* the stand of its answers (antwort::Stand) */                          \
    F(STRING, m_Nationalitaet, 0)                                                                          \
    F(STRING, m_SterbeortEhegatte, 1)                                                                      \
    F(STRING, m_NachlassBesitzer, 2)                                                                       \
    F(STRING, m_DritterAnschrift, 3)                                                                       \
    F(STRING, m_Testamentgericht, 4)                                                                       \
    F(STRING, m_Erbscheingericht, 5)                                                                       \
    F(STRING, m_Standesamt, 8)                                                                             \
    F(STRING, m_Geldinstitut, 9)                                                                           \
    F(STRING, m_Schliessfachwert, 10)                                                                      \
    F(STRING, m_Ziffer, 11)                                                                                \
    F(STRING, m_Vorerblasser1, 12)                                                                         \
    F(STRING, m_Vorerblasser2, 13)                                                                         \
    F(STRING, m_Anschrift, 14)                                                                             \
    F(STRING, m_Notiz, 15)                                                                                 \
    F(STRING, m_Notiz2, 16)                                                                                \
    F(STRING, m_Notiz3, 17)                                                                                \
    F(STRING, m_Identifikationsnummer, 18)                                                                 \
    F(STRING, m_Notiz4, 19)                                                                                \
    F(STRING, m_Notiz5, 20)                                                                                \
    F(STRING, m_Notiz6, 21)                                                                                \
    F(STRING, m_Notiz7, 22)                                                                                \
    F(DATE, m_VerheiratetSeit, 1)                                                                          \
    F(DATE, m_VerwitwetSeit, 2)                                                                            \
    F(DATE, m_GeschiedenSeit, 3)                                                                           \
    F(DATE, m_GueterstandSeit, 4)                                                                          \
    F(DATE, m_ZugewinngemeinschaftSeit, 5)                                                                 \
    F(DATE, m_Abgabetermin, 6)                                                                             \
    F(DATE, m_Faelligkeit, 7)                                                                              \
    F(BETRAG, m_Bestattungskosten, 0)                                                                      \
    F(BETRAG, m_Grabsteinkosten, 1)                                                                        \
    F(BETRAG, m_GrabpflegekostenJahr, 2)                                                                   \
    F(BETRAG, m_Nachlassregelungskosten, 3)                                                                \
    F(BETRAG, m_KostenersatzKrankenkasse, 4)                                                               \
    F(BETRAG, m_Ausgleichsforderung, 5)                                                                    \
    F(BETRAG, m_AnteilVermoegen, 6)                                                                        \
    F(BETRAG, m_AnteilSchulden, 7)                                                                         \
    F(BETRAG, m_AnteilGesamt, 8)                                                                           \
    F(BETRAG, m_Nacherbfolgevermoegen, 9)                                                                  \
    F(BETRAG, m_GVInlandAnzahl, 10)                                                                        \
    F(BETRAG, m_BVInlandAnzahl, 11)                                                                        \
    F(BETRAG, m_KAPAnteilAnzahl, 12)                                                                       \
    F(BETRAG, m_LaFoInlandAnzahl, 13)                                                                      \
    F(BETRAG, m_KAPAnteilDrittstaatenAnzahl, 14)                                                           \
    F(BETRAG, m_GVWertVermietet, 15)                                                                       \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odZahlungsmittel, 0, "ERBVermoegensgegenstandQOnDemand")     \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odEdelmetalle, 1, "ERBVermoegensgegenstandQOnDemand")        \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odHausrat, 2, "ERBVermoegensgegenstandQOnDemand")            \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odAndereGegenstaende, 3, "ERBVermoegensgegenstandQOnDemand") \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odSonstigeRechte, 4, "ERBVermoegensgegenstandQOnDemand")     \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odErbfallkosten, 5, "ERBVermoegensgegenstandQOnDemand")      \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odLaFoAusland, 6, "ERBVermoegensgegenstandQOnDemand")        \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odGVAusland, 7, "ERBVermoegensgegenstandQOnDemand")          \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odBVAusland, 8, "ERBVermoegensgegenstandQOnDemand")          \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odLaFoInland, 9, "ERBVermoegensgegenstandQOnDemand")         \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odGVInland, 10, "ERBVermoegensgegenstandQOnDemand")          \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odBVInland, 11, "ERBVermoegensgegenstandQOnDemand")          \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odKAPAnteil, 12, "ERBVermoegensgegenstandQOnDemand")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSt1_NUR_INFORMATION(I)                                                                                         \
    I(m_bGesetzlGueterstand, "marital facts for the tax office; § 5 takes the amount typed")                              \
    I(m_bVertraglGueterstand, "marital facts for the tax office; § 5 takes the amount typed")                             \
    I(m_bGueterstand13FGB, "marital facts for the tax office; § 5 takes the amount typed")                                \
    I(m_bGueterstandAusl, "marital facts for the tax office; § 5 takes the amount typed")                                 \
    I(m_bManuellGVInlandAnzahl, "number of annexes, printed on the return")                                               \
    I(m_bManuellBVInlandAnzahl, "number of annexes, printed on the return")                                               \
    I(m_bManuellKAPAnteilAnzahl, "number of annexes, printed on the return")                                              \
    I(m_bManuellLaFoInlandAnzahl, "number of annexes, printed on the return")                                             \
    I(m_SterbeortEhegatte, "who or which office, for the tax office; printed on the form")                                \
    I(m_Standesamt, "who or which office, for the tax office; printed on the form")                                       \
    I(m_Notiz2, "words beside an amount, or a note; printed on the form")                                                 \
    I(m_Notiz3, "words beside an amount, or a note; printed on the form")                                                 \
    I(m_Identifikationsnummer, "who or which office, for the tax office; printed on the form")                            \
    I(m_Notiz4, "words beside an amount, or a note; printed on the form")                                                 \
    I(m_Notiz5, "words beside an amount, or a note; printed on the form")                                                 \
    I(m_Notiz6, "words beside an amount, or a note; printed on the form")                                                 \
    I(m_Notiz7, "words beside an amount, or a note; printed on the form")                                                 \
    I(m_VerheiratetSeit, "marital facts for the tax office; § 5 takes the amount typed")                                  \
    I(m_VerwitwetSeit, "marital facts for the tax office; § 5 takes the amount typed")                                    \
    I(m_GeschiedenSeit, "marital facts for the tax office; § 5 takes the amount typed")                                   \
    I(m_ZugewinngemeinschaftSeit, "marital facts for the tax office; § 5 takes the amount typed")                         \
    I(m_GVInlandAnzahl, "number of annexes, printed on the return")                                                       \
    I(m_BVInlandAnzahl, "number of annexes, printed on the return")                                                       \
    I(m_KAPAnteilAnzahl, "number of annexes, printed on the return")                                                      \
    I(m_LaFoInlandAnzahl, "number of annexes, printed on the return")                                                     \
    I(m_NachlassBesitzer, "who holds the estate, for the tax office; printed on the form")                                \
    I(m_bDritter, "whether a third party is named, for the tax office; printed on the form")                              \
    I(m_Schliessfachwert, "the safe's contents in words, for the tax office; its assets are entered as items")            \
    I(m_VerzichtSteuerfrei, "waiver of § 13 Abs. 1 Nr. 2, 3 told to the tax office; those exemptions are typed per heir") \
    I(m_AbgezinsterBarwert, "how the listed contract values were found; the values come from the estate items")           \
    I(m_Anschrift, "who or which office, for the tax office; printed on the form")                                        \
    I(m_Notiz, "words beside an amount, or a note; printed on the form")                                                  \
    I(m_KAPAnteilDrittstaatenAnzahl, "number of annexes, printed on the return")                                          \
    I(m_Faelligkeit, "when the prior legacy falls due; § 6 ErbStG is not computed, so the result is vorläufig")

class ERBSt1 : public kordavel::Record<ERBSt1> {
public:
    using Record::Record;

    // After an attach: defaults of a new record, then the cost sums.
    void AfterExchange(StDataExchange* ctx);

    // Capitalised grave care and the total of funeral and settlement costs at the date of death
    // `stichtag`: customary grave care is a burden of indefinite duration, worth 9.3 times its
    // yearly cost, 9 times before 2009 (§ 13 Abs. 2 BewG of that date, or of 2009 under
    // m_nOptionRecht2009). Without a date the newest law applies.
    void BerechnenSummen(const PtDate& stichtag);
    void BerechnenSummen() { BerechnenSummen(PtDate()); }
    // Value of the funeral-cost item: the larger of the itemised costs and what is left of the
    // lump sum of § 10 Abs. 5 Nr. 3 ErbStG after `dAbzug`, the costs the acquirers bear
    // themselves. Always 1. Without a taxation date the currency stands for its own period
    // (20.000 DM, 10.300 euro).
    unsigned short Berechnen(unsigned short bEuro, double dAbzug);
    // The same with its result: 0 (also without item), or kMapSetLesefehler when the item could
    // not be read (`status` says why); then the item is neither changed nor stored.
    int Berechnen(unsigned short bEuro, double dAbzug, benvar::Status& status);
    // The same at the taxation date `datum` (an empty date is the newest law): the grave care by
    // the § 13 Abs. 2 BewG multiple and the lump sum of the law of that date, in the
    // declaration's currency.
    int Berechnen(unsigned short bEuro, const PtDate& datum, double dAbzug, benvar::Status& status);

    // Transient, never stored: the caller sets it from the declaration's new-law option word
    // (2009 law chosen for an acquisition of 2007 or 2008, Art. 3 ErbStRG) before a computation.
    unsigned short m_nOptionRecht2009 = 0;

    // Never exchanged; recomputed by BerechnenSummen.
    double m_Grabpflegekosten = 0.0;    // grave care per year × the § 13 Abs. 2 BewG multiple
    double m_SummeErbfallkosten = 0.0;  // total costs less refunds

protected:
    void initMembers();

    KV_MEMBERS(ERBSt1_LAYOUT)
};

// The yes/no answers among the members: how their stored words are read and what an
// unanswered question counts as (db/engine/Antwort.h).
#define ERBSt1_ANTWORTEN(A, K)                                                                            \
    A(K, m_bTestament, NullIstNein, Nein) /* page 1: "nein" stored as 0 in records with answer stand 0 */ \
    A(K, m_bErbschein, NullIstNein, Nein)                                                                 \
    A(K, m_bSchliessfach, NullIstNein, Nein)                                                              \
    A(K, m_bDritter, Wort, Nein)                                                                          \
    A(K, m_VerzichtSteuerfrei, Wort, Nein)                                                                \
    A(K, m_AbgezinsterBarwert, Wort, Nein)                                                                \
    A(K, m_bVollstrecker, Mark, Nein) /* page 1 and the annex dialog: single boxes, 1 ticked */           \
    A(K, m_bNachlasspfleger, Mark, Nein)                                                                  \
    A(K, m_bNachlassverwalter, Mark, Nein)                                                                \
    A(K, m_Erbengemeinschaft, Mark, Nein)                                                                 \
    A(K, m_Guetergemeinschaft, Mark, Nein)                                                                \
    A(K, m_Vorerbe, Mark, Nein)                                                                           \
    A(K, m_Vorvermaechtnis, Mark, Nein)                                                                   \
    A(K, m_bVerwandschaftsgrad, Mark, Nein)                                                               \
    A(K, m_bGesetzlGueterstand, Mark, Nein) /* the general details: matrimonial property regime */        \
    A(K, m_bVertraglGueterstand, Mark, Nein)                                                              \
    A(K, m_bGueterstand13FGB, Mark, Nein)                                                                 \
    A(K, m_bGueterstandAusl, Mark, Nein)                                                                  \
    A(K, m_bWohnsitzInDeutschland, Mark, Nein) /* the general details: the deceased's residence, stay */  \
    A(K, m_bAufenthalt, Mark, Nein)
KV_ANTWORTEN(ERBSt1, ERBSt1_ANTWORTEN)

namespace erbst1 {
// Lump sum for funeral and settlement costs, § 10 Abs. 5 Nr. 3 ErbStG (20000 DM for acquisitions
// up to 2001, 10300 euro from 2002; data/law/erbst_betraege.csv): the lump sum of the law at
// `datum` in the declaration's currency (euro when `bEuro`), converted at the fixed rate where the
// two differ. False with `fehlt` naming the table when the figure is not available.
bool ErbfallkostenPauschbetrag(unsigned short bEuro, const PtDate& datum, double& betrag, std::string& fehlt);

// A zero typed in by the user is stored as 0.0001.
bool IsGetippteNull(double v);
// The value of the funeral-cost item for a cost total, the lump sum and the costs borne elsewhere.
double ErbfallkostenWert(double summeErbfallkosten, double pauschbetrag, double dAbzug);
}  // namespace erbst1
