// C entry points of the module library for the tariff of the inheritance tax, for callers
// outside the module (the host's jobs; the gift module has entry points of its own). A date is passed as yyyymmdd, 0 for
// the empty date; `inEuro` and `optionRecht2009` are the case's currency flag and new-law option.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

int GetSteuerklasse(int verwandtschaft);
double GetFreibetrag(int verwandtschaft, int datum, int inEuro);
// Band 0-6 of an amount in the band table that a calculation of that case uses.
int GetWertgrenze(double betrag, int datum, int inEuro, int optionRecht2009);
double GetSteuersatz(double betrag, int klasse, int datum, int inEuro, int optionRecht2009);
int Haerteausgleich(double betrag, int klasse, int datum, int inEuro, int optionRecht2009);
// Completed years from the taxation date to `bis`.
int GetZeitraum(int stichtag, int bis);

#ifdef __cplusplus
}
#endif
