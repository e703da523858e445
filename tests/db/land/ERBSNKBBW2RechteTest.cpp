// The rights' stages by themselves, as tables worked by hand from the BewG: §§ 193-195 in the
// 2012 stand (2009 law), §§ 193-195 in the 2026 stand (rules from 2023, with the factors of
// Anlagen 21 and 26 to two and four places before 2025 and to four from 2025), § 148 a.F. (the
// 2007 and older law) and § 177 Abs. 2 (the valuation board's reference date).
// Factors used below, from the formulas of Anlagen 21 and 26, q = 1 + rate:
//   5 %, 40 years: (q^n - 1) / (q^n (q - 1)) = 17.1591 -> 17.16; 1 / q^n = 0.142046 -> 0.1420
//   5 %, 20 years: 12.4622 -> 12.46; 0.376889 -> 0.3769.  5 %, 30 years: 15.3725 -> 15.37
//   3.5 %, 50 years: 23.4556 -> 23.46 (to 2024) or 23.4556 (from 2025); 0.179053 -> 0.1791
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW2Rechte.h"
#include "Faelle.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "PlotPartsFake.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

namespace {

namespace ArtB = gespeichert::ArtDerBewertung;

// § 193 BewG 2009: land share = V x (land x rate - ground rent); building share at the end =
// Anlage 26 x value then x (1 - compensated); value = building - end share + land share. Land
// 100,000, 5 %, ground rent 2,000, 40 years: land share 17.16 x (5,000 - 2,000) = 51,480.
TEST(RechtStufe2009, ErbbaurechtOfTheHolder) {
    struct Fall {
        const char* name;
        int art;
        bool mitEnde;
        double ende, entschaedigt, gebaeudewert;
        double anteilEnde, nachEnde, wert;
    };
    const Fall faelle[] = {
        // 0.1420 x 120,000 = 17,040; 300,000 - 17,040 + 51,480 = 334,440
        {"income, nothing compensated", ArtB::Ertragswert, true, 120000, 0, 300000, 17040, 282960, 334440},
        // half compensated: 17,040 x 0.5 = 8,520; 300,000 - 8,520 + 51,480 = 342,960
        {"asset, half compensated", ArtB::Sachwert, true, 120000, 0.5, 300000, 8520, 291480, 342960},
        // end unknown: no end share; 300,000 + 51,480
        {"end unknown", ArtB::Ertragswert, false, 120000, 0, 300000, 0, 300000, 351480},
        // comparison: the price holds the land; no land share, no end share
        {"comparison", ArtB::Vergleichswert, true, 120000, 0, 250000, 0, 250000, 250000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bbw2::Erbbaurecht2009Eingabe e;
        e.artDerBewertung = f.art;
        e.bodenwert = 100000;
        e.zinsProzent = 5;
        e.erbbauzins = 2000;
        e.restlaufzeit = 40;
        e.gebaeudewert = f.gebaeudewert;
        e.mitEnde = f.mitEnde;
        e.gebaeudewertEnde = f.ende;
        e.entschaedigterAnteil = f.entschaedigt;
        const bbw2::RechtErgebnis x = bbw2::Erbbaurecht2009(e);
        EXPECT_DOUBLE_EQ(x.vervielfaeltiger, 17.16);
        EXPECT_NEAR(x.bodenwertanteil, 51480, 1e-6);
        EXPECT_TRUE(x.endeBestimmt);
        EXPECT_NEAR(x.gebaeudewertanteilEnde, f.anteilEnde, 1e-6);
        EXPECT_DOUBLE_EQ(x.gebaeudewert, f.gebaeudewert);
        EXPECT_NEAR(x.gebaeudewertNachEnde, f.nachEnde, 1e-6);
        EXPECT_NEAR(x.wert, f.wert, 1e-6);
        EXPECT_TRUE(x.fehlend.empty());
    }
}

// § 194 BewG 2009: 0.1420 x land 100,000 = 14,200 plus 17.16 x ground rent 2,000 = 34,320, sum
// 48,520; plus the building value at the end not compensated, discounted (Abs. 4).
TEST(RechtStufe2009, ErbbaugrundstueckOfTheOwner) {
    struct Fall {
        const char* name;
        int art;
        double entschaedigt, ende;
        double anteilEnde, abgezinst, wert;
    };
    const Fall faelle[] = {
        {"fully compensated", ArtB::Ertragswert, 1.0, 120000, 0, 0, 48520},
        // 120,000 x 0.1420 = 17,040; 48,520 + 17,040
        {"nothing compensated", ArtB::Ertragswert, 0, 120000, 120000, 17040, 65560},
        // 60,000 at the end, 8,520 discounted
        {"half compensated", ArtB::Sachwert, 0.5, 120000, 60000, 8520, 57040},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const bbw2::RechtErgebnis x = bbw2::ErbbaurechtBelastet2009({f.art, 0, 100000, 5, 2000, 40, f.entschaedigt, f.ende});
        EXPECT_DOUBLE_EQ(x.abzinsung, 0.142);
        EXPECT_NEAR(x.abgezinsterBoden, 14200, 1e-6);
        EXPECT_NEAR(x.kapitalisiertesEntgelt, 34320, 1e-6);
        EXPECT_NEAR(x.summe, 48520, 1e-6);
        EXPECT_NEAR(x.gebaeudewertanteilEnde, f.anteilEnde, 1e-6);
        EXPECT_NEAR(x.endeAbgezinst, f.abgezinst, 1e-6);
        EXPECT_NEAR(x.wert, f.wert, 1e-6);
    }
    // A building valued by comparison: the plot at its price.
    const bbw2::RechtErgebnis v = bbw2::ErbbaurechtBelastet2009({ArtB::Vergleichswert, 200000, 100000, 5, 2000, 40, 0, 120000});
    EXPECT_DOUBLE_EQ(v.wert, 200000);
    EXPECT_DOUBLE_EQ(v.gebaeudewertanteilEnde, 0);
}

// § 195 Abs. 2 BewG 2009: the building at its value by the method; bound to be removed, the
// income method multiplies the building's net yield over the shorter of term and remaining life.
TEST(RechtStufe2009, GebaeudeAufFremdemGrund) {
    struct Fall {
        const char* name;
        int art;
        bool beseitigung;
        int laufzeit, rnd;
        double reinertrag, wert;
    };
    const Fall faelle[] = {
        {"no removal duty", ArtB::Ertragswert, false, 20, 35, 10000, 150000},
        {"removal, term shorter", ArtB::Ertragswert, true, 20, 35, 10000, 124600},  // 12.46 x 10,000
        {"removal, life shorter", ArtB::Ertragswert, true, 40, 30, 10000, 153700},  // 15.37 x 10,000
        {"removal, yield below 0", ArtB::Ertragswert, true, 20, 35, -1000, 0},      // never below 0
        {"removal, asset method", ArtB::Sachwert, true, 20, 35, 10000, 150000},     // no multiplier to replace
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const bbw2::RechtErgebnis x = bbw2::FremderGrund2009({f.art, 150000, f.beseitigung, f.laufzeit, f.rnd, 5, f.reinertrag});
        EXPECT_DOUBLE_EQ(x.gebaeudewert, 150000);
        EXPECT_NEAR(x.wert, f.wert, 1e-6);
    }
}

// § 195 Abs. 3 BewG 2009: land 80,000 x 0.3769 = 30,152 plus fee 1,500 x 12.46 = 18,690.
TEST(RechtStufe2009, GrundstueckUnterFremdemGebaeude) {
    const bbw2::RechtErgebnis x = bbw2::FremdesGebaeude2009({80000, 5, 1500, 20});
    EXPECT_DOUBLE_EQ(x.abzinsung, 0.3769);
    EXPECT_DOUBLE_EQ(x.vervielfaeltiger, 12.46);
    EXPECT_NEAR(x.abgezinsterBoden, 30152, 1e-6);
    EXPECT_NEAR(x.kapitalisiertesEntgelt, 18690, 1e-6);
    EXPECT_NEAR(x.wert, 48842, 1e-6);
}

// § 148 BewG a.F. (2007 law). Income method: the building's part is 80 % of the income value
// 250,000 = 200,000 (Abs. 4 a.F.), the land's 20 % = 50,000. Without compensation the right takes
// the percent of Abs. 3 by the remaining term (25 to under 30 years: 80 %); with one, the share
// compensated. The encumbered land takes the rest of the building value (Abs. 3 Satz 3).
struct Fall2007 {
    const char* name;
    int art;
    double wertVerfahren, bodenwert;
    bool entschaedigung;
    double prozentAnteil;
    long zaehler, nenner;
    bool tabelleGefunden;
    double rechtWert, grundWert;
};
const Fall2007 kFaelle2007[] = {
    // right 80 % x 200,000 = 160,000; land 50,000 + (100 - 80) x 0.8 x 250,000 / 100 = 90,000
    {"income, no compensation", ArtB::Ertragswert, 250000, 40000, false, 0, 0, 0, true, 160000, 90000},
    // land value above the income value: the land takes land - income = 50,000, then the 40,000
    {"income, land above", ArtB::Ertragswert, 250000, 300000, false, 0, 0, 0, true, 160000, 90000},
    // compensated 100 %: right 200,000; land (200 - 100) x 50,000 / 100 = 50,000
    {"income, 100 % compensated", ArtB::Ertragswert, 250000, 40000, true, 100, 0, 0, true, 200000, 50000},
    // compensated 1/2: right 1/2 x 200,000 = 100,000; land 50,000 + (2 - 1) / 2 x 200,000
    {"income, half as fraction", ArtB::Ertragswert, 250000, 40000, true, 0, 1, 2, true, 100000, 150000},
    // compensated 25 %: right 50,000; land 50,000 + 75 % x 200,000 = 200,000
    {"income, 25 % compensated", ArtB::Ertragswert, 250000, 40000, true, 25, 0, 0, true, 50000, 200000},
    // compensated, no share entered: the right keeps the building's part, the land its 20 %
    {"income, no share entered", ArtB::Ertragswert, 250000, 40000, true, 0, 0, 0, true, 200000, 50000},
    // special case: buildings 180,000, land 40,000; right 80 % = 144,000; land 20 % + 40,000
    {"special case, no compensation", ArtB::Sonderfall, 180000, 40000, false, 0, 0, 0, true, 144000, 76000},
    // 1/4 as fraction: right 1/4 x 180,000 = 45,000; land 40,000 + 3/4 x 180,000 = 175,000
    {"mixed method, fraction", ArtB::Mischverfahren, 180000, 40000, true, 0, 1, 4, true, 45000, 175000},
    // compensated 100 %: the building is the right's alone (Abs. 3 Satz 1); the land 40,000
    {"special case, 100 % compensated", ArtB::Sonderfall, 180000, 40000, true, 100, 0, 0, true, 180000, 40000},
    // a term the table lacks: named, and no percent taken
    {"term outside the table", ArtB::Ertragswert, 250000, 40000, false, 0, 0, 0, false, 0, 50000 + 250000 * 0.8},
    // no method of the older law for the right: nothing
    {"comparison", ArtB::Vergleichswert, 250000, 40000, false, 0, 0, 0, true, 0, 0},
};

TEST(RechtStufe2007, BothSidesDivideTheBuilding) {
    for (const Fall2007& f : kFaelle2007) {
        SCOPED_TRACE(f.name);
        bbw2::Recht2007Eingabe e;
        e.artDerBewertung = f.art;
        e.wertVerfahren = f.wertVerfahren;
        e.bodenwert = f.bodenwert;
        e.anteilAltesRecht = 0.8;
        e.entschaedigung = f.entschaedigung;
        e.erbbaurechtanteil = f.prozentAnteil;
        e.zaehler = f.zaehler;
        e.nenner = f.nenner;
        e.gebaeudeanteil = f.tabelleGefunden ? law::TableValue{true, 80, ""} : law::TableValue{false, 0, "§ 148 Abs. 3 BewG: kein Wert"};
        const bbw2::RechtErgebnis recht = bbw2::Erbbaurecht2007(e);
        const bbw2::RechtErgebnis grund = bbw2::ErbbaurechtBelastet2007(e);
        EXPECT_NEAR(recht.wert, f.rechtWert, 1e-6);
        EXPECT_NEAR(grund.wert, f.grundWert, 1e-6);
        const bool benannt = !f.tabelleGefunden;
        EXPECT_EQ(recht.fehlend.size(), benannt ? 1u : 0u);
        EXPECT_EQ(grund.fehlend.size(), benannt ? 1u : 0u);
    }
}

// Before 2007: the right at the income value, at least the land, or land plus the special-case
// buildings; the ground rent times 18.6 (Anlage 9a's last factor) goes to the landowner.
TEST(RechtStufeAlt, IncomeOrSpecialCaseLessTheRent) {
    struct Fall {
        const char* name;
        int art;
        double verfahren, boden;
        bool abziehen;
        double vorAbzug, wert;
    };
    const Fall faelle[] = {
        {"income", ArtB::Ertragswert, 200000, 50000, false, 200000, 200000},
        {"land above income", ArtB::Ertragswert, 40000, 50000, false, 50000, 50000},
        {"income less rent", ArtB::Ertragswert, 200000, 50000, true, 200000, 200000 - 18.6 * 1000},
        {"special case", ArtB::Sonderfall, 120000, 50000, false, 170000, 170000},
        {"other method", ArtB::Sachwert, 120000, 50000, true, 0, -18600},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const bbw2::RechtErgebnis x = bbw2::ErbbaurechtAlt({f.art, f.verfahren, f.boden, 1000, f.abziehen});
        EXPECT_NEAR(x.gebaeudewertNachEnde, f.vorAbzug, 1e-6);
        EXPECT_NEAR(x.wert, f.wert, 1e-6);
    }
    EXPECT_NEAR(bbw2::ErbbaurechtBelastetAlt(1000).wert, 18600, 1e-6);
}

// §§ 193-195 BewG as of 2023. Land 200,000 at 3.5 %, ground rent 4,000, 50 years, unencumbered
// value 500,000, at the end 300,000. Building share 500,000 - 200,000 = 300,000; land share
// V x (7,000 - 4,000); end share 0.1791 x (300,000 - 200,000) x (1 - compensated) = 17,910.
bbw2::Recht2023Eingabe Eingabe2023(int jahr) {
    bbw2::Recht2023Eingabe e;
    e.bodenwert = 200000;
    e.zinsProzent = 3.5;
    e.entgelt = 4000;
    e.restlaufzeit = 50;
    e.regeln = {jahr, 6, 30};
    e.unbelastet = 500000;
    e.endeAnsetzen = e.endeBewertet = true;
    e.unbelastetEnde = 300000;
    return e;
}

TEST(RechtStufe2023, InhaberOfTheRightOrForeignBuilding) {
    struct Fall {
        const char* name;
        int jahr;
        double koeffizient, faktor, entschaedigt;
        bool immerwaehrend, endeAnsetzen;
        double unbelastetEnde;
        double vervielfaeltiger, ende, wert;
    };
    constexpr double kKehrwert = 100.0 / 3.5;  // a perpetual right: 28.5714...
    const Fall faelle[] = {
        // 23.46 x 3,000 = 70,380; 300,000 - 17,910 + 70,380 = 352,470; factor 1.0
        {"2024, no factor", 2024, 0, 0, 0, false, true, 300000, 23.46, 17910, 352470},
        // factor 1.1 of the board: 352,470 x 1.1
        {"2024, factor 1.1", 2024, 0, 1.1, 0, false, true, 300000, 23.46, 17910, 387717},
        // from 2025 four places: 23.4556 x 3,000 = 70,366.80
        {"2025, four places", 2025, 0, 0, 0, false, true, 300000, 23.4556, 17910, 352456.8},
        // half compensated: end share 8,955; 300,000 - 8,955 + 70,380
        {"half compensated", 2024, 0, 0, 0.5, false, true, 300000, 23.46, 8955, 361425},
        // removal duty: no end share; 300,000 + 70,380
        {"no end share asked", 2024, 0, 0, 0, false, false, 300000, 23.46, 0, 370380},
        // value at the end below the land: no negative share
        {"end below land", 2024, 0, 0, 0, false, true, 150000, 23.46, 0, 370380},
        // perpetual: 3,000 x 100 / 3.5 = 85,714.29; discount factor 0
        {"perpetual", 2024, 0, 0, 0, true, true, 300000, kKehrwert, 0, 300000 + 3000 * kKehrwert},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bbw2::Recht2023Eingabe e = Eingabe2023(f.jahr);
        e.koeffizient = f.koeffizient;
        e.faktor = f.faktor;
        e.entschaedigterAnteil = f.entschaedigt;
        e.immerwaehrend = f.immerwaehrend;
        e.endeAnsetzen = f.endeAnsetzen;
        e.unbelastetEnde = f.unbelastetEnde;
        const bbw2::RechtErgebnis x = bbw2::Inhaber2023(e);
        EXPECT_DOUBLE_EQ(x.unbelastet, 500000);
        EXPECT_DOUBLE_EQ(x.gebaeudewert, 300000);
        EXPECT_NEAR(x.vervielfaeltiger, f.vervielfaeltiger, 1e-9);
        EXPECT_NEAR(x.bodenwertanteil, 3000 * f.vervielfaeltiger, 1e-6);
        EXPECT_NEAR(x.gebaeudewertanteilEnde, f.ende, 1e-6);
        EXPECT_EQ(x.endeBestimmt, f.endeAnsetzen);
        EXPECT_DOUBLE_EQ(x.faktor, f.faktor != 0 ? f.faktor : 1.0);
        EXPECT_NEAR(x.wert, f.wert, 1e-6);
    }
    // With the board's coefficient (§ 193 Abs. 1): 500,000 x 0.85, no other step.
    bbw2::Recht2023Eingabe k = Eingabe2023(2024);
    k.koeffizient = 0.85;
    const bbw2::RechtErgebnis x = bbw2::Inhaber2023(k);
    EXPECT_TRUE(x.nachKoeffizient);
    EXPECT_FALSE(x.endeBestimmt);
    EXPECT_DOUBLE_EQ(x.faktor, 0.85);
    EXPECT_DOUBLE_EQ(x.wert, 425000);
}

// § 194 (and § 195 Abs. 5-7) BewG as of 2023: 0.1791 x 200,000 = 35,820 plus 23.46 x 4,000 =
// 93,840, sum 129,660, plus the end share 17,910 = 147,570, times the factor.
TEST(RechtStufe2023, EigentuemerOfTheEncumberedPlot) {
    struct Fall {
        const char* name;
        double koeffizient, faktor;
        bool immerwaehrend, endeAnsetzen;
        double boden, entgelt, ende, wert;
    };
    constexpr double kKehrwert = 100.0 / 3.5;
    const Fall faelle[] = {
        {"no factor", 0, 0, false, true, 35820, 93840, 17910, 147570},
        {"factor 0.9", 0, 0.9, false, true, 35820, 93840, 17910, 132813},
        {"no end share asked", 0, 0, false, false, 35820, 93840, 0, 129660},
        // perpetual: the land never returns (factor 0), the rent x 100 / 3.5
        {"perpetual", 0, 0, true, true, 0, 4000 * kKehrwert, 0, 4000 * kKehrwert},
        // coefficient of the board (§ 194 Abs. 1): land 200,000 x 0.6
        {"coefficient 0.6", 0.6, 0, false, true, 0, 0, 0, 120000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bbw2::Recht2023Eingabe e = Eingabe2023(2024);
        e.koeffizient = f.koeffizient;
        e.faktor = f.faktor;
        e.immerwaehrend = f.immerwaehrend;
        e.endeAnsetzen = f.endeAnsetzen;
        const bbw2::RechtErgebnis x = bbw2::Eigentuemer2023(e);
        EXPECT_NEAR(x.abgezinsterBoden, f.boden, 1e-6);
        EXPECT_NEAR(x.kapitalisiertesEntgelt, f.entgelt, 1e-6);
        EXPECT_NEAR(x.gebaeudewertanteilEnde, f.ende, 1e-6);
        EXPECT_TRUE(x.endeBestimmt);
        EXPECT_EQ(x.nachKoeffizient, f.koeffizient != 0);
        EXPECT_NEAR(x.wert, f.wert, 1e-6);
    }
}

// § 177 Abs. 2 BewG: the board's data of a reference date after the valuation date, or more than
// three years before it, are named; exactly three years back still counts. Valuation date
// 15.03.2024, or 29.02.2024 (three years back: 28.02.2021).
TEST(RechtStufeGutachterdaten, ReferenceDateWithinThreeYears) {
    struct Fall {
        const char* name;
        law::Date bezug, stichtag;
        const char* hinweis;  // nullptr: nothing named
    };
    const Fall faelle[] = {
        {"same day", {2024, 3, 15}, {2024, 3, 15}, nullptr},
        {"three years to the day", {2021, 3, 15}, {2024, 3, 15}, nullptr},
        {"one day older", {2021, 3, 14}, {2024, 3, 15}, "zum 14.03.2021 liegen mehr als drei Jahre vor dem Bewertungsstichtag"},
        {"after the date", {2024, 3, 16}, {2024, 3, 15}, "zum 16.03.2024 liegen nach dem Bewertungsstichtag"},
        {"leap day, 28 February", {2021, 2, 28}, {2024, 2, 29}, nullptr},
        {"leap day, 27 February", {2021, 2, 27}, {2024, 2, 29}, "mehr als drei Jahre"},
        {"no reference date", {}, {2024, 3, 15}, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bbw2::GutachterdatenEingabe e;
        e.bezug = f.bezug;
        e.stichtag = f.stichtag;
        e.sachwertfaktor = 1.1;
        const std::vector<std::string> fehlt = bbw2::GutachterdatenPruefen(e);
        if (!f.hinweis) {
            EXPECT_TRUE(fehlt.empty());
            continue;
        }
        ASSERT_EQ(fehlt.size(), 1u);
        EXPECT_NE(fehlt[0].find(f.hinweis), std::string::npos) << fehlt[0];
        EXPECT_NE(fehlt[0].find("(§ 177 Abs. 2 BewG)"), std::string::npos);
    }
}

// Every figure of the board counts as used; with none the reference date is not asked.
TEST(RechtStufeGutachterdaten, AnyFigureOfTheBoardAsksTheDate) {
    double bbw2::GutachterdatenEingabe::*const felder[] = {
        &bbw2::GutachterdatenEingabe::bodenwertzins,
        &bbw2::GutachterdatenEingabe::sachwertfaktor,
        &bbw2::GutachterdatenEingabe::regionalfaktor,
        &bbw2::GutachterdatenEingabe::liegenschaftszinsErbbaurecht,
        &bbw2::GutachterdatenEingabe::erbbaurechtskoeffizient,
        &bbw2::GutachterdatenEingabe::erbbaurechtsfaktor,
        &bbw2::GutachterdatenEingabe::erbbaugrundstueckskoeffizient,
        &bbw2::GutachterdatenEingabe::erbbaugrundstuecksfaktor,
    };
    bbw2::GutachterdatenEingabe leer;
    leer.bezug = {2019, 1, 1};
    leer.stichtag = {2024, 3, 15};
    EXPECT_TRUE(bbw2::GutachterdatenPruefen(leer).empty());
    for (auto feld : felder) {
        bbw2::GutachterdatenEingabe e = leer;
        e.*feld = 1.2;
        EXPECT_EQ(bbw2::GutachterdatenPruefen(e).size(), 1u);
    }
}

// § 195 Abs. 2 Satz 1 BewG 2009: the building on foreign land valued by asset value takes the
// building's asset value (§ 190), not the plot's: the land is the owner's (§ 195 Abs. 3). A rental
// plot (rate 5 %), buildings' asset value 200,000, land 50,000, no outdoor facilities: the
// building on foreign land is 200,000, under the 2009 rules (2012) and the 2016 rules (2020).
TEST(PlotFremderGrund2009, AssetMethodTakesTheBuildingsAssetValueWithoutTheLand) {
    for (const PtDate& datum : {PtDate(2012, 6, 30), PtDate(2020, 6, 30)}) {
        SCOPED_TRACE(datum.GetYear());
        ERBSNKBBW2 plot;
        PlotPartsFake teile;
        plot.SetTeile(&teile);
        teile.gebaeude = {FakeGebaeude{.sachwert = 200000, .index = 1.0, .art = 2}};
        teile.land = {FakeLand{50000, 1000}};
        kvtest::Setze(plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund);
        kvtest::Setze(plot.m_SonstigeAngaben, gespeichert::SonstigeAngaben::GebaeudeAufFremdemGrund);
        kvtest::Setze(plot.m_ArtDerBewertung, ArtB::Sachwert);
        kvtest::Setze(plot.m_Grundstuecksart, gespeichert::Grundstuecksart::Mietwohngrundstueck);
        plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2040, 6, 30);
        PtDate d = datum;
        plot.Berechnen(d);
        EXPECT_DOUBLE_EQ(plot.m_Berechnungswert5, 200000);
        EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, 200000);
    }
}

// § 193 Abs. 5 BewG 2009: the building share that falls to the owner at the end is the building's
// income value then, never below 0 (§ 184 Abs. 3 Satz 2). A rental plot (5 %), valued 30.06.2012,
// the right ends 30.06.2037 (25 years), land 400,000, ground rent 2,000, rent 12,000, 30 years left:
//   now: costs 27 % (Anlage 23) = 3,240; net yield 8,760 less land interest 5 % x 400,000 = 20,000:
//     no building income value (0)
//   at the end: the same rent cannot bear the land interest either: the share is 0, not negative
//   land share: 14.09 (5 %, 25 years) x (20,000 - 2,000) = 253,620
//   right: 0 - 0 + 253,620 = 253,620
TEST(PlotErbbaurecht2009, BuildingShareAtTheEndIsNeverNegative) {
    ERBSNKBBW2 plot;
    PlotPartsFake teile;
    plot.SetTeile(&teile);
    teile.gebaeude = {FakeGebaeude{.jahresmiete = 12000, .rnd = 30, .art = 2, .bezugsfertig = PtDate(2000, 1, 1)}};
    teile.land = {FakeLand{400000, 1000}};
    kvtest::Setze(plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund);
    kvtest::Setze(plot.m_SonstigeAngaben, gespeichert::SonstigeAngaben::Erbbaurecht);
    kvtest::Setze(plot.m_ArtDerBewertung, ArtB::Ertragswert);
    kvtest::Setze(plot.m_Grundstuecksart, gespeichert::Grundstuecksart::Mietwohngrundstueck);
    plot.m_objERBSNKErbbaurecht.m_Erbbauzins = 2000;
    plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2037, 6, 30);
    PtDate d(2012, 6, 30);
    plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(plot.m_GebaeudewertanteilEnde, 0);
    EXPECT_NEAR(plot.m_BodenwertanteilErbbaurecht, 253620, 1e-6);
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, 253620);
}

