// Plot valuation from 2023: a mixed-use plot whose rooms say which serve housing (Anlage 23 BewG
// charges housing and other use on their own areas), and heritable building rights by the whole
// years they still run and the share the form says is compensated at the end. Each case with its
// working from the law texts, cited by paragraph and the date of the text.
#include <gtest/gtest.h>

#include <string>

#include "ERBSNKBBW2.h"
#include "ERBSNKErbbaurecht.h"
#include "Faelle.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "PlotPartsFake.h"
#include "Tabellentest.h"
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
// rooms; building type 7. Anlage 23 (BewG as of June 2026), indexed for 2023
// (bewg_anlage23_indexiert.csv: 339 per dwelling, 13.2 per m2):
//   housing (I.): 4 x 339 + 400 m2 x 13.2 + 2 % of 36,000 = 1,356 + 5,280 + 720 = 7,356
//   other use (II.): 3 % + 4 % of 24,000 = 1,680; 200 m2 x 13.2 x 100 % (type 7) = 2,640
//   together 11,676. Counting the shop's 200 m2 as living area as well gave 14,316.
// The area of other use entered on the page takes precedence over the rooms'. The rooms' rent
// holds the shop's 24,000 where a room is the shop, else only the flats' 36,000: the shop's rent
// entered on the page joins it (the rooms' 60,000 stood for both before, though no room was the
// shop).
struct GemischtFall {
    const char* name;
    long wohnflaeche, nichtwohnRaeume;
    double nichtwohnEingetragen, kosten;
    bool flaecheFehlt;
    double raeumeMiete, nichtwohnmieteRaeume;
};
KV_PRINT_CASE_BY_NAME(GemischtFall)
class Gemischt2023 : public ::testing::TestWithParam<GemischtFall> {};
KV_TEST_P(Gemischt2023, HousingAndOtherUseOnTheirOwnAreas) {
    const GemischtFall& f = GetParam();
    GemischtPlot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = f.raeumeMiete,
                                     .rnd = 36,
                                     .wohnflaeche = f.wohnflaeche,
                                     .art = 7,
                                     .nichtwohnflaeche = f.nichtwohnRaeume,
                                     .nichtwohnmiete = f.nichtwohnmieteRaeume}};
    p.teile.land = {FakeLand{300000, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
    kvtest::Setze(p.plot.m_Grundstuecksart, 4);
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
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Gemischt2023,
                            kvtest::Values(GemischtFall{"RaeumeMarkiert", 400, 200, 0, 11676, false, 60000, 24000},
                                           GemischtFall{"FlaecheEingetragen", 400, 0, 200, 11676, false, 36000, 0},
                                           // 150 m2 entered: 150 x 13.2 = 1,980; 7,356 + 1,680 + 1,980
                                           GemischtFall{"EingetragenVorRaeumen", 400, 200, 150, 11016, false, 60000, 24000},
                                           // no area of other use at all: named, housing only
                                           GemischtFall{"KeineFlaeche", 400, 0, 0, 9036, true, 36000, 0}),
                            [](const auto& i) { return std::string(i.param.name); });

// The whole years a right still runs on the valuation date, its last day included.
struct LaufzeitFall {
    const char* name;
    PtDate stichtag, ende;
    int jahre;
};
KV_PRINT_CASE_BY_NAME(LaufzeitFall)
class Restlaufzeit : public ::testing::TestWithParam<LaufzeitFall> {};
KV_TEST_P(Restlaufzeit, WholeYearsTheRightStillRuns) {
    const LaufzeitFall& f = GetParam();
    ERBSNKErbbaurecht r;
    r.m_ErbbaurechtEndetAm = f.ende;
    EXPECT_EQ(r.CalcRestlaufzeit(f.stichtag), f.jahre);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Restlaufzeit,
                            kvtest::Values(  // 1.1.2023 to 31.12.2072: the years 2023 to 2072 in full, 50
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
// (§ 193 BewG as of June 2026). § 193 Abs. 5 Satz 6 multiplies by the share not
// compensated at the end, § 194 Abs. 3 Satz 2 adds it to the landowner's value; the plot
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
KV_TEST_P(ErbbaurechtEntschaedigung, ChoiceShareAndTermAsTheFormSays) {
    const ErbbauEntschaedigungFall& f = GetParam();
    GemischtPlot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 24000, .rnd = 40, .wohnflaeche = 300, .art = 5, .bezugsfertig = PtDate(1983, 1, 1)}};
    p.teile.land = {FakeLand{200000, 500}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 4096);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
    kvtest::Setze(p.plot.m_Grundstuecksart, 2);
    p.plot.m_AnzWohnungen = 4;
    kvtest::Setze(p.plot.m_SonstigeAngaben, f.seite);
    ERBSNKErbbaurecht& r = p.plot.m_objERBSNKErbbaurecht;
    r.m_Erbbauzins = 4000;
    r.m_ErbbaurechtEndetAm = f.ende;
    kvtest::Setze(r.m_Entschaedigung, f.entschaedigung);
    r.m_Erbbaurechtanteil = f.prozent;
    r.m_AnteilZaehler = f.zaehler;
    r.m_AnteilNenner = f.nenner;
    PtDate d(2023, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
}
const PtDate kSilvester(2072, 12, 31);
const PtDate kNeujahr(2073, 1, 1);
KV_INSTANTIATE_TEST_SUITE_P(
    Faelle, ErbbaurechtEntschaedigung,
    kvtest::Values(ErbbauEntschaedigungFall{"Ende31DezemberInhaber", 4096, kSilvester, J::Nein, 0, 0, 0, 277470},
                   ErbbauEntschaedigungFall{"Ende31DezemberEigentuemer", 8192, kSilvester, J::Nein, 0, 0, 0, 161886},
                   ErbbauEntschaedigungFall{"NeinTrotzProzentInhaber", 4096, kNeujahr, J::Nein, 40, 0, 0, 277470},
                   ErbbauEntschaedigungFall{"NeinTrotzProzentEigentuemer", 8192, kNeujahr, J::Nein, 40, 0, 0, 161886},
                   ErbbauEntschaedigungFall{"Ja40ProzentInhaber", 4096, kNeujahr, J::Ja, 40, 0, 0, 290361},
                   ErbbauEntschaedigungFall{"Ja40ProzentEigentuemer", 8192, kNeujahr, J::Ja, 40, 0, 0, 148995},
                   ErbbauEntschaedigungFall{"JaZweiFuenftelInhaber", 4096, kNeujahr, J::Ja, 0, 2, 5, 290361},
                   ErbbauEntschaedigungFall{"JaOhneAnteilInhaber", 4096, kNeujahr, J::Ja, 0, 0, 0, 309697},
                   ErbbauEntschaedigungFall{"JaOhneAnteilEigentuemer", 8192, kNeujahr, J::Ja, 0, 0, 0, 129660}),
    [](const auto& i) { return std::string(i.param.name); });

// The commercial share of a mixed-use plot from its rooms (§ 188 Abs. 2 BewG: "berechnet nach der
// Wohn- und Nutzfläche", § 188 Abs. 2 BewG as of 2 July 2012, BewG as of November 2018).
// Income method, rent 60,000 a year, 30 years left, land 200,000; 500 m2 of rooms.
//   up to 50 %: rate 5.5 % (§ 188 Abs. 2 Nr. 2, 2018 § 188 Abs. 2), costs 24 % (Anlage 23, 20-39 years,
//     2018 Anlage 23) = 14,400; 45,600 - 11,000 land interest = 34,600 x 14.53 (Anlage 21, 5.5 %,
//     30 years) = 502,738 + 200,000 = 702,738
//   above 50 %: 6 % (Nr. 3, 2018 § 188 Abs. 2), costs 22 % = 13,200; 46,800 - 12,000 = 34,800 x 13.76
//     (6 %, 30 years) = 478,848 + 200,000 = 678,848
// The same in 2010 and 2020 (the rules of 2016 change neither rate nor costs). Rooms beyond 80 %
// of one use contradict the kind (§ 181 Abs. 3 and 6, 2018 § 181 Abs. 3): the value is
// provisional. Rooms that do not say whether they serve housing leave the stored share; a
// mixed-use plot without any share is named.
struct AnteilFall {
    const char* name;
    long wohnen, nichtwohnen;
    bool angegeben;      // a room says whether it serves housing
    double gespeichert;  // m_Gewerbeanteil stored with the plot
    double anteil, satz, prozent, wert;
    const char* hinweis;  // part of the provisional note; "" none
};
KV_PRINT_CASE_BY_NAME(AnteilFall)
class GewerbeanteilAusRaeumen : public ::testing::TestWithParam<AnteilFall> {};
KV_TEST_P(GewerbeanteilAusRaeumen, RatesAndCostsOfTheRoomsShare) {
    const AnteilFall& f = GetParam();
    for (const PtDate& d : {PtDate(2010, 7, 1), PtDate(2020, 7, 1)}) {
        SCOPED_TRACE(d.GetYear());
        GemischtPlot p;
        // The rooms of other use bear their part of the rent (its split does not change the
        // percent of the costs before 2023).
        p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 60000,
                                         .rnd = 30,
                                         .wohnflaeche = f.wohnen,
                                         .bezugsfertig = PtDate(1988, 1, 1),
                                         .nichtwohnflaeche = f.nichtwohnen,
                                         .nutzungAngegeben = f.angegeben,
                                         .nichtwohnmiete = 60000.0 * f.nichtwohnen / (f.wohnen + f.nichtwohnen)}};
        p.teile.land = {FakeLand{200000, 1000}};
        kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
        kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
        kvtest::Setze(p.plot.m_Grundstuecksart, 4);
        p.plot.m_Gewerbeanteil = f.gespeichert;
        PtDate stichtag = d;
        p.plot.Berechnen(stichtag);
        EXPECT_NEAR(p.plot.m_GewerbeanteilAngewandt, f.anteil, 1e-9);
        EXPECT_DOUBLE_EQ(p.plot.m_Liegenschaftszinssatz, f.satz);
        EXPECT_DOUBLE_EQ(p.plot.m_BewirtschaftungskostenProzent, f.prozent);
        EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
        EXPECT_NE(p.plot.m_GewerbeanteilHerkunft.find(f.angegeben ? "nach der Wohn- und Nutzfläche der Räume" : "wie gespeichert"),
                  std::string::npos)
            << p.plot.m_GewerbeanteilHerkunft;
        if (*f.hinweis)
            EXPECT_NE(p.plot.m_FehlenderTabellenwert.find(f.hinweis), std::string::npos) << p.plot.m_FehlenderTabellenwert;
        else
            EXPECT_EQ(p.plot.m_FehlenderTabellenwert, "");
    }
}
KV_INSTANTIATE_TEST_SUITE_P(
    Faelle, GewerbeanteilAusRaeumen,
    kvtest::Values(AnteilFall{"Raeume40Prozent", 300, 200, true, 0, 40, 5.5, 24, 702738, ""},
                   // 250 of 500 m2: exactly 50 % is "bis zu 50 Prozent"
                   AnteilFall{"Raeume50Prozent", 250, 250, true, 60, 50, 5.5, 24, 702738, ""},
                   AnteilFall{"Raeume60ProzentStattGespeicherter0", 200, 300, true, 0, 60, 6.0, 22, 678848, ""},
                   AnteilFall{"Raeume90ProzentGeschaeftsgrundstueck", 50, 450, true, 0, 90, 6.0, 22, 678848, "§ 181 Abs. 6 BewG"},
                   AnteilFall{"Raeume10ProzentMietwohngrundstueck", 450, 50, true, 30, 10, 5.5, 24, 702738, "§ 181 Abs. 2, 3 BewG"},
                   AnteilFall{"OhneAngabeGespeicherteZahl", 500, 0, false, 60, 60, 6.0, 22, 678848, ""},
                   AnteilFall{"OhneAngabeUndOhneZahl", 500, 0, false, 0, 0, 5.5, 24, 702738, "gewerblicher Anteil"}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
