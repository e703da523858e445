// The questions a plot's valuation reads that a plot made now leaves open: the surcharge of the
// older law (serves housing alone, more than two dwellings), the older-law holder's ground rent
// left undeducted, the removal duty of a building on foreign land, the perpetual heritable
// building right and the compensation at its end. A record made now stores the stand of
// its answers, its heritable building right too: there 0 is no answer, which the valuation names
// where the answer decides ("Fehlende Angabe: ..."), the value provisional; "ja" and "nein" give
// the law's figures; a plot stored before the stand reads its 0 as it always did.
#include <gtest/gtest.h>

#include <string>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW20b.h"
#include "Faelle.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "PlotPartsFake.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

// A named namespace: the unity build joins this file with others that have a Plot and cases of
// their own.
namespace offene_fragen {

using benvar::JaNein::Antwort;
constexpr int kNeu = antwort::kStandNullIstOffen, kAlt = antwort::kStandNullIstNein;

// ---- the stand of the heritable building right -------------------------------------------------

class OffeneFragenSatz : public TempDbTest {};

// A plot and a farm made now hold the stand in their embedded rights (which are never new on
// their own), and keep it through the file; a right stored with stand 0, as every right of the
// versions before it was, reads its 0 as "nein", one made now as no answer.
TEST_F(OffeneFragenSatz, TheRightOfARecordMadeNowStoresItsStand) {
    PtOid plotOid, altOid;
    {
        ERBSNKBBW2 plot(&m_Db);
        EXPECT_EQ(plot.m_objERBSNKErbbaurecht.m_nAntwortStand, kNeu);
        ERBSNKBBW20 hof(&m_Db);
        EXPECT_EQ(hof.m_objERBSNKErbbaurecht.m_nAntwortStand, kNeu);
        EXPECT_EQ(hof.m_objERBSNKBBW20b.m_objERBSNKErbbaurecht.m_nAntwortStand, kNeu);
        ERBSNKBBW20b wohnteil(&m_Db);
        EXPECT_EQ(wohnteil.m_objERBSNKErbbaurecht.m_nAntwortStand, kNeu);
        ASSERT_EQ(plot.StoreMap(1, 0), 0);
        plotOid = plot.GetObject()->GetOid();
        m_Db.SetRoot("plot", plot.GetObject());
        ERBSNKBBW2 alt(&m_Db);
        alt.m_nAntwortStand = kAlt;
        alt.m_objERBSNKErbbaurecht.m_nAntwortStand = kAlt;
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        altOid = alt.GetObject()->GetOid();
        m_Db.SetRoot("alt", alt.GetObject());
    }
    Save();
    Reopen();
    ERBSNKBBW2 plot(dynamic_cast<StFormularDimension*>(m_Db.Get(plotOid)), 1);
    ERBSNKBBW2 alt(dynamic_cast<StFormularDimension*>(m_Db.Get(altOid)), 1);
    EXPECT_EQ(plot.m_objERBSNKErbbaurecht.m_nAntwortStand, kNeu);
    EXPECT_EQ(alt.m_objERBSNKErbbaurecht.m_nAntwortStand, kAlt);
    EXPECT_EQ(antwort::Lies<&ERBSNKErbbaurecht::m_Beseitigungspflicht>(plot.m_objERBSNKErbbaurecht), Antwort::Offen);
    EXPECT_EQ(antwort::Lies<&ERBSNKErbbaurecht::m_Immerwaehrend>(plot.m_objERBSNKErbbaurecht), Antwort::Offen);
    EXPECT_EQ(antwort::Lies<&ERBSNKErbbaurecht::m_Beseitigungspflicht>(alt.m_objERBSNKErbbaurecht), Antwort::Nein);
    EXPECT_EQ(antwort::Lies<&ERBSNKErbbaurecht::m_Immerwaehrend>(alt.m_objERBSNKErbbaurecht), Antwort::Nein);
    EXPECT_EQ(antwort::Lies<&ERBSNKBBW2::m_GemeinerWert>(plot), Antwort::Offen);
    EXPECT_EQ(antwort::Lies<&ERBSNKBBW2::m_GemeinerWert>(alt), Antwort::Nein);
    EXPECT_EQ(antwort::Lies<&ERBSNKBBW2::m_Wohnzwecke>(alt), Antwort::Nein);
}

// ---- the valuation ----------------------------------------------------------------------------

// An unbound plot valued over directly given parts, its answers of the stand `stand` (the plot's
// and its right's).
struct OffenerPlot {
    ERBSNKBBW2 plot;
    PlotPartsFake teile;
    explicit OffenerPlot(int stand) {
        plot.SetTeile(&teile);
        plot.m_nAntwortStand = stand;
        plot.m_objERBSNKErbbaurecht.m_nAntwortStand = stand;
    }
};

const std::string kWohnzwecke = "Fehlende Angabe: \"Dient ausschließlich Wohnzwecken\"";
const std::string kMehrAls2 = "Fehlende Angabe: \"Mehr als zwei Wohnungen\"";
const std::string kBeseitigung = "Fehlende Angabe: \"Gebäude ist bei Ablauf zu beseitigen\"";
const std::string kImmerwaehrend = "Fehlende Angabe: \"Immerwährendes Erbbaurecht (ohne Ende)\"";
const std::string kEntschaedigung = "Fehlende Angabe: \"Gebäude wird bei Ablauf entschädigt\"";

struct FrageFall {
    const char* name;
    int stand;
    int wort1, wort2;     // the stored words asked (see each table)
    double manuell;       // a plot value typed by hand, 0: none
    double wert;          // the plot value worked by hand
    const char* genannt;  // the note of the open question, nullptr: none
};
KV_PRINT_CASE_BY_NAME(FrageFall)

bool Enthaelt(const std::string& text, const char* teil) { return teil && text.find(teil) != std::string::npos; }

// § 146 BewG a.F. (valuation date 1.3.2005), a one-family house by the income method of the older
// law: annual rent 10.000 × 12,5 = 125.000 (§ 146 Abs. 2), less 0,5 % for each of its 20 years
// = 10 % (Abs. 4): 112.500; land 50.000 below it (Abs. 6). A plot that serves housing alone
// with at most two dwellings takes 20 % more (Abs. 5): 112.500 + 22.500 = 135.000; both are
// whole 500 euros already (§ 139 BewG a.F.). wort1: serves housing alone; wort2: more than two
// dwellings. Without an answer that decides the surcharge is not taken (the lower value), named.
const FrageFall kZuschlag[] = {
    {"JaNein", kNeu, 1, 16, 0, 135000, nullptr},
    {"JaJa", kNeu, 1, 1, 0, 112500, nullptr},
    {"NeinOffen", kNeu, 16, 0, 0, 112500, nullptr},  // not housing alone: the dwellings decide nothing
    {"WohnzweckeOffen", kNeu, 0, 16, 0, 112500, kWohnzwecke.c_str()},
    {"BeideOffen", kNeu, 0, 0, 0, 112500, kWohnzwecke.c_str()},
    {"WohnungenOffen", kNeu, 1, 0, 0, 112500, kMehrAls2.c_str()},
    {"BeideKaestchen", kNeu, 17, 16, 0, 112500, kWohnzwecke.c_str()},  // both boxes: no answer
    {"OffenWertVonHand", kNeu, 0, 0, 100000, 100000, nullptr},
    // Stored before the stand: 0 is "nein" in the housing, and a 0 in the dwellings never took
    // the surcharge.
    {"AltNullNull", kAlt, 0, 0, 0, 112500, nullptr},
    {"AltJaNull", kAlt, 1, 0, 0, 112500, nullptr},
    {"AltJaNein", kAlt, 1, 16, 0, 135000, nullptr},
};
class OffenZuschlagAlt : public ::testing::TestWithParam<FrageFall> {};
KV_TEST_P(OffenZuschlagAlt, OpenAnswersAreNamed) {
    const FrageFall& f = GetParam();
    OffenerPlot p(f.stand);
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 10000, .gebaeudeWert = 112500, .bezugsfertig = PtDate(1985, 1, 1)}};
    p.teile.land = {FakeLand{50000, 500}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::Bebaut);
    kvtest::Setze(p.plot.m_ArtDerBewertung, gespeichert::ArtDerBewertung::Ertragswert);
    kvtest::Setze(p.plot.m_Grundstuecksart, gespeichert::Grundstuecksart::EinUndZweifamilienhaus);
    p.plot.m_GrundstueckswertManuell = f.manuell;
    kvtest::Setze(p.plot.m_Wohnzwecke, f.wort1);
    kvtest::Setze(p.plot.m_MehrAls2Wohnungen, f.wort2);
    PtDate d(2005, 3, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    const std::string& fehlt = p.plot.m_FehlenderTabellenwert;
    EXPECT_EQ(Enthaelt(fehlt, f.genannt), f.genannt != nullptr) << fehlt;
    // Nothing else is missing here: the value is provisional exactly when a question is named.
    EXPECT_EQ(fehlt.empty(), f.genannt == nullptr) << fehlt;
    EXPECT_EQ(Enthaelt(fehlt, "vorläufig"), f.genannt != nullptr) << fehlt;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, OffenZuschlagAlt, kvtest::ValuesIn(kZuschlag), [](const auto& i) { return std::string(i.param.name); });

