// The tariff over plain numbers (see TarifEinstiege.h).
#include "TarifEinstiege.h"

namespace erbst {

PtDate EinstiegsDatum(int yyyymmdd) {
    if (yyyymmdd <= 0) return PtDate();
    // Integer division splits the digits: 20240315 gives 2024, then 202403 % 100 = 3, then 15.
    return PtDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

Stichtag TarifEinstiege::Fall(int datum, int inEuro, int option) const {
    Stichtag s;
    s.datum = EinstiegsDatum(datum);
    s.euro = inEuro != 0;
    s.optionRecht2009 = option;
    // Whether the case is a gift comes from the object, not from the call, so one instance serves
    // one kind of acquisition.
    s.schenkung = m_bSchenkung;
    return s;
}

// Without a date: the class of a relationship does not depend on one.
int TarifEinstiege::Steuerklasse(int verwandtschaft) const { return GetSteuerklasse(Fall(0, 1, 0), verwandtschaft); }

double TarifEinstiege::Freibetrag(int verwandtschaft, int datum, int inEuro) const {
    // The option goes in as 0, so a caller cannot ask for the allowance under the 2009 option.
    return GetFreibetrag(Fall(datum, inEuro, 0), verwandtschaft);
}

int TarifEinstiege::Wertgrenze(double betrag, int datum, int inEuro, int option) const {
    const Stichtag s = Fall(datum, inEuro, option);
    // The same case selects the band table and is evaluated against it, so the two cannot
    // disagree.
    return GetWertgrenze(s, WaehleWertgrenzen(s), betrag);
}

double TarifEinstiege::Steuersatz(double betrag, int klasse, int datum, int inEuro, int option) const {
    const Stichtag s = Fall(datum, inEuro, option);
    return GetSteuersatz(s, WaehleWertgrenzen(s), betrag, klasse);
}

int TarifEinstiege::Haerteausgleich(double betrag, int klasse, int datum, int inEuro, int option) const {
    const Stichtag s = Fall(datum, inEuro, option);
    // The qualifier is needed: unqualified, the name would find this member and not the namespace
    // function.
    return erbst::Haerteausgleich(s, WaehleWertgrenzen(s), betrag, klasse) ? 1 : 0;
}

int TarifEinstiege::Zeitraum(int stichtag, int bis) const { return GetZeitraum(Fall(stichtag, 1, 0), EinstiegsDatum(bis)); }

}  // namespace erbst
