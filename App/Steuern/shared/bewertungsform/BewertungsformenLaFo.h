// The pages of the 2009 farm forms that the regular valuation reads (earnings value and minimum
// value per use, §§ 163-165 BewG), kept apart from the rest of the farm forms.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Bewertungsform.h"
#include "Kennzahlen.h"
#include "LaFoErgebnis.h"

namespace bewertungsform {

// The pages of "Anlage land- und forstw. Grundbesitzwert" for the regular valuation: agriculture,
// crops, livestock, forestry with its age classes, the other land, the partnership and the head
// counts of the livestock units; `hof` is the farm record.
std::vector<Seite> Hof09RegelSeiten(const Teil* hof);
// The self-farmed areas and liabilities of wine growing, horticulture and the special uses
// (appended to their pages of the form "… - Sondernutzungen"), and the pages of the other uses
// and the ancillary businesses.
std::vector<Feld> Hof09WeinbauRegel();
std::vector<Feld> Hof09GartenRegel();
std::vector<Feld> Hof09SonderRegel();
std::vector<Seite> Hof09NutzungenSeiten(const Teil* hof);
// The figures "Berechnen" shows of a farm, from the result its valuation keeps: under the older
// law; under the 2009 law those of the simplified method, of the regular method (per use and in
// total), and of either method the dwellings and the value by hand.
const std::vector<Kennzahl<lafo::HofAltErgebnis>>& HofAltKennzahlen();
const std::vector<Kennzahl<lafo::Hof2009Ergebnis>>& Hof09VereinfachtKennzahlen();
const std::vector<Kennzahl<lafo::Hof2009Ergebnis>>& Hof09RegelKennzahlen();
const std::vector<Kennzahl<lafo::Hof2009Ergebnis>>& Hof09WertKennzahlen();

}  // namespace bewertungsform
