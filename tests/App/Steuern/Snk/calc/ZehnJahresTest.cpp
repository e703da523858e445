// The ten years of the law as the shared stages count them for the gift and the inheritance run
// alike: earlier acquisitions from the same person within ten years are added (§ 14 Abs. 1
// ErbStG), and the deduction amount of § 13a Abs. 2 ErbStG is granted once within ten years for
// acquisitions from the same person (Satz 3), counted between the two acquisitions. The cap of
// § 14 Abs. 3 ErbStG on the tax a later acquisition causes.
#include <gtest/gtest.h>

#include "Anrechnung.h"
#include "PalvornCalcStufen.h"
#include "Tabellentest.h"
#include "Verschonung.h"
#include "Vorerwerb.h"
#include "law/Rechtsperiode.h"

namespace {

struct ZehnJahreFall {
    const char* name;
    PtDate frueher;
    bool zaehlt;
    const char* rechnung;
    friend void PrintTo(const ZehnJahreFall& f, std::ostream* os) { *os << f.name; }
};

class ZehnJahre : public ::testing::TestWithParam<ZehnJahreFall> {};

// The stage both runs call with their acquirer's earlier acquisitions.
KV_TEST_P(ZehnJahre, VorerwerbDerselbenPerson) {
    const ZehnJahreFall& f = GetParam();
    steuercalc::VorerwerbEingabe in;
    in.stichtag = PtDate(2015, 3, 10);
    steuercalc::FruehererErwerb v;
    v.datum = f.frueher;
    v.steuerwert = 100000;
    v.freibetrag = 100000;
    in.erwerbe.push_back(v);
    const steuercalc::VorerwerbErgebnis r = steuercalc::Vorerwerbe(in);
    EXPECT_DOUBLE_EQ(r.wert, f.zaehlt ? 100000 : 0) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.ausserhalbSteuerwert, f.zaehlt ? 0 : 100000) << f.rechnung;
}

// The gift: a child receives 300.000 in 2015 after 300.000 earlier; within the ten years the
// two are taxed together: 600.000 - 400.000 = 200.000 x 11 % = 22.000 less the fictitious tax on
// the earlier 300.000 less the allowance used then 300.000 (0): 22.000. Outside them the earlier
// gift is left out: 300.000 - 400.000 < 0, no tax.
KV_TEST_P(ZehnJahre, Schenkung) {
    const ZehnJahreFall& f = GetParam();
    palvorncalc::SchenkungEingabe e;
    e.datum = PtDate(2015, 3, 10);
    e.verwandtschaft = 1;
    e.vermoegen.push_back({"Bankguthaben", 300000, 0});
    steuercalc::FruehererErwerb v;
    v.datum = f.frueher;
    v.steuerwert = 300000;
    v.freibetrag = 300000;
    e.vorerwerbe.push_back(v);
    const palvorncalc::SchenkungErgebnis r = palvorncalc::Schenkungsteuer(e);
    EXPECT_DOUBLE_EQ(r.steuer, f.zaehlt ? 22000 : 0) << f.rechnung;
}

// § 13a Abs. 2 Satz 3 ErbStG in the relief stage of both runs: an earlier acquisition from the
// same person with the deduction amount bars it for ten years from that acquisition, whatever
// the sale date of the assets.
KV_TEST_P(ZehnJahre, Abzugsbetrag) {
    const ZehnJahreFall& f = GetParam();
    steuercalc::VerschonungEingabe in;
    in.datum = {2015, 3, 10};
    in.produktiv = 1000000;
    in.betriebsvermoegen = 1000000;
    in.abzugsbetragInAnspruch = true;
    in.abzugsbetragFrueher = LawDate(f.frueher);
    in.abzugsbetragAnteil = 150000;
    in.abzugsbetrag = 150000;
    const steuercalc::VerschonungErgebnis r = steuercalc::Verschonungsabschlag(in);
    ASSERT_EQ(r.fehlt, "");
    // 85 % of 1.000.000 = 850.000; the rest 150.000 is fully covered by 150.000 when granted.
    EXPECT_DOUBLE_EQ(r.verschonungsabschlag, 850000) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.abzugsbetrag, f.zaehlt ? 0 : 150000) << f.rechnung;
}

