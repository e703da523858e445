// Plot of land for the separate determination of its value (annex "Anlage Grundstückswert"):
// address and land-register data, kind of plot and valuation method, the figures entered for the
// methods and their stored results, and the records that describe the plot: buildings, land
// parts, special cases, outdoor facilities, the determination's head, the heritable building
// right, the farm-dwelling split and the linked estate item.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ERBSNKAussenAnlagen.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2Methoden.h"
#include "ERBSNKBBW2Rechte.h"
#include "ERBSNKBBW2Stufen.h"
#include "ERBSNKBBW2Teile.h"
#include "ERBSNKErbbaurecht.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGebaeudeSonderfall.h"
#include "ERBSNKGrundstueck.h"
#include "ERBSNKLaFoGebaeude.h"
#include "ERBVermoegensgegenstand.h"
#include "engine/MapLayout.h"

namespace law {
enum class Groesse : int;
}

KV_DECLARE_COMPANIONS(ERBSNKBBW2)

// Written to disk: kinds, order, typed indices, dimension and entry numbers and labels are the
// storage format (the label typos "ERBSNKGebaeudeSetSonderfall" and "ERBSNKAussenAnlagen" and the
// umlaut in m_VergleichsGebäudepreis included). The exchange handles the scalars kind by kind:
// ints, longs, texts, amounts, percents; then the relations in the order below.
#define ERBSNKBBW2_LAYOUT(F, R, E)                                                                          \
    F(INT32, m_Grundstueck, 0)                                                                              \
    F(INT16, m_bBauland, 1)                                                                                 \
    F(INT16, m_bErschliessungsbeitragspflichtig, 2)                                                         \
    F(INT16, m_bErschliessungsbeitragsfrei, 3)                                                              \
    F(INT16, m_bBauerwartungsland, 4)                                                                       \
    F(INT16, m_bBruttorohbauland, 5)                                                                        \
    F(INT16, m_bNettorohbauland, 6)                                                                         \
    F(JN32, m_Wohnzwecke, 7)                                                                                \
    F(JN32, m_MehrAls2Wohnungen, 8)                                                                         \
    F(INT32, m_Gewerbebetrieb, 9)                                                                           \
    F(INT32, m_Personengesellschaft, 10)                                                                    \
    F(INT32, m_Mitunternehmer, 11)                                                                          \
    F(WAHL32_GRUNDSTUECKSFALL, m_ArtDesGrundstuecks, 12)                                                    \
    F(WAHL32_ARTDERBEWERTUNG, m_ArtDerBewertung, 13)                                                        \
    F(WAHL32_SONSTIGEANGABEN, m_SonstigeAngaben, 14)                                                        \
    F(INT16, m_bIsLinkedToERBSNKSt12, 15)                                                                   \
    F(INT32, m_Bezugsfertig, 16)                                                                            \
    F(JN32, m_Erbbaurecht, 17)                                                                              \
    F(INT32, m_FremderGrund, 18)                                                                            \
    F(INT32, m_Eigentum, 19)                                                                                \
    F(INT32, m_WohnErbbaurecht, 20)                                                                         \
    F(INT32, m_Teilerbbaurecht, 21)                                                                         \
    F(INT32, m_WohnTeilerbbaurecht, 22)                                                                     \
    F(INT32, m_Ansatz, 23)                                                                                  \
    F(JN32, m_Zivilschutz, 24)                                                                              \
    F(INT32, m_Nutzung, 25)                                                                                 \
    F(JN32, m_GemeinerWert, 26)                                                                             \
    F(INT16, m_bVollerschlossen, 27)                                                                        \
    F(INT16, m_bTeilerschlossen, 28)                                                                        \
    F(INT16, m_bGartenland, 29)                                                                             \
    F(INT16, m_bVerkehrsflaechen, 30)                                                                       \
    F(INT16, m_bSonstigeFlaechen, 31)                                                                       \
    F(INT32, m_AnzGaragen, 32)                                                                              \
    F(INT32, m_AnzStellplaetze, 33)                                                                         \
    F(INT16, m_bZurFeststellung, 34)                                                                        \
    F(INT32, m_Nutzungsrecht, 35)                                                                           \
    F(WAHL32_GRUNDSTUECKSART, m_Grundstuecksart, 36)                                                        \
    F(MARK16, m_bCheckVergleichswertGebaeudeOnly, 37)                                                       \
    F(MARK16, m_bGVFamilienheim, 38)                                                                        \
    F(MARK16, m_bGVVermietet, 39)                                                                           \
    F(JN16, m_SelbstGenutzt, 40)                                                                            \
    F(INT32, m_Aussenanlagen, 41)                                                                           \
    F(INT32, m_bSachwertfaktor, 42)                                                                         \
    F(INT16, m_bP13cWohnFlaecheManuell, 43)                                                                 \
    F(WAHL32_LAGEGRUNDSTUECK, m_LageDesGrundstuecks, 44)                                                    \
    F(INT16, m_bFreiflaechen, 45)                                                                           \
    F(INT16, m_bBetriebsgrundstueck, 46)                                                                    \
    F(INT32, m_AnzGaragenVergleichswert, 47)                                                                \
    F(INT32, m_AnzTiefgaragenVergleichswert, 48)                                                            \
    F(INT32, m_AnzCarportsVergleichswert, 49)                                                               \
    F(INT32, m_AnzStellplaetzeVergleichswert, 50)                                                           \
    F(INT32, m_AnzWohneinheitenVergleichswert, 51)                                                          \
    F(INT32, m_AnzWohnungen, 52)                                                                            \
    F(JN32, m_DrittstaatAmtshilfe, 53)                                                                      \
    F(INT32, m_nAntwortStand, 54) /* the stand of its answers (antwort::Stand) */                           \
    F(LONG, m_Zaehler, 0)                                                                                   \
    F(LONG, m_Nenner, 1)                                                                                    \
    F(STRING, m_PLZ, 0)                                                                                     \
    F(STRING, m_Ort, 1)                                                                                     \
    F(STRING, m_Strasse, 2)                                                                                 \
    F(STRING, m_Hausnummer, 3)                                                                              \
    F(STRING, m_Gemarkung1, 4)                                                                              \
    F(STRING, m_Flur1, 5)                                                                                   \
    F(STRING, m_Flurstueck1, 6)                                                                             \
    F(STRING, m_Gemarkung2, 7)                                                                              \
    F(STRING, m_Flur2, 8)                                                                                   \
    F(STRING, m_Flurstueck2, 9)                                                                             \
    F(STRING, m_Firmenname1, 10)                                                                            \
    F(STRING, m_Firmenname2, 11)                                                                            \
    F(STRING, m_Firmenname3, 12)                                                                            \
    F(STRING, m_NutzungsrechtArt, 13)                                                                       \
    F(STRING, m_Grundbuchblatt1, 14)                                                                        \
    F(STRING, m_Grundbuchblatt2, 15)                                                                        \
    F(STRING, m_NrAufteilungsplan, 16)                                                                      \
    F(STRING, m_NrAufteilungsplan2, 17)                                                                     \
    F(STRING, m_SelbstNutzung, 18)                                                                          \
    F(STRING, m_SelbstNutzung2, 19)                                                                         \
    F(STRING, m_SelbstNutzung3, 20)                                                                         \
    F(STRING, m_SelbstNutzung4, 21)                                                                         \
    F(STRING, m_Version, 22)                                                                                \
    F(BETRAG, m_Grundstueckswert, 0)                                                                        \
    F(BETRAG, m_HerstellkostenBSP, 1)                                                                       \
    F(BETRAG, m_HerstellkostenFertig, 2)                                                                    \
    F(BETRAG, m_Jahresmiete, 3)                                                                             \
    F(BETRAG, m_Pachtzinsen, 4)                                                                             \
    F(BETRAG, m_JahresmieteGebaeude, 5)                                                                     \
    F(BETRAG, m_Verkehrswert, 6)                                                                            \
    F(BETRAG, m_GrundstueckswertManuell, 7)                                                                 \
    F(BETRAG, m_VergleichsGebäudepreis, 8)                                                                  \
    F(BETRAG, m_WohnflaecheVermietet, 9)                                                                    \
    F(BETRAG, m_P13cWohnFlaeche, 10)                                                                        \
    F(BETRAG, m_WohnflaecheSelbstGenutzt, 11)                                                               \
    F(BETRAG, m_Bewirtschaftungskosten, 12)                                                                 \
    F(BETRAG, m_BebauteFlaeche, 13)                                                                         \
    F(BETRAG, m_Sachwertfaktor, 14)                                                                         \
    F(BETRAG, m_Einheitswert, 15)                                                                           \
    F(BETRAG, m_WohnflaecheGesamt, 16)                                                                      \
    F(BETRAG, m_GrundstueckswertCalc, 17)                                                                   \
    F(BETRAG, m_MitbenStellplaetze, 18)                                                                     \
    F(BETRAG, m_MitbenNebengebaeude, 19)                                                                    \
    F(BETRAG, m_MitbenNebengebaeudeFlaeche, 20)                                                             \
    F(BETRAG, m_WohnflaecheVergleichswert, 21)                                                              \
    F(BETRAG, m_FlaecheWohnteilLuF, 22)                                                                     \
    F(BETRAG, m_NutzflaecheNichtwohnen, 23)                                                                 \
    F(BETRAG, m_RohertragNichtwohnen, 24)                                                                   \
    F(BETRAG, m_Regionalfaktor, 25)                                                                         \
    F(PROZENT, m_Fertigstellungsgrad, 0)                                                                    \
    F(PROZENT, m_BodenwertzinssatzManuell, 1)                                                               \
    F(PROZENT, m_Gewerbeanteil, 2)                                                                          \
    F(DATE, m_GutachterDatenStichtag, 0)                                                                    \
    R(SUB, ERBSNKBBW1, m_pobjERBSNKBBW1, 0, "ERBSNKBBW1")                                                   \
    R(EMB, ERBSNKErbbaurecht, m_objERBSNKErbbaurecht, 1, "ERBSNKERBBAURECHT")                               \
    R(EMB, ERBSNKLaFoGebaeude, m_objERBSNKLaFoGebaeude, 2, "ERBSNKLAFOGEBAEUDE")                            \
    R(SET, ERBSNKGebaeudeSet, m_objSetERBSNKGebaeude, 0, "ERBSNKGebaeudeSet")                               \
    R(SET, ERBSNKGrundstueckSet, m_objSetERBSNKGrundstueck, 1, "ERBSNKGrundstueckSet")                      \
    R(SET, ERBSNKGebaeudeSonderfallSet, m_objSetERBSNKGebaeudeSonderfall, 2, "ERBSNKGebaeudeSetSonderfall") \
    R(SET, ERBSNKAussenAnlagenSet, m_objSetERBSNKAussenAnlagen, 3, "ERBSNKAussenAnlagen")                   \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odERBVermoegensgegenstand, 0, "ERBVermoegensgegenstandQOnDemand")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKBBW2_NUR_INFORMATION(I)                                               \
    I(m_Gemarkung1, "land register entry for the tax office; printed on the form")  \
    I(m_Flur1, "land register entry for the tax office; printed on the form")       \
    I(m_Flurstueck1, "land register entry for the tax office; printed on the form") \
    I(m_Grundbuchblatt1, "land register entry for the tax office; printed on the form")

