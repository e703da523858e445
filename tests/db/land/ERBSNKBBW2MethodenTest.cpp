// The methods of a built-up plot, each step by itself over plain figures, as tables worked by
// hand from the BewG texts of 2012, 2018 and 2026 (bewg-stand-*.md): outdoor facilities
// (§ 190 Abs. 1), asset value (§§ 189-191, Anlage 25), income value of the 2009 law
// (§§ 184-188), of the older law (§ 146 a.F.), the comparison value (§ 183), the plot under
// construction (§ 196, § 149 a.F.) and the special case and mixed method (§ 147 a.F.).
#include <gtest/gtest.h>

#include <string>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW2Methoden.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "PlotPartsFake.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

namespace {

// --- Outdoor facilities ---

struct AnlagenFall {
    const char* name;
    std::vector<bbw2::AussenanlageZeile> zeilen;
    int jahr;
    bool regeln2016;
    double index;
    double wert, minderung, restwert;
    bool fehlend;
};
KV_PRINT_CASE_BY_NAME(AnlagenFall)
const AnlagenFall kAnlagen[] = {
    // 1,000 units x 50 = 50,000; built 2000, valued 2010: 10 of 40 years = 25 % = 12,500
    {"Weg2009", {{1, 2000, 1000, 50}}, 2010, false, 0, 50000, 12500, 37500, false},
    // the path above and a pool (row 27, 30 years) of 60 units x 100 = 6,000 built 1970: 40 years,
    // at most 30 of 30, the reduction capped at 60 % (2009 rules) = 3,600; together 56,000 less
    // 16,100 = 39,900
    {"WegUndBecken2009", {{1, 2000, 1000, 50}, {27, 1970, 60, 100}}, 2010, false, 0, 56000, 16100, 39900, false},
    // the same pool under the 2016 rules, index 1.0: the cap is 70 %: 6,000 - 4,200 = 1,800
    {"Becken2016", {{27, 1970, 60, 100}}, 2020, true, 1.0, 6000, 4200, 1800, false},
    // 2016 rules: 50 x index 1.2 = 60 a unit (§ 190 Abs. 2, not cut) x 100 = 6,000; built 2010,
    // valued 2020: 10 of 40 = 25 % = 1,500
    {"Mauer2016Indexiert", {{1, 2010, 100, 50}}, 2020, true, 1.2, 6000, 1500, 4500, false},
    // a row outside the table values nothing and is named; the other line still counts
    {"ArtAusserhalb", {{30, 2000, 100, 50}, {1, 2010, 100, 50}}, 2010, false, 0, 5000, 0, 5000, true},
    // none: nothing
    {"Keine", {}, 2010, false, 0, 0, 0, 0, false},
};
class PlotMethodeAussenanlagen : public ::testing::TestWithParam<AnlagenFall> {};
KV_TEST_P(PlotMethodeAussenanlagen, SumOfTheLines) {
    const AnlagenFall& f = GetParam();
    const bbw2::AussenanlagenErgebnis r = bbw2::Aussenanlagen({f.zeilen, f.jahr, f.regeln2016, f.index});
    EXPECT_NEAR(r.wert, f.wert, 1e-6);
    EXPECT_NEAR(r.minderung, f.minderung, 1e-6);
    EXPECT_NEAR(r.restwert, f.restwert, 1e-6);
    EXPECT_EQ(!r.fehlend.empty(), f.fehlend) << r.fehlend;
    if (f.fehlend) EXPECT_NE(r.fehlend.find("Art 30"), std::string::npos) << r.fehlend;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PlotMethodeAussenanlagen, kvtest::ValuesIn(kAnlagen),
                            [](const auto& i) { return std::string(i.param.name); });

// --- Asset value ---

struct SachwertFall {
    const char* name;
    double gebaeude, regionalfaktor;
    std::vector<bbw2::AussenanlageZeile> anlagen;
    double bodenwert, bodenwertJeQm;
    int art;
    bool regeln2016, regeln2023, recht;
    double sachwertfaktor, wertzahlManuell;
    // expected
    double gebaeudeWert, angesetzt, vorlaeufig, wertzahl, sachwert;
};
KV_PRINT_CASE_BY_NAME(SachwertFall)
const SachwertFall kSachwert[] = {
    // One-family house (kind 1) 200,000; path 37,500 (Weg2009 above) above 10 % of 200,000, so
    // counted apart (§ 189 Abs. 1 Satz 2 BewG: facilities are regularly in the building value);
    // 237,500 + land 100,000 = 337,500; Anlage 25 (2012) part 1, up to 400,000 and up to 200 per
    // m²: 0.8; 337,500 x 0.8 = 270,000.
    {"Haus2009MitWeg", 200000, 0, {{1, 2000, 1000, 50}}, 100000, 200, 1, false, false, false, 0, 0, 200000, 37500, 337500, 0.8, 270000},
    // Facility of 300 x 30 = 9,000, new: within 10 % of 100,000, not counted; the plot's factor
    // 1.05 wins over a building's ratio: 100,000 x 1.05 = 105,000.
    {"Unter10ProzentMitFaktor", 100000, 0, {{1, 2010, 300, 30}}, 0, 0, 1, false, false, false, 1.05, 0.95, 100000, 0, 100000, 1.05, 105000},
    // 367 x 30 = 11,010 above 10,000: counted; no plot factor, the building's ratio 0.95:
    // 111,010 x 0.95 = 105,459.50.
    {"Ueber10ProzentWertzahlManuell",
     100000,
     0,
     {{1, 2010, 367, 30}},
     0,
     0,
     1,
     false,
     false,
     false,
     0,
     0.95,
     100000,
     11010,
     111010,
     0.95,
     105459.5},
    // A heritable building right before 2023 takes the building without a ratio (1.0), whatever
    // factor is entered: 111,010 x 1.
    {"RechtVor2023", 100000, 0, {{1, 2010, 367, 30}}, 0, 0, 1, false, false, true, 1.05, 0.95, 100000, 11010, 111010, 1.0, 111010},
    // 2016 rules, kind 0 (not in part 1): bands of Anlage 25 part 2 (2018): 650,000 + 100,000 =
    // 750,000 up to 750,000: 0.85 -> 637,500; one euro more is in the next band, 0.8:
    // 750,001 x 0.8 = 600,000.80, not cut (§ 189 Abs. 3).
    {"Teil2bis750000", 650000, 0, {}, 100000, 0, 0, true, false, false, 0, 0, 650000, 0, 750000, 0.85, 637500},
    {"Teil2ueber750000", 650001, 0, {}, 100000, 0, 0, true, false, false, 0, 0, 650001, 0, 750001, 0.8, 600000.8},
    // 2016 rules, house (type 1): 154,117.143 + land 120,000 = 274,117.143; Anlage 25 part 1
    // (2018), up to 300,000 and up to 200 per m²: 0.9; x 0.9 = 246,705.4287.
    {"Haus2016Teil1", 154117.143, 0, {}, 120000, 200, 1, true, false, false, 0, 0, 154117.143, 0, 274117.143, 0.9, 246705.4287},
    // From 2023 the buildings' value times the regional factor 1.1 (§ 190 Abs. 5, 2026 text):
    // 220,000 + 80,000 = 300,000 x the board's factor 1.0 = 300,000.
    {"Regionalfaktor2023", 200000, 1.1, {}, 80000, 0, 1, true, true, false, 1.0, 0, 220000, 0, 300000, 1.0, 300000},
    // Before 2023 no regional factor: 200,000 + 80,000.
    {"RegionalfaktorVor2023", 200000, 1.1, {}, 80000, 0, 1, true, false, false, 1.0, 0, 200000, 0, 280000, 1.0, 280000},
    // From 2023 a right takes the ratio too (§ 193 Abs. 1 Satz 3): the factor 0.9 entered.
    {"Recht2023", 200000, 0, {}, 100000, 0, 1, true, true, true, 0.9, 0, 200000, 0, 300000, 0.9, 270000},
};
class PlotMethodeSachwert : public ::testing::TestWithParam<SachwertFall> {};
KV_TEST_P(PlotMethodeSachwert, Steps) {
    const SachwertFall& f = GetParam();
    bbw2::SachwertEingabe e;
    e.gebaeude = f.gebaeude;
    e.regionalfaktor = f.regionalfaktor;
    e.aussenanlagen = {f.anlagen, 2010, f.regeln2016, 1.0};
    e.bodenwert = f.bodenwert;
    e.bodenwertJeQm = f.bodenwertJeQm;
    e.art = f.art;
    e.regeln2016 = f.regeln2016;
    e.regeln2023 = f.regeln2023;
    e.recht = f.recht;
    e.sachwertfaktor = f.sachwertfaktor;
    e.wertzahlManuell = f.wertzahlManuell;
    const bbw2::SachwertErgebnis r = bbw2::Sachwert(e);
    EXPECT_NEAR(r.gebaeude, f.gebaeudeWert, 1e-6);
    EXPECT_NEAR(r.aussenanlagenAngesetzt, f.angesetzt, 1e-6);
    EXPECT_NEAR(r.gebaeudeMitAussenanlagen, f.gebaeudeWert + f.angesetzt, 1e-6);
    EXPECT_DOUBLE_EQ(r.bodenwert, f.bodenwert);
    EXPECT_NEAR(r.vorlaeufig, f.vorlaeufig, 1e-6);
    EXPECT_DOUBLE_EQ(r.wertzahl, f.wertzahl);
    EXPECT_NEAR(r.sachwert, f.sachwert, 1e-4);
    EXPECT_TRUE(r.fehlend.empty()) << r.fehlend;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PlotMethodeSachwert, kvtest::ValuesIn(kSachwert),
                            [](const auto& i) { return std::string(i.param.name); });

// --- Income value of the 2009 law ---

struct ErtragFall {
    const char* name;
    double rohertrag, kostenEingegeben;
    bool kostenInEuro;
    double kostenGesetz, bodenwert, zins, vervielfaeltiger;
    // expected
    double kosten, prozent, reinertrag, verzinsung, gebaeudereinertrag, gebaeudeertragswert;
};
KV_PRINT_CASE_BY_NAME(ErtragFall)
const ErtragFall kErtrag[] = {
    // Rental dwellings, 2010: costs 27 % (Anlage 23, 20-39 years) of 10,000 = 2,700; net 7,300;
    // land interest 5 % (§ 188 Abs. 2 Nr. 1) x 50,000 = 2,500; building 4,800 x 12.46 (Anlage 21,
    // 20 years, 5 %) = 59,808.
    {"Mietwohn2010", 10000, 0, false, 27, 50000, 5, 12.46, 2700, 27, 7300, 2500, 4800, 59808},
    // 2023 (2026 text): the amounts of Anlage 23, 2 x 339 + 150 m² x 13.20 + 2 % of 14,400 =
    // 2,946 = 20.458.. % of the rent; net 11,454; 3.0 % x 200,000 = 6,000; 5,454 x 25.27 (48
    // years, 3.0 %) = 137,822.58.
    {"Mietwohn2023", 14400, 0, true, 2946, 200000, 3.0, 25.27, 2946, 2946.0 / 14400 * 100, 11454, 6000, 5454, 137822.58},
    // Costs entered (5,000) replace those of the law; the land interest 10,000 eats the net
    // 9,400: the building's share is 0, never below (§ 185 Abs. 2 Satz 1).
    {"KostenEingegebenZinsFrisstErtrag", 14400, 5000, false, 27, 200000, 5, 17.16, 5000, 0, 9400, 10000, 0, 0},
    // Without a multiplier (the building's yield itself): 1.0 x 4,800.
    {"OhneVervielfaeltiger", 10000, 0, false, 27, 50000, 5, 1.0, 2700, 27, 7300, 2500, 4800, 4800},
    // Cents are kept (no step rounds): 10,001 x 27 % = 2,700.27; 7,300.73 - 2,500.05 = 4,800.68
    // x 12.46 = 59,816.4728.
    {"Cent2010", 10001, 0, false, 27, 50001, 5, 12.46, 2700.27, 27, 7300.73, 2500.05, 4800.68, 59816.4728},
};
class PlotMethodeErtragswert2009 : public ::testing::TestWithParam<ErtragFall> {};
KV_TEST_P(PlotMethodeErtragswert2009, Steps) {
    const ErtragFall& f = GetParam();
    bbw2::Ertragswert2009Eingabe e;
    e.rohertrag = f.rohertrag;
    e.kostenEingegeben = f.kostenEingegeben;
    e.kostenInEuro = f.kostenInEuro;
    e.kostenGesetz = f.kostenGesetz;
    e.bodenwert = f.bodenwert;
    e.liegenschaftszins = f.zins;
    e.vervielfaeltiger = f.vervielfaeltiger;
    const bbw2::Ertragswert2009Ergebnis r = bbw2::Ertragswert2009(e);
    EXPECT_DOUBLE_EQ(r.rohertrag, f.rohertrag);
    EXPECT_NEAR(r.bewirtschaftungskosten, f.kosten, 1e-6);
    EXPECT_NEAR(r.kostenProzent, f.prozent, 1e-9);
    EXPECT_NEAR(r.reinertrag, f.reinertrag, 1e-6);
    EXPECT_NEAR(r.bodenwertverzinsung, f.verzinsung, 1e-6);
    EXPECT_NEAR(r.gebaeudereinertrag, f.gebaeudereinertrag, 1e-6);
    EXPECT_DOUBLE_EQ(r.vervielfaeltiger, f.vervielfaeltiger);
    EXPECT_NEAR(r.gebaeudeertragswert, f.gebaeudeertragswert, 1e-4);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PlotMethodeErtragswert2009, kvtest::ValuesIn(kErtrag),
                            [](const auto& i) { return std::string(i.param.name); });

// --- Income value of the older law (§ 146 BewG a.F., 2012 text) ---

TEST(PlotMethodeErtragswertAlt, SurchargeAndLandValueAsFloor) {
    struct Fall {
        const char* name;
        double gebaeudewerte;
        bool zuschlag;
        double bodenwert;
        double erwartetZuschlag, ertragswert, mindestens;
    };
    const Fall faelle[] = {
        // 12.5 x 12,000 = 150,000; a house of one dwelling used for housing only: 20 % more
        // (Abs. 5) = 30,000; 180,000 above the land 100,000.
        {"MitZuschlag", 150000, true, 100000, 30000, 180000, 180000},
        // no surcharge; the land 200,000 is the floor (Abs. 6)
        {"BodenwertAlsMindestwert", 150000, false, 200000, 0, 150000, 200000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const bbw2::ErtragswertAltErgebnis r = bbw2::ErtragswertAlt({f.gebaeudewerte, f.zuschlag, 20, f.bodenwert});
        EXPECT_DOUBLE_EQ(r.gebaeudewerte, f.gebaeudewerte);
        EXPECT_DOUBLE_EQ(r.zuschlag, f.erwartetZuschlag);
        EXPECT_DOUBLE_EQ(r.ertragswert, f.ertragswert);
        EXPECT_DOUBLE_EQ(r.mindestens, f.mindestens);
    }
}

// --- Comparison value (§ 183 BewG) ---

TEST(PlotMethodeVergleichswert, PriceWithOrWithoutTheLand) {
    // a price of plot and building: 300,000; of the building alone: 300,000 + land 80,000
    const bbw2::VergleichswertErgebnis ganz = bbw2::Vergleichswert({300000, false, 80000});
    EXPECT_DOUBLE_EQ(ganz.bodenwert, 0);
    EXPECT_DOUBLE_EQ(ganz.vergleichswert, 300000);
    EXPECT_DOUBLE_EQ(ganz.wert, 300000);
    const bbw2::VergleichswertErgebnis gebaeude = bbw2::Vergleichswert({300000, true, 80000});
    EXPECT_DOUBLE_EQ(gebaeude.bodenwert, 80000);
    EXPECT_DOUBLE_EQ(gebaeude.wert, 380000);
}

// --- A plot under construction ---

// § 196 BewG (2018 text): land plus the costs incurred by the valuation date; without costs the
// land alone, named.
TEST(PlotMethodeInBebauung2009, LandPlusCostsIncurred) {
    const bbw2::InBebauung2009Ergebnis mit = bbw2::InBebauung2009({100000, 250000});
    EXPECT_DOUBLE_EQ(mit.wert, 350000);
    EXPECT_FALSE(mit.ohneKosten);
    const bbw2::InBebauung2009Ergebnis ohne = bbw2::InBebauung2009({100000, 0});
    EXPECT_DOUBLE_EQ(ohne.wert, 100000);
    EXPECT_TRUE(ohne.ohneKosten);
}

// § 149 Abs. 1 and 2 BewG a.F. (2012 text), building share 80 %.
TEST(PlotMethodeInBebauungAlt, ShareOfTheCompletedValue) {
    struct Fall {
        const char* name;
        double bodenwert, miete;
        bool zuschlag;
        double grad;
        double fertigOhne, fertig, gebaeude, wert;
    };
    const Fall faelle[] = {
        // 12.5 x 12,000 = 150,000, 20 % more = 180,000; x 80 % x 50 % = 72,000; 50,000 + 72,000 =
        // 122,000, below the completed 180,000
        {"Halbfertig", 50000, 12000, true, 50, 150000, 180000, 72000, 122000},
        // finished in full: 120,000 + 144,000 = 264,000, but never above the completed 180,000
        {"NichtMehrAlsFertig", 120000, 12000, true, 100, 150000, 180000, 144000, 180000},
        // no rent: the land alone
        {"OhneMiete", 50000, 0, false, 30, 0, 0, 0, 50000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const bbw2::InBebauungAltErgebnis r = bbw2::InBebauungAlt({f.bodenwert, f.miete, f.zuschlag, 20, 0.8, f.grad});
        EXPECT_DOUBLE_EQ(r.bodenwert, f.bodenwert);
        EXPECT_DOUBLE_EQ(r.fertigOhneZuschlag, f.fertigOhne);
        EXPECT_DOUBLE_EQ(r.fertig, f.fertig);
        EXPECT_NEAR(r.gebaeudewert, f.gebaeude, 1e-6);
        EXPECT_NEAR(r.wert, f.wert, 1e-6);
    }
}

// --- The result the plot keeps ---

// An unbound plot valued over directly given parts.
struct ErgebnisPlot {
    ERBSNKBBW2 plot;
    PlotPartsFake teile;
    ErgebnisPlot() { plot.SetTeile(&teile); }
};

// Rental dwellings 2010 (Mietwohn2010 above): land 50,000 on 1,000 m², building 59,808, plot
// 109,808. Then the same plot by the asset value (Haus2009MitWeg above: 270,000): the income
// figures of the first valuation are gone.
TEST(PlotErgebnis, HoldsTheStagesAndOnlyTheStepsOfTheMethodApplied) {
    ErgebnisPlot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 10000, .rnd = 20, .sachwert = 200000, .art = 1, .bebauteFlaeche = 120}};
    p.teile.land = {FakeLand{50000, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::Bebaut);
    kvtest::Setze(p.plot.m_ArtDerBewertung, gespeichert::ArtDerBewertung::Ertragswert);
    kvtest::Setze(p.plot.m_Grundstuecksart, gespeichert::Grundstuecksart::Mietwohngrundstueck);
    PtDate d(2010, 1, 1);
    p.plot.Berechnen(d);
    const bbw2::Ergebnis& e = p.plot.m_Ergebnis;
    EXPECT_EQ(e.verfahren, bbw2::Verfahren::Ertragswert2009);
    EXPECT_DOUBLE_EQ(e.grundstuecksflaeche, 1000);
    EXPECT_DOUBLE_EQ(e.bodenwert, 50000);
    EXPECT_DOUBLE_EQ(e.restnutzungsdauer, 20);
    EXPECT_DOUBLE_EQ(e.liegenschaftszins, 5);
    EXPECT_DOUBLE_EQ(e.ertragswert.kostenProzent, 27);
    EXPECT_DOUBLE_EQ(e.ertragswert.reinertrag, 7300);
    EXPECT_DOUBLE_EQ(e.ertragswert.gebaeudeertragswert, 59808);
    EXPECT_DOUBLE_EQ(e.berechnet, 109808);
    EXPECT_DOUBLE_EQ(e.grundstueckswert, 109808);
    EXPECT_DOUBLE_EQ(e.sachwert.sachwert, 0);

    // Land 100,000 on 500 m² (200 per m²), the path of 37,500 counted apart: 337,500 x 0.8.
    p.teile.land = {FakeLand{100000, 500}};
    p.teile.anlagen = {FakeAnlage{1, 2000, 1000}};
    p.teile.preis2009 = 50;
    kvtest::Setze(p.plot.m_ArtDerBewertung, gespeichert::ArtDerBewertung::Sachwert);
    kvtest::Setze(p.plot.m_Grundstuecksart, gespeichert::Grundstuecksart::EinUndZweifamilienhaus);
    d = PtDate(2010, 5, 1);
    p.plot.Berechnen(d);
    EXPECT_EQ(e.verfahren, bbw2::Verfahren::Sachwert2009);
    EXPECT_DOUBLE_EQ(e.sachwert.aussenanlagen.restwert, 37500);
    EXPECT_DOUBLE_EQ(e.sachwert.vorlaeufig, 337500);
    EXPECT_DOUBLE_EQ(e.sachwert.wertzahl, 0.8);
    EXPECT_DOUBLE_EQ(e.grundstueckswert, 270000);
    EXPECT_DOUBLE_EQ(e.ertragswert.gebaeudeertragswert, 0);
    EXPECT_DOUBLE_EQ(e.ertragswert.reinertrag, 0);
}

// A heritable building right values its building by the income method on the way, also at the
// end of the right: those steps are not the plot's own, and the plot keeps none of them.
TEST(PlotErgebnis, ARightKeepsNoStepsOfTheBuildingsMethod) {
    ErgebnisPlot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 30000, .rnd = 40, .bezugsfertig = PtDate(1991, 1, 1)}};
    p.teile.land = {FakeLand{200000, 800}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund);
    kvtest::Setze(p.plot.m_SonstigeAngaben, gespeichert::SonstigeAngaben::Erbbaurecht);
    kvtest::Setze(p.plot.m_ArtDerBewertung, gespeichert::ArtDerBewertung::Ertragswert);
    kvtest::Setze(p.plot.m_Grundstuecksart, gespeichert::Grundstuecksart::Mietwohngrundstueck);
    p.plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2071, 3, 1);
    PtDate d(2021, 3, 1);
    p.plot.Berechnen(d);
    const bbw2::Ergebnis& e = p.plot.m_Ergebnis;
    EXPECT_EQ(e.verfahren, bbw2::Verfahren::Erbbaurecht2009);
    EXPECT_NE(p.plot.m_Berechnungswert3, 0);  // the building's income value, on the record
    EXPECT_DOUBLE_EQ(e.ertragswert.gebaeudeertragswert, 0);
    EXPECT_DOUBLE_EQ(e.ertragswert.rohertrag, 0);
    EXPECT_DOUBLE_EQ(e.bodenwert, 200000);
    EXPECT_DOUBLE_EQ(e.grundstueckswert, p.plot.m_Grundstueckswert);
}

