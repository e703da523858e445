// Statement of the assets of one business under the older valuation law (§§ 95-109 BewG a.F.):
// the balance at the closing date in two columns (tax balance sheet and valuation law), the
// profit of that year and the changes of the business assets up to the valuation date, and the
// company data. It links the records from which part of its value comes - the domestic plots of
// the business (ERBSNKBBW2) and its farms (ERBSNKBBW20), the statements of partnerships in which it holds an interest (other
// ERBSNKSt12, so statements nest) and, through its extension, the valuations of unlisted shares
// it holds (ERBSNKSt18) - and the records its result feeds: the estate item and, for a
// partnership, the apportionment to the partner (ERBSNKSt13). The acquirers and the head of the
// separate determination complete it.
//
// The holdings must form no cycle: the computation stops at one and says so (GetStatus), and
// PruefeBeteiligung / PruefeAnteil tell a form beforehand whether a new link would close one.
#pragma once
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKSt12Fwd.h"
#include "ERBSNKSt13.h"
#include "ERBSNKSt18.h"
#include "ERBVermoegensgegenstand.h"
#include "benvar/Status.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKSt12Ex)

// Extension of a statement: the valuations of the corporation shares the business holds.
#define ERBSNKSt12Ex_LAYOUT(F, R, E) R(REFSET, ERBSNKSt18QSet, m_objSetERBSNKSt18KapG, 0, "ERBSNKSt18Set")

class ERBSNKSt12Ex : public kordavel::Record<ERBSNKSt12Ex> {
public:
    using Record::Record;
    // Nothing to compute. 1.
    virtual unsigned short Berechnen(const PtDate&) { return 1; }
    KV_MEMBERS(ERBSNKSt12Ex_LAYOUT)
};

