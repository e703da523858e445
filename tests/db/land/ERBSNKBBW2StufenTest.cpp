// The stages of the plot valuation, each by itself, as tables worked by hand from the BewG
// (§ 149 Abs. 2 a.F. completion, § 185 Abs. 3 remaining life, § 188 Abs. 2 and § 193 Abs. 4
// rates, § 167 Abs. 2 farm dwelling land, § 139 rounding, § 192 and § 195 from 2023, § 198 and
// § 3 for the value handed on, §§ 193 and 194 for the heritable building right, Anlage 23 as of
// 2023) and the method chosen by kind of plot and law period.
#include <gtest/gtest.h>

#include <string>

#include "ERBSNKBBW2Stufen.h"
#include "GespeicherteCodes.h"
#include "Tabellentest.h"

namespace {

using Per = law::Periode;
namespace ArtG = gespeichert::ArtDesGrundstuecks;
namespace ArtB = gespeichert::ArtDerBewertung;
namespace Sonst = gespeichert::SonstigeAngaben;

TEST(PlotStufeRecht, FlagsOfEachPeriod) {
    struct Fall {
        Per periode;
        bool r2009, r2007, regeln2016, regeln2023;
    };
    const Fall faelle[] = {
        {Per::Ab1996, false, false, false, false},      {Per::Euro, false, false, false, false},
        {Per::Recht2007, false, true, false, false},    {Per::Recht2009, true, false, false, false},
        {Per::Bewertung2016, true, false, true, false}, {Per::Bewertung2023, true, false, true, true},
    };
    for (const Fall& f : faelle) {
        const bbw2::Recht r = bbw2::RechtFuer(f.periode);
        SCOPED_TRACE(static_cast<int>(f.periode));
        EXPECT_EQ(r.periode, f.periode);
        EXPECT_EQ(r.r2009, f.r2009);
        EXPECT_EQ(r.r2007, f.r2007);
        EXPECT_EQ(r.regeln2016, f.regeln2016);
        EXPECT_EQ(r.regeln2023, f.regeln2023);
    }
}

// § 149 Abs. 2 BewG a.F.: costs incurred / whole costs x 100, not cut to whole percent.
TEST(PlotStufeFertigstellung, RatioOfCosts) {
    struct Fall {
        double bisher, fertig, grad;
    };
    const Fall faelle[] = {
        {60000, 200000, 30},          // 60000 / 200000 x 100 = 30
        {100000, 300000, 100.0 / 3},  // 33,33.. %, kept unrounded
        {250000, 250000, 100},        // finished
        {50000, 0, 0},                // no whole costs: no degree
    };
    for (const Fall& f : faelle) EXPECT_NEAR(bbw2::Fertigstellungsgrad(f.bisher, f.fertig), f.grad, 1e-9) << f.bisher << "/" << f.fertig;
}

// § 185 Abs. 3 BewG with the rents as weights, cut to whole years.
struct GebaeudeFall {
    const char* name;
    double miete1;
    int rnd1;
    double miete2;
    int rnd2;
    double jahresmiete;
    int restnutzungsdauer;
};
const GebaeudeFall kGebaeude[] = {
    // (12000 x 40 + 6000 x 25) / 18000 = 630000 / 18000 = 35
    {"Glatt", 12000, 40, 6000, 25, 18000, 35},
    // (10000 x 30 + 20000 x 31) / 30000 = 920000 / 30000 = 30,67: 30 (a year begun is not left)
    {"Abgeschnitten", 10000, 30, 20000, 31, 30000, 30},
    // the building without rent weighs nothing: 9000 x 50 / 9000 = 50
    {"OhneMieteOhneGewicht", 9000, 50, 0, 10, 9000, 50},
    // no rent at all: no remaining life
    {"OhneMiete", 0, 40, 0, 20, 0, 0},
};
class PlotStufeGebaeude : public ::testing::TestWithParam<GebaeudeFall> {};
KV_TEST_P(PlotStufeGebaeude, RentWeightedRemainingLife) {
    const GebaeudeFall& c = GetParam();
    bbw2::GebaeudeSumme s;
    s.Hinzu({c.miete1, c.rnd1, 100, 20, 2400});
    s.Hinzu({c.miete2, c.rnd2, 50, 30, 3600});
    EXPECT_DOUBLE_EQ(s.jahresmiete, c.jahresmiete);
    EXPECT_EQ(s.Restnutzungsdauer(), c.restnutzungsdauer);
    EXPECT_DOUBLE_EQ(s.wohnflaeche, 150);
    EXPECT_DOUBLE_EQ(s.nichtwohnflaeche, 50);
    EXPECT_DOUBLE_EQ(s.nichtwohnmiete, 6000);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, PlotStufeGebaeude, kvtest::ValuesIn(kGebaeude), [](const auto& i) { return std::string(i.param.name); });

// § 188 Abs. 2 Satz 1, § 193 Abs. 4 Satz 1 BewG: the rates of the valuation board, where
// entered, come first; 0 means none entered.
TEST(PlotStufeZinssaetze, EnteredRatesReplaceTheLaw) {
    struct Fall {
        double liegEin, erbEin, lieg, erb;
    };
    const Fall faelle[] = {
        {0, 0, 5.0, 5.5},    // none entered: 5,0 % and 5,5 % of the law
        {4.0, 0, 4.0, 5.5},  // the plot's rate entered
        {0, 3.0, 5.0, 3.0},  // the right's rate entered
        {3.5, 2.5, 3.5, 2.5},
    };
    for (const Fall& f : faelle) {
        const bbw2::Zinssaetze z = bbw2::MitEingegebenenZinssaetzen({5.0, 5.5}, f.liegEin, f.erbEin);
        EXPECT_DOUBLE_EQ(z.liegenschaft, f.lieg);
        EXPECT_DOUBLE_EQ(z.erbbaurecht, f.erb);
    }
}

// Land parts summed; the hand-entered ones apart for the 70 % conversion; the highest value per
// m² from the unrounded values: 120000,40 / 400 = 300,001 and 90000 / 600 = 150.
TEST(PlotStufeBoden, PartsSummed) {
    bbw2::BodenSumme s;
    s.Hinzu({120000, false, 400, 120000.4});
    s.Hinzu({90000, true, 600, 90000});
    s.Hinzu({5000, true, 0, 5000});  // a part without area adds its value, no value per m²
    EXPECT_DOUBLE_EQ(s.bodenwert, 215000);
    EXPECT_DOUBLE_EQ(s.manuell, 95000);
    EXPECT_EQ(s.flaeche, 1000);
    EXPECT_DOUBLE_EQ(s.richtwertMax, 120000.4 / 400);
}

// § 167 Abs. 2 BewG: at most five times the built-up area of the farm dwelling.
TEST(PlotStufeBoden, FarmDwellingLimit) {
    struct Fall {
        double bodenwert;
        long flaeche;
        double wohnteil, ergebnis;
    };
    const Fall faelle[] = {
        {200000, 2000, 300, 150000},  // 5 x 300 = 1500 of 2000 m²: 200000 x 1500 / 2000
        {200000, 2000, 400, 200000},  // 5 x 400 = 2000: not above, unchanged
        {200000, 2000, 0, 200000},    // no farm dwelling
        {90000, 3000, 120, 18000},    // 5 x 120 = 600 of 3000 m²: 90000 x 600 / 3000
    };
    for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(bbw2::BodenwertWohnteilLuF(f.bodenwert, f.flaeche, f.wohnteil), f.ergebnis);
}

// The method by kind of plot, kind of valuation, right and law period.
struct VerfahrenFall {
    const char* name;
    int art, bewertung, sonstige;
    Per periode;
    bool ohneArt;
    bbw2::Verfahren verfahren;
    bool zu70;
};
using Vf = bbw2::Verfahren;
const VerfahrenFall kVerfahren[] = {
    {"Unbebaut", ArtG::Unbebaut, 0, 0, Per::Recht2009, false, Vf::Unbebaut, false},
    {"Ertragswert2009", ArtG::Bebaut, ArtB::Ertragswert, 0, Per::Bewertung2023, false, Vf::Ertragswert2009, false},
    {"ErtragswertAlt", ArtG::Bebaut, ArtB::Ertragswert, 0, Per::Recht2007, false, Vf::ErtragswertAlt, false},
    {"OhneArtKeinVerfahren", ArtG::Bebaut, ArtB::Ertragswert, 0, Per::Recht2009, true, Vf::Keins, false},
    {"Sonderfall", ArtG::Bebaut, ArtB::Sonderfall, 0, Per::Ab1996, false, Vf::Sonderfall, true},
    // the mixed method ends with 2001; from 2002 the special case takes it
    {"Mischverfahren1998", ArtG::Bebaut, ArtB::Mischverfahren, 0, Per::Ab1996, false, Vf::Mischverfahren, true},
    {"Mischverfahren2002", ArtG::Bebaut, ArtB::Mischverfahren, 0, Per::Euro, false, Vf::Sonderfall, true},
    {"Vergleichswert", ArtG::Bebaut, ArtB::Vergleichswert, 0, Per::Recht2009, false, Vf::Vergleichswert, false},
    {"Sachwert2009", ArtG::Bebaut, ArtB::Sachwert, 0, Per::Recht2009, false, Vf::Sachwert2009, false},
    {"Sachwert2016", ArtG::Bebaut, ArtB::Sachwert, 0, Per::Bewertung2016, false, Vf::Sachwert2016, false},
    {"OhneVervielfaeltiger", ArtG::Bebaut, ArtB::OhneVervielfaeltiger, 0, Per::Recht2009, false, Vf::Keins, false},
    {"InBebauung2009", ArtG::ImZustandDerBebauung, 0, 0, Per::Recht2009, false, Vf::InBebauung2009, false},
    {"InBebauungAlt", ArtG::ImZustandDerBebauung, 0, 0, Per::Recht2007, false, Vf::InBebauungAlt, false},
    {"Erbbaurecht2023", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::Erbbaurecht, Per::Bewertung2023, false, Vf::Erbbaurecht2023, false},
    {"Erbbaurecht2016", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::Erbbaurecht, Per::Bewertung2016, false, Vf::Erbbaurecht2009, false},
    {"Erbbaurecht2007", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::Erbbaurecht, Per::Recht2007, false, Vf::Erbbaurecht2007, false},
    {"ErbbaurechtAltSonderfall", ArtG::ErbbaurechtOderFremderGrund, ArtB::Sonderfall, Sonst::Erbbaurecht, Per::Euro, false,
     Vf::ErbbaurechtAlt, true},
    {"FremderGrund2023", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::GebaeudeAufFremdemGrund, Per::Bewertung2023, false,
     Vf::FremderGrund2023, false},
    {"FremderGrund2009", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::GebaeudeAufFremdemGrund, Per::Recht2009, false, Vf::FremderGrund2009,
     false},
    {"FremderGrund2007", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::GebaeudeAufFremdemGrund, Per::Recht2007, false, Vf::Erbbaurecht2007,
     false},
    {"Belastet2023", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::ErbbaurechtBelastet, Per::Bewertung2023, false, Vf::Erbbaugrundstueck2023,
     false},
    {"Belastet2009", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::ErbbaurechtBelastet, Per::Recht2009, false, Vf::ErbbaurechtBelastet2009,
     false},
    {"Belastet2007", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::ErbbaurechtBelastet, Per::Recht2007, false, Vf::ErbbaurechtBelastet2007,
     false},
    {"BelastetAlt", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::ErbbaurechtBelastet, Per::Ab1996, false, Vf::ErbbaurechtBelastetAlt,
     false},
    {"FremdesGebaeude2023", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::FremdesGebaeudeBelastet, Per::Bewertung2023, false,
     Vf::FremdesGebaeude2023, false},
    {"FremdesGebaeude2009", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::FremdesGebaeudeBelastet, Per::Recht2009, false,
     Vf::FremdesGebaeude2009, false},
    {"FremdesGebaeude2007", ArtG::ErbbaurechtOderFremderGrund, 0, Sonst::FremdesGebaeudeBelastet, Per::Recht2007, false,
     Vf::ErbbaurechtBelastet2007, false},
    // a right valued as a special case converts the land before it, whatever the right
    {"RechtOhneAngabeSonderfall", ArtG::ErbbaurechtOderFremderGrund, ArtB::Sonderfall, 0, Per::Euro, false, Vf::Keins, true},
    {"UnbekannteArt", 0, ArtB::Ertragswert, 0, Per::Recht2009, false, Vf::Keins, false},
};
class PlotStufeVerfahren : public ::testing::TestWithParam<VerfahrenFall> {};
KV_TEST_P(PlotStufeVerfahren, ByKindAndPeriod) {
    const VerfahrenFall& c = GetParam();
    bbw2::VerfahrenEingabe e;
    e.artDesGrundstuecks = c.art;
    e.artDerBewertung = c.bewertung;
    e.sonstigeAngaben = c.sonstige;
    e.recht = bbw2::RechtFuer(c.periode);
    e.ohneGrundstuecksart = c.ohneArt;
    EXPECT_EQ(bbw2::VerfahrenWaehlen(e), c.verfahren);
    EXPECT_EQ(bbw2::BodenwertZu70Prozent(e), c.zu70);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, PlotStufeVerfahren, kvtest::ValuesIn(kVerfahren),
                            [](const auto& i) { return std::string(i.param.name); });

// The plot value rounded down by law period (§ 139 BewG a.F.: 500 euros; 1,000 DM before 2002;
// whole euros under the 2009 law), never below 0 from 2023 unless entered by hand.
TEST(PlotStufeGrundstueckswert, RoundedByPeriod) {
    struct Fall {
        Per periode;
        double berechnet, manuell, wert;
    };
    const Fall faelle[] = {
        {Per::Recht2009, 123456.78, 0, 123456},     // whole euros
        {Per::Euro, 123456, 0, 123000},             // 123456 / 500 = 246,9: 246 x 500
        {Per::Euro, 123999, 0, 123500},             // 247 x 500
        {Per::Recht2007, 123999, 0, 123500},        // still § 139 before 2009
        {Per::Ab1996, 123999, 0, 123000},           // 123 x 1000 DM
        {Per::Recht2009, 90000, 100000.4, 100000},  // the hand-entered value, rounded the same way
        {Per::Bewertung2023, -5000, 0, 0},          // § 192 Satz 2, § 195 Abs. 1 Satz 2 BewG
        {Per::Bewertung2016, -5000, 0, -5000},      // no such floor before 2023
        {Per::Bewertung2023, 10000, -5000, -5000},  // entered by hand: kept
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(bbw2::Grundstueckswert(f.berechnet, f.manuell, bbw2::RechtFuer(f.periode)), f.wert)
            << static_cast<int>(f.periode) << " " << f.berechnet;
}

// The value handed to the estate item (§ 198 BewG lower fair market value, § 3 BewG shares).
struct GegenstandFall {
    const char* name;
    double wert, berechnet, manuell;
    bool gemein;
    double verkehrswert;
    long z, n;
    bool kopf;
    long kz, kn;
    double kprozent;
    double ergebnis;
};
const GegenstandFall kGegenstand[] = {
    {"Ganz", 300000, 300000, 0, false, 0, 1, 1, false, 0, 0, 0, 300000},
    // 300000 x 1 / 3 = 100000 (not rounded here)
    {"Bruchteil", 300000, 300000, 0, false, 0, 1, 3, false, 0, 0, 0, 100000},
    // proven 240000 below the 300000 found: 240000 x 1/2 = 120000
    {"GemeinerWert", 300000, 300000, 0, true, 240000, 1, 2, false, 0, 0, 0, 120000},
    // a proven value does not count against a value entered by hand
    {"GemeinerWertNichtGegenManuell", 280000, 300000, 280000, true, 240000, 1, 1, false, 0, 0, 0, 280000},
    // proven value above the value found: the value found stays
    {"GemeinerWertHoeher", 300000, 300000, 0, true, 350000, 1, 1, false, 0, 0, 0, 300000},
    // head share 2/5 of 1/2: 300000 x 1/2 = 150000, x 2 / 5 = 60000
    {"KopfBruch", 300000, 300000, 0, false, 0, 1, 2, true, 2, 5, 0, 60000},
    // head without a denominator: 25 % of 300000 = 75000
    {"KopfProzent", 300000, 300000, 0, false, 0, 0, 0, true, 0, 0, 25, 75000},
    // a value below 0 reaches the item as 0
    {"Negativ", -20000, -20000, 0, false, 0, 1, 1, false, 0, 0, 0, 0},
};
class PlotStufeGegenstand : public ::testing::TestWithParam<GegenstandFall> {};
KV_TEST_P(PlotStufeGegenstand, ValueHandedOn) {
    const GegenstandFall& c = GetParam();
    bbw2::GegenstandEingabe e;
    e.grundstueckswert = c.wert;
    e.berechnet = c.berechnet;
    e.manuell = c.manuell;
    e.gemeinerWertNachgewiesen = c.gemein;
    e.verkehrswert = c.verkehrswert;
    e.plot = {c.z, c.n, 0};
    e.mitKopf = c.kopf;
    e.kopf = {c.kz, c.kn, c.kprozent};
    EXPECT_DOUBLE_EQ(bbw2::WertFuerGegenstand(e), c.ergebnis);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, PlotStufeGegenstand, kvtest::ValuesIn(kGegenstand),
                            [](const auto& i) { return std::string(i.param.name); });

// Anlage 23 BewG as of 2023: the gross income split between housing and other use.
TEST(PlotStufeBewirtschaftung2023, GrossIncomeSplit) {
    struct Fall {
        double eingegeben, raeume, anteil;
        bool gemischt, geschaeft;
        double wohnen, nichtwohnen;
        bool nachAnteil;
    };
    const Fall faelle[] = {
        {10000, 6000, 40, true, false, 20000, 10000, false},  // entered: 30000 - 10000
        {0, 6000, 40, true, false, 24000, 6000, false},       // the rooms' rent
        {0, 0, 40, true, false, 18000, 12000, true},          // 40 % of 30000, and said so
        {0, 0, 0, true, false, 30000, 0, false},              // no share: all housing
        {0, 0, 0, false, true, 0, 30000, false},              // business plot: all other use
        {40000, 0, 0, false, false, 0, 30000, false},         // never more than the gross income
    };
    for (const Fall& f : faelle) {
        bbw2::Aufteilung2023Eingabe e;
        e.rohertrag = 30000;
        e.nichtwohnenEingegeben = f.eingegeben;
        e.nichtwohnmieteRaeume = f.raeume;
        e.gewerbeanteil = f.anteil;
        e.gemischtGenutzt = f.gemischt;
        e.geschaeftsgrundstueck = f.geschaeft;
        const bbw2::Aufteilung2023 a = bbw2::RohertragAufteilen2023(e);
        EXPECT_DOUBLE_EQ(a.wohnen, f.wohnen) << f.eingegeben << " " << f.raeume;
        EXPECT_DOUBLE_EQ(a.nichtwohnen, f.nichtwohnen);
        EXPECT_EQ(a.nachGewerbeanteil, f.nachAnteil);
    }
}

// The costs with the indexed amounts of 2023 (339 euro per dwelling, 44 euro administration and
// 100 euro maintenance per garage, 13,20 euro maintenance per m²; data/law/bewg_anlage23_indexiert).
struct Kosten2023Fall {
    const char* name;
    double wohnen, nichtwohnen;
    int garagen, wohnungen;
    double wohnflaeche, nutzflaeche, raeume;
    int gruppe;
    double kosten;
    int fehlend;
};
const Kosten2023Fall kKosten2023[] = {
    // 1 x 100 + 2 x 339 + 1 x 44 + 150 x 13,20 + 2 % of 24000 = 100 + 678 + 44 + 1980 + 480
    {"Wohnen", 24000, 0, 1, 2, 150, 0, 0, 0, 3282, 0},
    // housing 678 + 1980 + 480 = 3138; other use 7 % of 16000 = 1120 and 100 m² x 13,20 x 50 %
    // (group 13) = 660: 3138 + 1780
    {"Gemischt", 24000, 16000, 0, 2, 150, 100, 0, 13, 4918, 0},
    // other use only: 7 % of 30000 = 2100, the rooms' 200 m² x 13,20 x 30 % (group 15) = 792
    {"GeschaeftRaeume", 0, 30000, 0, 0, 0, 0, 200, 15, 2892, 0},
    // housing without dwellings and living area: 2 % of 12000 only, both named
    {"WohnenOhneAngaben", 12000, 0, 0, 0, 0, 0, 0, 0, 240, 2},
    // other use without any area: 7 % of 10000, the area named
    {"NichtwohnenOhneFlaeche", 0, 10000, 0, 0, 0, 0, 0, 0, 700, 1},
};
class PlotStufeKosten2023 : public ::testing::TestWithParam<Kosten2023Fall> {};
KV_TEST_P(PlotStufeKosten2023, IndexedAmounts) {
    const Kosten2023Fall& c = GetParam();
    bbw2::Kosten2023Eingabe e;
    e.aufteilung.wohnen = c.wohnen;
    e.aufteilung.nichtwohnen = c.nichtwohnen;
    e.betraege.found = true;
    e.betraege.jahr = 2023;
    e.betraege.verwaltungWohnung = 339;
    e.betraege.verwaltungGarage = 44;
    e.betraege.instandhaltungQm = 13.2;
    e.betraege.instandhaltungGarage = 100;
    e.garagen = c.garagen;
    e.wohnungen = c.wohnungen;
    e.wohnflaeche = c.wohnflaeche;
    e.nutzflaecheNichtwohnen = c.nutzflaeche;
    e.nichtwohnflaecheRaeume = c.raeume;
    e.gruppeAnlage24 = c.gruppe;
    const bbw2::Kosten2023 k = bbw2::Bewirtschaftungskosten2023(e);
    EXPECT_NEAR(k.kosten, c.kosten, 1e-9);
    EXPECT_EQ(static_cast<int>(k.fehlend.size()), c.fehlend);
    for (const std::string& f : k.fehlend) EXPECT_NE(f.find("Anlage 23 BewG"), std::string::npos) << f;
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, PlotStufeKosten2023, kvtest::ValuesIn(kKosten2023),
                            [](const auto& i) { return std::string(i.param.name); });

// The heritable building right under the 2009 law at 5 % over 50 years: Anlage 21 gives 18,26,
// Anlage 26 gives 0,0872.
TEST(PlotStufeErbbaurecht2009, LandShareOfTheHolder) {
    struct Fall {
        double bodenwert, erbbauzins;
        int jahre;
        double vervielfaeltiger, anteil;
    };
    const Fall faelle[] = {
        {200000, 4000, 50, 18.26, 109560},   // 5 % of 200000 = 10000 - 4000 = 6000 x 18,26
        {200000, 12000, 50, 18.26, -36520},  // ground rent above the interest: -2000 x 18,26
        {200000, 4000, 0, 0, 0},             // the right has ended: nothing to capitalise
    };
    for (const Fall& f : faelle) {
        const bbw2::BodenwertanteilErbbaurecht b = bbw2::BodenwertanteilErbbaurecht2009(f.bodenwert, 5, f.erbbauzins, f.jahre);
        EXPECT_DOUBLE_EQ(b.vervielfaeltiger, f.vervielfaeltiger);
        EXPECT_NEAR(b.anteil, f.anteil, 1e-6);
    }
}

// § 193 Abs. 4 BewG: 100000 at the end, discounted by 0,0872, less the compensated part.
TEST(PlotStufeErbbaurecht2009, BuildingAtTheEnd) {
    struct Fall {
        double entschaedigt, ende;
    };
    const Fall faelle[] = {
        {0, 8720},    // 0,0872 x 100000
        {0.5, 4360},  // half compensated
        {1, 0},       // fully compensated: nothing falls to the landowner
    };
    for (const Fall& f : faelle) EXPECT_NEAR(bbw2::GebaeudewertanteilEnde2009(100000, 5, 50, f.entschaedigt), f.ende, 1e-6);
}

// § 194 Abs. 3 BewG: 0,0872 x 200000 = 17440 and 18,26 x 4000 = 73040, together 90480.
TEST(PlotStufeErbbaurecht2009, EncumberedPlot) {
    const bbw2::Erbbaugrundstueck g = bbw2::Erbbaugrundstueck2009(200000, 5, 4000, 50);
    EXPECT_DOUBLE_EQ(g.abzinsung, 0.0872);
    EXPECT_NEAR(g.boden, 17440, 1e-6);
    EXPECT_NEAR(g.zinsen, 73040, 1e-6);
    EXPECT_NEAR(g.summe, 90480, 1e-6);
}

// The use other than housing in one place (§§ 186, 187, 188 Abs. 2 BewG; § 181 Abs. 6, 7): the
// page "Werte" and the rooms give one figure whichever holds it. A shop of 100 m² let at 1,200 a
// month (14,400 a year) beside a flat of 100 m²:
//   in the rooms only: area 100, rent 14,400, the rooms' gross rent unchanged (zuschlag 0)
//   on the page only: the same area and rent; the rooms lack the shop, so its 14,400 is added
//   in both, agreeing: the same, nothing named
//   in both, 12,000 on the page: the page's 12,000 counts, 12,000 - 14,400 = -2,400, named
//   120 m² on the page, 100 in the rooms: 120 counts, named
//   the shop's room without answer on a mixed-use plot: neither living area (100 of 200 m² left)
//     nor area of other use, named; on a rental plot it stays living area as before the question
//   an area of other use without rent anywhere, every room answered: named, its rent 0 known
//   rooms that all lack the answer (a plot stored before the question): the rent unknown, the
//     kind of plot splits it
struct NutzungFall {
    const char* name;
    double flaecheWerte, mieteWerte, flaecheRaeume, mieteRaeume, wohnRaeume, ohneAngabeFlaeche;
    bool angegeben, gemischt;
    // expected
    double wohnflaeche, flaeche, miete, zuschlag;
    bool bekannt, ausFlaechen;
    int widersprueche;
    bool ohneMiete, ohneAngabeGenannt;
};
const NutzungFall kNutzung[] = {
    {"NurRaeume", 0, 0, 100, 14400, 100, 0, true, true, 100, 100, 14400, 0, true, true, 0, false, false},
    {"NurWerte", 100, 14400, 0, 0, 100, 0, true, true, 100, 100, 14400, 14400, true, true, 0, false, false},
    {"BeideGleich", 100, 14400, 100, 14400, 100, 0, true, true, 100, 100, 14400, 0, true, true, 0, false, false},
    {"MieteWiderspruch", 100, 12000, 100, 14400, 100, 0, true, true, 100, 100, 12000, -2400, true, true, 1, false, false},
    {"FlaecheWiderspruch", 120, 0, 100, 14400, 100, 0, true, true, 100, 120, 14400, 0, true, true, 1, false, false},
    {"BeidesWiderspruch", 120, 12000, 100, 14400, 100, 0, true, true, 100, 120, 12000, -2400, true, true, 2, false, false},
    {"RaumOhneAngabeGemischt", 0, 0, 0, 0, 200, 100, true, true, 100, 0, 0, 0, false, true, 0, false, true},
    {"RaumOhneAngabeMietwohn", 0, 0, 0, 0, 200, 100, true, false, 200, 0, 0, 0, false, true, 0, false, false},
    {"FlaecheOhneMiete", 100, 0, 0, 0, 100, 0, true, true, 100, 100, 0, 0, true, true, 0, true, false},
    {"AlleOhneAngabe", 0, 0, 0, 0, 200, 0, false, true, 200, 0, 0, 0, false, false, 0, false, false},
};
TEST(PlotStufeNutzung, OneFigureWhicheverPlaceHoldsIt) {
    for (const NutzungFall& f : kNutzung) {
        SCOPED_TRACE(f.name);
        bbw2::NutzungEingabe e;
        e.flaecheWerte = f.flaecheWerte;
        e.mieteWerte = f.mieteWerte;
        e.flaecheRaeume = f.flaecheRaeume;
        e.mieteRaeume = f.mieteRaeume;
        e.wohnflaecheRaeume = f.wohnRaeume;
        e.ohneAngabeFlaeche = f.ohneAngabeFlaeche;
        if (f.ohneAngabeFlaeche > 0) e.ohneAngabe = {"1.2 Wohnung/Raum: EG Laden"};
        e.raeumeAngegeben = f.angegeben;
        e.gemischtOderGeschaeft = f.gemischt;
        const bbw2::Nutzung n = bbw2::NutzungBestimmen(e);
        EXPECT_DOUBLE_EQ(n.wohnflaeche, f.wohnflaeche);
        EXPECT_DOUBLE_EQ(n.flaeche, f.flaeche);
        EXPECT_DOUBLE_EQ(n.miete, f.miete);
        EXPECT_DOUBLE_EQ(n.rohertragZuschlag, f.zuschlag);
        EXPECT_EQ(n.mieteBekannt, f.bekannt);
        EXPECT_EQ(n.anteilAusFlaechen, f.ausFlaechen);
        EXPECT_EQ(static_cast<int>(n.widersprueche.size()), f.widersprueche);
        EXPECT_EQ(!n.ohneMiete.empty(), f.ohneMiete) << n.ohneMiete;
        EXPECT_EQ(!n.ohneAngabe.empty(), f.ohneAngabeGenannt);
    }
}

// The disagreement names both figures in German and which one counts.
TEST(PlotStufeNutzung, DisagreementNamesBothFigures) {
    bbw2::NutzungEingabe e;
    e.flaecheWerte = 120;
    e.mieteWerte = 12000;
    e.flaecheRaeume = 100;
    e.mieteRaeume = 14400;
    e.raeumeAngegeben = true;
    const bbw2::Nutzung n = bbw2::NutzungBestimmen(e);
    ASSERT_EQ(n.widersprueche.size(), 2u);
    EXPECT_NE(n.widersprueche[0].find("Seite \"Werte\" 120 m², Räume \"nicht zu Wohnzwecken\""), std::string::npos) << n.widersprueche[0];
    EXPECT_NE(n.widersprueche[0].find("100 m²; angesetzt die der Seite \"Werte\""), std::string::npos) << n.widersprueche[0];
    EXPECT_NE(n.widersprueche[1].find("Seite \"Werte\" 12.000,00 EUR"), std::string::npos) << n.widersprueche[1];
    EXPECT_NE(n.widersprueche[1].find("14.400,00 EUR im Jahr"), std::string::npos) << n.widersprueche[1];
}

// Every room says its use and none is of other use: all of the rent is housing, on a business
// plot too; a rent of other use not known keeps the split of the kind of plot.
TEST(PlotStufeKosten2023, KnownRentOfNoOtherUseIsAllHousing) {
    bbw2::Aufteilung2023Eingabe e;
    e.rohertrag = 24000;
    e.gewerbeanteil = 40;
    for (const bool gemischt : {true, false}) {
        e.gemischtGenutzt = gemischt;
        e.geschaeftsgrundstueck = !gemischt;
        e.nichtwohnenBekannt = true;
        EXPECT_DOUBLE_EQ(bbw2::RohertragAufteilen2023(e).wohnen, 24000);
        e.nichtwohnenBekannt = false;
        EXPECT_DOUBLE_EQ(bbw2::RohertragAufteilen2023(e).nichtwohnen, gemischt ? 9600 : 24000);
    }
}

}  // namespace
