// The land exemptions of a gift, worked by hand from the ErbStG: the family home one spouse gives
// the other (§ 13 Abs. 1 Nr. 4a), let residential land at 90 % (§ 13c 2009, § 13d 2016) and the
// debts tied to exempt land (§ 10 Abs. 6 Satz 3 and 5 ErbStG 2009); and one golden gift with them.
#include <gtest/gtest.h>

#include "PalvornCalcGrundbesitz.h"
#include "Tabellentest.h"

using palvorncalc::Familienheim4aEingabe;
using palvorncalc::GrundbesitzBefreiungEingabe;

namespace {

struct HeimFall {
    const char* name;
    int verwandtschaft;
    bool beantragt;
    double wert, verpflichtungen, flaeche, selbst;
    double befreit, anteil;
    size_t zeilen;
    const char* rechnung;
    benvar::JaNein::Antwort eigeneWohnzwecke = benvar::JaNein::Antwort::Ja;  // "zu eigenen Wohnzwecken genutzt"
    friend void PrintTo(const HeimFall& f, std::ostream* os) { *os << f.name; }
};

const HeimFall kHeime[] = {
    {"EhegatteGanzSelbstGenutzt", 0, true, 500000, 0, 100, 100, 500000, 1, 1, "spouse, whole area used: 500.000 exempt"},
    {"EhegatteFreistellungAchtzigProzent", 0, true, 500000, 20000, 100, 80, 416000, 0.8, 5,
     "500.000 + release 20.000 = 520.000; 80 of 100 m² used: 520.000 x 80 / 100 = 416.000"},
    {"LebenspartnerFlaecheUnbekannt", 12, true, 300000, 0, 0, 0, 300000, 1, 1, "partner, no area entered: exempt whole"},
    // § 13 Abs. 1 Nr. 4a ErbStG rounds no exempt part: the share keeps its cents.
    {"EhegatteDrittelGenutzt", 0, true, 500000, 0, 150, 100, 500000.0 * 100 / 150, 100.0 / 150, 3,
     "500.000 x 100 / 150 = 333.333,33..., not rounded up to 333.334"},
    {"EhegatteCentGenutzt", 0, true, 400000.01, 0, 100, 50, 200000.005, 0.5, 3, "400.000,01 x 50 / 100 = 200.000,005, not 200.001"},
    {"KindNichtBefreit", 1, true, 500000, 0, 100, 100, 0, 0, 0, "§ 13 Abs. 1 Nr. 4a: between spouses and partners only"},
    {"NichtBeantragt", 0, false, 500000, 0, 100, 100, 0, 0, 0, "no application: nothing"},
    // "soweit darin eine Wohnung zu eigenen Wohnzwecken genutzt wird": only the answer "ja" exempts.
    {"EhegatteNichtSelbstGenutzt", 0, true, 500000, 0, 100, 100, 0, 0, 0, "answer nein: nothing, the typed area named as left out",
     benvar::JaNein::Antwort::Nein},
    {"EhegatteEigeneNutzungOffen", 0, true, 500000, 0, 100, 100, 0, 0, 0, "no answer: nothing, named as missing",
     benvar::JaNein::Antwort::Offen},
};

class SchenkungFamilienheim : public ::testing::TestWithParam<HeimFall> {};

KV_TEST_P(SchenkungFamilienheim, BefreiterWert) {
    const HeimFall& f = GetParam();
    Familienheim4aEingabe e;
    e.text = "Einfamilienhaus Köln";
    e.verwandtschaft = f.verwandtschaft;
    e.familienheim = true;
    e.beantragt = f.beantragt;
    e.wert = f.wert;
    e.verpflichtungen = f.verpflichtungen;
    e.wohnflaeche = f.flaeche;
    e.selbstGenutzt = f.selbst;
    e.eigeneWohnzwecke = f.eigeneWohnzwecke;
    const auto r = palvorncalc::Familienheim4a(e);
    SCOPED_TRACE(f.rechnung);
    EXPECT_DOUBLE_EQ(r.befreit, f.befreit);
    EXPECT_DOUBLE_EQ(r.anteil, f.anteil);
    EXPECT_EQ(r.zeilen.size(), f.zeilen);
    EXPECT_EQ(!r.fehlendeAngabe.empty(), f.eigeneWohnzwecke == benvar::JaNein::Antwort::Offen);
    EXPECT_EQ(r.hinweise.size(), f.eigeneWohnzwecke == benvar::JaNein::Antwort::Nein ? 1U : 0U);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungFamilienheim, kvtest::ValuesIn(kHeime),
                            [](const auto& i) { return std::string(i.param.name); });

struct LandFall {
    const char* name;
    bool recht2009, verzicht;
    double vermietet, schuldenVermietet, heim, heimAnteil, schuldenHeim;
    std::vector<double> betraege;  // the exemptions in order (negative: added back)
    const char* rechnung;
    friend void PrintTo(const LandFall& f, std::ostream* os) { *os << f.name; }
};

const LandFall kLand[] = {
    {"VermietetMitSchulden",
     true,
     false,
     300000,
     100000,
     0,
     0,
     0,
     {30000, -10000},
     "§ 13c: 10 % of 300.000 = 30.000; § 10 Abs. 6 S. 5: 100.000 deductible with 90 %, 10.000 added back"},
    {"VermietetVerzichtet", true, true, 300000, 100000, 0, 0, 0, {}, "§ 13c waived: nothing"},
    {"Vor2009", false, false, 300000, 100000, 416000, 0.8, 50000, {}, "before 2009 the exemptions are typed on the main return"},
    {"FamilienheimMitSchulden",
     true,
     false,
     0,
     0,
     416000,
     0.8,
     50000,
     {416000, -40000},
     "home exempt 416.000 (80 % of its value); § 10 Abs. 6 S. 3: 80 % of the debts 50.000 = 40.000 not deductible"},
};

class SchenkungLandBefreiung : public ::testing::TestWithParam<LandFall> {};

KV_TEST_P(SchenkungLandBefreiung, Betraege) {
    const LandFall& f = GetParam();
    GrundbesitzBefreiungEingabe e;
    e.recht2009 = f.recht2009;
    e.verzicht13c = f.verzicht;
    e.land.vermietet = f.vermietet;
    e.land.familienheim = f.heim;
    e.land.familienheimAnteil = f.heimAnteil;
    e.schulden.vermietet = f.schuldenVermietet;
    e.schulden.familienheim = f.schuldenHeim;
    const auto r = palvorncalc::GrundbesitzBefreiungen(e);
    SCOPED_TRACE(f.rechnung);
    ASSERT_EQ(r.befreiungen.size(), f.betraege.size());
    for (size_t i = 0; i < f.betraege.size(); ++i) EXPECT_DOUBLE_EQ(r.befreiungen[i].betrag, f.betraege[i]);
    EXPECT_EQ(f.verzicht && f.recht2009, !r.hinweise.empty());
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLandBefreiung, kvtest::ValuesIn(kLand),
                            [](const auto& i) { return std::string(i.param.name); });

// A let house to a sister in 2012: 400.000 less the debt taken over 100.000 = 300.000; § 13c: less
// 10 % of 400.000 = 40.000, the debt tied to it deductible with 90 %: 10.000 back = 270.000; less
// 20.000 (§ 16 Abs. 1 Nr. 5) = 250.000, class II 20 % = 50.000 (hardship: 11.250 + 87.500 more).
TEST(SchenkungLandGolden, VermietetesHausAnSchwester2012) {
    palvorncalc::SchenkungEingabe e;
    e.datum = PtDate(2012, 6, 1);
    e.verwandtschaft = 5;
    e.vermoegen.push_back({"Mietwohnhaus Köln", 400000, 0});
    e.verbindlichkeiten = 100000;
    GrundbesitzBefreiungEingabe g;
    g.recht2009 = true;
    g.land.vermietet = 400000;
    g.schulden.vermietet = 100000;
    e.grundbesitz = palvorncalc::GrundbesitzBefreiungen(g).befreiungen;
    const auto r = palvorncalc::Schenkungsteuer(e);
    EXPECT_DOUBLE_EQ(r.bereicherung, 270000);
    EXPECT_DOUBLE_EQ(r.steuerpflichtig, 250000);
    EXPECT_DOUBLE_EQ(r.steuer, 50000);
}

}  // namespace
