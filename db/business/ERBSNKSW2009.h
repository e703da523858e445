// Net asset value (Substanzwert, § 11 Abs. 2 Satz 3 BewG) of one business under the 2009 law: the
// balance sheet at the closing date in two columns (tax balance sheet, valuation law), the
// carrying forward to the valuation date, the special business assets of a partner, and five
// reference sets that link plots and other business records whose values replace the entered
// valuation-law values. It lives as the sub-record m_pobjERBSNKSW2009 of ERBSNKBV2009.
//
// The computation (ERBSNKSW2009Berechnen.cpp) revalues and stores the linked business records
// one level deep; holdings that form a loop are stopped and reported (GetStatus), never followed
// without end. Opening a record computes it too, but writes nothing: there the linked records
// count at the values of their estate items as last stored.
#pragma once
#include <string>

#include "ERBSNKBBW2.h"
#include "ERBSNKBV2009Fwd.h"
#include "benvar/Status.h"
#include "engine/Record.h"
#include "odb/PtDate.h"

KV_DECLARE_COMPANIONS(ERBSNKSW2009)

// Written to disk: kinds and typed indices are the storage format; every kind runs without gaps.
// m_WertSondervermoegen is stored under amount 9 and again under 96: a store writes both, a load
// keeps 96. Reference-set entry 1 is bound by nothing.
#define ERBSNKSW2009_LAYOUT(F, R, E)                                             \
    F(INT16, m_bBeguenstigteVermoegen, 0)                                        \
    F(INT16, m_LafoInland, 1)                                                    \
    F(INT32, m_VermoegenBeguenst, 2)                                             \
    F(INT16, m_bManuellKorGewinnVerlustZ99, 3)                                   \
    F(LONG, m_lAnzahlTage, 0)                                                    \
    F(STRING, m_Firmenname, 0)                                                   \
    F(STRING, m_Telefon, 1)                                                      \
    F(STRING, m_Unternehmensgegenstand, 2)                                       \
    F(STRING, m_StrasseHausnummer, 3)                                            \
    F(STRING, m_Ort, 4)                                                          \
    F(STRING, m_Finanzamt, 5)                                                    \
    F(STRING, m_Steuernummer, 6)                                                 \
    F(STRING, m_PLZ, 7)                                                          \
    F(STRING, m_Bemerkungen, 8)                                                  \
    F(BETRAG, m_AussteinlagenStBilanz, 0)                                        \
    F(BETRAG, m_AussteinlagenBewG, 1)                                            \
    F(BETRAG, m_KonzessionenStBilanz, 2)                                         \
    F(BETRAG, m_KonzessionenBewG, 3)                                             \
    F(BETRAG, m_FirmenwertStBilanz, 4)                                           \
    F(BETRAG, m_FirmenwertBewG, 5)                                               \
    F(BETRAG, m_AnzahlungenStBilanz, 6)                                          \
    F(BETRAG, m_AnzahlungenBewG, 7)                                              \
    F(BETRAG, m_SachanlageLuFBewG, 8)                                            \
    F(BETRAG, m_WertSondervermoegen, 9)                                          \
    F(BETRAG, m_AuslandGrundstStBilanz, 10)                                      \
    F(BETRAG, m_AuslandGrundstBewG, 11)                                          \
    F(BETRAG, m_BodenschaetzeStBilanz, 12)                                       \
    F(BETRAG, m_BodenschaetzeBewG, 13)                                           \
    F(BETRAG, m_MaschinenStBilanz, 14)                                           \
    F(BETRAG, m_MaschinenBewG, 15)                                               \
    F(BETRAG, m_VorrichtungenStBilanz, 16)                                       \
    F(BETRAG, m_VorrichtungenBewG, 17)                                           \
    F(BETRAG, m_InventarStBilanz, 18)                                            \
    F(BETRAG, m_InventarBewG, 19)                                                \
    F(BETRAG, m_FahrzeugeStBilanz, 20)                                           \
    F(BETRAG, m_FahrzeugeBewG, 21)                                               \
    F(BETRAG, m_EinbautenStBilanz, 22)                                           \
    F(BETRAG, m_EinbautenBewG, 23)                                               \
    F(BETRAG, m_SonstigesStBilanz, 24)                                           \
    F(BETRAG, m_SonstigesBewG, 25)                                               \
    F(BETRAG, m_AnlagenStBilanz, 26)                                             \
    F(BETRAG, m_AnlagenBewG, 27)                                                 \
    F(BETRAG, m_BeteiligungenBewG, 28)                                           \
    F(BETRAG, m_GenussscheineBewG, 29)                                           \
    F(BETRAG, m_AndereWertpapiereBewG, 30)                                       \
    F(BETRAG, m_GenossenschaftStBilanz, 31)                                      \
    F(BETRAG, m_GenossenschaftBewG, 32)                                          \
    F(BETRAG, m_AusleihungenStBilanz, 33)                                        \
    F(BETRAG, m_AusleihungenBewG, 34)                                            \
    F(BETRAG, m_RohHilfsBStoffeStBilanz, 35)                                     \
    F(BETRAG, m_RohHilfsBStoffeBewG, 36)                                         \
    F(BETRAG, m_UnfertigeErzStBilanz, 37)                                        \
    F(BETRAG, m_UnfertigeErzBewG, 38)                                            \
    F(BETRAG, m_WarenStBilanz, 39)                                               \
    F(BETRAG, m_WarenBewG, 40)                                                   \
    F(BETRAG, m_ForderungLuLStBilanz, 41)                                        \
    F(BETRAG, m_ForderungLuLBewG, 42)                                            \
    F(BETRAG, m_FordUnternehmenStBilanz, 43)                                     \
    F(BETRAG, m_FordUnternehmenBewG, 44)                                         \
    F(BETRAG, m_AnzGrundstueckeStBilanz, 45)                                     \
    F(BETRAG, m_AnzGrundstueckeBewG, 46)                                         \
    F(BETRAG, m_UebAnzahlungStBilanz, 47)                                        \
    F(BETRAG, m_UebAnzahlungBewG, 48)                                            \
    F(BETRAG, m_UebForderungStBilanz, 49)                                        \
    F(BETRAG, m_UebForderungBewG, 50)                                            \
    F(BETRAG, m_SteuerAnsprStBilanz, 51)                                         \
    F(BETRAG, m_SteuerAnsprBewG, 52)                                             \
    F(BETRAG, m_WertpapiereBewG, 53)                                             \
    F(BETRAG, m_SchecksStBilanz, 54)                                             \
    F(BETRAG, m_SchecksBewG, 55)                                                 \
    F(BETRAG, m_RAPUmlaufvermStBilanz, 56)                                       \
    F(BETRAG, m_RAPUmlaufvermBewG, 57)                                           \
    F(BETRAG, m_RueckstpensStBilanz, 58)                                         \
    F(BETRAG, m_RueckstpensBewG, 59)                                             \
    F(BETRAG, m_SteuerrueckstStBilanz, 60)                                       \
    F(BETRAG, m_SteuerrueckstBewG, 61)                                           \
    F(BETRAG, m_SonstRueckstStBilanz, 62)                                        \
    F(BETRAG, m_SonstRueckstBewG, 63)                                            \
    F(BETRAG, m_KapschuldenStBilanz, 64)                                         \
    F(BETRAG, m_KapschuldenBewG, 65)                                             \
    F(BETRAG, m_AnzBestellungStBilanz, 66)                                       \
    F(BETRAG, m_AnzBestellungBewG, 67)                                           \
    F(BETRAG, m_VerbindlLuLStBilanz, 68)                                         \
    F(BETRAG, m_VerbindlLuLBewG, 69)                                             \
    F(BETRAG, m_SchuldwechselStBilanz, 70)                                       \
    F(BETRAG, m_SchuldwechselBewG, 71)                                           \
    F(BETRAG, m_VerbindlUnternStBilanz, 72)                                      \
    F(BETRAG, m_VerbindlUnternBewG, 73)                                          \
    F(BETRAG, m_SonstVerbindlStBilanz, 74)                                       \
    F(BETRAG, m_SonstVerbindlBewG, 75)                                           \
    F(BETRAG, m_RAPSchuldpostStBilanz, 76)                                       \
    F(BETRAG, m_RAPSchuldpostBewG, 77)                                           \
    F(BETRAG, m_WertberpostStBilanz, 78)                                         \
    F(BETRAG, m_WertberpostBewG, 79)                                             \
    F(BETRAG, m_GewinnVerlust, 80)                                               \
    F(BETRAG, m_BesAufwendungenBV, 81)                                           \
    F(BETRAG, m_GewinnVerlustAV, 82)                                             \
    F(BETRAG, m_KorGewinnVerlustZ99, 83)                                         \
    F(BETRAG, m_Vermveraenderung, 84)                                            \
    F(BETRAG, m_Einlagen, 85)                                                    \
    F(BETRAG, m_Entnahmen, 86)                                                   \
    F(BETRAG, m_Kapitalerhoehung, 87)                                            \
    F(BETRAG, m_VerdeckteEinlagen, 88)                                           \
    F(BETRAG, m_Gewinnausschuettungen, 89)                                       \
    F(BETRAG, m_Kapitalherabsetzungen, 90)                                       \
    F(BETRAG, m_SBVGrundstuecke, 91)                                             \
    F(BETRAG, m_SBVBeteiligungen, 92)                                            \
    F(BETRAG, m_SBVUebrigeWG, 93)                                                \
    F(BETRAG, m_SBVVerbindlichkeiten, 94)                                        \
    F(BETRAG, m_SBVUebrigeSchulden, 95)                                          \
    E(BETRAG, m_WertSondervermoegen, , 1, 96)                                    \
    F(BETRAG, m_SachanlageLuFStBilanz, 97)                                       \
    F(BETRAG, m_UnbebautGrundstStBilanz, 98)                                     \
    F(BETRAG, m_BebautGrundstStBilanz, 99)                                       \
    F(BETRAG, m_BebauungStBilanz, 100)                                           \
    F(BETRAG, m_ErbbaurechtStBilanz, 101)                                        \
    F(BETRAG, m_FremdGrundStBilanz, 102)                                         \
    F(BETRAG, m_BeteiligungenStBilanz, 103)                                      \
    F(BETRAG, m_GenussscheineStBilanz, 104)                                      \
    F(BETRAG, m_AndereWertpapiereStBilanz, 105)                                  \
    F(BETRAG, m_WertpapiereStBilanz, 106)                                        \
    F(BETRAG, m_UnbebautGrundstBewG, 107)                                        \
    F(BETRAG, m_BebautGrundstBewG, 108)                                          \
    F(BETRAG, m_BebauungBewG, 109)                                               \
    F(BETRAG, m_ErbbaurechtBewG, 110)                                            \
    F(BETRAG, m_FremdGrundBewG, 111)                                             \
    F(DATE, m_Abschlusszeitpunkt, 0)                                             \
    R(REFSET, ERBSNKBBW2QSet, m_objSetERBSNKBBW2, 0, "ERBSNKBBW2Set")            \
    R(REFSET, ERBSNKBV2009QSet, m_objSetERBSNKBV2009PersG, 2, "ERBSNKBV2009Set") \
    R(REFSET, ERBSNKBV2009QSet, m_objSetERBSNKBV2009KapG, 3, "ERBSNKBV2009Set")  \
    R(REFSET, ERBSNKBBW2QSet, m_objSetERBSNKBBW2SBV, 4, "ERBSNKBBW2Set")         \
    R(REFSET, ERBSNKBV2009QSet, m_objSetERBSNKBV2009SBV, 5, "ERBSNKBV2009Set")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKSW2009_NUR_INFORMATION(I) I(m_Unternehmensgegenstand, "who or which office, for the tax office; printed on the form")

