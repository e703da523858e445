// The input hints on plots and farms that both the inheritance and the gift run write before the
// first sheet line, as stages over plain values, and the readers that take those values from the
// records. A stage only finds and words the hints; the run decides where they go.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "benvar/Status.h"

class ERBSNKBBW2;
class ERBSNKBBW20;
class ERBSNKBBW202009;
class PtDate;

namespace steuercalc {

// ---- plausibility of one plot ----------------------------------------------------------------
struct GrundstueckHinweisEingabe {
    std::string ortStrasse;  // place and street of the plot, as entered
    std::string waehrung = "Euro";
    bool recht2009 = false;     // the 2009 forms (datumsrecht): the end of the right is in line 93
    bool sachwert2007 = false;  // the date lies in 2007 or 2008: a building in the asset-value method needs its standard level
    int art = 0;                // m_ArtDesGrundstuecks
    int bewertung = 0;          // m_ArtDerBewertung
    bool gemeinerWert = false;  // the plot's answer: a lower fair market value is shown ("ja")
    double verkehrswert = 0, grundstueckswertCalc = 0, grundstueckswertManuell = 0;
    bool mitGebaeude = false;  // the plot has a first building: the next values are its own
    int artDerBebauung = 0;    // ERBSNKGebaeude::Gebaeudeart: -1 for a damaged word, named elsewhere
    bool bezugsfertigLeer = false;
    bool gebaeudeDatiert = false;  // year of readiness or an acquisition date entered
    bool mitRaum = false;          // the building has a first room
    int ausstattung = 0;           // its standard level
    // The heritable building right.
    bool erbbaurechtEndeLeer = false, erbbaurechtEndeVorStichtag = false;
    int sonstigeAngaben = 0;
    bool gebaeudewertanteilUngenau = false;  // a compensation share or a fraction below 1
    std::string fehlenderTabellenwert;       // a published figure the valuation lacked
    std::string ungueltigeGebaeudeangabe;
    std::vector<double> bodenrichtwerteManuell;  // the land values entered by hand, in set order
    double herstellkostenBSP = 0, herstellkostenFertig = 0, fertigstellungsgrad = 0, ansatz = 0;
    int gebaeude = 0;  // number of buildings
};
struct GrundstueckHinweisErgebnis : Beitrag {
    // The missing figure is reported by the run (once for all records) before the hint at
    // `fehlwertStelle`.
    std::string fehlwert;
    size_t fehlwertStelle = 0;
    bool mischverfahren = false;  // the plot is valued by the mixed method
};
GrundstueckHinweisErgebnis GrundstueckHinweise(const GrundstueckHinweisEingabe& e);
// The hint after all plots when one of them is valued by the mixed method.
Beitrag MischverfahrenHinweis(bool mischverfahren, bool abEuro);

// ---- plausibility of the farms -----------------------------------------------------------------
struct LaFo2009HinweisEingabe {
    std::string ortStrasse, waehrung = "Euro";
    double grundbesitzwertManuell = 0;
    double gesellschafterNenner = 0, gesellschafterBeteiligungvH = 0;
    double gesamthandseigentum = 0;
    double verhaeltnisBesatzkapital = 0;
};
Beitrag LaFo2009Hinweise(const LaFo2009HinweisEingabe& e);

struct LaFoAltNutzung {
    int nutzungsart = 0;
    double flaeche = 0;               // let, own and leased areas together
    bool einzelertragswerte = false;  // a single yield value entered (or typed as 0) for it
};
struct LaFoAltHinweisEingabe {
    std::string ortStrasse, waehrung = "Euro";
    double grundbesitzwertManuell = 0;
    bool betriebswert = false;  // a single yield value for the whole farm part
    std::vector<LaFoAltNutzung> nutzungen;
    bool gewerblicheTierhaltung = false, gebaeudeAndereZwecke = false;  // answered "ja"
    // The questions of the valuation form the value rests on, not answered: the farm let out and
    // the single yield value for the whole farm part (which decide whether the operating value
    // typed or the use lines are valued), commercial animal husbandry and buildings used for
    // other ends (which decide what belongs to the farm at all), and, of the dwellings, whether
    // a lower fair market value is shown while one is typed.
    bool verpachtetOffen = false, einzelertragswertOffen = false;
    bool gewerblicheTierhaltungOffen = false, gebaeudeAndereZweckeOffen = false;
    bool wohnteilGemeinerWertOffen = false;
    // Of the dwellings made now, each building's open question of the surcharge for housing alone
    // (where the building has a value), named with its place; and the compensation at the end of
    // the farm's heritable building right, open where it splits the dwellings.
    std::vector<std::string> wohnZuschlagOffen;
    // Each building's open spatial connection with the farmstead where it decides (valued as not
    // connected), named with its place.
    std::vector<std::string> wohnVerbindungOffen;
    bool entschaedigungOffen = false;
};
struct LaFoAltHinweisErgebnis : Beitrag {
    bool ende = false;  // the hint on single yield values: no further use or farm gets hints
    // The questions the value rests on, not answered: each named; the result is provisional.
    std::vector<std::string> fehlendeAngaben;
};
LaFoAltHinweisErgebnis LaFoAltHinweise(const LaFoAltHinweisEingabe& e);

// ---- reading the records ---------------------------------------------------------------------
// The plot's entries, its first building and room, its heritable building right and its parts.
// `datum` is the taxation date (empty: not entered). A part that cannot be read gives its error;
// the input is then incomplete and must not be judged.
benvar::Status LiesGrundstueckHinweisEingabe(ERBSNKBBW2& p, const PtDate& datum, GrundstueckHinweisEingabe& e);
void LiesLaFo2009HinweisEingabe(ERBSNKBBW202009& f, LaFo2009HinweisEingabe& e);
benvar::Status LiesLaFoAltHinweisEingabe(ERBSNKBBW20& f, LaFoAltHinweisEingabe& e);

}  // namespace steuercalc
