// The gift tariff's C entry points, built into the gift module library (see PalvornTarifExport.h).
#include "PalvornTarifExport.h"

#include "ErbStTarif.h"

namespace {
PtDate Datum(int yyyymmdd) {
    if (yyyymmdd <= 0) return PtDate();
    return PtDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}
erbst::Stichtag Fall(int datum, int inEuro, int option) {
    erbst::Stichtag s;
    s.datum = Datum(datum);
    s.euro = inEuro != 0;
    s.optionRecht2009 = option;
    s.schenkung = true;
    return s;
}
}  // namespace

extern "C" {

// Without a date the class of a gift does not depend on one.
__attribute__((visibility("default"))) int SchenkGetSteuerklasse(int verwandtschaft) {
    return erbst::GetSteuerklasse(Fall(0, 1, 0), verwandtschaft);
}

__attribute__((visibility("default"))) double SchenkGetFreibetrag(int verwandtschaft, int datum, int inEuro) {
    return erbst::GetFreibetrag(Fall(datum, inEuro, 0), verwandtschaft);
}

__attribute__((visibility("default"))) int SchenkGetWertgrenze(double betrag, int datum, int inEuro, int option) {
    erbst::Stichtag s = Fall(datum, inEuro, option);
    return erbst::GetWertgrenze(s, erbst::WaehleWertgrenzen(s), betrag);
}

__attribute__((visibility("default"))) double SchenkGetSteuersatz(double betrag, int klasse, int datum, int inEuro, int option) {
    erbst::Stichtag s = Fall(datum, inEuro, option);
    return erbst::GetSteuersatz(s, erbst::WaehleWertgrenzen(s), betrag, klasse);
}

__attribute__((visibility("default"))) int SchenkHaerteausgleich(double betrag, int klasse, int datum, int inEuro, int option) {
    erbst::Stichtag s = Fall(datum, inEuro, option);
    return erbst::Haerteausgleich(s, erbst::WaehleWertgrenzen(s), betrag, klasse) ? 1 : 0;
}

__attribute__((visibility("default"))) int SchenkGetZeitraum(int stichtag, int bis) {
    return erbst::GetZeitraum(Fall(stichtag, 1, 0), Datum(bis));
}

}  // extern "C"
