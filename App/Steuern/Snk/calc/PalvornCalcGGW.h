// The fee-basis values of a gift as a stage: one value for the gift (kind 130) and one for each
// asset of it whose value is determined separately (kind 71), numbered in the range of the gift
// within its month, with the texts the host's fee billing shows. The numbering reads the gifts of
// the gift project; the values are stored beside the gift's identity by the module.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "dolmar/ProjektGGW.h"
#include "odb/PtDate.h"

class MandantenSchenkung;
class SchenkungProjekt;

namespace palvorncalc {

struct SchenkungGGWPosten {
    double wert = 0;
    std::string bezeichnung;
};
struct SchenkungGGWEingabe {
    int basisnummer = 100;                   // the gift's range: 100 for the first gift of its month, 200, ...
    double betrag = 0;                       // the tax value of the transferred assets
    PtDate datum;                            // the gift's date (of the gift record)
    PtDate schenkungsDatum;                  // the alternative's gift date
    bool euroMarke = false;                  // the alternative's amounts are in euro
    std::string gegenueber;                  // "Name, Vorname" of the other party
    std::vector<SchenkungGGWPosten> posten;  // the separately valued assets, in list order
};
struct SchenkungGGWErgebnis : steuercalc::Beitrag {
    // The values to keep; none (and a hint) when one is no finite number or the assets do not
    // fit in the gift's range: then the values of the earlier run stay.
    std::vector<dolmar::GGWWert> werte;
};
// A range holds the gift's number and 99 asset numbers.
constexpr int kGGWPostenJeBereich = 99;
SchenkungGGWErgebnis SchenkungGGWs(const SchenkungGGWEingabe& e);

// The base number of `schenkung` in `projekt`: 100, and 100 more for every gift before it in the
// project's set that falls in the same month and year. 0, or the code of a gift that could not
// be read (then `nummer` is not to be used).
int GetNumberOfSchenkungInMonth(SchenkungProjekt& projekt, const MandantenSchenkung& schenkung, int& nummer);

// Replaces the fee-basis values of the gift (`eigentuemer`, `schenkungsNr`) in `projekt` by
// `werte`: its owner records and their values are found by the gift's identity and deleted, the
// new ones made and queued on the store list, so that the project's next save writes all of it
// in one transaction. The values of other gifts stay. All or nothing: 0, or the code of a record
// that could not be read or kGGWNichtAngelegt for a value the set did not take; then the project
// holds its old values and nothing is queued.
constexpr int kGGWNichtAngelegt = -2091;
int ErsetzeSchenkungGGWs(SchenkungProjekt& projekt, int eigentuemer, int schenkungsNr, const std::vector<dolmar::GGWWert>& werte);

}  // namespace palvorncalc
