// The exemptions of land in a gift under the law from 2009: let residential land valued at 90 %
// (§ 13c ErbStG 2009, § 13d since 2016, the shared stage of the inheritance run) and the family
// home one spouse or registered partner gives the other (§ 13 Abs. 1 Nr. 4a ErbStG), with the
// debts tied to them (§ 10 Abs. 6 ErbStG); and the debts tied to favoured business assets
// (§ 10 Abs. 6 Satz 4 ErbStG 2009, Satz 5 from 2016). The gift deducts what the recipient owes
// in full with the enrichment: the part the law does not let him deduct is added back here.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "PalvornCalcStufen.h"
#include "benvar/JaNein.h"
#include "benvar/Status.h"

class SchenkStErklAlternative;

namespace palvorncalc {

// One plot given as family home (§ 13 Abs. 1 Nr. 4a ErbStG).
struct Familienheim4aEingabe {
    std::string text;            // the plot's line text
    int verwandtschaft = -1;     // 0 spouse, 12 registered partner
    bool familienheim = false;   // the plot is marked as family home
    bool beantragt = false;      // the recipient, entered on the plot, applied for the exemption
    double wert = 0;             // the recipient's value of the plot
    double verpflichtungen = 0;  // release from obligations for its purchase or building
    double nachtraeglich = 0;    // payment of later building or upkeep costs
    double wohnflaeche = 0;      // its residential area
    double selbstGenutzt = 0;    // the part of it the spouses use as their own dwelling
    // The answer "zu eigenen Wohnzwecken genutzt": only "ja" exempts; no answer is an entry missing.
    benvar::JaNein::Antwort eigeneWohnzwecke = benvar::JaNein::Antwort::Offen;
};
struct Familienheim4aErgebnis {
    double befreit = 0;                          // the exempt value
    double anteil = 0;                           // the exempt part of the value (for the debts)
    std::vector<steuercalc::Blattzeile> zeilen;  // the working
    std::vector<steuercalc::Blattzeile> hinweise;
    std::string fehlendeAngabe;  // the own use not answered: named, the result provisional
};
Familienheim4aErgebnis Familienheim4a(const Familienheim4aEingabe& e);

// The value of the land item typed on page 2 of the main return: the land as typed. An older save
// stored it already less 10 % of its let residential part; such an item is taken at the value
// typed, so that the relief stands once, as its own line.
double GetippterGrundwert(const SchenkStErklAlternative& alt, double posten, bool recht2009);

// The land of the gift as the exemptions see it.
struct GrundbesitzLesen {
    double vermietet = 0;  // the let residential value (§ 13c/§ 13d)
    std::vector<steuercalc::Blattzeile> vermietetZeilen;
    double familienheim = 0;        // the exempt family-home value
    double familienheimAnteil = 0;  // of the homes' value, the exempt part
    std::vector<steuercalc::Blattzeile> familienheimZeilen;
    std::vector<steuercalc::Blattzeile> hinweise;
    bool vorlaeufig = false;  // an exemption rests on an entry not made (the areas of a let plot)
    benvar::Status status;
};
GrundbesitzLesen LiesGrundbesitz(SchenkStErklAlternative& alt, const std::string& name, const std::string& vorname);

// What the recipient owes, by the assets it is tied to (code of the connection on each record).
struct Zusammenhang {
    double produktiv = 0;     // favoured business assets (codes 1, 2, 4)
    double vermietet = 0;     // let residential land (code 5)
    double familienheim = 0;  // the family home (code 6)
    bool anderes = false;     // other favoured assets (code 7): not limited, a hint
    // Code 9 ("mit der Gesamtheit aller (ggf. dem einzigen) erworbenen Vermögensgegenstände") where
    // the gift holds one asset: tied to that one, taken with the group of its kind once known.
    double einziges = 0;
};
// The exemption lines of the land: each a Befreiung (a negative amount adds back).
struct GrundbesitzBefreiungEingabe {
    bool recht2009 = false;
    bool p13d = false;  // the let-land relief is § 13d ErbStG (gifts after 30.06.2016)
    bool verzicht13c = false;
    GrundbesitzLesen land;
    Zusammenhang schulden;
};
struct GrundbesitzBefreiungErgebnis : steuercalc::Beitrag {
    std::vector<Befreiung> befreiungen;
};
GrundbesitzBefreiungErgebnis GrundbesitzBefreiungen(const GrundbesitzBefreiungEingabe& e);

}  // namespace palvorncalc