const ZehnJahreFall kFaelle[] = {
    {"NeunJahre", PtDate(2006, 3, 10), true, "2006-03-10 to 2015-03-10: nine years, within"},
    {"ElfJahre", PtDate(2004, 3, 10), false, "2004-03-10: eleven years before, outside"},
    {"GenauZehnJahre", PtDate(2005, 3, 10), false, "2005-03-10: the ten years end on 2015-03-09"},
    {"ZehnJahreMinusEinTag", PtDate(2005, 3, 11), true, "2005-03-11: the ten years end on 2015-03-10, within"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ZehnJahre, kvtest::ValuesIn(kFaelle), [](const auto& i) { return std::string(i.param.name); });

TEST(ZehnJahre, AbzugsbetragOhneFruehereDatumGesperrt) {
    // The earlier date unknown: it cannot be shown to lie outside the ten years.
    EXPECT_TRUE(steuercalc::AbzugsbetragGesperrt({}, {2015, 3, 10}, 10));
    EXPECT_FALSE(steuercalc::AbzugsbetragGesperrt({2000, 1, 1}, {2015, 3, 10}, 10));
}

// § 14 Abs. 3 ErbStG: the tax a later acquisition causes is at most half of it. A tax of 300.000
// on the total less the credit of 288.492 for the earlier acquisitions leaves 11.508, above half
// of the last acquisition of 20.000 (10.000): the tax is 10.000; for an acquisition of 30.000
// (half 15.000) it stays 11.508.
TEST(ZehnJahre, Hoechstbetrag14Abs3) {
    steuercalc::AnrechnungEingabe a;
    a.stichtag.datum = PtDate(2012, 1, 1);
    a.steuer = 300000;
    a.vorerwerbe = true;
    a.vorerwerbSteuer = 288492;
    a.mitLetztemErwerb = true;
    a.letzterErwerb = 20000;
    const steuercalc::AnrechnungErgebnis r = steuercalc::Anrechnung(a);
    EXPECT_TRUE(r.hoechstbetrag);
    EXPECT_DOUBLE_EQ(r.steuer, 10000);
    a.letzterErwerb = 30000;  // half 15.000: the tax 11.508 stays
    EXPECT_DOUBLE_EQ(steuercalc::Anrechnung(a).steuer, 11508);
    a.mitLetztemErwerb = false;
    a.letzterErwerb = 20000;
    EXPECT_DOUBLE_EQ(steuercalc::Anrechnung(a).steuer, 11508);
}

}  // namespace

namespace {

// The earlier acquisitions outside the ten years: their values and the tax paid on them are
// summed (the sheet shows "vormals entrichtete SchenkSt - außerhalb" with all of it). Gift date
// 2015-03-10; 2001 and 2003 lie outside: 1.000 + 2.500 = 3.500 paid.
TEST(ZehnJahre, AeltereSteuerSummiert) {
    steuercalc::VorerwerbEingabe in;
    in.stichtag = PtDate(2015, 3, 10);
    steuercalc::FruehererErwerb a;
    a.datum = PtDate(2001, 1, 1);
    a.steuerwert = 50000;
    a.freibetrag = 40000;
    a.steuerBezahlt = 1000;
    steuercalc::FruehererErwerb b = a;
    b.datum = PtDate(2003, 1, 1);
    b.steuerBezahlt = 2500;
    in.erwerbe = {a, b};
    const steuercalc::VorerwerbErgebnis r = steuercalc::Vorerwerbe(in);
    EXPECT_DOUBLE_EQ(r.ausserhalbSteuerwert, 100000);
    EXPECT_DOUBLE_EQ(r.ausserhalbSteuerBezahlt, 3500);
}

// The note that the allowance used with an earlier gift is missing concerns the gifts within the
// ten years, whose allowance the fictitious tax deducts (§ 14 Abs. 1 Satz 2 ErbStG); an older
// gift's allowance is never read.
TEST(ZehnJahre, FreibetragFehltNurInnerhalb) {
    auto hinweise = [](PtDate datum) {
        steuercalc::VorerwerbEingabe in;
        in.stichtag = PtDate(2015, 3, 10);
        steuercalc::FruehererErwerb v;
        v.datum = datum;
        v.steuerwert = 50000;
        in.erwerbe = {v, v};
        int n = 0;
        for (const auto& h : steuercalc::Vorerwerbe(in).hinweise)
            if (h.text == steuercalc::BlattText::FreibetragVorschenkungFehlt) ++n;
        return n;
    };
    EXPECT_EQ(hinweise(PtDate(2010, 1, 1)), 2);
    EXPECT_EQ(hinweise(PtDate(2001, 1, 1)), 0);
}

}  // namespace
