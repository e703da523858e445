// The figures "Berechnen" shows of a plot, from the result its valuation keeps: the stages
// (land, rates), the steps of each method of a built-up plot, of a plot under construction and of
// the rights on land, and the plot value found. A table per method, so a figure always belongs to the method applied.
#pragma once
#include <vector>

#include "ERBSNKBBW2Methoden.h"
#include "Kennzahlen.h"

namespace bewertungsform {

using PlotErgebnisTyp = bbw2::Ergebnis;

// Land, before the method.
const std::vector<Kennzahl<PlotErgebnisTyp>>& PlotBodenKennzahlen();
// The steps of method `v`; empty for a method whose figures the plot shows elsewhere (none,
// unbuilt land, the rights).
const std::vector<Kennzahl<PlotErgebnisTyp>>& PlotVerfahrensKennzahlen(bbw2::Verfahren v);
// Every table of the methods, each once (for the table test).
std::vector<const std::vector<Kennzahl<PlotErgebnisTyp>>*> PlotAlleVerfahrensKennzahlen();
// The steps of a heritable building right, a building on foreign land or the plot either burdens,
// whichever the valuation took; a step the case does not take is 0 and not shown.
const std::vector<Kennzahl<PlotErgebnisTyp>>& PlotRechtKennzahlen();
// The plot value found and the value entered by hand.
const std::vector<Kennzahl<PlotErgebnisTyp>>& PlotWertKennzahlen();

}  // namespace bewertungsform