class ERBSNKSW2009 : public kordavel::Record<ERBSNKSW2009> {
public:
    using Record::Record;

    // The driver: domestic business land, partnership and corporation holdings (each held
    // business record revalued and stored), the page-2 and page-3 sums, page 4 with the valuation
    // date (empty: the stored day count stands). 1; 0 when a holding loop or an unreadable link
    // stopped it: then the results of the stopped step on are left as they were and GetStatus()
    // says why.
    virtual unsigned short Berechnen(PtDate& valuationDate);
    // Domestic business land from m_objSetERBSNKBBW2 by kind of plot. 1; 0 as above.
    unsigned short BerechnenInlBetriebsgrundstuecke();
    // Holdings in partnerships, in corporations and among the special business assets: each held
    // record revalued and stored, its item value summed. 1; 0 as above.
    unsigned short BerechnenBeteiligungPersG();
    unsigned short BerechnenAnteileKapG();
    unsigned short BerechnenBeteiligungenSBV();
    // Plots among the special business assets, at their values as last valued. 1; 0 as above.
    unsigned short BerechnenGrundstueckeSBV();
    // Page sums; page 4 (carrying forward to the valuation date); the special business assets.
    // Always 1.
    unsigned short BerechnenS2();
    unsigned short BerechnenS3();
    unsigned short BerechnenS4(PtDate& valuationDate);
    unsigned short BerechnenSBV();

