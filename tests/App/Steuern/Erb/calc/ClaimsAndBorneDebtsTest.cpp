// Claims repaid in instalments through the whole run: a term that cannot be counted leaves the
// result provisional with the reason. Each sheet is worked by hand in its comment (law of 2023,
// child sole heir: allowance 400.000, funeral lump sum 10.300).
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKKapFord.h"

namespace {

template <class Rec, class SetT>
Rec* Neu(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

// An interest-free claim of the estate, nominal 24.000, repaid in 12 instalments of 1.000 a year
// until 01.06.2025; death on 30.06.2023, bank 400.000.
//   next instalment 01.07.2023: 1 y 11 m 1 d x 12 = 23,03 -> 24 periods = 2 y, V(2) = 1,897;
//     12.000 x 1,897 = 22.764 (no deferral: 0 y 0 m 2 d gives 0 periods).
//     400.000 + 22.764 - 10.300 = 412.464; - 400.000 = 12.464 -> 12.400 at 7 % = 868.
//   next instalment empty: the term cannot be counted, nothing is discounted: the nominal
//     24.000 stays, marked provisional (read as the year 0 the term was 2.025 years:
//     12.000 x 18,6 = 223.200, a tax of 23.419 without any hint).
//     400.000 + 24.000 - 10.300 = 413.700; - 400.000 = 13.700 at 7 % = 959 (vorläufig).
struct RatenFall {
    const char* name;
    PtDate naechste;
    double wert;
    const char* steuerZeile;
    const char* steuer;
    bool vorlaeufig;
};
class ForderungRaten : public CalcTest, public testing::WithParamInterface<RatenFall> {};

TEST_P(ForderungRaten, TermNeedsTheNextInstalmentDate) {
    const RatenFall& f = GetParam();
    Datum(2023, 6, 30);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 400000);
    auto* k = Neu<ERBSNKKapFord>(Alt().m_objSetERBKapFord);
    ASSERT_NE(k, nullptr);
    k->m_Bezeichnung = "Darlehen an Nachbarn";
    k->m_bTilgungsart = 0;
    k->m_Nennbetrag = 24000;
    k->m_objERBSNKKapWAng.m_nAnzahlRaten = 12;
    k->m_objERBSNKKapWAng.m_HoeheDerRate = 1000;
    k->m_objERBSNKKapWAng.m_NaechsteRate = f.naechste;
    k->m_objERBSNKKapWAng.m_LetzteRate = PtDate(2025, 6, 1);
    ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(Alt(), "Darlehen an Nachbarn", 0);
    ASSERT_NE(item, nullptr);
    k->m_odERBVermoegensgegenstand.SetReference(item);
    Rechne();
    EXPECT_DOUBLE_EQ(k->m_Wert, f.wert) << f.name;
    EXPECT_DOUBLE_EQ(item->m_Wert, f.wert) << f.name;
    EXPECT_EQ(Betrag(f.steuerZeile), f.steuer) << f.name;
    EXPECT_EQ(Doc().IstVorlaeufig(), f.vorlaeufig) << f.name;
    EXPECT_EQ(HatHinweis("Fehlende Angabe: Datum der nächsten Rate; die Laufzeit der Raten ist nicht bestimmbar, angesetzt ist der "
                         "Nennbetrag (Darlehen an Nachbarn). Das Ergebnis ist vorläufig"),
              f.vorlaeufig)
        << f.name;
    if (f.vorlaeufig) {
        EXPECT_EQ(Blatt()[0], "Vorläufige Berechnung: das Ergebnis beruht auf fehlenden Angaben (siehe Hinweise)") << f.name;
    }
}
INSTANTIATE_TEST_SUITE_P(Calc, ForderungRaten,
                         testing::Values(RatenFall{"MitDatum", PtDate(2023, 7, 1), 22764, "Zu entrichtende Erbschaftsteuer", "868", false},
                                         RatenFall{"OhneDatum", PtDate(), 24000, "Zu entrichtende Erbschaftsteuer (vorläufig)", "959",
                                                   true}),
                         [](const testing::TestParamInfo<RatenFall>& i) { return std::string(i.param.name); });

}  // namespace