// "Fehlende Angabe: Bezugsfertig am (Gebäude n) ...": how a valuation names a building without its
// date of readiness for occupation (`gebaeude` counted from 1).
std::string BezugsfertigkeitFehltText(int gebaeude);

class ERBSNKBBW2 : public kordavel::Record<ERBSNKBBW2> {
public:
    // A new plot in `db` (the defaults of a new record and its head), a stored plot, or no
    // object (every exchange answers -1 until the map is bound).
    using Record::Record;

    // Whether the plot lies in a third country: the bit of the third country in its location, as
    // the totals have always read it (a word that is none of the values is named by the checks
    // of stored choices, the result then provisional).
    bool ImDrittstaat() const { return wahl::MitBit(m_LageDesGrundstuecks, gespeichert::LageDesGrundstuecks::Drittstaat); }
    // The kind of plot, the method, the case of a right and the kind of built-up plot as the
    // numbers of their values (gespeichert::ArtDesGrundstuecks, ArtDerBewertung, SonstigeAngaben,
    // Grundstuecksart), for the valuation's comparisons: 0 where the word names none of them, so
    // that nothing is valued by a damaged word (no kind, method or case; the kind of built-up plot
    // then counts as not chosen). The checks of stored choices name such a word and make the value
    // provisional.
    int ArtZahl() const { return wahl::Zahl(m_ArtDesGrundstuecks); }
    int BewertungZahl() const { return wahl::Zahl(m_ArtDerBewertung); }
    int SonstigeZahl() const { return wahl::Zahl(m_SonstigeAngaben); }
    int GrundstuecksartZahl() const { return wahl::Zahl(m_Grundstuecksart); }

