// Valuation of unlisted shares in a corporation under the older law (§ 11 Abs. 2 BewG a.F., the
// asset-and-earnings method): the company's identity and capital, the holder's participation,
// the company's assets, three financial years of income (ERBSNKSt18Wj) and every intermediate
// and final value down to the common value per 100 of capital; the head of the separate
// determination, its acquirers and recorded sales; the estate item that receives the value and,
// optionally, the business-asset statement of the company itself (ERBSNKSt12), from which the
// company's business value is taken.
#pragma once
#include "ERBSNKBBW1.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKSt12Fwd.h"
#include "ERBSNKVerkauf.h"
#include "ERBVermoegensgegenstand.h"
#include "benvar/Status.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKSt18Wj)
KV_DECLARE_COMPANIONS(ERBSNKSt18)

// One financial year of income figures. Written to disk: amounts 0-15 without gaps.
#define ERBSNKSt18Wj_LAYOUT(F, R, E)       \
    F(BETRAG, m_KStEinkommen, 0)           \
    F(BETRAG, m_Einkommensminderungen, 1)  \
    F(BETRAG, m_SonderAfA, 2)              \
    F(BETRAG, m_Ruecklagen, 3)             \
    F(BETRAG, m_AfA, 4)                    \
    F(BETRAG, m_Verlustabzug, 5)           \
    F(BETRAG, m_Veraeusserungsverluste, 6) \
    F(BETRAG, m_Vermoegensmehrungen, 7)    \
    F(BETRAG, m_Investitionszulagen, 8)    \
    F(BETRAG, m_Zwischensumme, 9)          \
    F(BETRAG, m_Einkommenserhoehungen, 10) \
    F(BETRAG, m_Veraeusserungsgewinne, 11) \
    F(BETRAG, m_SolZ, 12)                  \
    F(BETRAG, m_KStTarifbelastung, 13)     \
    F(BETRAG, m_AbschlagR99Abs2, 14)       \
    F(BETRAG, m_Betriebsergebnis, 15)

// A financial year lives in a plain dimension of its share valuation.
class ERBSNKSt18Wj : public kordavel::Record<ERBSNKSt18Wj, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    StFormularDimension* CreateObject(PtBase* db) override { return db ? new StFormularDimension(db) : nullptr; }
    void InitEmbedded() { Init(); }

    // The operating result of the year: the additions less the deductions. 1.
    unsigned short Berechnen();

    KV_MEMBERS(ERBSNKSt18Wj_LAYOUT)
};

