// Plot valuation from 2023: a mixed-use plot whose rooms say which serve housing (Anlage 23 BewG
// charges housing and other use on their own areas), and heritable building rights by the whole
// years they still run and the share the form says is compensated at the end. Each case with its
// working from the held law texts (file:line under /work/shared/law).
#include <gtest/gtest.h>

#include <string>

#include "ERBSNKBBW2.h"
#include "ERBSNKErbbaurecht.h"
#include "Faelle.h"
#include "GespeicherteCodes.h"
#include "PlotPartsFake.h"
#include "db/DbTestSupport.h"

namespace {

namespace J = gespeichert::JaNein;

struct GemischtPlot {
    ERBSNKBBW2 plot;
    PlotPartsFake teile;
    GemischtPlot() { plot.SetTeile(&teile); }
};

// Mixed-use plot (kind 4) on 1.1.2023, by the income method: rent 60,000 a year, of it 24,000
// from a shop (entered); 4 flats with 400 m2 living area and the shop's 200 m2, marked in the
// rooms; building type 7. Anlage 23 (bewg-stand-2026-06.md :3331-3356), indexed for 2023
// (bewg_anlage23_indexiert.csv: 339 per dwelling, 13.2 per m2):
//   housing (I.): 4 x 339 + 400 m2 x 13.2 + 2 % of 36,000 = 1,356 + 5,280 + 720 = 7,356
//   other use (II.): 3 % + 4 % of 24,000 = 1,680; 200 m2 x 13.2 x 100 % (type 7) = 2,640
//   together 11,676. Counting the shop's 200 m2 as living area as well gave 14,316.
// The area of other use entered on the page takes precedence over the rooms'.
struct GemischtFall {
    const char* name;
    long wohnflaeche, nichtwohnRaeume;
    double nichtwohnEingetragen, kosten;
    bool flaecheFehlt;
};
KV_PRINT_CASE_BY_NAME(GemischtFall)
class Gemischt2023 : public ::testing::TestWithParam<GemischtFall> {};
TEST_P(Gemischt2023, HousingAndOtherUseOnTheirOwnAreas) {
    const GemischtFall& f = GetParam();
    GemischtPlot p;
    p.teile.gebaeude = {
        FakeGebaeude{.jahresmiete = 60000, .rnd = 36, .wohnflaeche = f.wohnflaeche, .art = 7, .nichtwohnflaeche = f.nichtwohnRaeume}};
    p.teile.land = {FakeLand{300000, 1000}};
    p.plot.m_ArtDesGrundstuecks = 16;
    p.plot.m_ArtDerBewertung = 1;
    p.plot.m_Grundstuecksart = 4;
    p.plot.m_Gewerbeanteil = 40;
    p.plot.m_AnzWohnungen = 4;
    p.plot.m_RohertragNichtwohnen = 24000;
    p.plot.m_NutzflaecheNichtwohnen = f.nichtwohnEingetragen;
    PtDate d(2023, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Berechnungswert1 - p.plot.m_Berechnungswert2, f.kosten);
    // 2023's index is not held (the value is provisional for that first); on 1.1.2024 a missing
    // area of other use is what the value lacks
    PtDate d2024(2024, 1, 1);
    p.plot.Berechnen(d2024);
    EXPECT_EQ(p.plot.m_FehlenderTabellenwert.find("Nutzfläche für die Instandhaltungskosten") != std::string::npos, f.flaecheFehlt)
        << p.plot.m_FehlenderTabellenwert;
}
INSTANTIATE_TEST_SUITE_P(Faelle, Gemischt2023,
                         ::testing::Values(GemischtFall{"RaeumeMarkiert", 400, 200, 0, 11676, false},
                                           GemischtFall{"FlaecheEingetragen", 400, 0, 200, 11676, false},
                                           // 150 m2 entered: 150 x 13.2 = 1,980; 7,356 + 1,680 + 1,980
                                           GemischtFall{"EingetragenVorRaeumen", 400, 200, 150, 11016, false},
                                           // no area of other use at all: named, housing only
                                           GemischtFall{"KeineFlaeche", 400, 0, 0, 9036, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The whole years a right still runs on the valuation date, its last day included.
struct LaufzeitFall {
    const char* name;
    PtDate stichtag, ende;
    int jahre;
};
KV_PRINT_CASE_BY_NAME(LaufzeitFall)
class Restlaufzeit : public ::testing::TestWithParam<LaufzeitFall> {};
TEST_P(Restlaufzeit, WholeYearsTheRightStillRuns) {
    const LaufzeitFall& f = GetParam();
    ERBSNKErbbaurecht r;
    r.m_ErbbaurechtEndetAm = f.ende;
    EXPECT_EQ(r.CalcRestlaufzeit(f.stichtag), f.jahre);
}
INSTANTIATE_TEST_SUITE_P(Faelle, Restlaufzeit,
                         ::testing::Values(  // 1.1.2023 to 31.12.2072: the years 2023 to 2072 in full, 50
                             LaufzeitFall{"Ende31Dezember", PtDate(2023, 1, 1), PtDate(2072, 12, 31), 50},
                             // through 1.1.2073: 50 years and one day
                             LaufzeitFall{"EndeErsterJanuar", PtDate(2023, 1, 1), PtDate(2073, 1, 1), 50},
                             // 15.3.2023 to 31.12.2030: 7 years and 9.5 months
                             LaufzeitFall{"ImJahr", PtDate(2023, 3, 15), PtDate(2030, 12, 31), 7},
                             // 2.1.2023 through 1.1.2024: exactly one year
                             LaufzeitFall{"GenauEinJahr", PtDate(2023, 1, 2), PtDate(2024, 1, 1), 1},
                             LaufzeitFall{"KeinGanzesJahr", PtDate(2023, 1, 1), PtDate(2023, 12, 30), 0},
                             LaufzeitFall{"EndeAmStichtag", PtDate(2023, 1, 1), PtDate(2023, 1, 1), 0},
                             LaufzeitFall{"OhneEnde", PtDate(2023, 1, 1), PtDate(), 0}),
                         [](const auto& i) { return std::string(i.param.name); });

// The heritable building right of ERBSNKBBW2BewertungTest (Erbbaurecht2023) on 1.1.2023, rate
// 3.5 %, no step rounded: building income value 239,317.44; at the end 179,936.24 discounted x
// 0.1791 (Anlage 26, 50 years) = 32,226.58; land share (7,000 - 4,000) x 23.46 = 70,380; land
// discounted 200,000 x 0.1791 = 35,820; ground rent 4,000 x 23.46 = 93,840
// (bewg-stand-2026-06.md :1052-1097). § 193 Abs. 5 Satz 6 (:1075) multiplies by the share not
// compensated at the end, § 194 Abs. 3 Satz 2 (:1092) adds it to the landowner's value; the plot
// value is taken in whole euros at the end:
//   "nein": all of it, 32,226.58: holder 239,317.44 + 70,380 - 32,226.58 = 277,470.86 -> 277,470;
//     owner 35,820 + 93,840 + 32,226.58 = 161,886.58 -> 161,886
//   "ja", 40 % compensated: 32,226.58 x 0.6 = 19,335.95: holder 290,361.49 -> 290,361; owner
//     148,995.95 -> 148,995
//   "ja" without a share: the whole compensated, 0: holder 309,697.44 -> 309,697; owner 129,660
// A right ending on 31.12.2072 runs the same 50 years as one ending on 1.1.2073.
struct ErbbauEntschaedigungFall {
    const char* name;
    int seite;  // 4096 the holder, 8192 the landowner
    PtDate ende;
    int entschaedigung;
    double prozent;
    int zaehler, nenner;
    double wert;
};
KV_PRINT_CASE_BY_NAME(ErbbauEntschaedigungFall)
class ErbbaurechtEntschaedigung : public ::testing::TestWithParam<ErbbauEntschaedigungFall> {};
TEST_P(ErbbaurechtEntschaedigung, ChoiceShareAndTermAsTheFormSays) {
    const ErbbauEntschaedigungFall& f = GetParam();
    GemischtPlot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 24000, .rnd = 40, .wohnflaeche = 300, .art = 5, .bezugsfertig = PtDate(1983, 1, 1)}};
    p.teile.land = {FakeLand{200000, 500}};
    p.plot.m_ArtDesGrundstuecks = 4096;
    p.plot.m_ArtDerBewertung = 1;
    p.plot.m_Grundstuecksart = 2;
    p.plot.m_AnzWohnungen = 4;
    p.plot.m_SonstigeAngaben = f.seite;
    ERBSNKErbbaurecht& r = p.plot.m_objERBSNKErbbaurecht;
    r.m_Erbbauzins = 4000;
    r.m_ErbbaurechtEndetAm = f.ende;
    r.m_Entschaedigung = f.entschaedigung;
    r.m_Erbbaurechtanteil = f.prozent;
    r.m_AnteilZaehler = f.zaehler;
    r.m_AnteilNenner = f.nenner;
    PtDate d(2023, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
}
const PtDate kSilvester(2072, 12, 31);
const PtDate kNeujahr(2073, 1, 1);
INSTANTIATE_TEST_SUITE_P(
    Faelle, ErbbaurechtEntschaedigung,
    ::testing::Values(ErbbauEntschaedigungFall{"Ende31DezemberInhaber", 4096, kSilvester, J::Nein, 0, 0, 0, 277470},
                      ErbbauEntschaedigungFall{"Ende31DezemberEigentuemer", 8192, kSilvester, J::Nein, 0, 0, 0, 161886},
                      ErbbauEntschaedigungFall{"NeinTrotzProzentInhaber", 4096, kNeujahr, J::Nein, 40, 0, 0, 277470},
                      ErbbauEntschaedigungFall{"NeinTrotzProzentEigentuemer", 8192, kNeujahr, J::Nein, 40, 0, 0, 161886},
                      ErbbauEntschaedigungFall{"Ja40ProzentInhaber", 4096, kNeujahr, J::Ja, 40, 0, 0, 290361},
                      ErbbauEntschaedigungFall{"Ja40ProzentEigentuemer", 8192, kNeujahr, J::Ja, 40, 0, 0, 148995},
                      ErbbauEntschaedigungFall{"JaZweiFuenftelInhaber", 4096, kNeujahr, J::Ja, 0, 2, 5, 290361},
                      ErbbauEntschaedigungFall{"JaOhneAnteilInhaber", 4096, kNeujahr, J::Ja, 0, 0, 0, 309697},
                      ErbbauEntschaedigungFall{"JaOhneAnteilEigentuemer", 8192, kNeujahr, J::Ja, 0, 0, 0, 129660}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