    // After every attach: the defaults of a new plot; the valuation results reset; the kind of
    // built-up plot derived from the first building or the kind of ownership (in memory only).
    void AfterExchange(StDataExchange* ctx);

    // Stores the plot; a kind of built-up plot derived at load reaches the later buildings here,
    // so that loading never writes.
    int StoreMap(int withChildren, int noStoreList, const StDataExchange* within = nullptr) override;

    // Valuation for `stichtag` under the law of that date (an empty date is the newest law); writes
    // the plot value and hands it, cut to the plot's and the
    // head's share, to the linked estate item, whose division then runs. Always 1.
    virtual unsigned short Berechnen(PtDate& stichtag);
    // Why the last computation could not hand its value to the estate item (the item could not
    // be read: the item then keeps its value); ok when it could. Not stored.
    benvar::Status m_Lesefehler;
    // -1, 0, 1 as m_Version is older than, equal to or newer than 3.11.0.0: whether the plot's
    // building data were entered in the form of the 2016 rules. The rules themselves follow the
    // valuation date (§ 205 Abs. 10 BewG); a stored version of the other rules is named in
    // m_FehlenderTabellenwert.
    int MatchVersion2016();
    // The list of building types the plot's buildings were entered in: 2016 or 2009 by the form
    // version. A plot without one was entered in the form that offered the 2016 list (a new plot
    // takes its declaration's version), so its numbers are read in that list.
    int ErfassungsListe() { return m_Version.IsEmpty() || MatchVersion2016() >= 0 ? 2016 : 2009; }