// Written to disk: order and typed indices are the storage format. Amount 14 and percent 16 are
// reserved and stay free. Values per 100 of capital are kept in percent slots.
#define ERBSNKSt18_LAYOUT(F, R, E)                                                                              \
    F(INT32, m_bNennkapital, 0)                                                                                 \
    F(INT32, m_bAusAnteile, 1)                                                                                  \
    F(WAHL32_ANSATZ, m_bAnsatz, 2)                                                                              \
    F(INT32, m_bSchaetzung, 3)                                                                                  \
    F(WAHL32_ERMITTLUNGANTEIL, m_ArtDerErmittlung, 4)                                                           \
    F(MARK16, m_bHolding, 5)                                                                                    \
    F(INT16, m_bOrgantraeger, 6)                                                                                \
    F(INT16, m_bKomplementaer, 7)                                                                               \
    F(INT16, m_bGemeinnuetzig, 8)                                                                               \
    F(MARK16, m_bAnteilEinflussGf, 9)                                                                           \
    F(INT16, m_bIsLinkedToERBSNKSt12, 10)                                                                       \
    F(STRING, m_Firmenname, 0)                                                                                  \
    F(STRING, m_Telefon, 1)                                                                                     \
    F(STRING, m_Bemerkungen, 2)                                                                                 \
    F(STRING, m_StrasseHausnummer, 3)                                                                           \
    F(STRING, m_PLZ, 4)                                                                                         \
    F(STRING, m_Ort, 5)                                                                                         \
    F(STRING, m_Finanzamt, 6)                                                                                   \
    F(STRING, m_Steuernummer, 7)                                                                                \
    F(BETRAG, m_Nennkapital, 0)                                                                                 \
    F(BETRAG, m_Eingezahlt, 1)                                                                                  \
    F(BETRAG, m_EigeneAnteile, 2)                                                                               \
    F(BETRAG, m_Beteiligung, 3)                                                                                 \
    F(BETRAG, m_BeteiligungEin, 4)                                                                              \
    F(BETRAG, m_GemeinerWertZ27, 5)                                                                             \
    F(BETRAG, m_Firmenwert, 6)                                                                                  \
    F(BETRAG, m_WertBeteiligungen50vH, 7)                                                                       \
    F(BETRAG, m_AnteilSchulden, 8)                                                                              \
    F(BETRAG, m_WertBeteiligungen, 9)                                                                           \
    F(BETRAG, m_Vermoegen, 10)                                                                                  \
    F(BETRAG, m_AnteiligeKSt, 11)                                                                               \
    F(BETRAG, m_AnteiligeGSt, 12)                                                                               \
    F(BETRAG, m_AbschlagOrgantraeger, 13)                                                                       \
    F(BETRAG, m_VermoegenGekuerzt, 15)                                                                          \
    F(BETRAG, m_GewBetriebsergebnisWj1, 16)                                                                     \
    F(BETRAG, m_GewBetriebsergebnisWj2, 17)                                                                     \
    F(BETRAG, m_GewBetriebsergebnisWj3, 18)                                                                     \
    F(BETRAG, m_SumGewBetriebsergebnis, 19)                                                                     \
    F(BETRAG, m_AvgBetriebsergebnis, 20)                                                                        \
    F(BETRAG, m_ZukunftJahresertrag, 21)                                                                        \
    F(BETRAG, m_AnsatzJahresertrag, 22)                                                                         \
    F(BETRAG, m_WertBetriebsvermoegen, 23)                                                                      \
    F(PROZENT, m_BeteiligungvH, 0)                                                                              \
    F(PROZENT, m_BeteiligungVermoegen, 1)                                                                       \
    F(PROZENT, m_BeteiligungErtrag, 2)                                                                          \
    F(PROZENT, m_VermoegenswertZ38, 3)                                                                          \
    F(PROZENT, m_VermoegenswertZ44, 4)                                                                          \
    F(PROZENT, m_Ertragshundertsatz, 5)                                                                         \
    F(PROZENT, m_Ertragshundertsatz5f, 6)                                                                       \
    F(PROZENT, m_SummeZ80, 7)                                                                                   \
    F(PROZENT, m_Rendite, 8)                                                                                    \
    F(PROZENT, m_AbschlagvH, 9)                                                                                 \
    F(PROZENT, m_Abschlag, 10)                                                                                  \
    F(PROZENT, m_VorlGemeinerWert, 11)                                                                          \
    F(PROZENT, m_VorlGemeinerWertp100, 12)                                                                      \
    F(PROZENT, m_Beteiligungsbesitz, 13)                                                                        \
    F(PROZENT, m_GemeinerWertp100, 14)                                                                          \
    F(PROZENT, m_GemeinerWertp100Ger, 15)                                                                       \
    F(PROZENT, m_Abschlag10vHZ91, 17)                                                                           \
    F(PROZENT, m_GemeinerWertp100NK, 18)                                                                        \
    F(PROZENT, m_GemeinerWertp100NKGer, 19)                                                                     \
    F(DATE, m_Besteuerungszeitpunkt, 0)                                                                         \
    F(DATE, m_Abschlusszeitpunkt, 1)                                                                            \
    F(DATE, m_Gruendung, 2)                                                                                     \
    R(EMB, ERBSNKSt18Wj, m_objERBSNKSt18Wj1, 1, "ERBSNKSt18Wj")                                                 \
    R(EMB, ERBSNKSt18Wj, m_objERBSNKSt18Wj2, 2, "ERBSNKSt18Wj")                                                 \
    R(EMB, ERBSNKSt18Wj, m_objERBSNKSt18Wj3, 3, "ERBSNKSt18Wj")                                                 \
    R(SUB, ERBSNKBBW1, m_pobjERBSNKBBW1, 4, "ERBSNKBBW1")                                                       \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odERBVermoegensgegenstand, 0, "ERBVermoegensgegenstandQOnDemand") \
    R(OD, ERBSNKSt12QOnDemand, m_odERBSNKSt12, 1, "ERBSNKSt12")                                                 \
    R(SET, ERBSNKErwerberSet, m_objSetERBSNKErwerber, 0, "ERBSNKErwerberSet")                                   \
    R(SET, ERBSNKVerkaufSet, m_objSetERBSNKVerkauf, 1, "ERBSNKVerkaufSet")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKSt18_NUR_INFORMATION(I)                                                                                    \
    I(m_Abschlusszeitpunkt, "the balance sheet date, for the tax office; printed on the annex")                          \
    I(m_EigeneAnteile, "the company's own shares, for the tax office; the older valuation takes the capital as entered") \
    I(m_Steuernummer, "who or which office, for the tax office; printed on the form")

