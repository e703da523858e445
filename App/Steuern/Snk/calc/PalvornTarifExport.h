// C entry points of the gift module library for the tariff of the gift tax, for callers outside
// the module (the host's jobs). The calls of the inheritance module's with the gift as the kind
// of acquisition: parents and grandparents are class II with its allowance (§ 15 Abs. 1
// ErbStG). Their names carry "Schenk": a process holds both modules, and one name would reach
// either. A date is passed as yyyymmdd, 0 for the empty date; `inEuro` is the case's currency
// flag.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

int SchenkGetSteuerklasse(int verwandtschaft);
double SchenkGetFreibetrag(int verwandtschaft, int datum, int inEuro);
// Band 0-6 of an amount in the band table of the gift's date.
int SchenkGetWertgrenze(double betrag, int datum, int inEuro, int optionRecht2009);
double SchenkGetSteuersatz(double betrag, int klasse, int datum, int inEuro, int optionRecht2009);
int SchenkHaerteausgleich(double betrag, int klasse, int datum, int inEuro, int optionRecht2009);
// Completed years from the gift date to `bis`.
int SchenkGetZeitraum(int stichtag, int bis);

#ifdef __cplusplus
}
#endif