    // Income, asset and comparison value (BewG §§ 184-188, 189-191, 183).
    double BerechnenErtragswert2009(const PtDate& stichtag);
    double BerechnenSachwert2009(const PtDate& stichtag, const PtDate& zweitesDatum);
    double BerechnenSachwert2016(const PtDate& stichtag) { return BerechnenSachwert2016(stichtag, stichtag); }
    // Ages by `stichtag`, the price index by `indexStichtag` (the valuation date).
    double BerechnenSachwert2016(const PtDate& stichtag, const PtDate& indexStichtag);
    double BerechnenVergleichswert2009(const PtDate& stichtag);
    double GetBewirtschaftungskosten2009(const PtDate& stichtag);
    double GetWertzahl2009(const double& vorlaeufigerSachwert, const double& bodenwertJeQm);
    double GetWertzahl2016(const double& vorlaeufigerSachwert, const double& bodenwertJeQm);

    // Heritable building rights, foreign land, plots under construction, mixed and special case.
    double BerechnenErbbaurecht2009(const PtDate& stichtag);
    double BerechnenErbbaurecht2007(const PtDate& stichtag);
    double BerechnenErbbaurecht(double& bodenwert, const PtDate& stichtag);
    double BerechnenErbbaurechtBelastet2009(const PtDate& stichtag);
    double BerechnenErbbaurechtBelastet2007(double& bodenwert, const PtDate& stichtag);
    double BerechnenErbbaurechtBelastet();
    double BerechnenErbbaurechtBodenwert2009(const PtDate& stichtag);
    double BerechnenFremderGrund2009(const PtDate& stichtag);
    double BerechnenFremdesGebaeude2009(const PtDate& stichtag);
    double BerechnenInBebauung2009(const PtDate& stichtag);
    double BerechnenInBebauung(double& bodenwert, const PtDate& stichtag);
    double BerechnenMischverfahren(double& bodenwert, const PtDate& stichtag);
    double BerechnenSonderfall();