    // Marks every linked plot and business record as linked, stores it and writes one
    // diagnostic line per link. Recomputes and stores nothing of this record; a link that could
    // not be read is reported through GetStatus().
    void ReorgLinkedFormsInSubstanzwert();
    // Results of SearchFor.
    static constexpr unsigned short kNichtGefunden = 0;
    static constexpr unsigned short kGefunden = 1;
    static constexpr unsigned short kSucheLesefehler = 2;

    // Whether `target` is reached from this net asset value through holdings in partnerships and
    // corporations (the target's own net asset value included): 1 found, 0 not. Each net asset
    // value is examined once, so holdings that form a loop end the search too. A holding that
    // could not be read leaves "not found" unknown: 2 (kSucheLesefehler) unless the target was
    // found along another path, and GetStatus() says what could not be read.
    unsigned short SearchFor(ERBSNKBV2009* target);

    // Outcome of the last computation, search or reorganisation.
    const benvar::Status& GetStatus() const { return m_Status; }
    // Whether the results stand on a computation that ran through: the outcome of the last
    // driver run (Berechnen), or the failure of a computing step since. A search, a
    // reorganisation or a later step that succeeds does not clear it; only the next driver run
    // does.
    const benvar::Status& GetBerechnungsStatus() const { return m_BerechnungsStatus; }

