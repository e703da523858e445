// The kind of built-up plot (§ 181 BewG) and its rates by the valuation date: every kind takes
// the capitalisation rate and management costs of its date, kind 0 is refused where the method
// needs the kind, and an office plot by the income method before and from 2023, worked by hand.
// Law texts cited by paragraph and the date of the text.
#include <gtest/gtest.h>

#include <string>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW2Bewertung.h"
#include "Faelle.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "PlotPartsFake.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"
#include "law/Bebaut2023Tables.h"

namespace {

namespace GC = gespeichert;

struct ArtPlot {
    ERBSNKBBW2 plot;
    PlotPartsFake teile;
    ArtPlot() { plot.SetTeile(&teile); }
};

// The rate of each kind before 2023 (BewG as of November 2018) and from 2023 (BewG as of June 2026):
//   § 188 Abs. 2 (2018 § 188 Abs. 2): rental 5, mixed up to 50 % 5.5, above 6, business 6.5;
//   § 193 Abs. 4 (2018 § 193 Abs. 4) for kinds § 188 does not name: houses 3, other built-up 5.5,
//     part ownership 6.5;
//   § 188 Abs. 2 (2026 § 188 Abs. 2): rental 3.5, mixed 4.5 / 5.0, business 6.0;
//   § 193 Abs. 4 (2026 § 193 Abs. 4): houses 2.5, other built-up 4.5, part ownership 6.0 (the
//     income method takes it where § 188 names none, and says so).
struct ZinsFall {
    const char* name;
    int art;
    double gewerbe, satzBis2022, satzAb2023;
    bool hinweisAb2023;  // § 188 names no rate from 2023: the rate of § 193 with a note
};
KV_PRINT_CASE_BY_NAME(ZinsFall)
class PlotZinsNachArt : public ::testing::TestWithParam<ZinsFall> {};
KV_TEST_P(PlotZinsNachArt, RateOfItsDate) {
    const ZinsFall& f = GetParam();
    for (const bool ab2023 : {false, true}) {
        ArtPlot p;
        p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 10000, .rnd = 30, .wohnflaeche = 100, .art = 10}};
        p.teile.land = {FakeLand{100000, 1000}};
        kvtest::Setze(p.plot.m_ArtDesGrundstuecks, GC::ArtDesGrundstuecks::Bebaut);
        kvtest::Setze(p.plot.m_ArtDerBewertung, GC::ArtDerBewertung::Ertragswert);
        kvtest::Setze(p.plot.m_Grundstuecksart, f.art);
        p.plot.m_Gewerbeanteil = f.gewerbe;
        p.plot.m_AnzWohnungen = 1;
        // The area of other use decides the commercial share as the stored one says (100 or 150 of
        // 200 or 250 m2: 50 or 60 %).
        p.plot.m_NutzflaecheNichtwohnen = f.gewerbe > 50 ? 150 : 100;
        PtDate d = ab2023 ? PtDate(2024, 1, 1) : PtDate(2022, 12, 31);
        p.plot.Berechnen(d);
        EXPECT_DOUBLE_EQ(p.plot.m_Liegenschaftszinssatz, ab2023 ? f.satzAb2023 : f.satzBis2022) << d.GetYear();
        EXPECT_EQ(p.plot.m_FehlenderTabellenwert.find("Grundstücksart (§ 181 BewG) nicht angegeben"), std::string::npos)
            << p.plot.m_FehlenderTabellenwert;
        if (ab2023) EXPECT_EQ(p.plot.m_FehlenderTabellenwert.find("§ 193 Abs. 4") != std::string::npos, f.hinweisAb2023);
        EXPECT_GT(p.plot.m_Grundstueckswert, 0);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Arten, PlotZinsNachArt,
                            kvtest::Values(ZinsFall{"Einfamilienhaus", GC::Grundstuecksart::EinUndZweifamilienhaus, 0, 3.0, 2.5, true},
                                           ZinsFall{"Mietwohngrundstueck", GC::Grundstuecksart::Mietwohngrundstueck, 0, 5.0, 3.5, false},
                                           ZinsFall{"Wohnungseigentum", GC::Grundstuecksart::Wohnungseigentum, 0, 5.0, 3.5, false},
                                           ZinsFall{"Teileigentum", GC::Grundstuecksart::Teileigentum, 0, 6.5, 6.0, false},
                                           ZinsFall{"Geschaeftsgrundstueck", GC::Grundstuecksart::Geschaeftsgrundstueck, 0, 6.5, 6.0,
                                                    false},
                                           ZinsFall{"GemischtBis50", GC::Grundstuecksart::GemischtGenutzt, 50, 5.5, 4.5, false},
                                           ZinsFall{"GemischtUeber50", GC::Grundstuecksart::GemischtGenutzt, 60, 6.0, 5.0, false},
                                           ZinsFall{"SonstigesBebautes", GC::Grundstuecksart::SonstigesBebautes, 0, 5.5, 4.5, true}),
                            [](const auto& i) { return std::string(i.param.name); });

