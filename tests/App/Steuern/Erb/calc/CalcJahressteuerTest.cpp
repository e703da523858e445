// § 23 ErbStG in an inheritance: a perpetual annuity the heir chose to tax by its annual value,
// through the whole run and its sheet. Worked by hand from the held law:
//   death 1.1.2025, child 1/1 (class I, allowance 400.000, § 16 Abs. 1 Nr. 2 ErbStG,
//   ErbStG as of June 2026); estate-cost lump sum 15.000 (§ 10 Abs. 5 Nr. 3 Satz 2);
//   annuity 12 × 1.000 = 12.000 a year, perpetual: × 18,6 (§ 13 Abs. 2 BewG,
//   BewG as of June 2026) = 223.200; bank 300.000.
//   Whole acquisition 300.000 + 223.200 − 15.000 = 508.200 − 400.000 = 108.200 at 11 %
//   (§ 19 Abs. 1, 75.000 to 300.000) = 11.902; hardship (§ 19 Abs. 3): 5.250 + 16.600 > 11.902,
//   none. The rate of the whole is 11 % (§ 23 Abs. 1 Satz 2, ErbStG as of June 2026).
//   At once: 508.200 − 223.200 − 400.000 = −115.000: no tax at once, 115.000 of the allowance
//   left to meet the annual values.
//   Consumption: 115.000 / 12.000 = 9 whole years without tax (108.000); in the 10th year the
//     allowance covers 7.000 of the 12.000, so 5.000 × 11 % = 550 are due; from the 11th year
//     12.000 × 11 % = 1.320 a year (the old hint said "nach 9,5 Jahren" and left the 550 out).
//   Reduction: (223.200 − 115.000) / 223.200 = 48,4767 % (shown 48,48 %); 12.000 × 108.200 /
//     223.200 = 5.817,20 × 11 % = 639,89 a year from the first year (no rule rounds the ratio,
//     the cut annual value or the tax: the old 48,48 % and the cut to 639 are gone).
//   The sheet: with a method chosen the 11.902 are the tax on the whole before § 23, not what is
//   due; due at once 0, and yearly the figures above.
//   A stored word that is none of the three (2, 17, 0xFFFF; a 16-bit member holds no more) is
//   no method: the annuity is taxed at once by its capital value as without a choice (11.902),
//   the word is named as damaged and the result is provisional.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CalcTestSupport.h"
#include "ERBSNKWkBezuege.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

template <class Rec, class SetT>
Rec* NeuerBezugssatz(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

struct Erbjahresfall {
    const char* name;
    int art;                                                     // stored word: 0 none, 1 consumption, 16 reduction, else damaged
    const char* zuEntrichten;                                    // "" where the sheet shows no such line
    const char* vor23;                                           // the tax on the whole before § 23, "" where none is shown
    const char* sofort;                                          // "" where the sheet shows no § 23 section
    std::vector<std::pair<std::string, std::string>> jaehrlich;  // the yearly lines and their amounts
    const char* hinweis;
};

const Erbjahresfall kJahresfaelle[] = {
    {"OhneWahl", 0, "11.902", "", "", {}, ""},
    {"Aufzehrung",
     1,
     "",
     "11.902",
     "0",
     {{"Erbschaftsteuer im 10. Jahr (Aufzehrmethode, Teil des Jahreswerts 5.000,00)", "550"},
      {"Jährlich zu entrichtende Erbschaftsteuer ab dem 11. Jahr (Aufzehrmethode)", "1.320"}},
     "Beantragt wird die Aufzehrmethode: Die Jahreswerte der ersten 9 Jahre bleiben steuerfrei. Im 10. Jahr ist die Steuer auf den "
     "nicht mehr vom Freibetrag gedeckten Teil des Jahreswerts (5.000,00 Euro) zu entrichten: 550,00 Euro. Ab dem 11. Jahr beträgt "
     "die jährlich zu entrichtende Steuer 1.320,00 Euro"},
    {"Kuerzung",
     16,
     "",
     "11.902",
     "0",
     {{"Jährlich zu entrichtende Erbschaftsteuer ab dem 1. Jahr (Kürzungsmethode)", "639,89"}},
     "Beantragt wird die Kürzungsmethode: Der Jahreswert wird im Verhältnis des nicht vom Freibetrag gedeckten Kapitalwerts zum "
     "Kapitalwert (48,48 %) gekürzt."},
    {"Wort2", 2, "11.902", "", "", {}, "jährliche Versteuerung nach § 23 ErbStG des Bezugs 'Rente' (gespeicherter Wert 2 ist beschädigt)"},
    {"Wort17",
     17,
     "11.902",
     "",
     "",
     {},
     "jährliche Versteuerung nach § 23 ErbStG des Bezugs 'Rente' (gespeicherter Wert 17 ist beschädigt)"},
    {"WortFFFF",
     0xFFFF,
     "11.902",
     "",
     "",
     {},
     "jährliche Versteuerung nach § 23 ErbStG des Bezugs 'Rente' (gespeicherter Wert 65535 ist beschädigt)"},
};

class Jahressteuer23Erbfall : public CalcTest, public testing::WithParamInterface<Erbjahresfall> {};

KV_TEST_P(Jahressteuer23Erbfall, SofortUndJaehrlich) {
    const Erbjahresfall& f = GetParam();
    Datum(2025, 1, 1);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 300000);
    auto* w = NeuerBezugssatz<ERBSNKWkBezuege>(Alt().m_objSetERBWkBezuege);
    ASSERT_NE(w, nullptr);
    w->m_Bezeichnung = "Rente";
    w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kImmerwaehrend);
    w->m_HoeheDerRate = 1000;
    w->m_nAnzahlRaten = 12;
    kvtest::Setze(w->m_nJaehrlicheVersteuerung, f.art);
    ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(Alt(), "Rente", 223200);
    ASSERT_NE(item, nullptr);
    w->m_odERBVermoegensgegenstand.SetReference(item);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    EXPECT_DOUBLE_EQ(w->m_Kapitalwert, 223200) << blatt;
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), "108.200") << blatt;
    auto betrag = [&](const std::string& label) {
        const std::string b = Betrag(label);
        return b.rfind("<fehlt", 0) == 0 ? std::string() : b;
    };
    const bool beschaedigt = f.art != 0 && f.art != 1 && f.art != 16;
    EXPECT_EQ(betrag(beschaedigt ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"), f.zuEntrichten)
        << blatt;
    EXPECT_EQ(betrag("Erbschaftsteuer auf den gesamten Erwerb vor jährlicher Versteuerung (§ 23 ErbStG)"), f.vor23) << blatt;
    EXPECT_EQ(betrag("Sofort zu entrichtende Erbschaftsteuer"), f.sofort) << blatt;
    for (const auto& [label, wert] : f.jaehrlich) EXPECT_EQ(betrag(label), wert) << label << "\n" << blatt;
    EXPECT_EQ(HatZeile("Aufzehrmethode: 1. bis 9. Jahr steuerfrei"), f.art == 1) << blatt;
    const bool methode = f.art == 1 || f.art == 16;
    EXPECT_EQ(HatZeile("Jährliche Versteuerung gemäß § 23 ErbStG"), methode) << blatt;
    if (*f.hinweis) EXPECT_TRUE(HatHinweis(f.hinweis)) << blatt;
    // A damaged word is named and leaves the result provisional; a method or none does not.
    EXPECT_EQ(Doc().IstVorlaeufig(), !methode && f.art != 0) << blatt;
}
KV_INSTANTIATE_TEST_SUITE_P(Methoden, Jahressteuer23Erbfall, kvtest::ValuesIn(kJahresfaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