// Written to disk: order and typed indices are the storage format. Amounts 8, 9, 11-16, 35, 43,
// 44, 51, 52, 65, 66, 72, 95-97 and 101 are reserved and stay free; the lines without a member in
// the tax-balance column have none.
#define ERBSNKSt12_LAYOUT(F, R, E)                                                                              \
    F(INT16, m_bBeguenstigteVermoegen, 0)                                                                       \
    F(INT16, m_LafoInland, 1)                                                                                   \
    F(INT32, m_VermoegenBeguenst, 2)                                                                            \
    F(INT16, m_bIsLinkedToERBSNKSt18, 3)                                                                        \
    F(INT16, m_bIsLinkedToERBSNKSt12, 4)                                                                        \
    F(LONG, m_lAnzahlTage, 0)                                                                                   \
    F(STRING, m_Firmenname, 0)                                                                                  \
    F(STRING, m_Telefon, 1)                                                                                     \
    F(STRING, m_Unternehmensgegenstand, 2)                                                                      \
    F(STRING, m_StrasseHausnummer, 3)                                                                           \
    F(STRING, m_Ort, 4)                                                                                         \
    F(STRING, m_Finanzamt, 5)                                                                                   \
    F(STRING, m_Steuernummer, 6)                                                                                \
    F(STRING, m_PLZ, 7)                                                                                         \
    F(STRING, m_Bemerkungen, 8)                                                                                 \
    F(BETRAG, m_AussteinlagenStBilanz, 0)                                                                       \
    F(BETRAG, m_AussteinlagenBewG, 1)                                                                           \
    F(BETRAG, m_KonzessionenStBilanz, 2)                                                                        \
    F(BETRAG, m_KonzessionenBewG, 3)                                                                            \
    F(BETRAG, m_FirmenwertStBilanz, 4)                                                                          \
    F(BETRAG, m_FirmenwertBewG, 5)                                                                              \
    F(BETRAG, m_AnzahlungenStBilanz, 6)                                                                         \
    F(BETRAG, m_AnzahlungenBewG, 7)                                                                             \
    F(BETRAG, m_SachanlageLuFBewG, 10)                                                                          \
    F(BETRAG, m_AuslandGrundstStBilanz, 17)                                                                     \
    F(BETRAG, m_AuslandGrundstBewG, 18)                                                                         \
    F(BETRAG, m_BodenschaetzeStBilanz, 19)                                                                      \
    F(BETRAG, m_BodenschaetzeBewG, 20)                                                                          \
    F(BETRAG, m_MaschinenStBilanz, 21)                                                                          \
    F(BETRAG, m_MaschinenBewG, 22)                                                                              \
    F(BETRAG, m_VorrichtungenStBilanz, 23)                                                                      \
    F(BETRAG, m_VorrichtungenBewG, 24)                                                                          \
    F(BETRAG, m_InventarStBilanz, 25)                                                                           \
    F(BETRAG, m_InventarBewG, 26)                                                                               \
    F(BETRAG, m_FahrzeugeStBilanz, 27)                                                                          \
    F(BETRAG, m_FahrzeugeBewG, 28)                                                                              \
    F(BETRAG, m_EinbautenStBilanz, 29)                                                                          \
    F(BETRAG, m_EinbautenBewG, 30)                                                                              \
    F(BETRAG, m_SonstigesStBilanz, 31)                                                                          \
    F(BETRAG, m_SonstigesBewG, 32)                                                                              \
    F(BETRAG, m_AnlagenStBilanz, 33)                                                                            \
    F(BETRAG, m_AnlagenBewG, 34)                                                                                \
    F(BETRAG, m_BeteiligungenBewG, 36)                                                                          \
    F(BETRAG, m_GenussscheineBewG, 37)                                                                          \
    F(BETRAG, m_AndereWertpapiereBewG, 38)                                                                      \
    F(BETRAG, m_GenossenschaftStBilanz, 39)                                                                     \
    F(BETRAG, m_GenossenschaftBewG, 40)                                                                         \
    F(BETRAG, m_AusleihungenStBilanz, 41)                                                                       \
    F(BETRAG, m_AusleihungenBewG, 42)                                                                           \
    F(BETRAG, m_RohHilfsBStoffeStBilanz, 45)                                                                    \
    F(BETRAG, m_RohHilfsBStoffeBewG, 46)                                                                        \
    F(BETRAG, m_UnfertigeErzStBilanz, 47)                                                                       \
    F(BETRAG, m_UnfertigeErzBewG, 48)                                                                           \
    F(BETRAG, m_WarenStBilanz, 49)                                                                              \
    F(BETRAG, m_WarenBewG, 50)                                                                                  \
    F(BETRAG, m_ForderungLuLStBilanz, 53)                                                                       \
    F(BETRAG, m_ForderungLuLBewG, 54)                                                                           \
    F(BETRAG, m_FordUnternehmenStBilanz, 55)                                                                    \
    F(BETRAG, m_FordUnternehmenBewG, 56)                                                                        \
    F(BETRAG, m_AnzGrundstueckeStBilanz, 57)                                                                    \
    F(BETRAG, m_AnzGrundstueckeBewG, 58)                                                                        \
    F(BETRAG, m_UebAnzahlungStBilanz, 59)                                                                       \
    F(BETRAG, m_UebAnzahlungBewG, 60)                                                                           \
    F(BETRAG, m_UebForderungStBilanz, 61)                                                                       \
    F(BETRAG, m_UebForderungBewG, 62)                                                                           \
    F(BETRAG, m_SteuerAnsprStBilanz, 63)                                                                        \
    F(BETRAG, m_SteuerAnsprBewG, 64)                                                                            \
    F(BETRAG, m_WertpapiereBewG, 67)                                                                            \
    F(BETRAG, m_SchecksStBilanz, 68)                                                                            \
    F(BETRAG, m_SchecksBewG, 69)                                                                                \
    F(BETRAG, m_RAPUmlaufvermStBilanz, 70)                                                                      \
    F(BETRAG, m_RAPUmlaufvermBewG, 71)                                                                          \
    F(BETRAG, m_RueckstpensStBilanz, 73)                                                                        \
    F(BETRAG, m_RueckstpensBewG, 74)                                                                            \
    F(BETRAG, m_SteuerrueckstStBilanz, 75)                                                                      \
    F(BETRAG, m_SteuerrueckstBewG, 76)                                                                          \
    F(BETRAG, m_SonstRueckstStBilanz, 77)                                                                       \
    F(BETRAG, m_SonstRueckstBewG, 78)                                                                           \
    F(BETRAG, m_KapschuldenStBilanz, 79)                                                                        \
    F(BETRAG, m_KapschuldenBewG, 80)                                                                            \
    F(BETRAG, m_AnzBestellungStBilanz, 81)                                                                      \
    F(BETRAG, m_AnzBestellungBewG, 82)                                                                          \
    F(BETRAG, m_VerbindlLuLStBilanz, 83)                                                                        \
    F(BETRAG, m_VerbindlLuLBewG, 84)                                                                            \
    F(BETRAG, m_SchuldwechselStBilanz, 85)                                                                      \
    F(BETRAG, m_SchuldwechselBewG, 86)                                                                          \
    F(BETRAG, m_VerbindlUnternStBilanz, 87)                                                                     \
    F(BETRAG, m_VerbindlUnternBewG, 88)                                                                         \
    F(BETRAG, m_SonstVerbindlStBilanz, 89)                                                                      \
    F(BETRAG, m_SonstVerbindlBewG, 90)                                                                          \
    F(BETRAG, m_RAPSchuldpostStBilanz, 91)                                                                      \
    F(BETRAG, m_RAPSchuldpostBewG, 92)                                                                          \
    F(BETRAG, m_WertberpostStBilanz, 93)                                                                        \
    F(BETRAG, m_WertberpostBewG, 94)                                                                            \
    F(BETRAG, m_GewinnVerlust, 98)                                                                              \
    F(BETRAG, m_BesAufwendungenBV, 99)                                                                          \
    F(BETRAG, m_GewinnVerlustAV, 100)                                                                           \
    F(BETRAG, m_KorGewinnVerlustZ99, 102)                                                                       \
    F(BETRAG, m_Vermveraenderung, 103)                                                                          \
    F(BETRAG, m_Einlagen, 104)                                                                                  \
    F(BETRAG, m_Entnahmen, 105)                                                                                 \
    F(BETRAG, m_Kapitalerhoehung, 106)                                                                          \
    F(BETRAG, m_VerdeckteEinlagen, 107)                                                                         \
    F(BETRAG, m_Gewinnausschuettungen, 108)                                                                     \
    F(BETRAG, m_Kapitalherabsetzungen, 109)                                                                     \
    F(DATE, m_Abschlusszeitpunkt, 0)                                                                            \
    R(SUB, ERBSNKSt13, m_pobjERBSNKSt13, 0, "ERBSNKSt13")                                                       \
    R(SUB, ERBSNKSt12Ex, m_pobjERBSNKSt12Ex, 1, "ERBSNKSt12Ex")                                                 \
    R(SUB, ERBSNKBBW1, m_pobjERBSNKBBW1, 2, "ERBSNKBBW1")                                                       \
    R(SET, ERBSNKErwerberSet, m_objSetERBSNKErwerber, 0, "ERBSNKErwerberSet")                                   \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odERBVermoegensgegenstand, 0, "ERBVermoegensgegenstandQOnDemand") \
    R(REFSET, ERBSNKBBW2QSet, m_objSetERBSNKBBW2, 1, "ERBSNKBBW2Set")                                           \
    R(REFSET, ERBSNKSt12QSet, m_objSetERBSNKSt12PersG, 2, "ERBSNKSt12Set")                                      \
    R(REFSET, ERBSNKBBW20QSet, m_objSetERBSNKBBW20, 3, "ERBSNKBBW20Set")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKSt12_NUR_INFORMATION(I)                                                           \
    I(m_Unternehmensgegenstand, "who or which office, for the tax office; printed on the form") \
    I(m_Steuernummer, "who or which office, for the tax office; printed on the form")