// § 148 BewG a.F. (valuation date 1.3.2005), the holder of a heritable building right on the
// one-family house above, not housing alone (no surcharge): income value 112.500, land 50.000
// below it; ground rent 1.000 a year. The older law's holder deducts 18,6 × 1.000 = 18.600 unless
// the plot says the right keeps it undeducted ("Erbbaurecht ohne Abzug ..."): 112.500 - 18.600
// = 93.900, down to whole 500 euros (§ 139 BewG a.F.) = 93.500; kept: 112.500. wort1: the
// answer; wort2 1: no ground rent (the answer decides nothing). Without an answer the rent is
// deducted, named.
const std::string kErbbaurecht = "Fehlende Angabe: \"Erbbaurecht ohne Abzug des kapitalisierten Erbbauzinses\"";
const FrageFall kErbbaurechtFaelle[] = {
    {"Ja", kNeu, 1, 0, 0, 112500, nullptr},
    {"Nein", kNeu, 16, 0, 0, 93500, nullptr},
    {"Offen", kNeu, 0, 0, 0, 93500, kErbbaurecht.c_str()},
    {"OffenOhneErbbauzins", kNeu, 0, 1, 0, 112500, nullptr},
    {"OffenWertVonHand", kNeu, 0, 0, 100000, 100000, nullptr},
    {"AltNull", kAlt, 0, 0, 0, 93500, nullptr},
};
class OffenErbbaurechtAlt : public ::testing::TestWithParam<FrageFall> {};
KV_TEST_P(OffenErbbaurechtAlt, OpenAnswerIsNamed) {
    const FrageFall& f = GetParam();
    OffenerPlot p(f.stand);
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 10000, .gebaeudeWert = 112500, .bezugsfertig = PtDate(1985, 1, 1)}};
    p.teile.land = {FakeLand{50000, 500}};
    p.plot.m_ArtDesGrundstuecks.Setze(gespeichert::Grundstuecksfall::ErbbaurechtOderFremderGrund);
    p.plot.m_SonstigeAngaben.Setze(gespeichert::SonstigeAngaben::Erbbaurecht);
    p.plot.m_ArtDerBewertung.Setze(gespeichert::ArtDerBewertung::Ertragswert);
    p.plot.m_Grundstuecksart.Setze(gespeichert::Grundstuecksart::EinUndZweifamilienhaus);
    p.plot.m_GrundstueckswertManuell = f.manuell;
    kvtest::Setze(p.plot.m_Wohnzwecke, 16);
    kvtest::Setze(p.plot.m_Erbbaurecht, f.wort1);
    p.plot.m_Pachtzinsen = f.wort2 == 1 ? 0 : 1000;
    PtDate d(2005, 3, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    const std::string& fehlt = p.plot.m_FehlenderTabellenwert;
    EXPECT_EQ(Enthaelt(fehlt, f.genannt), f.genannt != nullptr) << fehlt;
    EXPECT_EQ(fehlt.empty(), f.genannt == nullptr) << fehlt;
    EXPECT_EQ(Enthaelt(fehlt, "vorläufig"), f.genannt != nullptr) << fehlt;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, OffenErbbaurechtAlt, kvtest::ValuesIn(kErbbaurechtFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// § 195 Abs. 2 BewG (valuation date 30.06.2012), a building on foreign land by the income method:
// annual rent 12.000, 30 years of life left; costs 27 % (Anlage 23, Mietwohngrundstück, 30 years)
// = 3.240: net 8.760; land 50.000 × 5 % (§ 188 Abs. 2 Nr. 2) = 2.500: building 6.260.
//   no duty to remove: × 15,37 (Anlage 21, 5 %, 30 years) = 96.216,20 -> 96.216
//   duty, right ends 30.06.2037: the 25 years of the term instead: × 14,09 = 88.203,40 -> 88.203
// wort1: the duty to remove. Without an answer the building is valued as one without the duty.
const FrageFall kBeseitigungFaelle[] = {
    {"Ja", kNeu, 1, 0, 0, 88203, nullptr},
    {"Nein", kNeu, 16, 0, 0, 96216, nullptr},
    {"Offen", kNeu, 0, 0, 0, 96216, kBeseitigung.c_str()},
    {"OffenWertVonHand", kNeu, 0, 0, 90000, 90000, nullptr},
    {"AltNull", kAlt, 0, 0, 0, 96216, nullptr},
};
class OffenBeseitigungspflicht : public ::testing::TestWithParam<FrageFall> {};
KV_TEST_P(OffenBeseitigungspflicht, OpenAnswerIsNamed) {
    const FrageFall& f = GetParam();
    OffenerPlot p(f.stand);
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 12000, .rnd = 30, .bezugsfertig = PtDate(1992, 1, 1)}};
    p.teile.land = {FakeLand{50000, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund);
    kvtest::Setze(p.plot.m_SonstigeAngaben, gespeichert::SonstigeAngaben::GebaeudeAufFremdemGrund);
    kvtest::Setze(p.plot.m_ArtDerBewertung, gespeichert::ArtDerBewertung::Ertragswert);
    kvtest::Setze(p.plot.m_Grundstuecksart, gespeichert::Grundstuecksart::Mietwohngrundstueck);
    p.plot.m_GrundstueckswertManuell = f.manuell;
    kvtest::Setze(p.plot.m_objERBSNKErbbaurecht.m_Beseitigungspflicht, f.wort1);
    p.plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2037, 6, 30);
    PtDate d(2012, 6, 30);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    const std::string& fehlt = p.plot.m_FehlenderTabellenwert;
    EXPECT_EQ(Enthaelt(fehlt, f.genannt), f.genannt != nullptr) << fehlt;
    EXPECT_EQ(fehlt.empty(), f.genannt == nullptr) << fehlt;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, OffenBeseitigungspflicht, kvtest::ValuesIn(kBeseitigungFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// §§ 193, 194 BewG as of 2023 (valuation date 1.1.2023), the heritable building right on a block
// of flats (ERBSNKBBW2BewertungTest.cpp, ImmerwaehrendesErbbaurecht, has the whole working): land
// 200.000, ground rent 4.000, rate 3,5 %, the right ends 1.1.2073 (50 years):
//   with its end: 239.317,44 + (7.000 - 4.000) × 23,46 - 32.226,58 = 277.470,86 -> 277.470
//   perpetual: multiplier 1 / 3,5 % = 28,5714...; no end: 239.317,44 + 85.714,29 -> 325.031
//   with the board's coefficient 0,85 the perpetuity decides nothing: 439.317,44 × 0,85 -> 373.419
// wort1: perpetual; wort2 1: the coefficient given. Without an answer the right is valued with
// its end, named. (The management costs of 2023 rest on a price index the law data do not hold:
// that note stands beside in every case.)
const FrageFall kImmerwaehrendFaelle[] = {
    {"Ja", kNeu, 1, 0, 0, 325031, nullptr},
    {"Nein", kNeu, 16, 0, 0, 277470, nullptr},
    {"Offen", kNeu, 0, 0, 0, 277470, kImmerwaehrend.c_str()},
    {"OffenMitKoeffizient", kNeu, 0, 1, 0, 373419, nullptr},
    {"AltNull", kAlt, 0, 0, 0, 277470, nullptr},
};
class OffenImmerwaehrend : public ::testing::TestWithParam<FrageFall> {};
KV_TEST_P(OffenImmerwaehrend, OpenAnswerIsNamed) {
    const FrageFall& f = GetParam();
    OffenerPlot p(f.stand);
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 24000, .rnd = 40, .wohnflaeche = 300, .art = 5, .bezugsfertig = PtDate(1983, 1, 1)}};
    p.teile.land = {FakeLand{200000, 500}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund);
    kvtest::Setze(p.plot.m_ArtDerBewertung, gespeichert::ArtDerBewertung::Ertragswert);
    kvtest::Setze(p.plot.m_Grundstuecksart, gespeichert::Grundstuecksart::Mietwohngrundstueck);
    p.plot.m_AnzWohnungen = 4;
    kvtest::Setze(p.plot.m_SonstigeAngaben, gespeichert::SonstigeAngaben::Erbbaurecht);
    ERBSNKErbbaurecht& r = p.plot.m_objERBSNKErbbaurecht;
    r.m_Erbbauzins = 4000;
    kvtest::Setze(r.m_Entschaedigung, 16);
    kvtest::Setze(r.m_Immerwaehrend, f.wort1);
    if (f.wort1 != 1) r.m_ErbbaurechtEndetAm = PtDate(2073, 1, 1);
    if (f.wort2 == 1) r.m_Erbbaurechtskoeffizient = 0.85;
    PtDate d(2023, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    const std::string& fehlt = p.plot.m_FehlenderTabellenwert;
    EXPECT_EQ(Enthaelt(fehlt, f.genannt), f.genannt != nullptr) << fehlt;
    if (!f.genannt) {
        EXPECT_EQ(fehlt.find("Fehlende Angabe"), std::string::npos) << fehlt;
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, OffenImmerwaehrend, kvtest::ValuesIn(kImmerwaehrendFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// § 193 BewG as of 2009 with the 2016 rules (valuation date 30.06.2020; ERBSNKBBW2BewertungTest.cpp,
// PlotErbbaurecht2016, has the whole working): a warehouse, rate 6,5 %, land 50.000, ground rent
// 2.000, the right ends 30.06.2050 (30 years):
//   land share 1.250 × 13,06 = 16.325; building now 6.110 × 11,02 = 67.332,20
//   building at the end 48.878,40, discounted × 0,1512 = 7.390,41, falls to the landowner
//   not compensated: 67.332,20 − 7.390,41 + 16.325 = 76.266,79 -> 76.266
//   compensated whole ("ja", no share given): nothing falls back: 67.332,20 + 16.325 -> 83.657
// wort1: compensation at the end. Without an answer the building is valued as not compensated.
const FrageFall kEntschaedigungFaelle[] = {
    {"Ja", kNeu, 1, 0, 0, 83657, nullptr},
    {"Nein", kNeu, 16, 0, 0, 76266, nullptr},
    {"Offen", kNeu, 0, 0, 0, 76266, kEntschaedigung.c_str()},
    {"OffenWertVonHand", kNeu, 0, 0, 70000, 70000, nullptr},
    {"AltNull", kAlt, 0, 0, 0, 76266, nullptr},
};
class OffenEntschaedigung : public ::testing::TestWithParam<FrageFall> {};
KV_TEST_P(OffenEntschaedigung, OpenAnswerIsNamed) {
    const FrageFall& f = GetParam();
    OffenerPlot p(f.stand);
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 12000, .rnd = 20, .art = 38, .bezugsfertig = PtDate(2000, 1, 1)}};
    p.teile.land = {FakeLand{50000, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund);
    kvtest::Setze(p.plot.m_SonstigeAngaben, gespeichert::SonstigeAngaben::Erbbaurecht);
    kvtest::Setze(p.plot.m_ArtDerBewertung, gespeichert::ArtDerBewertung::Ertragswert);
    kvtest::Setze(p.plot.m_Grundstuecksart, gespeichert::Grundstuecksart::Geschaeftsgrundstueck);
    p.plot.m_GrundstueckswertManuell = f.manuell;
    p.plot.m_objERBSNKErbbaurecht.m_Erbbauzins = 2000;
    p.plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2050, 6, 30);
    kvtest::Setze(p.plot.m_objERBSNKErbbaurecht.m_Entschaedigung, f.wort1);
    PtDate d(2020, 6, 30);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    const std::string& fehlt = p.plot.m_FehlenderTabellenwert;
    EXPECT_EQ(Enthaelt(fehlt, f.genannt), f.genannt != nullptr) << fehlt;
    EXPECT_EQ(fehlt.empty(), f.genannt == nullptr) << fehlt;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, OffenEntschaedigung, kvtest::ValuesIn(kEntschaedigungFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace offene_fragen
