// The marks that the earlier forms kept as plain numbers, read by the computation with each word a
// file may hold there: the box shows a tick for 1 alone, so the computation gives the mark's
// effect for 1 alone; a 16 (a pair's "nein"), a 2, a 17 or a damaged word is no tick. Each tax is
// worked by hand from the law in the case's comment.
#include <gtest/gtest.h>

#include <string>

#include "CalcTestSupport.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace fruehere_marken_rechnung {

const int kMarkenWorte[] = {0, 1, 2, 16, 17, 256, 0xFFFF};

// The family home: death on 15.05.2025, the widow Erna sole heir of the home (400.000, 150 m²,
// used by the deceased, "ja" answered, all of it hers to live in now) and of an account of
// 1.322.200 (§ 10 Abs. 5 Nr. 3 ErbStG from 2025: 15.000; § 16 Abs. 1 Nr. 1: 500.000; § 17 Abs. 1:
// 256.000; § 19 Abs. 1, class I):
//   exempt (§ 13 Abs. 1 Nr. 4b): 1.722.200 − 400.000 − 15.000 − 500.000 − 256.000 = 551.200 at
//     15 % = 82.680.
//   not exempt: 1.722.200 − 15.000 − 500.000 − 256.000 = 951.200 at 19 % = 180.728 (§ 19 Abs. 3:
//     90.000 + 351.200 / 2 = 265.600, higher).
enum class Heimmarke { Familienheim, Beantragt };
struct HeimmarkenFall {
    const char* name;
    Heimmarke marke;
};
const HeimmarkenFall kHeimFaelle[] = {{"GrundstueckFamilienheim", Heimmarke::Familienheim}, {"ErwerberBeantragt", Heimmarke::Beantragt}};

class FruehereHeimmarke : public CalcTest, public ::testing::WithParamInterface<std::tuple<HeimmarkenFall, int>> {};

KV_TEST_P(FruehereHeimmarke, ExemptForATickAlone) {
    const auto& [f, wort] = GetParam();
    Datum(2025, 5, 15);
    Erbe("Witwe", "Erna", 1, 1, 0);
    Bank("Girokonto", 1322200);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
    auto* haus = static_cast<ERBSNKBBW2*>(m);
    haus->m_GrundstueckswertManuell = 400000;
    haus->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Haus", 400000));
    kvtest::Setze(haus->m_bGVFamilienheim, f.marke == Heimmarke::Familienheim ? wort : 1);
    haus->m_P13cWohnFlaeche = 150;
    haus->m_WohnflaecheSelbstGenutzt = 150;
    haus->m_SelbstGenutzt.SetzeJa();
    m = nullptr;
    ASSERT_EQ(haus->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.CreateNewMap(m, true, false), 0);
    auto* e = static_cast<ERBSNKErwerber*>(m);
    e->m_Name = "Witwe";
    e->m_Vorname = "Erna";
    e->m_AnteilZaehler = 1;
    e->m_AnteilNenner = 1;
    kvtest::Setze(e->m_P13_1_Beantragt, f.marke == Heimmarke::Beantragt ? wort : 1);
    e->m_P13_1_WohnflaecheJetztSelbstGenutzt = 150;
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    const bool befreit = (wort & 0xFFFF) == 1;
    SCOPED_TRACE(std::string(f.name) + ", Wort " + std::to_string(wort));
    EXPECT_EQ(Betrag(Doc().IstVorlaeufig() ? "Steuerpflichtiger Erwerb (vorläufig)" : "Steuerpflichtiger Erwerb"),
              befreit ? "551.200" : "951.200")
        << blatt;
    EXPECT_EQ(Betrag(Doc().IstVorlaeufig() ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"),
              befreit ? "82.680" : "180.728")
        << blatt;
    EXPECT_EQ(HatZeile("Steuerbefreiung für Familienheim | "), befreit) << blatt;
}

KV_INSTANTIATE_TEST_SUITE_P(Worte, FruehereHeimmarke,
                            ::testing::Combine(::testing::ValuesIn(kHeimFaelle), ::testing::ValuesIn(kMarkenWorte)), [](const auto& i) {
                                return std::string(std::get<0>(i.param).name) + "_" + std::to_string(std::get<1>(i.param));
                            });

// The optional full relief (§ 13a Abs. 10 ErbStG): death on 01.03.2018, a child (class I,
// allowance 400.000) sole heir of a sole business of 1.000.000 and an account of 600.000, the
// sale answered "nein", the deduction amount claimed before for an acquisition from the same
// person on 01.01.2015 (§ 13a Abs. 2 Satz 3: barred); lump sum 10.300 (§ 10 Abs. 5 Nr. 3).
//   the standard relief 85 % = 850.000, the deduction amount barred: 150.000 + 600.000 − 10.300
//     − 400.000 = 339.700 at 15 % = 50.955 (§ 19 Abs. 3: 33.000 + 39.700 / 2 = 52.850, higher).
//   the full relief chosen (100 %): 600.000 − 10.300 − 400.000 = 189.700 at 11 % = 20.867.
class FruehereOptionsverschonung : public CalcTest, public ::testing::WithParamInterface<int> {};

KV_TEST_P(FruehereOptionsverschonung, FullReliefForATickAlone) {
    const int wort = GetParam();
    Datum(2018, 3, 1);
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    e->m_P13abVeraeussert.SetzeNein();
    e->m_P13abAbzugsbetrag.SetzeJa();
    e->m_P13abAbzugsbetragDatum = PtDate(2015, 1, 1);
    kvtest::Setze(e->m_P13abOptionsverschonung, wort);
    St1().m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", 1000000);
    Bank("Girokonto", 600000);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    EXPECT_FALSE(Doc().IstVorlaeufig()) << blatt;
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), wort == 1 ? "20.867" : "50.955") << "Wort " << wort << "\n" << blatt;
}

KV_INSTANTIATE_TEST_SUITE_P(Worte, FruehereOptionsverschonung, kvtest::ValuesIn(kMarkenWorte));

}  // namespace fruehere_marken_rechnung
