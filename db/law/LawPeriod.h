// Which law applies on a date: the periods between the law changes this system knows, from one
// table, and the end of that law. Results for a taxation date after the end are computed with the
// law up to it and must say so wherever they are shown: later changes are not applied.
#pragma once

#include <string>

#include "law/Date.h"

namespace law {

// The law periods in order of their first day; each is named by the change that opens it and
// lasts until the next one begins. Compare them with < and >=: a later period holds every change
// of the earlier ones.
enum class Periode : int {
    Vor1996,           // up to 31.12.1995
    Ab1996,            // §§ 13a, 19a ErbStG and the needs valuation of plots (JStG 1997)
    Euro,              // amounts in euro (StEuglG 2000); Deutsche Mark before
    Entlastung2002,    // the later computation of the § 19a relief (acquisitions from 01.08.2002)
    Ab2004,            // § 13a ErbStG: 225.000 euro, 35 %; § 19a: 88 % (HBeglG 2004)
    Recht2007,         // plot valuation of §§ 146 ff. BewG as of the JStG 2007; Art. 3 ErbStRG option
    Recht2009,         // ErbStRG: the 2009 law of inheritance tax and valuation
    Ab2010,            // class-II rates and hardship limits (WachstumsbeschleunigungsG)
    Antrag2Abs3,       // § 2 Abs. 3 ErbStG: limited liability taxed as unlimited on application
    Anlage24Ab2012,    // later issue of Anlage 24 Teil II BewG (§ 205 Abs. 4 BewG)
    Finanzmittel2013,  // § 13b Abs. 2 ErbStG as of the AmtshilfeRLUmsG (§ 37 Abs. 8 ErbStG)
    Bewertung2016,     // §§ 190, 203 and Anlagen 22, 24, 25 BewG as of 2016 (§ 205 Abs. 10, 11)
    Verschonung2016,   // §§ 13a-13d, 19a, 28a ErbStG as of 04.11.2016 (§ 37 Abs. 12 ErbStG)
    Ab25_6_2017,       // §§ 16 Abs. 2, 17 ErbStG for limited tax liability, § 2 Abs. 3 repealed (§ 37 Abs. 13, 14)
    ErbStR2019,        // ErbStR 2019 in place of the decrees of 22.06.2017 on the 2016 relief (acquisitions from 01.09.2019)
    Schulden2020,      // § 10 Abs. 6 ErbStG as of the JStG 2020: debts tied to no single asset spread (§ 37 Abs. 18)
    Bewertung2023,     // valuation of built plots as of the JStG 2022 (§ 265 Abs. 14 BewG)
    Ab2025,            // JStG 2024: Anlagen 21, 23, 26 BewG (§ 265 Abs. 16); ErbStG § 37 Abs. 21, 22
    NachRechtsstand,   // after the last day of the law this system applies
};

// One row of the table: the first day of a period and the rule that opens it.
struct Rechtswechsel {
    Periode periode;
    Date ab;
    const char* quelle;
};

// The one table of law changes, in order; Periode::Vor1996 has no first day.
inline constexpr Rechtswechsel kRechtswechsel[] = {
    {Periode::Ab1996, {1996, 1, 1}, "JStG 1997 (BGBl. I 1996 S. 2049)"},
    {Periode::Euro, {2002, 1, 1}, "StEuglG vom 19.12.2000 (BGBl. I S. 1790)"},
    {Periode::Entlastung2002, {2002, 8, 1}, "§ 19a Abs. 4 ErbStG: Berechnung der Entlastung für Erwerbe ab 01.08.2002"},
    {Periode::Ab2004, {2004, 1, 1}, "HBeglG 2004 vom 29.12.2003 (BGBl. I S. 3076)"},
    {Periode::Recht2007, {2007, 1, 1}, "JStG 2007 (BGBl. I 2006 S. 2878); Art. 3 ErbStRG"},
    {Periode::Recht2009, {2009, 1, 1}, "ErbStRG vom 24.12.2008 (BGBl. I S. 3018)"},
    {Periode::Ab2010, {2010, 1, 1}, "WachstumsbeschleunigungsG vom 22.12.2009 (BGBl. I S. 3950)"},
    {Periode::Antrag2Abs3, {2011, 12, 14}, "§ 2 Abs. 3, § 37 Abs. 7 ErbStG, Art. 11 BeitrRLUmsG (BGBl. I 2011 S. 2592)"},
    {Periode::Anlage24Ab2012, {2012, 1, 1}, "§ 205 Abs. 4 BewG, Art. 10 BeitrRLUmsG (BGBl. I 2011 S. 2592)"},
    {Periode::Finanzmittel2013, {2013, 6, 7}, "§ 37 Abs. 8 ErbStG, Art. 30 AmtshilfeRLUmsG (BGBl. I 2013 S. 1809)"},
    {Periode::Bewertung2016, {2016, 1, 1}, "§ 205 Abs. 10 BewG (Fassung vom 06.11.2015)"},
    {Periode::Verschonung2016, {2016, 7, 1}, "§ 37 Abs. 12 ErbStG, G vom 04.11.2016 (BGBl. I S. 2464)"},
    {Periode::Ab25_6_2017, {2017, 6, 25}, "§ 37 Abs. 13 und 14 ErbStG, StUmgBG (BGBl. I 2017 S. 1682)"},
    {Periode::ErbStR2019, {2019, 9, 1}, "ErbStR 2019 (BStBl I 2019 Sondernummer 1 S. 2), für Erwerbe nach dem 31.08.2019"},
    {Periode::Schulden2020, {2020, 12, 29}, "JStG 2020 (BGBl. I S. 3096): § 10 Abs. 6 ErbStG, § 37 Abs. 18 ErbStG"},
    {Periode::Bewertung2023, {2023, 1, 1}, "JStG 2022 (BGBl. I S. 2294)"},
    {Periode::Ab2025, {2025, 1, 1}, "JStG 2024 (BGBl. 2024 I Nr. 387): § 265 Abs. 16 BewG, § 37 Abs. 21 und 22 ErbStG"},
    {Periode::NachRechtsstand, {2027, 1, 1}, "Ende des hier angewandten Rechts (31.12.2026)"},
};

// What a caller reads an empty date as. Most of the computation and valuation treat a declaration
// without a date as one under the newest law (NeuesRecht: the last period before the end of the
// known law, never NachRechtsstand); a few older valuation steps compare the stored date as it
// is, and the empty date lies before every real date (AltesRecht: Vor1996).
enum class LeeresDatum { NeuesRecht, AltesRecht };

// The period in force on `d`.
Periode PeriodeAm(const Date& d, LeeresDatum leer);

// True when `d` lies in `p` or a later period (on or after the first day of `p`).
inline bool Ab(Periode p, const Date& d, LeeresDatum leer) { return PeriodeAm(d, leer) >= p; }
// True when `d` lies before the first day of `p`.
inline bool Vor(Periode p, const Date& d, LeeresDatum leer) { return PeriodeAm(d, leer) < p; }

// First day of `p` (the empty date for Vor1996) and the last day before it (for Vor1996 empty).
constexpr Date ErsterTag(Periode p) { return p == Periode::Vor1996 ? Date{} : kRechtswechsel[static_cast<int>(p) - 1].ab; }
Date LetzterTagVor(Periode p);

// The source that opens `p` ("" for Vor1996).
const char* Quelle(Periode p);

// Whether the law of a tax arising on `d` has the application of § 2 Abs. 3 ErbStG (a limited
// tax liability treated as unlimited): for tax arising after 13.12.2011 (§ 37 Abs. 7 ErbStG) and
// before 25.06.2017, when the paragraph was repealed (§ 37 Abs. 14 ErbStG, StUmgBG). An earlier
// acquisition whose assessment is not final may still take it (§ 37 Abs. 7 Satz 2): the
// application stored for such a date is kept, but not offered.
inline bool HatAntragUnbeschraenkt(const Date& d, LeeresDatum leer) {
    return Ab(Periode::Antrag2Abs3, d, leer) && Vor(Periode::Ab25_6_2017, d, leer);
}
// Whether an application of § 2 Abs. 3 ErbStG can count at all for a tax arising on `d`: up to
// 24.06.2017 (before 14.12.2011 one made under § 37 Abs. 7 Satz 2). From 25.06.2017 the law has
// none: the acquisition is under limited liability whatever a record holds.
inline bool AntragUnbeschraenktMoeglich(const Date& d, LeeresDatum leer) { return Vor(Periode::Ab25_6_2017, d, leer); }

// Last day of the law this system applies: the day before Periode::NachRechtsstand.
inline constexpr Date kRechtsstandBis{2026, 12, 31};

// True for a taxation date after kRechtsstandBis (the empty date is not after it).
bool NachRechtsstand(const Date& taxationDate);

// German notice for a taxation date after kRechtsstandBis, naming the date and an example of a
// later change; empty for every other date.
std::string RechtsstandHinweis(const Date& taxationDate);

}  // namespace law
