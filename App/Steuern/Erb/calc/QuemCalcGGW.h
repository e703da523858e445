// The fee-basis values of a run as a stage: from the whole acquisition and the separately valued
// estate items to the values the project year keeps (kind 70 for the acquisition, 71 for each
// item). The document reads the records and writes the values (QuemCalcGGW.cpp).
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "dolmar/ProjektGGW.h"
#include "odb/PtDate.h"

namespace quemcalc {

struct GGWPosten {
    double wert = 0;
    std::string bezeichnung;
};
struct GGWEingabe {
    double gesamterwerb = 0;  // the whole acquisition as the run divided it
    PtDate stichtag;
    bool euro = true;
    std::vector<GGWPosten> posten;  // the separately valued estate items, in list order
};
struct GGWErgebnis : steuercalc::Beitrag {
    // The values to keep; none (and a hint) when one of them is no finite number: then the
    // values of the earlier run stay.
    std::vector<dolmar::GGWWert> werte;
};
GGWErgebnis Gegenstandswerte(const GGWEingabe& e);

}  // namespace quemcalc