// An office plot by the income method: rent 100,000 a year, all of it non-residential, 1,000 m2
// usable area, an office building (Anlage 24 Teil II group 6: maintenance at 100 %), 30 years
// left, land 400,000.
//   31.12.2022 (BewG as of November 2018): rate 6.5 % (§ 188 Abs. 2 Nr. 4); costs 22 % for
//     business plots at 20-39 years (Anlage 23) = 22,000; 78,000 - 26,000 land interest
//     = 52,000 x 13.06 (Anlage 21, 6.5 %, 30 years) = 679,120 + 400,000 = 1,079,120.
//   1.1.2023 (BewG as of June 2026): rate 6.0 % (§ 188 Abs. 2 Nr. 4); costs of Anlage 23
//     II: 3 % administration + 4 % loss of rent = 7,000, maintenance 1,000 m2 x
//     13.2 (the 2023 row of I.2, bewg_anlage23_indexiert.csv) = 13,200: 20,200; 79,800 - 24,000
//     land interest = 55,800 x 13.76 (6 %, 30 years, two places) = 767,808 + 400,000 = 1,167,808
//     (provisional: the 2023 price index is derived).
// With kind 0 the rates of rental dwellings were taken from 2023 (3.5 %, residential costs): the
// office plot came out about 40 % too high; now no value is found and the missing kind is named.
struct BueroFall {
    const char* name;
    PtDate stichtag;
    int art;
    double kosten, zins, vervielfaeltiger, wert;
};
KV_PRINT_CASE_BY_NAME(BueroFall)
class PlotBuero : public ::testing::TestWithParam<BueroFall> {};
KV_TEST_P(PlotBuero, IncomeMethod) {
    const BueroFall& f = GetParam();
    ArtPlot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 100000, .rnd = 30, .art = 10}};
    p.teile.land = {FakeLand{400000, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, GC::ArtDesGrundstuecks::Bebaut);
    kvtest::Setze(p.plot.m_ArtDerBewertung, GC::ArtDerBewertung::Ertragswert);
    kvtest::Setze(p.plot.m_Grundstuecksart, f.art);
    p.plot.m_NutzflaecheNichtwohnen = 1000;
    PtDate d = f.stichtag;
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    if (f.art == GC::Grundstuecksart::NichtGesetzt) {
        EXPECT_NE(p.plot.m_FehlenderTabellenwert.find("Grundstücksart (§ 181 BewG) nicht angegeben"), std::string::npos)
            << p.plot.m_FehlenderTabellenwert;
        EXPECT_DOUBLE_EQ(p.plot.m_BodenwertGesamt, 400000);  // the land value stays shown
        return;
    }
    EXPECT_DOUBLE_EQ(p.plot.m_Berechnungswert1 - p.plot.m_Berechnungswert2, f.kosten);
    EXPECT_DOUBLE_EQ(p.plot.m_Liegenschaftszinssatz, f.zins);
    EXPECT_DOUBLE_EQ(p.plot.m_Vervielfaeltiger, f.vervielfaeltiger);
    EXPECT_EQ(p.plot.m_FehlenderTabellenwert.find("Grundstücksart (§ 181 BewG) nicht angegeben"), std::string::npos);
}
KV_INSTANTIATE_TEST_SUITE_P(
    Stichtage, PlotBuero,
    kvtest::Values(BueroFall{"am31_12_2022", PtDate(2022, 12, 31), GC::Grundstuecksart::Geschaeftsgrundstueck, 22000, 6.5, 13.06, 1079120},
                   BueroFall{"am1_1_2023", PtDate(2023, 1, 1), GC::Grundstuecksart::Geschaeftsgrundstueck, 20200, 6.0, 13.76, 1167808},
                   BueroFall{"ohneArt2022", PtDate(2022, 12, 31), GC::Grundstuecksart::NichtGesetzt, 0, 0, 0, 0},
                   BueroFall{"ohneArt2023", PtDate(2023, 1, 1), GC::Grundstuecksart::NichtGesetzt, 0, 0, 0, 0}),
    [](const auto& i) { return std::string(i.param.name); });

// Where the method needs the kind: the income method unless both rate and costs are entered, the
// heritable building right and the building on foreign land unless their rate is entered; not
// the asset or comparison value, nor the unbuilt plot.
struct BrauchtFall {
    const char* name;
    int art, verfahren, sonstige;
    bool zins, kosten, erbbauzins, braucht;
};
KV_PRINT_CASE_BY_NAME(BrauchtFall)
class PlotBrauchtArt : public ::testing::TestWithParam<BrauchtFall> {};
KV_TEST_P(PlotBrauchtArt, ByMethod) {
    const BrauchtFall& f = GetParam();
    EXPECT_EQ(bbw2::BrauchtGrundstuecksart(f.art, f.verfahren, f.sonstige, f.zins, f.kosten, f.erbbauzins), f.braucht);
}
namespace GA = GC::ArtDesGrundstuecks;
namespace GV = GC::ArtDerBewertung;
namespace GS = GC::SonstigeAngaben;
KV_INSTANTIATE_TEST_SUITE_P(
    Verfahren, PlotBrauchtArt,
    kvtest::Values(BrauchtFall{"Ertragswert", GA::Bebaut, GV::Ertragswert, 0, false, false, false, true},
                   BrauchtFall{"OhneVervielfaeltiger", GA::Bebaut, GV::OhneVervielfaeltiger, 0, false, false, false, true},
                   BrauchtFall{"NurZinsEingegeben", GA::Bebaut, GV::Ertragswert, 0, true, false, false, true},
                   BrauchtFall{"ZinsUndKostenEingegeben", GA::Bebaut, GV::Ertragswert, 0, true, true, false, false},
                   BrauchtFall{"Sachwert", GA::Bebaut, GV::Sachwert, 0, false, false, false, false},
                   BrauchtFall{"Vergleichswert", GA::Bebaut, GV::Vergleichswert, 0, false, false, false, false},
                   BrauchtFall{"Unbebaut", GA::Unbebaut, GV::Ertragswert, 0, false, false, false, false},
                   BrauchtFall{"Erbbaurecht", GA::ErbbaurechtOderFremderGrund, GV::Sachwert, GS::Erbbaurecht, false, false, false, true},
                   BrauchtFall{"ErbbauzinsEingegeben", GA::ErbbaurechtOderFremderGrund, GV::Sachwert, GS::Erbbaurecht, false, false, true,
                               false}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
