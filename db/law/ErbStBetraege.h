// Figures of the inheritance tax law that are not tariffs: the § 13a allowance and relief rates
// and periods, the § 19a share, the 2016 thresholds, the lump sum for estate costs (§ 10 Abs. 5
// Nr. 3 ErbStG), the special pension allowances (§ 17 ErbStG) and the § 27 percentages; and the
// percentages and coefficients of the valuation law the land, farm and building valuations apply. Read from
// data/law/erbst_betraege.csv, bewg_betraege.csv and erbst_p27.csv, dated rows with their sources;
// a figure the law did not hold at a date is reported as missing, never filled in.
#pragma once

#include <string>
#include <string_view>

#include "law/Date.h"
#include "law/LawPeriod.h"
#include "law/TableValue.h"

namespace law {

// The figures of erbst_betraege.csv, by the name in its column `groesse`.
enum class Groesse : int {
    P13aFreibetrag,              // § 13a Abs. 1 ErbStG a.F. (DM to 2001, euro from 2002)
    P13aAbzugsbetrag,            // § 13a Abs. 2 ErbStG from 2009, euro
    P13aAbzugsbetragSperrfrist,  // years: the deduction once within them (§ 13a Abs. 2 Satz 3)
    P13aBewertungsabschlag,      // percent, § 13a Abs. 2 ErbStG a.F.
    Verschonungsabschlag,        // percent, standard relief from 2009
    Optionsverschonung,          // percent, optional full relief from 2009
    Behaltensfrist,              // years, standard relief
    BehaltensfristOption,        // years, optional full relief
    P19aEntlastung,              // percent of the difference relieved under § 19a Abs. 4
    P13aSchwellenwert,           // euro, § 13a Abs. 1 Satz 1 ErbStG 2016
    P13cSchritt,                 // euro per percentage point of melting, § 13c Abs. 1 Satz 1
    P13cGrenze,                  // euro, § 13c Abs. 1 Satz 2
    ErbfallkostenPauschbetrag,   // § 10 Abs. 5 Nr. 3 Satz 2 ErbStG
    P17Ehegatte,                 // § 17 Abs. 1 ErbStG
    P17KindBis5,                 // § 17 Abs. 2 Nr. 1-5 ErbStG by the child's age
    P17KindBis10,
    P17KindBis15,
    P17KindBis20,
    P17KindBis27,
    P16BeschraenktePflicht,  // § 16 Abs. 2 ErbStG up to 24.06.2017: allowance under limited liability
    P13Hausrat,              // § 13 Abs. 1 Nr. 1 Buchst. a ErbStG: household goods, class I
    P13AndereGegenstaende,   // § 13 Abs. 1 Nr. 1 Buchst. b ErbStG: other movable goods
    P13Nr9PflegeUnterhalt,   // § 13 Abs. 1 Nr. 9 ErbStG from 2009: care and support given to the testator
    // The limits of the business relief from 2009 (percent): administrative assets beyond which
    // nothing is favoured (§ 13b Abs. 2 ErbStG 2009: more than 50 %; 2016: at least 90 %) and
    // beyond which the optional full relief is refused (§ 13a Abs. 8 Nr. 3 ErbStG 2009: more
    // than 10 %; § 13a Abs. 10 Satz 2 ErbStG 2016: more than 20 %); the highest advance deduction
    // for family businesses (§ 13a Abs. 9 Satz 4 ErbStG 2016); the share of the excess by which
    // the deduction amount is reduced (§ 13a Abs. 2 Satz 2 ErbStG).
    VerwaltungsvermoegenGrenze,
    VerwaltungsvermoegenGrenzeOption,
    VorwegabschlagHoechstsatz,
    P13aAbzugsbetragMinderung,
    // Percentages of the valuation law, read from bewg_betraege.csv: the reduction of the dwellings
    // of a farm closely bound to it (§ 143 Abs. 3 BewG a.F., § 167 Abs. 3 BewG), the least
    // remaining useful life of a building as a share of its total (§ 185 Abs. 3 BewG) and the
    // highest age reduction of the asset-value method (§ 190 Abs. 2 BewG 2009, Abs. 4 from 2016).
    BewGAbschlagRaeumlicheVerbindung,
    BewGMindestRestnutzungsdauer,
    BewGAlterswertminderungHoechst,
    // The land valuation before 2009: the land value as a share of the standard land value
    // (§ 145 Abs. 3 BewG a.F., 80 %; in special cases § 147 Abs. 2 Satz 1 BewG a.F., 70 %), the
    // building's part of the value of a plot under a heritable building right (§ 148 Abs. 4
    // Satz 1 BewG a.F., 80 %) and of a building under construction (§ 149 Abs. 2 Satz 2 BewG a.F.,
    // 80 %). Read with the empty date as the older law.
    BewGBodenwertAnteil,
    BewGBodenwertAnteilSonderfall,
    BewGGebaeudewertAnteilErbbaurecht,
    BewGGebaeudewertAnteilImBau,
    // The conversion coefficient for a floor-area ratio g: a * sqrt(g) + b * g + c (plain numbers).
    BewGGfzKoeffizientWurzel,
    BewGGfzKoeffizientLinear,
    BewGGfzKoeffizientFest,
};

// The first days of the building valuation rules of 2009 (ErbStRG) and of 2016 (valuation dates
// after 31.12.2015, § 205 Abs. 10 BewG): a computation that follows one set of rules reads the
// figures of the valuation law at that set's first day.
inline constexpr Date kBewertungsregeln2009{2009, 1, 1};
inline constexpr Date kBewertungsregeln2016{2016, 1, 1};

// A percentage of the law in force at `date` as a fraction (15 % -> 0.15); missing as Gesetzeswert.
TableValue Gesetzesanteil(Groesse g, const Date& date, LeeresDatum leer = LeeresDatum::NeuesRecht);

// The conversion coefficient of the standard land value for the floor-area ratio `gfz` by the
// coefficients in force at `date`; missing as Gesetzeswert (also for a row that is no number).
TableValue GfzUmrechnungskoeffizient(double gfz, const Date& date, LeeresDatum leer = LeeresDatum::NeuesRecht);

// The figure in force at `date` (the row with the latest `gilt_ab` not after it; the empty date
// as `leer` says) in the unit of that row: Deutsche Mark or euro, percent points, years, a plain
// number. Missing
// when the law held no such figure at that date, or when the table failed its load check.
TableValue Gesetzeswert(Groesse g, const Date& date, LeeresDatum leer = LeeresDatum::NeuesRecht);

// An amount figure in the currency of a declaration (euro when `inEuro`, else Deutsche Mark):
// the row in force at `date` converted at the fixed rate where the currencies differ, to the cent.
TableValue Gesetzesbetrag(Groesse g, const Date& date, bool inEuro, LeeresDatum leer = LeeresDatum::NeuesRecht);

// The source cited by the row in force at `date` ("" when none).
std::string GesetzeswertQuelle(Groesse g, const Date& date, LeeresDatum leer = LeeresDatum::NeuesRecht);

// § 27 Abs. 1 ErbStG: the percentage for a time between the two acquisitions of more than
// `jahre` - 1 and not more than `jahre` whole years (1 to 10; for 1: not more than one year).
// Missing outside 1..10.
TableValue MehrfacherwerbProzent(int jahre);

// Load-check failures of these tables (empty when sound), in German.
const std::string& ErbStBetraegeFehler();

// The load check on given file texts (the contents of erbst_betraege.csv and erbst_p27.csv): the
// first failure in German, empty when both are sound.
std::string PruefeErbStBetraege(std::string_view betraege, std::string_view p27);

}  // namespace law