// Kinds of determination (m_ArtDerErmittlung, its values gespeichert::ErmittlungAnteil).
namespace st18 {
constexpr int kErmittlungGemeinerWert = 1;    // a stated common value per 100 (m_GemeinerWertZ27)
constexpr int kErmittlungKapitalbetrag = 16;  // at a capital amount (m_bAnsatz)
constexpr int kErmittlungStuttgart = 256;     // by the asset-and-earnings method
constexpr int kAnsatzEingezahlt = 1;          // m_bAnsatz: the paid-in capital
constexpr int kAnsatzNennkapital = 16;        // m_bAnsatz: the nominal capital
}  // namespace st18

class ERBSNKSt18 : public kordavel::Record<ERBSNKSt18> {
public:
    using Record::Record;

    // The whole valuation: steps 1 to 4, then the value of the estate item (written into the
    // item, which divides it among the heirs' shares). 1; 0 when the valuation was stopped (a
    // cycle of holdings through the company's statement, or a linked record that could not be
    // read): then no item is written and GetStatus() says why.
    virtual unsigned short Berechnen();
    // Step 1, the capital base; step 2, the assets; step 3, the earnings; step 4, the value. 1.
    unsigned short BerechnenS1();
    unsigned short BerechnenS2();
    unsigned short BerechnenS3();
    unsigned short BerechnenS4();
    // The discount percentage for the current provisional value and yield.
    double GetAbschlagvH();

    // Outcome of the last computation.
    const benvar::Status& GetStatus() const { return m_Status; }

    // Hooks: the member list is used; a new record is determined by a stated value per 100; every
    // attached record has a head record and is computed.
    bool BeforeExchange(StDataExchange* ctx);
    void AfterExchange(StDataExchange* ctx);

    // Not stored: the capital base of all values per 100, and the sum of the proportional taxes.
    double m_KapitalBasis = 0;
    double m_SummeAnteiligeSteuern = 0;

protected:
    void initMembers() { m_ArtDerErmittlung.Setze(gespeichert::ErmittlungAnteil::GemeinerWert); }

private:
    bool Vermoegen(benvar::Status& status);
    double ItemWert() const;
    std::string Bezeichnung() const;
    benvar::Status m_Status;

public:
    // Opening values the holding anew: its results are derived, not read as stored.
    static constexpr bool kLoadDerives = true;

    // The division pass the valuation hands its value on within, while a walk over many records
    // sets it (erbvg::ImLauf); none: the item is divided on its own. Not stored.
    ERBVerteilungsLauf* m_pVerteilungsLauf = nullptr;

    KV_MEMBERS(ERBSNKSt18_LAYOUT)
};

// The single marks among the members, stored 1 when ticked; any other word ticks nothing, on the
// form and in the computation alike (db/engine/Antwort.h).
#define ERBSNKSt18_ANTWORTEN(A, K)                                                            \
    A(K, m_bAnteilEinflussGf, Mark, Nein) /* influence on the management: no 10 % discount */ \
    A(K, m_bHolding, Mark, Nein)          /* a holding company */
KV_ANTWORTEN(ERBSNKSt18, ERBSNKSt18_ANTWORTEN)
