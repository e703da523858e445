// § 23 ErbStG in an inheritance: a perpetual annuity the heir chose to tax by its annual value,
// through the whole run and its sheet. Worked by hand from the held law:
//   death 1.1.2025, child 1/1 (class I, allowance 400.000, § 16 Abs. 1 Nr. 2 ErbStG,
//   erbstg-stand-2026-06.md line 511); estate-cost lump sum 15.000 (§ 10 Abs. 5 Nr. 3 Satz 2);
//   annuity 12 × 1.000 = 12.000 a year, perpetual: × 18,6 (§ 13 Abs. 2 BewG,
//   bewg-stand-2026-06.md line 121) = 223.200; bank 300.000.
//   Whole acquisition 300.000 + 223.200 − 15.000 = 508.200 − 400.000 = 108.200 at 11 %
//   (§ 19 Abs. 1, 75.000 to 300.000) = 11.902; hardship (§ 19 Abs. 3): 5.250 + 16.600 > 11.902,
//   none. The rate of the whole is 11 % (§ 23 Abs. 1 Satz 2, erbstg-stand-2026-06.md line 636).
//   At once: 508.200 − 223.200 − 400.000 = −115.000: no tax at once, 115.000 of the allowance
//   left to meet the annual values.
//   Consumption: 115.000 / 12.000 = 9,58, shown 9,5 years without tax; 223.200 is not covered,
//     then 12.000 × 11 % = 1.320 a year.
//   Reduction: (223.200 − 115.000) / 223.200 = 48,4767 %, shown up to 48,48 %; 12.000 × 48,48 %
//     = 5.817,60 × 11 % = 639,94, whole euros down: 639 a year from the first year.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKWkBezuege.h"

namespace {

template <class Rec, class SetT>
Rec* NeuerBezugssatz(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

struct Erbjahresfall {
    const char* name;
    unsigned short art;  // stored method: 0 none, 1 consumption, 16 reduction
    const char* zuEntrichten;
    const char* sofort;        // "" where the sheet shows no § 23 section
    const char* jahressteuer;  // "" where the sheet shows none
    const char* hinweis;
};

const Erbjahresfall kJahresfaelle[] = {
    {"OhneWahl", 0, "11.902", "", "", ""},
    {"Aufzehrung", 1, "11.902", "0", "1.320",
     "Beantragt wird die Aufzehrmethode: Nach 9,5 Jahren ist eine jährliche Steuer von 1.320 Euro zu entrichten"},
    {"Kuerzung", 16, "11.902", "0", "639",
     "Beantragt wird die Kürzungsmethode: Der Jahreswert wird im Verhältnis des nicht vom Freibetrag gedeckten Kapitalwerts zum "
     "Kapitalwert (48,48 %) gekürzt."},
};

class Jahressteuer23Erbfall : public CalcTest, public testing::WithParamInterface<Erbjahresfall> {};

TEST_P(Jahressteuer23Erbfall, SofortUndJaehrlich) {
    const Erbjahresfall& f = GetParam();
    Datum(2025, 1, 1);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 300000);
    auto* w = NeuerBezugssatz<ERBSNKWkBezuege>(Alt().m_objSetERBWkBezuege);
    ASSERT_NE(w, nullptr);
    w->m_Bezeichnung = "Rente";
    w->m_wLaufzeit = ERBSNKWkBezuege::kImmerwaehrend;
    w->m_HoeheDerRate = 1000;
    w->m_nAnzahlRaten = 12;
    w->m_nJaehrlicheVersteuerung = f.art;
    ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(Alt(), "Rente", 223200);
    ASSERT_NE(item, nullptr);
    w->m_odERBVermoegensgegenstand.SetReference(item);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    EXPECT_DOUBLE_EQ(w->m_Kapitalwert, 223200) << blatt;
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), "108.200") << blatt;
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.zuEntrichten) << blatt;
    auto betrag = [&](const std::string& label) {
        const std::string b = Betrag(label);
        return b.rfind("<fehlt", 0) == 0 ? std::string() : b;
    };
    EXPECT_EQ(betrag("sofort zu entrichten (jährliche Versteuerung)"), f.sofort) << blatt;
    EXPECT_EQ(betrag("Jahressteuer bei jährlicher Versteuerung von Renten, Nutzungen"), f.jahressteuer) << blatt;
    EXPECT_EQ(HatZeile("Jährliche Versteuerung gemäß § 23 ErbStG"), f.art != 0) << blatt;
    if (*f.hinweis) EXPECT_TRUE(HatHinweis(f.hinweis)) << blatt;
    EXPECT_FALSE(Doc().IstVorlaeufig());
}
INSTANTIATE_TEST_SUITE_P(Methoden, Jahressteuer23Erbfall, testing::ValuesIn(kJahresfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