    // Valuation dates from 2023 (§ 265 Abs. 14 and 16 BewG; ERBSNKBBW2Regeln2023.cpp). The
    // entries these rules need beside the older ones are m_AnzWohnungen, m_NutzflaecheNichtwohnen
    // and m_RohertragNichtwohnen (Anlage 23), m_Regionalfaktor (§ 190 Abs. 5; 0: none given, 1.0),
    // m_GutachterDatenStichtag (the reference date of the valuation board's data, § 177 Abs. 2)
    // and the coefficients and factors of the heritable building right (ERBSNKErbbaurecht); a
    // plot stored before they existed reads them as not given.
    // Management costs of Anlage 23 as of 2023 in euros for the gross annual rent `rohertrag`, by
    // the amounts of the year of the valuation date (`stichtag` outside a valuation).
    double Bewirtschaftungskosten2023(double rohertrag, const PtDate& stichtag);
    // The heritable building right and the encumbered plot (§§ 193, 194 BewG as of 2023), the
    // building on foreign land and the plot it stands on (§ 195 BewG as of 2023).
    double BerechnenErbbaurecht2023(const PtDate& stichtag);
    double BerechnenErbbaugrundstueck2023(const PtDate& stichtag);
    double BerechnenFremderGrund2023(const PtDate& stichtag);
    double BerechnenFremdesGebaeude2023(const PtDate& stichtag);
    // The value of the plot as if unencumbered (§ 193 Abs. 1 Satz 3 BewG) of the last valuation
    // from 2023, and the coefficient or factor of the valuation board applied (0: none).
    double m_UnbelasteterWert = 0;
    double m_ErbbauFaktorAngewandt = 0;

    // The parts the valuation reads; the plot's own sets unless another view is given (not
    // owned; null returns to the plot's sets).
    ERBSNKBBW2Teile& Teile();
    void SetTeile(ERBSNKBBW2Teile* teile) { m_pTeile = teile; }

    // What the last valuation found, stage by stage and with the steps of the method applied;
    // the forms and the valuation sheet show their figures from it. Not stored; empty until the
    // first valuation.
    bbw2::Ergebnis m_Ergebnis;

