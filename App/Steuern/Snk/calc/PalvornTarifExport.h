// C entry points of the gift module library for the tariff of the gift tax, for callers outside
// the module (the host's jobs). The same calls as the inheritance module's, with the gift as
// the kind of acquisition: parents and grandparents are class II with its allowance (§ 15
// Abs. 1 ErbStG). A date is passed as yyyymmdd, 0 for the empty date; `inEuro` is the case's
// currency flag.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

int GetSteuerklasse(int verwandtschaft);
double GetFreibetrag(int verwandtschaft, int datum, int inEuro);
// Band 0-6 of an amount in the band table of the gift's date.
int GetWertgrenze(double betrag, int datum, int inEuro, int optionRecht2009);
double GetSteuersatz(double betrag, int klasse, int datum, int inEuro, int optionRecht2009);
int Haerteausgleich(double betrag, int klasse, int datum, int inEuro, int optionRecht2009);
// Completed years from the gift date to `bis`.
int GetZeitraum(int stichtag, int bis);

#ifdef __cplusplus
}
#endif