// A second valuation of a 2023 holder whose case no longer asks the building share at the end
// shows and keeps none of the first one's. The rental plot of the 2023 table (kind 2, type 5,
// built 1983, rent 24,000, 4 dwellings, 300 m²; land 200,000; 3.5 %; ends 1.1.2073, nothing
// compensated), valued on 1.1.2023 (§§ 193, 195 BewG as of 2023, BewG as of June 2026):
//   first, no coefficient, no removal duty: end share 179,936.24 x 0.1791 = 32,226.5806 (§ 193
//     Abs. 5, § 195 Abs. 4); holder 239,317.44 + 3,000 x 23.46 - 32,226.58 = 277,470.86
//   then the right with the board's coefficient 0.85 (§ 193 Abs. 1): 439,317.44 x 0.85 =
//     373,419.82 -> 373,419, no end share
//   then the building on foreign land the user must remove (§ 195 Abs. 4 last sentence): no end
//     share, 239,317.44 + (7,000 - 4,000) x 23.46 = 309,697.44 -> 309,697
struct ZweiterLaufFall {
    const char* name;
    int seite;
    double koeffizient;
    int beseitigung;
    double wert;
};
KV_PRINT_CASE_BY_NAME(ZweiterLaufFall)
class ZweiterLauf2023 : public ::testing::TestWithParam<ZweiterLaufFall> {};
KV_TEST_P(ZweiterLauf2023, KeepsNoBuildingShareAtTheEndOfTheFirstRun) {
    const ZweiterLaufFall& f = GetParam();
    ERBSNKBBW2 plot;
    PlotPartsFake teile;
    plot.SetTeile(&teile);
    teile.gebaeude = {FakeGebaeude{.jahresmiete = 24000, .rnd = 40, .wohnflaeche = 300, .art = 5, .bezugsfertig = PtDate(1983, 1, 1)}};
    teile.land = {FakeLand{200000, 500}};
    kvtest::Setze(plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund);
    kvtest::Setze(plot.m_ArtDerBewertung, ArtB::Ertragswert);
    kvtest::Setze(plot.m_Grundstuecksart, 2);
    plot.m_AnzWohnungen = 4;
    kvtest::Setze(plot.m_SonstigeAngaben, f.seite);
    ERBSNKErbbaurecht& r = plot.m_objERBSNKErbbaurecht;
    r.m_Erbbauzins = r.m_Nutzungsentgelt = 4000;
    r.m_ErbbaurechtEndetAm = PtDate(2073, 1, 1);
    kvtest::Setze(r.m_Entschaedigung, gespeichert::JaNein::Nein);
    PtDate d(2023, 1, 1);
    plot.Berechnen(d);
    EXPECT_NEAR(plot.m_GebaeudewertanteilEnde, 32226.5806, 1e-4);
    EXPECT_NEAR(plot.m_Ergebnis.recht.gebaeudewertanteilEnde, 32226.5806, 1e-4);

    r.m_Erbbaurechtskoeffizient = f.koeffizient;
    kvtest::Setze(r.m_Beseitigungspflicht, f.beseitigung);
    plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, f.wert);
    EXPECT_DOUBLE_EQ(plot.m_GebaeudewertanteilEnde, 0);
    EXPECT_DOUBLE_EQ(plot.m_Ergebnis.recht.gebaeudewertanteilEnde, 0);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ZweiterLauf2023,
                            kvtest::Values(ZweiterLaufFall{"Koeffizient", gespeichert::SonstigeAngaben::Erbbaurecht, 0.85, 0, 373419},
                                           ZweiterLaufFall{"Beseitigungspflicht", gespeichert::SonstigeAngaben::GebaeudeAufFremdemGrund, 0,
                                                           gespeichert::JaNein::Ja, 309697}),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