    // Working figures of the last valuation, as the methods leave them; not stored, reset by
    // every construction of a bound plot.
    double m_ZuschlagProzent = 20.0;
    double m_BodenwertGesamt = 0;
    double m_Berechnungswert1 = 0;
    double m_Berechnungswert2 = 0;
    double m_Berechnungswert3 = 0;
    double m_Berechnungswert4 = 0;
    double m_Berechnungswert5 = 0;
    double m_GebaeudewertSonderfall = 0;
    double m_BodenrichtwertGebaeude = 0;
    double m_GebaeudewertanteilGesamt = 0;
    double m_JahresmieteGesamt = 0;
    double m_Vervielfaeltiger = 0;
    double m_BodenwertanteilErbbaurecht = 0;
    double m_Gebaeudeanteil = 0;
    double m_GebaeudewertanteilEnde = 0;
    double m_Bodenwertverzinsung = 0;
    double m_BodenrichtwertMax = 0;
    double m_VervielfaeltigerErbbaurecht = 0;
    double m_Aussenanlagenwert = 0;
    double m_WertzahlCalc = 0;
    double m_LiegenschaftszinssatzErbbaurecht = 0;
    double m_Liegenschaftszinssatz = 0;
    double m_BewirtschaftungskostenProzent = 0;
    int m_BebauteFlaecheGesamt = 0;
    int m_GrundstuecksflaecheGesamt = 0;
    int m_Restnutzungsdauer = 0;
    // Name of a published figure the last valuation lacked; empty when none was missing.
    std::string m_FehlenderTabellenwert;
    // Usable area of the rooms marked not for housing, from the last computation (not stored).
    double m_NichtwohnflaecheRaeume = 0;
    // Their annual rent, the non-residential gross income when none is entered on the plot.
    double m_NichtwohnmieteRaeume = 0;
    // The use other than housing of the last valuation, from the page "Werte" and the rooms, with
    // what they disagree on and the rooms that do not say their use (not stored).
    bbw2::Nutzung m_Nichtwohnnutzung;
    // The commercial share in percent the last valuation applied (§ 188 Abs. 2, § 193 Abs. 4 BewG,
    // Anlage 23: by the living and usable area): that of the rooms not for housing where a room
    // says whether it serves housing, else the stored m_Gewerbeanteil. What it rests on, and
    // whether the rooms contradict the kind of plot (§ 181 Abs. 3, 6 BewG), in
    // m_GewerbeanteilHerkunft; empty for a plot whose kind asks no share. Not stored.
    double m_GewerbeanteilAngewandt = 0;
    std::string m_GewerbeanteilHerkunft;
    // What a building of the last valuation could not be valued by (a type or code outside its
    // table): that building counts nothing. Empty when every building could be valued.
    std::string m_UngueltigeGebaeudeangabe;

private:
    // While a valuation runs: its valuation date, whose rules apply also to the values computed
    // for another date (the building at the end of a right). Outside a valuation the date passed.
    bool m_bRegelstichtag = false;
    PtDate m_Regelstichtag;
    PtDate Regeldatum(const PtDate& d) const { return m_bRegelstichtag ? m_Regelstichtag : d; }
    bool Regeln2023(const PtDate& d) const;
    void Fehlt(const std::string& was) {
        if (m_FehlenderTabellenwert.empty()) m_FehlenderTabellenwert = was;
    }
    // The open questions this valuation names, added to the notes at its end (so they neither
    // hide a missing figure noted first-come nor are replaced by one).
    std::vector<std::string> m_OffeneFragen;
    // § 196 BewG: a building that is ready for occupation only after the valuation date is under
    // construction there, never a standing building; the methods leave it out.
    bool NochImBau(int i, const PtDate& stichtag);
    void ImBauBenennen(const PtDate& stichtag);
    void MieteBenennen(int i);
    void BezugsfertigkeitBenennen(bbw2::Verfahren v);
    void Zinssaetze2023();
    void Zinssaetze2009(const PtDate& stichtag);
    // Sets m_GewerbeanteilAngewandt and its origin from the buildings' rooms of this valuation.
    void GewerbeanteilAusRaeumen();
    // The share the rates and costs read: that of the last valuation, else the stored one.
    double GewerbeanteilAngewandt() const { return m_GewerbeanteilHerkunft.empty() ? m_Gewerbeanteil : m_GewerbeanteilAngewandt; }
    void GutachterdatenPruefen(const PtDate& stichtag);
    double UnbelasteterWert2023(const PtDate& datum, const PtDate& stichtag);
    // The rights from 2023 (ERBSNKBBW2Rechte.h): what they read of the plot, and the unencumbered
    // value at the end of the right or use (§ 193 Abs. 5, § 195 Abs. 4 BewG as of 2023).
    bbw2::Recht2023Eingabe Recht2023Lesen(const PtDate& stichtag, double entgelt, double koeffizient, double faktor, bool ende);
    void EndeLesen2023(const PtDate& stichtag, bbw2::Recht2023Eingabe& e);
    double Inhaber2023(const PtDate& stichtag, double entgelt, double koeffizient, double faktor, bool endeAbziehen);
    double Eigentuemer2023(const PtDate& stichtag, double entgelt, double koeffizient, double faktor, bool endeHinzu);

