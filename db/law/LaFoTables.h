// Published tables of the agricultural and forestry valuation under the 2009 law: the rates of
// Anlage 14 BewG by Land, administrative region, farm form and size class; the standard gross
// margins that classify a farm (§ 163 Abs. 3 BewG, known only for some regions); the forestry
// rates of Anlagen 15 and 15a; the rates of wine growing, horticulture and special uses (Anlagen
// 16-18); the livestock-unit keys of Anlage 19; the region list with the gross margin per hectare
// of the simplified method. Read from data/law/ (lafo_*.csv) once, with checks; a value the data
// does not hold is reported, never guessed.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace law {

// One region of a Land (Land 1-16 in alphabetical order of the names; region from 0).
struct LaFoRegion {
    bool found = false;
    std::string name;    // the region, or the Land without regions
    double sdbJeHa = 0;  // standard gross margin per hectare of the simplified method
    // Anlage 14, indexed by farm form x 3 + size class (forms 0 arable .. 6 mixed cropping and
    // livestock; sizes 0 small, 1 medium, 2 large): net earnings, lease price, stock capital.
    std::array<double, 21> reingewinn{}, pachtpreis{}, besatzkapital{};
    std::string missing;  // empty when found
};
LaFoRegion LaFoRegionsdaten(int land, int region);

// Standard gross margins of one region: 29 arable crops, 2 grassland kinds, 20 livestock kinds,
// in the column order of the farm classification. Found only when every one is known.
struct LaFoDeckungsbeitraege {
    bool found = false;
    std::array<double, 29> acker{};
    std::array<double, 2> gruen{};
    std::array<double, 20> vieh{};
    std::string missing;  // empty when found
};
LaFoDeckungsbeitraege LaFoStandarddeckungsbeitraege(int land, int region);

// Forestry: tree group 0 beech, 1 oak, 2 spruce, 3 pine; yield class 0..2.
struct LaFoForstKlasse {
    double reingewinn = 0;
    double pachtpreis = 0;
    std::array<double, 10> besatzkapital{};  // age classes 1..10
    // Why the stock capital is not known (then every age class reads 0); empty when it is.
    std::string besatzkapitalMissing;
};
const LaFoForstKlasse& LaFoForst(int gruppe, int klasse);
// The other forest area: its earnings and lease price of Anlage 15. Its stock capital is not
// published (Anlage 15 refers to Anlage 15a, which has no row for it): besatzkapitalMissing.
const LaFoForstKlasse& LaFoForstUebrige();

// Wine growing, horticulture and special uses, per hectare.
enum class LaFoNutzung {
    WeinFlasche,
    WeinFass,
    WeinTrauben,
    GemueseFreiland,
    GemueseGlas,
    BlumenFreiland,
    BlumenGlas,
    Obstbau,
    Baumschulen,
    Hopfen,
    Tabak,
    Spargel,
};
struct LaFoSatz {
    double reingewinn = 0, pachtpreis = 0, besatzkapital = 0;
};
const LaFoSatz& LaFoNutzungssatz(LaFoNutzung n);

// Livestock-unit keys in the order of the record's head counts (39).
const std::array<double, 39>& LaFoVieheinheitenSchluessel();

// Names for the region choice: the regions of a Land that has them, else the Land's name; empty
// for a number outside 1-16.
std::vector<std::string> LaFoRegionsnamen(int land);

// Problems found while loading these tables; empty when every check passed.
const std::vector<std::string>& LaFoTableErrors();

}  // namespace law
