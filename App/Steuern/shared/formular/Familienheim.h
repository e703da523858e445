// The family-home annex ("Steuerbefreiung § 13 Abs. 1 ErbStG", Nr. 4a for a gift between spouses,
// Nr. 4b/4c on death) as both modules' forms carry it: the plot's living areas and the reasons
// that kept the deceased or the donor from living there, the living area the acquirer now uses
// and since when. The items have the same ids on both forms; who may apply, the yes/no pair of
// the own use and the acquirer's further lines are each module's.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "Anlagezeilen.h"

class ERBSNKBBW2;
class ERBSNKErwerber;

namespace familienheim {

// The items the rows here bind (the views name the others by the form's generated names).
inline constexpr int kWohnflaeche = 22355, kWohnflaecheSelbstGenutzt = 22391;
inline constexpr int kHinderung1 = 23316, kHinderung2 = 23307, kHinderung3 = 23308, kHinderung4 = 23309;
inline constexpr int kWohnflaecheJetzt = 22411, kSelbstGenutztDatum = 23315;

// Whether an acquirer of relationship code `verwandtschaft` may apply for the exemption: on a
// gift the spouse (0) and the registered partner (12) (§ 13 Abs. 1 Nr. 4a ErbStG), on death
// also a child or stepchild (1) and a descendant of a deceased child (2) (Nr. 4b, 4c).
bool DarfBeantragen(int verwandtschaft, bool vonTodesWegen);

// The plot's living area (taken over from the plot until typed) and the part used as home.
const std::vector<anlage::Zeile<ERBSNKBBW2>>& FlaechenZeilen();
// The four lines of the reasons the plot was not used as home.
const std::vector<anlage::Zeile<ERBSNKBBW2>>& HinderungZeilen();
// The acquirer's living area used now and the date from which he uses it.
const std::vector<anlage::Zeile<ERBSNKErwerber>>& ErwerberZeilen();

}  // namespace familienheim

// The annex of let residential property (§ 13c ErbStG 2009, § 13d since 2016) on both modules'
// forms: the plot's living area and the part let, the same items as the family home's areas.
namespace vermietet {

inline constexpr int kWohnflaeche = familienheim::kWohnflaeche, kWohnflaecheVermietet = 22391, kSchulden = 19335, kSchuldenArt = 19324;

// The three layouts of the annex: the forms before 2012, those of 2012 and those of 7/2016.
enum class Form { Alt, Vermietet12, Vermietet16 };
// A layout's page name and form file; each module lists its own, in the order of Form.
struct FormNamen {
    const char* seite;
    const char* datei;
};
using FormTabelle = std::array<FormNamen, 3>;
inline const FormNamen& Namen(const FormTabelle& tabelle, Form form) { return tabelle[static_cast<std::size_t>(form)]; }

// The plot's living area (taken over from the plot until typed) and the part let.
const std::vector<anlage::Zeile<ERBSNKBBW2>>& FlaechenZeilen();
// The acquirer's debts tied to the let plot and their kind (a form without the kind's item
// binds the amount alone).
const std::vector<anlage::Zeile<ERBSNKErwerber>>& ErwerberZeilen();

}  // namespace vermietet