    std::unique_ptr<ERBSNKBBW2Teile> m_pEigeneTeile;
    ERBSNKBBW2Teile* m_pTeile = nullptr;
    // Set at attach when the kind of built-up plot was derived from the first building or the
    // ownership: the later buildings follow it at the next store.
    bool m_bGrundstuecksartAbgeleitet = false;

public:
    // A store moves the special cases kept on the plot to its first building.
    static constexpr const char* kStoreEmpties = "m_objSetERBSNKGebaeudeSonderfall";

    // The division pass the valuation hands its value on within, while a walk over many records
    // sets it (erbvg::ImLauf); none: the item is divided on its own. Not stored.
    ERBVerteilungsLauf* m_pVerteilungsLauf = nullptr;

    // Last: the guard after the members (see engine/Record.h).
    KV_MEMBERS(ERBSNKBBW2_LAYOUT)

protected:
    // The defaults of a new plot: kind of plot, method, location and share 1 (1/1).
    void initMembers();

protected:
    // Value of the buildings under the older income rules (§ 146 BewG).
    double BerechnenErtragswert(const PtDate& stichtag);

private:
    double Sachwert(const PtDate& stichtag, const PtDate& zweitesDatum, bool regeln2016);
    bbw2::SachwertEingabe SachwertEingabeLesen(const PtDate& stichtag, const PtDate& zweitesDatum, bool regeln2016);
    // Remaining useful life of the first building when the right ends (§ 185 Abs. 3 BewG), by the
    // table of the rules of `stichtag`.
    int RestnutzungsdauerAmEnde(const PtDate& stichtag);
    // The building values the rights of the 2009 law take (holder's or owner's side) and what the
    // older law's rights read; their figures go to the working members as before.
    double GebaeudewertBeiAblauf2009(const PtDate& stichtag, bool inhaber);
    double GebaeudewertAmStichtag2009(const PtDate& stichtag);
    bbw2::Recht2007Eingabe Recht2007Lesen(double bodenwert, const PtDate& stichtag);
    void RechtAltSpeichern(const bbw2::RechtErgebnis& x, double wert4);
    void Umrechnen70Prozent(double manuellerBodenwert);
    // A share of the older valuation law (before 2009) as a fraction, from the law data; one
    // that cannot be read is noted in m_FehlenderTabellenwert.
    double AnteilAltesRecht(law::Groesse g);
    void WertInVermoegensgegenstand();
    // The steps of Berechnen over the record: each reads what its stage needs (buildings, land
    // parts, the entries that choose the method) and hands back the stage's figures.
    bbw2::GebaeudeSumme GebaeudeSchritt(const PtDate& stichtag, const bbw2::Recht& recht, int& ohneMiete);
    void ZinssaetzeSchritt(const PtDate& stichtag, const bbw2::Recht& recht);
    bbw2::BodenSumme BodenSchritt(const PtDate& stichtag);
    bbw2::VerfahrenEingabe VerfahrenEingabeLesen(const bbw2::Recht& recht) const;
    double VerfahrenRechnen(bbw2::Verfahren v, const PtDate& stichtag);
    double RechtRechnen(bbw2::Verfahren v, const PtDate& stichtag);
    void HinweiseSchritt(const PtDate& stichtag, const bbw2::Recht& recht, int ohneMiete);
    // The use other than housing from the page and the rooms, and what is named of it where the
    // income value rests on it.
    void NutzungSchritt(const bbw2::GebaeudeSumme& gebaeude);
    void NutzungBenennen(const bbw2::Recht& recht);
    bool ImErtragswert() const;
    bool BrauchtGewerbeanteil() const;
    // Adds a note to the provisional ones, beside a gap already noted.
    void Anfuegen(const std::string& text);
    // An open question, named once at the end of the valuation (a method may read it twice).
    void EinmalAnfuegen(const std::string& text);
    // The questions the valuation reads that a plot made now leaves open until the user answers
    // them: each is named where its answer decides the value (not with a value typed by hand),
    // and the value is then computed as stated in the note, provisional. A plot stored before
    // the stand of its answers reads them as it always did.
    // § 146 Abs. 5 BewG a.F.: whether the 20 % surcharge for a plot that serves housing alone
    // with at most two dwellings applies.
    bool ZuschlagWohnen();
    // Whether the user of a building on foreign land is bound to remove it at the end (§ 195
    // BewG); `entscheidet`: the method of the case reads it.
    bool Beseitigungspflicht(bool entscheidet);
    // Whether the right is perpetual (from 2023, § 193 Abs. 4, § 194 Abs. 4 BewG); `entscheidet`:
    // no coefficient of the valuation board replaces the multiplier and the end.
    bool Immerwaehrend(bool entscheidet);
    // § 198 BewG: a lower fair market value entered whose proof is not answered.
    void GemeinerWertBenennen();
    // Whether the building is compensated at the end of the right (§ 193 Abs. 5, § 194 Abs. 4
    // BewG, § 148 BewG a.F.), named where `entscheidet` in a right made now: the right of an older
    // plot kept its 0 unnamed, and its farm reads the word in its own way.
    void EntschaedigungBenennen(bool entscheidet);
    void AndereErfassungBenennen(bool regeln2016);
    bbw2::GegenstandEingabe GegenstandEingabeLesen() const;
    void ErgebnisFesthalten(bbw2::Verfahren v);