class ERBSNKSt12 : public kordavel::Record<ERBSNKSt12> {
public:
    using Record::Record;

    // The whole computation with the valuation date (empty: compute, hand nothing on). 1; 0 when
    // the apportionment had no profit-sharing ratio, or when the computation was stopped (a
    // cycle of holdings, a holding that could not be read): then nothing is handed on and
    // GetStatus() says why.
    virtual unsigned short Berechnen(const PtDate& datum);
    // The steps alone: domestic plots; holdings in partnerships; held corporation shares (1, or
    // 0 when stopped as above); fixed-asset subtotals; current assets and totals (1); profit up to
    // the valuation date and the hand-over (as Berechnen).
    unsigned short BerechnenInlBetriebsgrundstuecke();
    unsigned short BerechnenBeteiligungPersG(const PtDate& datum);
    unsigned short BerechnenAnteileKapG();
    unsigned short BerechnenS2();
    unsigned short BerechnenS3();
    unsigned short BerechnenS4(const PtDate& datum);

    // Results of SearchFor.
    static constexpr unsigned short kNichtGefunden = 0;
    static constexpr unsigned short kGefunden = 1;
    static constexpr unsigned short kSucheLesefehler = 2;

    // Whether the target statement, or the target share record, is reachable from this statement
    // through its holdings (itself included). 1 found, 0 not. Either target may be null. Each
    // statement is examined once, so the search ends also on a cycle. A holding that cannot be
    // read leaves "not found" unknown: then 2 (kSucheLesefehler), unless the target was found
    // along another path, and GetStatus() names what could not be read (a search that read
    // everything leaves GetStatus() as it was).
    unsigned short SearchFor(ERBSNKSt12* ziel, ERBSNKSt18* zielAnteil);