// --- Special case and mixed method (§ 147 BewG a.F., 2012 text) ---

TEST(PlotMethodeSonderfall, LandAndTheBuildingsTaxBalanceValues) {
    // land 200,000 x 0.7 = 140,000 (§ 147 Abs. 2 Satz 1); buildings 310,000 and 40,000 (Satz 2)
    const bbw2::SonderfallErgebnis r = bbw2::Sonderfall({140000, {310000, 40000}});
    EXPECT_DOUBLE_EQ(r.bodenwert, 140000);
    EXPECT_DOUBLE_EQ(r.gebaeude, 350000);
    EXPECT_DOUBLE_EQ(r.wert, 490000);
}

// Two buildings: value shares 300,000 and 100,000; built-up 200 m² at 250 and 100 m² at 300 per
// m², each at 70 %: 35,000 + 21,000 = 56,000; 400,000 - 56,000 = 344,000; land 140,000 and the
// first special case of the second building 20,000: 504,000.
TEST(PlotMethodeMischverfahren, BuildingsLessTheirLandBuildingByBuilding) {
    const bbw2::MischverfahrenErgebnis r = bbw2::Mischverfahren({140000, {{300000, 250, 200, 0}, {100000, 300, 100, 20000}}, 0.7});
    EXPECT_DOUBLE_EQ(r.bodenrichtwerte, 550);
    EXPECT_DOUBLE_EQ(r.bebauteFlaeche, 300);
    EXPECT_NEAR(r.bebautesLand, 56000, 1e-9);
    EXPECT_NEAR(r.gebaeudewertanteil, 344000, 1e-9);
    EXPECT_DOUBLE_EQ(r.sonderfaelle, 20000);
    EXPECT_NEAR(r.wert, 504000, 1e-9);
}

}  // namespace