    void ResetErgebnisse();
    void LeiteGrundstuecksartAb();
    // Store-time conversions of a loaded plot: the later buildings follow the derived kind of
    // built-up plot, and the plot's own special cases move into its first building.
    void GrundstuecksartAufGebaeude();
    void SonderfaelleInErstesGebaeude();
};

// The yes/no answers among the members: how their stored words are read and what an
// unanswered question counts as (db/engine/Antwort.h).
#define ERBSNKBBW2_ANTWORTEN(A, K)                                                                                      \
    A(K, m_Wohnzwecke, NullIstNein, Nein)  /* serves housing alone (§ 146 Abs. 5 BewG a.F.) */                         \
    A(K, m_MehrAls2Wohnungen, Wort, Ja)    /* more than two dwellings: an older plot's 0 never took the surcharge */    \
    A(K, m_Erbbaurecht, NullIstNein, Nein) /* older-law holder: 0 was "nein" (the ground rent deducted) */              \
    A(K, m_Zivilschutz, Wort, Nein)                                                                                     \
    A(K, m_GemeinerWert, NullIstNein, Nein)              /* lower fair market value shown (§ 198 BewG) */              \
    A(K, m_SelbstGenutzt, NullIstNein, Nein)             /* family-home annex: the gift's form stores "nein" as 0 */    \
    A(K, m_DrittstaatAmtshilfe, NullIstNein, Nein)       /* a plot stored before the question holds 0: no assistance */ \
    A(K, m_bGVVermietet, Mark, Nein)                     /* let for housing (§ 13d ErbStG) */                          \
    A(K, m_bGVFamilienheim, Mark, Nein)                  /* a family home (§ 13 Abs. 1 Nr. 4a-4c ErbStG) */            \
    A(K, m_bCheckVergleichswertGebaeudeOnly, Mark, Nein) /* the comparison value is of the building alone */
KV_ANTWORTEN(ERBSNKBBW2, ERBSNKBBW2_ANTWORTEN)