    // Whether `beteiligung` may be added to m_objSetERBSNKSt12PersG, and `anteil` to the
    // extension's m_objSetERBSNKSt18KapG, without closing a cycle of holdings. Ok, or an error
    // status with a German message (kBeteiligungsKreis for a cycle, kBeteiligungLesefehler when
    // a holding on the way could not be read: then the link is not known to be safe either).
    benvar::Status PruefeBeteiligung(ERBSNKSt12* beteiligung);
    benvar::Status PruefeAnteil(ERBSNKSt18* anteil);

    // Outcome of the last computation.
    const benvar::Status& GetStatus() const { return m_Status; }

    // Hooks: the hand-entry mark of the corrected profit travels with its member's flags; an
    // attached statement gets its extension and head record and is computed.
    bool BeforeExchange(StDataExchange* ctx);
    void AfterExchange(StDataExchange* ctx);

    // Not stored as members (the hand-entry mark lives in the flags of m_KorGewinnVerlustZ99);
    // set by the computation.
    unsigned short m_bManuellKorGewinnVerlustZ99 = 0;
    double m_SummeImmatStBilanz = 0, m_SummeImmatBewG = 0;
    double m_UnbebautGrundstBewG = 0, m_BebautGrundstBewG = 0, m_BebauungBewG = 0, m_ErbbaurechtBewG = 0, m_FremdGrundBewG = 0;
    int m_nAnzahlUnbebautGrundst = 0, m_nAnzahlBebautGrundst = 0, m_nAnzahlBebauung = 0, m_nAnzahlErbbaurecht = 0, m_nAnzahlFremdGrund = 0;
    double m_SummeInlGrundstBewG = 0;
    double m_SummeAusstattungStBilanz = 0, m_SummeAusstattungBewG = 0;
    double m_SummeFinanzanlagenStBilanz = 0, m_SummeFinanzanlagenBewG = 0;
    double m_SummeVorraeteStBilanz = 0, m_SummeVorraeteBewG = 0;
    double m_SummeForderungenStBilanz = 0, m_SummeForderungenBewG = 0;
    double m_SummeVermoegenBewG = 0, m_SummeSchuldenBewG = 0, m_ReinvermoegenBewG = 0;
    double m_KorGewinnVerlust = 0, m_SummeVermveraenderung = 0, m_BetriebsvermoegenStichtag = 0;

    // How the messages of the computation name this statement ("Betriebsvermögen „Muster KG“").
    std::string Bezeichnung() const;

protected:
    void initMembers() {}

private:
    bool Grundstuecke(benvar::Status& status);
    bool BeteiligungenPersG(const PtDate& datum, benvar::Status& status);
    bool AnteileKapG(benvar::Status& status);
    void Gewinn(const PtDate& datum);
    unsigned short Uebergabe(const PtDate& datum);
    benvar::Status m_Status;

public:
    // Opening computes the statement anew: its results are derived, not read as stored.
    static constexpr bool kLoadDerives = true;

    // The division pass the valuation hands its value on within, while a walk over many records
    // sets it (erbvg::ImLauf); none: the item is divided on its own. Not stored.
    ERBVerteilungsLauf* m_pVerteilungsLauf = nullptr;

    KV_MEMBERS(ERBSNKSt12_LAYOUT)
};
