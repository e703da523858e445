// A sale within the holding period whose proceeds were reinvested: within six months of the sale
// the relief stays whole (§ 13a Abs. 5 Sätze 3, 4 ErbStG 2009; Abs. 6 Sätze 3, 4 from 1.7.2016);
// later, or without the dates that show it, the sale takes the relief back. Every pair of stored
// words of "veräußert" and "Veräußerungserlös reinvestiert" (0, 1, 16, 17) with each kind of date.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKAktie.h"
#include "GespeichertesWort.h"
#include "Reinvestition.h"
#include "Tabellentest.h"

namespace {

// Death on 30.06.2009 (the 2009 law); a child inherits a sole business of 1.000.000 and an
// account of 600.000; sold on 01.07.2012, all of it (three full years of five).
//   relief whole: 85 % = 850.000, rest 150.000, deduction amount 150.000: business 0;
//     600.000 − 10.300 (§ 10 Abs. 5 Nr. 3) − 400.000 = 189.700 at 11 % = 20.867.
//   taken back: the relief cut by 2/5 to 510.000, the deduction amount lost: 490.000 + 600.000 −
//     10.300 − 400.000 = 679.700 at 19 % = 129.143 (hardship limit at 600.000: 90.000 + 79.700 / 2
//     = 129.850, higher).
// The six months after 01.07.2012 end on 01.01.2013.
struct Reinvest {
    const char* name;
    PtDate datum;
    bool inFrist;
};
const Reinvest kReinvest[] = {
    {"ImDezember", PtDate(2012, 12, 20), true},
    {"AmLetztenTag", PtDate(2013, 1, 1), true},
    {"EinenTagZuSpaet", PtDate(2013, 1, 2), false},
    {"VorDemVerkauf", PtDate(2012, 6, 30), false},
    {"OhneDatum", PtDate(), false},
};

class ReinvestitionTest : public CalcTest, public ::testing::WithParamInterface<std::tuple<int, int, Reinvest>> {};

KV_TEST_P(ReinvestitionTest, TaxOnTheSheet) {
    const auto& [verkauft, reinvestiert, r] = GetParam();
    Datum(2009, 6, 30);
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    kvtest::Setze(e->m_P13abVeraeussert, static_cast<unsigned short>(verkauft));
    e->m_P13abVeraeussertDatum = PtDate(2012, 7, 1);
    e->m_P13abVeraeussertAnteil = 100;
    kvtest::Setze(e->m_P13abVeraeussertReinvest, static_cast<unsigned short>(reinvestiert));
    e->m_P13abVeraeussertDatumReinvest = r.datum;
    kvtest::Setze(e->m_P13abAbzugsbetrag, 16);  // not claimed before: asked in a record made now
    St1().m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", 1000000);
    Bank("Girokonto", 600000);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    const bool ja = reinvestiert == 1;
    const bool zurueck = verkauft == 1 && !(ja && r.inFrist);
    const bool offen = verkauft == 1 && ja && r.datum.IsEmpty();
    // A word that answers nothing (0, 17) in this record made now: the sale not answered, or
    // after a sale the reinvestment (asked on the 2009 annex too), is named.
    const bool verkaufOffen = verkauft != 1 && verkauft != 16;
    const bool reinvestOffen = verkauft == 1 && reinvestiert != 1 && reinvestiert != 16;
    // An open question of the relief leaves Anna's tax line provisional as well as the sheet.
    const bool vorlaeufig = offen || verkaufOffen || reinvestOffen;
    EXPECT_EQ(Betrag(vorlaeufig ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"),
              zurueck ? "129.143" : "20.867")
        << blatt;
    EXPECT_EQ(HatZeile("Vorläufige Berechnung"), vorlaeufig) << blatt;
    EXPECT_EQ(HatHinweis("Fehlende Angabe: Veräußerung begünstigten Vermögens innerhalb der Behaltensfrist (§ 13a Abs. 5 ErbStG)"),
              verkaufOffen)
        << blatt;
    EXPECT_EQ(HatHinweis("Fehlende Angabe: Veräußerungserlös reinvestiert (§ 13a Abs. 5 Sätze 3, 4 ErbStG)"), reinvestOffen) << blatt;
    EXPECT_EQ(HatHinweis("Behaltensfrist einschließlich des Jahres der Veräußerung"), zurueck) << blatt;
    EXPECT_EQ(HatHinweis("nach § 13a Abs. 5 Sätze 3 und 4 ErbStG entfällt die Nachversteuerung"), verkauft == 1 && ja && r.inFrist)
        << blatt;
    EXPECT_EQ(HatHinweis("nicht innerhalb von sechs Monaten"), verkauft == 1 && ja && !r.inFrist && !offen) << blatt;
    EXPECT_EQ(HatHinweis("Fehlende Angabe: Datum der Reinvestition"), offen) << blatt;
}

KV_INSTANTIATE_TEST_SUITE_P(Worte, ReinvestitionTest,
                            ::testing::Combine(::testing::Values(0, 1, 16, 17), ::testing::Values(0, 1, 16, 17),
                                               ::testing::ValuesIn(kReinvest)),
                            [](const auto& i) {
                                return "Verkauft" + std::to_string(std::get<0>(i.param)) + "_Reinvest" +
                                       std::to_string(std::get<1>(i.param)) + "_" + std::get<2>(i.param).name;
                            });

// Under the law from 1.7.2016 the relief annex asks whether the proceeds were reinvested once the
// sale is answered "ja": left open, the sheet names it and the result is provisional, the sale
// taken back until it is answered. Death on 01.03.2018, a child inherits a sole business of
// 1.000.000 and an account of 600.000; sold on 02.03.2021 (three full years of five), all of it.
//   relief whole: 85 % = 850.000 (§ 13a Abs. 1), rest 150.000, deduction amount 150.000 (Abs. 2):
//     business 0; 600.000 − 10.300 (§ 10 Abs. 5 Nr. 3) − 400.000 (§ 16) = 189.700 at 11 % = 20.867.
//   taken back (§ 13a Abs. 6): the relief cut by 2/5 to 510.000, the deduction amount lost:
//     490.000 + 600.000 − 10.300 − 400.000 = 679.700 at 19 % = 129.143 (§ 19 Abs. 3: 90.000 +
//     79.700 / 2 = 129.850, higher).
// The six months after 02.03.2021 end on 02.09.2021.
struct ReinvestOffenFall {
    const char* name;
    int verkauft, reinvestiert;  // the stored words (0 open, 1 ja, 16 nein, 17 both boxes: open)
    PtDate datum;                // the reinvestment's date
    bool genannt;                // the open reinvestment is named, the result provisional
    const char* steuer;
};
const ReinvestOffenFall kReinvestOffen[] = {
    {"VerkauftReinvestOffen", 1, 0, PtDate(), true, "129.143"},        {"VerkauftReinvestBeideKaestchen", 1, 17, PtDate(), true, "129.143"},
    {"VerkauftReinvestJa", 1, 1, PtDate(2021, 9, 1), false, "20.867"}, {"VerkauftReinvestNein", 1, 16, PtDate(), false, "129.143"},
    {"NichtVerkauftReinvestOffen", 16, 0, PtDate(), false, "20.867"},  {"VerkaufOffenReinvestOffen", 0, 0, PtDate(), false, "20.867"},
};
class ReinvestitionOffen : public CalcTest, public ::testing::WithParamInterface<ReinvestOffenFall> {};
KV_TEST_P(ReinvestitionOffen, NamedOnTheSheet) {
    const ReinvestOffenFall& f = GetParam();
    Datum(2018, 3, 1);
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    kvtest::Setze(e->m_P13abVeraeussert, f.verkauft);
    e->m_P13abVeraeussertDatum = PtDate(2021, 3, 2);
    e->m_P13abVeraeussertAnteil = 100;
    kvtest::Setze(e->m_P13abVeraeussertReinvest, f.reinvestiert);
    e->m_P13abVeraeussertDatumReinvest = f.datum;
    kvtest::Setze(e->m_P13abAbzugsbetrag, 16);  // not claimed before: asked in a record made now
    St1().m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", 1000000);
    Bank("Girokonto", 600000);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    // The sale itself left open is named on its own (EntlastungOffenTest.cpp); either open
    // question leaves Anna's tax line provisional as well as the sheet.
    const bool vorlaeufig = f.genannt || f.verkauft == 0;
    EXPECT_EQ(Betrag(vorlaeufig ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"), f.steuer) << blatt;
    EXPECT_EQ(HatZeile("Vorläufige Berechnung"), vorlaeufig) << blatt;
    EXPECT_EQ(HatHinweis("Fehlende Angabe: Veräußerungserlös reinvestiert (§ 13a Abs. 6 Sätze 3, 4 ErbStG) in der Anlage "
                         "Steuerentlastung"),
              f.genannt)
        << blatt;
}
KV_INSTANTIATE_TEST_SUITE_P(Recht2016, ReinvestitionOffen, kvtest::ValuesIn(kReinvestOffen),
                            [](const auto& i) { return std::string(i.param.name); });

// The six months end on the day of the same number, or on the month's last day (§ 188 BGB).
TEST(Reinvestitionsfrist, SechsMonate) {
    using steuercalc::SechsMonateNach;
    EXPECT_EQ(SechsMonateNach({2012, 7, 1}), (law::Date{2013, 1, 1}));
    EXPECT_EQ(SechsMonateNach({2019, 8, 31}), (law::Date{2020, 2, 29}));
    EXPECT_EQ(SechsMonateNach({2020, 8, 31}), (law::Date{2021, 2, 28}));
    EXPECT_EQ(SechsMonateNach({2021, 3, 15}), (law::Date{2021, 9, 15}));
}

// The paragraph of the law in force: Abs. 5 of the 2009 text up to 30.06.2016, Abs. 6 from
// 01.07.2016; an undated declaration takes the newest law.
TEST(Reinvestitionsfrist, AbsatzDesGeltendenRechts) {
    EXPECT_EQ(steuercalc::VerkaufAbsatz({2016, 6, 30}), "5");
    EXPECT_EQ(steuercalc::VerkaufAbsatz({2016, 7, 1}), "6");
    EXPECT_EQ(steuercalc::VerkaufAbsatz({}), "6");
    steuercalc::VerkaufEingabe e;
    e.datum = {2017, 3, 1};
    e.veraeussert = true;
    e.verkauf = {2019, 5, 10};
    e.reinvestiert = benvar::JaNein::Antwort::Ja;
    e.reinvestiertAm = {2019, 11, 10};
    const steuercalc::VerkaufErgebnis r = steuercalc::Verkauf(e);
    EXPECT_FALSE(r.schaedlich);
    ASSERT_EQ(r.hinweise.size(), 1U);
    EXPECT_NE(r.hinweise[0].Beschriftung().find("§ 13a Abs. 6 Sätze 3 und 4 ErbStG"), std::string::npos);
}

}  // namespace
