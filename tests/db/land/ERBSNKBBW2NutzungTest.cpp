// A mixed-use plot of real records (plot, building, rooms with their rents) whose shop is entered
// in the rooms, on the page "Werte", in both or in neither: one value whichever place holds the
// shop, a disagreement named, a room that does not say its use never counted as housing. Each
// case with its working from the law texts, cited by paragraph and the date of the text.
#include <gtest/gtest.h>

#include <string>

#include "ERBSNKBBW2.h"
#include "Faelle.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

namespace {

namespace G = gespeichert;

// Where the shop's room is: none (the shop only on the page, or nowhere), a room "nein", a room
// without the answer.
enum class Laden { Keiner, Nein, OhneAngabe };

// The plot: 800 m2 of land at 250 EUR/m2 (200,000, § 179), built up, income method, kind `art`;
// one building ready 01.01.1991 of type `gebaeudeart` (the 2016 list of a new plot); a flat of
// 100 m2 let at 800 a month (usual 8 EUR/m2: 800, § 186 Abs. 2 keeps the agreed rent) for
// housing, and the shop of 100 m2 let at 1,200 a month (usual 12 EUR/m2) where `laden` puts it.
// Rooms are added to those a new building holds (empty rows are no rooms).
struct MischFall {
    const char* name;
    PtDate stichtag;
    int art, gebaeudeart;
    Laden laden;
    double flaecheWerte, mieteWerte;
    // expected
    double rohertrag, kosten, zins, vervielfaeltiger, gebaeudeertragswert, wert, wohnflaeche;
    const char* hinweis;  // part of the provisional note; "" for none at all
    const char* arbeit;
};
KV_PRINT_CASE_BY_NAME(MischFall)

const PtDate k2024(2024, 1, 1);
const PtDate k2020(2020, 3, 1);
constexpr int kGemischt = G::Grundstuecksart::GemischtGenutzt;
constexpr int kGeschaeft = G::Grundstuecksart::Geschaeftsgrundstueck;
constexpr int kMischhaus = 7;  // 5.1 "Gemischt genutzte Grundstücke (Wohnhäuser mit Mischnutzung)"
constexpr int kBuero = 10;     // 6.1 "Bürogebäude/Verwaltungsgebäude"

// 1.1.2024 (BewG as of June 2026): age 2024 - 1991 = 33, Gesamtnutzungsdauer 80 (Anlage 22,
//), Restnutzungsdauer 47 (§ 185 Abs. 3). Anlage 23 with the amounts
// indexed for 2024 (data/law/bewg_anlage23_indexiert.csv: 351 per dwelling, 13.8 per m2):
// housing 1 x 351 + 100 m2 x 13.8 = 1,380 + 2 % of 9,600 = 192: 1,923; the shop 3 % + 4 % of
// 14,400 = 1,008 + 100 m2 x 13.8 x 100 % (group 5) = 1,380: 2,388. The share 100 of 200 m2 = 50 %,
// "bis zu 50 Prozent": rate 4.5 % (§ 188 Abs. 2 Satz 2 Nr. 2), Anlage 21 (4.5 %, 47 years)
// 19.41. No step rounded; the plot value in whole euros.
constexpr const char* kGleich =
    "Rohertrag 9.600 + 14.400 = 24.000 (§ 186); Bewirtschaftungskosten 1.923 + 2.388 = 4.311 (§ 187); Reinertrag 19.689; "
    "Bodenwertverzinsung 4,5 % von 200.000 = 9.000; Gebäudereinertrag 10.689 x 19,41 = 207.473,49 (§ 185); Ertragswert "
    "407.473,49, Grundstückswert 407.473 (§ 184 Abs. 3)";

const MischFall kMischRecords[] = {
    {"RaeumeAllein", k2024, kGemischt, kMischhaus, Laden::Nein, 0, 0, 24000, 4311, 4.5, 19.41, 207473.49, 407473, 100, "", kGleich},
    // Before, the page's shop was left out of the gross rent (9,600) while its 7 % were charged
    // on it: costs 672 + 1,380, net 7,548 below the land interest of 9,000: the land alone, 200,000.
    {"WerteAllein", k2024, kGemischt, kMischhaus, Laden::Keiner, 100, 14400, 24000, 4311, 4.5, 19.41, 207473.49, 407473, 100, "", kGleich},
    {"BeideGleich", k2024, kGemischt, kMischhaus, Laden::Nein, 100, 14400, 24000, 4311, 4.5, 19.41, 207473.49, 407473, 100, "", kGleich},
    {"MieteWiderspruch", k2024, kGemischt, kMischhaus, Laden::Nein, 100, 12000, 21600, 4143, 4.5, 19.41, 164150.37, 364150, 100,
     "Rohertrag der Nichtwohnnutzung widersprüchlich",
     "The page's 12,000 counts: Rohertrag 24.000 - 14.400 + 12.000 = 21.600; Kosten 1.923 + 7 % von 12.000 = 840 + 1.380 = "
     "4.143; Reinertrag 17.457 - 9.000 = 8.457 x 19,41 = 164.150,37; Grundstückswert 364.150, vorläufig"},
    {"FlaecheWiderspruch", k2024, kGemischt, kMischhaus, Laden::Nein, 120, 0, 24000, 4587, 5.0, 17.98, 169245.74, 369245, 100,
     "Nutzfläche der Nichtwohnnutzung widersprüchlich",
     "The page's 120 m2 count: share 120 of 220 m2 = 54,55 %, more than 50: rate 5 % (§ 188 Abs. 2 Satz 2 Nr. 3), "
     "Anlage 21 (5 %, 47 years) 17,98; Kosten 1.923 + 1.008 + 120 x 13,8 = 1.656: 4.587; Reinertrag 19.413 - 10.000 = "
     "9.413 x 17,98 = 169.245,74; Grundstückswert 369.245, vorläufig"},
    // Before, the shop's room counted as housing: 200 m2 of living area, costs 351 + 2,760 + 480
    // = 3,591, 11,409 x 19.41 = 221,448.69, 421,448, and its note blamed the kind of plot.
    {"LadenOhneAngabe", k2024, kGemischt, kMischhaus, Laden::OhneAngabe, 0, 0, 24000, 2211, 4.5, 19.41, 248234.49, 448234, 100,
     "Wohnung/Raum: EG Laden",
     "The shop's room is neither living area nor area of other use: living area 100 m2, share 0 of 100 (not held against "
     "the kind: the room is named); its rent stays in the gross rent 24.000, of no known other use: Kosten 351 + 100 x 13,8 + "
     "2 % von 24.000 = 480: 2.211; Reinertrag 21.789 - 9.000 = 12.789 x 19,41 = 248.234,49; Grundstückswert 448.234, "
     "vorläufig"},
    // Before: the gross rent 9,600 without the shop and no word of its missing rent.
    {"WerteFlaecheOhneMiete", k2024, kGemischt, kMischhaus, Laden::Keiner, 100, 0, 9600, 1923, 4.5, 19.41, 0, 200000, 100,
     "Fehlende Angabe: Rohertrag der Nichtwohnnutzung",
     "The shop's area without rent anywhere: Rohertrag 9.600, Kosten 1.923, Reinertrag 7.677 below the land interest "
     "9.000: Gebäudeertragswert 0, the land 200.000 (§ 184 Abs. 3), vorläufig"},
    // 1.3.2020 (BewG as of November 2018): Gesamtnutzungsdauer 70 (Anlage 22), age 29,
    // 41 years left; share 50 %: rate 5.5 % (§ 188 Abs. 2 Nr. 2), costs 22 % (Anlage 23,
    //, 40 to 59 years, up to 50 %); Anlage 21 (5.5 %, 41 years) 16.16.
    {"RaeumeAllein2020", k2020, kGemischt, kMischhaus, Laden::Nein, 0, 0, 24000, 5280, 5.5, 16.16, 124755.20, 324755, 100, "",
     "Rohertrag 24.000; Kosten 22 % = 5.280; Reinertrag 18.720 - 11.000 = 7.720 x 16,16 = 124.755,20; Grundstückswert 324.755"},
    // Before: 9,600 gross, share 0 %, 22 % costs 2,112: 7,488 below 11,000, the land alone.
    {"WerteAllein2020", k2020, kGemischt, kMischhaus, Laden::Keiner, 100, 14400, 24000, 5280, 5.5, 16.16, 124755.20, 324755, 100, "",
     "as RaeumeAllein2020"},
    // A business plot (§ 181 Abs. 6, § 38 Abs. 2) on 1.1.2024 whose office room of 300 m2 (let at 3,000 a
    // month, usual 10 EUR/m2) does not say its use: no living area (before: 300 m2 of it), named.
    // Its rent is all of other use (a business plot, no room known as housing): 7 % of 36,000 =
    // 2,520; its area for the maintenance is not entered anywhere (named too). Bürogebäude:
    // Gesamtnutzungsdauer 60 (Anlage 22, § 140 Abs. 1), 27 years left; rate 6 % (§ 188 Abs. 2 Satz 2
    // Nr. 4, § 40 Abs. 2), Anlage 21 (6 %, 27 years) 13.21: 33,480 - 12,000 = 21,480 x 13.21 =
    // 283,750.80; 483,750, provisional.
    {"BueroOhneAngabe", k2024, kGeschaeft, kBuero, Laden::OhneAngabe, 0, 0, 36000, 2520, 6.0, 13.21, 283750.80, 483750, 0,
     "Wohnung/Raum: Büro", "as in the comment"},
};

class MischnutzungRecords : public TempDbTest, public ::testing::WithParamInterface<MischFall> {
protected:
    // A room with its year-1 rent: area, usual rent per m2, agreed monthly rent, answer.
    void Raum(ERBSNKGebaeude& g, const char* lage, long flaeche, double jeQm, double monat, int wohnzwecke) {
        auto* raum = new ERBSNKRaum(&m_Db);
        raum->m_Lage = lage;
        raum->m_WohnFlaeche = flaeche;
        kvtest::Setze(raum->m_Wohnzwecke, wohnzwecke);
        raum->Jahr(1).m_MieteF = jeQm;
        raum->Jahr(1).m_MieteLEU = monat;
        raum->StoreMap(1, 0);
        g.m_objSetERBSNKRaum.Append(raum);
    }
};

KV_TEST_P(MischnutzungRecords, OneValueWhicheverPlaceHoldsTheShop) {
    const MischFall& f = GetParam();
    ERBSNKBBW2 plot(&m_Db);
    kvtest::Setze(plot.m_ArtDesGrundstuecks, G::ArtDesGrundstuecks::Bebaut);
    kvtest::Setze(plot.m_ArtDerBewertung, G::ArtDerBewertung::Ertragswert);
    kvtest::Setze(plot.m_Grundstuecksart, f.art);
    plot.m_AnzWohnungen = f.art == kGemischt ? 1 : 0;
    plot.m_NutzflaecheNichtwohnen = f.flaecheWerte;
    plot.m_RohertragNichtwohnen = f.mieteWerte;
    ERBSNKGebaeude* g = nullptr;
    ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
    ASSERT_NE(g, nullptr);
    kvtest::Setze(g->m_ArtDerBebauung, f.gebaeudeart);
    g->m_Bezugsfertig = PtDate(1991, 1, 1);
    if (f.art == kGemischt) {
        Raum(*g, "1. OG", 100, 8, 800, G::JaNein::Ja);
        if (f.laden != Laden::Keiner) Raum(*g, "EG Laden", 100, 12, 1200, f.laden == Laden::Nein ? G::JaNein::Nein : 0);
    } else {
        Raum(*g, "Büro", 300, 10, 3000, 0);
    }
    g->StoreMap(1, 0);
    plot.m_objSetERBSNKGebaeude.Unget(g);
    auto* land = new ERBSNKGrundstueck(&m_Db);
    land->m_Grundstuecksflaeche = 800;
    land->m_Bodenrichtwert = 250;
    land->StoreMap(1, 0);
    plot.m_objSetERBSNKGrundstueck.Append(land);

    PtDate d = f.stichtag;
    plot.Berechnen(d);
    SCOPED_TRACE(f.arbeit);
    EXPECT_DOUBLE_EQ(plot.m_Berechnungswert1, f.rohertrag);
    EXPECT_NEAR(plot.m_Berechnungswert1 - plot.m_Berechnungswert2, f.kosten, 1e-6);
    EXPECT_DOUBLE_EQ(plot.m_Liegenschaftszinssatz, f.zins);
    EXPECT_DOUBLE_EQ(plot.m_Bodenwertverzinsung, 200000 * f.zins / 100);
    EXPECT_DOUBLE_EQ(plot.m_Vervielfaeltiger, f.vervielfaeltiger);
    EXPECT_NEAR(plot.m_Berechnungswert3, f.gebaeudeertragswert, 1e-6);
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, f.wert);
    EXPECT_DOUBLE_EQ(plot.m_WohnflaecheGesamt, f.wohnflaeche);
    if (*f.hinweis)
        EXPECT_NE(plot.m_FehlenderTabellenwert.find(f.hinweis), std::string::npos) << plot.m_FehlenderTabellenwert;
    else
        EXPECT_EQ(plot.m_FehlenderTabellenwert, "");
    if (f.laden == Laden::OhneAngabe)
        EXPECT_NE(plot.m_FehlenderTabellenwert.find("\"Dient Wohnzwecken\""), std::string::npos) << plot.m_FehlenderTabellenwert;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, MischnutzungRecords, kvtest::ValuesIn(kMischRecords),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
