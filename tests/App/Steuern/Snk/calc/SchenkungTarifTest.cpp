// The tariff by kind of acquisition as one table: class and personal allowance of a gift against
// an acquisition by death for the codes where they differ and where they do not, in the DM, euro
// and 2009 eras, the band limits and the rates of the gift's class. Working from § 15 Abs. 1
// ErbStG (parents and grandparents class I by death only, else class II Nr. 1), § 16 Abs. 1
// (1997 version in DM, euro after the StEuglG 2000, ErbStRG 2009) and § 19 Abs. 1.
#include <gtest/gtest.h>

#include "ErbStTarif.h"
#include "PalvornCalcTexte.h"
#include "Tabellentest.h"

namespace {

erbst::Stichtag TarifStichtag(int y, int m, int d, bool euro, bool schenkung) {
    erbst::Stichtag s;
    s.datum = PtDate(y, m, d);
    s.euro = euro;
    s.schenkung = schenkung;
    return s;
}

struct SchenkTarifFall {
    const char* name;
    int y, m, d;
    bool euro, schenkung;
    int code;
    double betrag;  // an amount for the band and the rate
    int klasse;
    double freibetrag;
    int band;
    double satz;
    const char* rechnung;
    friend void PrintTo(const SchenkTarifFall& f, std::ostream* os) { *os << f.name; }
};

class SchenkungTarif : public ::testing::TestWithParam<SchenkTarifFall> {};

KV_TEST_P(SchenkungTarif, KlasseFreibetragBandSatz) {
    const SchenkTarifFall& f = GetParam();
    const erbst::Stichtag s = TarifStichtag(f.y, f.m, f.d, f.euro, f.schenkung);
    const erbst::Wertgrenzen* wg = erbst::WaehleWertgrenzen(s);
    EXPECT_EQ(erbst::GetSteuerklasse(s, f.code), f.klasse) << f.rechnung;
    EXPECT_DOUBLE_EQ(erbst::GetFreibetrag(s, f.code), f.freibetrag) << f.rechnung;
    EXPECT_EQ(erbst::GetWertgrenze(s, wg, f.betrag), f.band) << f.rechnung;
    EXPECT_DOUBLE_EQ(erbst::GetSteuersatz(s, wg, f.betrag, f.klasse), f.satz) << f.rechnung;
}

const SchenkTarifFall kTarifFaelle[] = {
    {"Eltern_Schenkung_DM", 1999, 5, 1, false, true, 4, 200000, 2, 20000, 1, 17,
     "§ 15 StKl. II Nr. 1, § 16 Abs. 1 Nr. 4 a.F. 20.000 DM; 200.000 DM in (100.000; 500.000]: 17 %"},
    {"Eltern_Tod_DM", 1999, 5, 1, false, false, 4, 200000, 1, 100000, 1, 11,
     "§ 15 StKl. I Nr. 4, § 16 Abs. 1 Nr. 3 a.F. 100.000 DM; band 1: 11 %"},
    {"Eltern_Schenkung_Euro", 2005, 5, 1, true, true, 4, 52000, 2, 10300, 0, 12,
     "StKl. II, 10.300 euro (StEuglG); 52.000 on the limit stays in band 0: 12 %"},
    {"Eltern_Tod_Euro", 2005, 5, 1, true, false, 4, 52001, 1, 51200, 1, 11, "StKl. I, 51.200 euro; 52.001 above 52.000: band 1, 11 %"},
    {"Eltern_Schenkung_2009", 2009, 6, 1, true, true, 4, 75000, 2, 20000, 0, 30,
     "StKl. II, § 16 Abs. 1 Nr. 5 ErbStG 2009 20.000; 2009 class II: 30 %"},
    {"Eltern_Schenkung_2010", 2010, 6, 1, true, true, 4, 300000, 2, 20000, 1, 20, "class II from 2010: 300.000 in (75.000; 300.000]: 20 %"},
    {"Eltern_Tod_2010", 2010, 6, 1, true, false, 4, 300001, 1, 100000, 2, 15,
     "StKl. I Nr. 4, § 16 Abs. 1 Nr. 4 ErbStG 2009 100.000; 300.001 in band 2: 15 %"},
    {"Kind_Schenkung_2010", 2010, 6, 1, true, true, 1, 26000000, 1, 400000, 5, 27,
     "§ 16 Abs. 1 Nr. 2: 400.000; 26.000.000 on the limit: band 5, 27 %"},
    {"Sonstige_Schenkung_DM", 2001, 12, 31, false, true, 11, 50000001, 3, 10000, 6, 50,
     "StKl. III, § 16 Abs. 1 Nr. 5 a.F. 10.000 DM; above 50 million DM: 50 %"},
    {"Partner_Schenkung_2005", 2005, 5, 1, true, true, 12, 100000, 1, 307000, 1, 11,
     "§ 37 Abs. 5 ErbStG: class I and the spouse's 307.000 euro from 2001-08-01"},
    {"Geschwister_Schenkung_2012", 2012, 1, 1, true, true, 5, 6000000, 2, 20000, 3, 30, "class II 2010 band 3 (600.000; 6.000.000]: 30 %"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungTarif, kvtest::ValuesIn(kTarifFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(SchenkungTarif, TabellenOhneFehler) {
    for (const std::string& f : erbst::TarifFehler()) ADD_FAILURE() << f;
}

}  // namespace

// § 22 ErbStG spares a tax "bis 50 Euro": the gift's hint says "nicht mehr als", as the rule does.
TEST(SchenkungKleinbetrag, HinweisNichtMehrAls) {
    using steuercalc::BlattText;
    const std::string euro =
        palvorncalc::Schenkungswortlaut(steuercalc::Textzeile(BlattText::Kleinbetrag, steuercalc::Zeilenformat::Standard)).Beschriftung();
    EXPECT_NE(euro.find("beträgt nicht mehr als 50,00 Euro."), std::string::npos) << euro;
    EXPECT_NE(euro.find("Schenkungsteuer"), std::string::npos) << euro;
}