    // Hooks: a store reached again while this record is being stored further out (a holding loop)
    // is left to the outer store; an attached record is computed at once with an empty date,
    // taking its holdings at their items' values without valuing or storing any of them.
    bool BeforeExchange(StDataExchange* ctx);
    void AfterExchange(StDataExchange* ctx);

    // ---- working results: never stored, 0 until the first computation
    double m_SummeImmateriellStBilanz = 0, m_SummeImmateriellBewG = 0;
    double m_SummeGrundbesitzStBilanz = 0, m_SummeGrundbesitzBewG = 0;
    double m_SummeAusstattungStBilanz = 0, m_SummeAusstattungBewG = 0;
    double m_SummeFinanzanlagenStBilanz = 0, m_SummeFinanzanlagenBewG = 0;
    double m_SummeVorraeteStBilanz = 0, m_SummeVorraeteBewG = 0;
    double m_SummeForderungenStBilanz = 0, m_SummeForderungenBewG = 0;
    double m_SummeAktivaStBilanz = 0, m_SummeAktivaBewG = 0;
    double m_SummeSchuldenStBilanz = 0, m_SummeSchuldenBewG = 0, m_ReinvermoegenBewG = 0;
    double m_KorGewinnVerlustJahr = 0;
    double m_SummeKapitalbewegungen = 0, m_Substanzwert = 0;
    int m_AnzUnbebautGrundst = 0, m_AnzBebautGrundst = 0, m_AnzBebauung = 0, m_AnzErbbaurecht = 0, m_AnzFremdGrund = 0;

    // How the messages of the computation name this net asset value ("Substanzwert „Muster KG“").
    std::string Bezeichnung() const;

protected:
    void initMembers() {}

private:
    bool Grundstuecke(benvar::Status& status);
    bool GrundstueckeSBV(benvar::Status& status);
    bool BeteiligungenPersG(benvar::Status& status);
    bool AnteileKapG(benvar::Status& status);
    bool BeteiligungenSBV(benvar::Status& status);
    bool Beteiligungen(ERBSNKBV2009QSet& set, double& zeile, const char* art, benvar::Status& status);
    unsigned short Schritt(bool (ERBSNKSW2009::*step)(benvar::Status&));
    benvar::Status m_Status;
    benvar::Status m_BerechnungsStatus;
    bool m_bBeimLaden = false;  // the computation of the attach: holdings are read, never valued or stored

public:
    // Opening computes the net asset value: its sums are derived, not read as stored.
    static constexpr bool kLoadDerives = true;

    KV_MEMBERS(ERBSNKSW2009_LAYOUT)
};
