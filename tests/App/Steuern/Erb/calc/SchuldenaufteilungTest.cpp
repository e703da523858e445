// Debts tied to no single asset spread over all assets of the acquisition: § 10 Abs. 6 Sätze 5 bis
// 10 ErbStG as amended by the JStG 2020 (§ 10 Abs. 5 ErbStG as of November 2018) for tax arising after
// 28.12.2020 (ErbStG as of June 2026, § 37 Abs. 18), from 2025 § 10 Abs. 6a Sätze 3 bis 8
// (ErbStG as of June 2026, § 37 Abs. 21). Each asset takes a part by its value net of its own
// debts against the sum of all net values (Satz 7 / 6a Satz 5); the part on an exempt asset is not
// deductible as far as the asset is exempt (Satz 9 / 6a Satz 7), the part on the favoured business
// assets, taken as one (Satz 8 / 6a Satz 6), only in the ratio after / before the relief (Satz 10 /
// 6a Satz 8); the estate costs stay outside (Satz 6 / 6a Satz 4). Before 29.12.2020 such debts are
// deducted in full. The part not deductible is rounded down to full euro.
// First the stage on its own, then whole computations with the sheet's lines, each worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "CalcTestSupport.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKKapFord.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Schuldenaufteilung.h"
#include "Tabellentest.h"

namespace {

using steuercalc::AufteilungPosten;
using steuercalc::Schuldengruppe;

struct StufenFall {
    const char* name;
    law::Date datum;
    double schulden;
    std::vector<AufteilungPosten> posten;
    double nichtAbzug;  // by hand
    bool angewandt;
    const char* vorschrift;  // "" none
};

const StufenFall kStufe[] = {
    // Before 29.12.2020 the earlier rule: nothing spread.
    {"Am28Dezember2020",
     {2020, 12, 28},
     100000,
     {{Schuldengruppe::Familienheim, 500000, 0, 1}, {Schuldengruppe::Uebrig, 500000, 0, 0}},
     0,
     false,
     ""},
    // Home 500.000 exempt whole, bank 500.000: 100.000 × 500.000 / 1.000.000 = 50.000 on the home,
    // not deductible (100 %).
    {"FamilienheimGanzBefreit2021",
     {2021, 3, 1},
     100000,
     {{Schuldengruppe::Familienheim, 500000, 0, 1}, {Schuldengruppe::Uebrig, 500000, 0, 0}},
     50000,
     true,
     "§ 10 Abs. 6 S. 5-10 ErbStG"},
    // The same from 2025: § 10 Abs. 6a.
    {"FamilienheimGanzBefreit2025",
     {2025, 1, 1},
     100000,
     {{Schuldengruppe::Familienheim, 500000, 0, 1}, {Schuldengruppe::Uebrig, 500000, 0, 0}},
     50000,
     true,
     "§ 10 Abs. 6a S. 3-8 ErbStG"},
    // Favoured business 2.000.000, relief 85 % = 1.700.000 and deduction amount 150.000 − (300.000
    // − 150.000) / 2 = 75.000: after / before = 225.000 / 2.000.000 = 11,25 %, 88,75 % taken.
    // Bank 2.000.000: 100.000 × 2.000.000 / 4.000.000 = 50.000 × 88,75 % = 44.375.
    {"Betrieb2021",
     {2021, 3, 1},
     100000,
     {{Schuldengruppe::Beguenstigt, 2000000, 0, 0.8875}, {Schuldengruppe::Uebrig, 2000000, 0, 0}},
     44375,
     true,
     "§ 10 Abs. 6 S. 5-10 ErbStG"},
    // A home of 300.000 with 400.000 of its own debts has no net value and takes no part: all on
    // the bank, nothing to cut.
    {"SchuldenUeberWert",
     {2021, 3, 1},
     50000,
     {{Schuldengruppe::Familienheim, 300000, 400000, 1}, {Schuldengruppe::Uebrig, 500000, 0, 0}},
     0,
     false,
     ""},
    // Let plot 1.000.000 with 200.000 of its own debts, 10 % exempt; bank 200.000: net 800.000 of
    // 1.000.000, 50.000 × 80 % = 40.000 × 10 % = 4.000.
    {"Vermietet",
     {2023, 5, 1},
     50000,
     {{Schuldengruppe::Vermietet, 1000000, 200000, 0.1}, {Schuldengruppe::Uebrig, 200000, 0, 0}},
     4000,
     true,
     "§ 10 Abs. 6 S. 5-10 ErbStG"},
    // Thirds: home, business (88,75 %) and bank of 1.000.000 each, 100.000 spread:
    // 33.333,33 × 100 % = 33.333 (down); 33.333,33 × 88,75 % = 29.583,33 → 29.583; sum 62.916.
    {"Drittel",
     {2024, 6, 1},
     100000,
     {{Schuldengruppe::Familienheim, 1000000, 0, 1},
      {Schuldengruppe::Beguenstigt, 1000000, 0, 0.8875},
      {Schuldengruppe::Uebrig, 1000000, 0, 0}},
     62916,
     true,
     "§ 10 Abs. 6 S. 5-10 ErbStG"},
};

class Stufe : public testing::TestWithParam<StufenFall> {};

KV_TEST_P(Stufe, PartNotDeductibleByNetValues) {
    const StufenFall& f = GetParam();
    steuercalc::SchuldenaufteilungEingabe in;
    in.datum = f.datum;
    in.schulden = f.schulden;
    in.posten = f.posten;
    const steuercalc::SchuldenaufteilungErgebnis r = steuercalc::Schuldenaufteilung(in);
    EXPECT_DOUBLE_EQ(r.nichtAbzug, f.nichtAbzug);
    EXPECT_EQ(r.angewandt, f.angewandt);
    EXPECT_EQ(r.angewandt ? r.vorschrift : std::string(), f.vorschrift);
    EXPECT_EQ(r.zeilen.empty(), !f.angewandt);
    double teile = 0;
    for (const steuercalc::Aufteilungsgruppe& g : r.gruppen) teile += g.anteil;
    if (r.angewandt) {
        EXPECT_NEAR(teile, f.schulden, 1e-6);  // the parts add up to the debts
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, Stufe, kvtest::ValuesIn(kStufe),
                            [](const testing::TestParamInfo<StufenFall>& i) { return std::string(i.param.name); });

// ---- Whole computations --------------------------------------------------------------------

class Aufteilung : public CalcTest {
protected:
    // A family home valued by hand, 200 m² used whole by the child, with `schulden` of its own
    // entered on its acquirer's row.
    void Familienheim(const char* name, double wert, double schulden) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* p = static_cast<ERBSNKBBW2*>(m);
        p->m_GrundstueckswertManuell = wert;
        p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, wert));
        kvtest::Setze(p->m_bGVFamilienheim, 1);
        kvtest::Setze(p->m_SelbstGenutzt, 1);
        p->m_P13cWohnFlaeche = 200;
        m = nullptr;
        ASSERT_EQ(p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.CreateNewMap(m, true, false), 0);
        auto* w = static_cast<ERBSNKErwerber*>(m);
        w->m_Name = "Kind";
        w->m_Vorname = "Anna";
        kvtest::Setze(w->m_P13_1_Beantragt, 1);
        w->m_P13_1_WohnflaecheJetztSelbstGenutzt = 200;
        w->m_P13_1_Schulden = schulden;
    }
    // A loan of the estate in general (no connection with favoured or exempt assets).
    void Darlehen(const char* name, double betrag) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(m, true, false), 0);
        auto* k = static_cast<ERBSNKKapFord*>(m);
        k->m_Bezeichnung = name;
        k->m_Nennbetrag = betrag;
        k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, betrag));
    }
    void Steuerschuld(const char* name, double betrag) { quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuerschulden, name, betrag); }
    void Betrieb(double wert) {
        St1().m_bManuellBVInlandWert = 1;
        quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", wert);
    }
    void PruefeZeilen(const std::vector<std::string>& soll, const char* fall) {
        for (const std::string& z : soll) EXPECT_TRUE(HatZeile(z)) << fall << ": " << z;
    }
};

struct StichtagFall {
    const char* name;
    int jahr, monat, tag;
    double pauschbetrag;     // § 10 Abs. 5 Nr. 3 Satz 2: 10.300, from 2025 15.000
    const char* vorschrift;  // "" the earlier rule
};
const StichtagFall kStichtage[] = {{"Am28Dezember2020", 2020, 12, 28, 10300, ""},
                                   {"Am1Maerz2021", 2021, 3, 1, 10300, "§ 10 Abs. 6 S. 5-10 ErbStG"},
                                   {"Am1Januar2025", 2025, 1, 1, 15000, "§ 10 Abs. 6a S. 3-8 ErbStG"}};

std::string Zahl(double v) {
    std::string s = std::to_string(static_cast<long long>(v < 0 ? -v : v));
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), ".");
    return (v < 0 ? "-" : "") + s;
}

class Familienheimfall : public Aufteilung, public testing::WithParamInterface<StichtagFall> {};

// 1. Child sole heir: the parents' house 500.000 (200 m², exempt whole, § 13 Abs. 1 Nr. 4c), a
//    bank balance of 500.000 and an estate loan of 100.000 tied to no asset.
//    Spread: home 500.000 / 1.000.000 = 50 % → 50.000, not deductible 100 %; bank 50 % → 50.000.
//    Liabilities 100.000 + lump sum − 50.000; acquisition 1.000.000 − liabilities − 500.000.
//    2021: 1.000.000 − 60.300 − 500.000 = 439.700 − 400.000 = 39.700 × 7 % = 2.779.
//    2025: 1.000.000 − 65.000 − 500.000 = 435.000 − 400.000 = 35.000 × 7 % = 2.450.
//    28.12.2020: the loan whole: 1.000.000 − 110.300 − 500.000 = 389.700 below the allowance: 0.
KV_TEST_P(Familienheimfall, EstateLoanPartOnTheHomeNotDeductible) {
    const StichtagFall& t = GetParam();
    Datum(t.jahr, t.monat, t.tag);
    Erbe("Kind", "Anna", 1, 1, 1);
    Familienheim("Elternhaus Kassel", 500000, 0);
    Bank("Girokonto", 500000);
    Darlehen("Nachlassdarlehen", 100000);
    Rechne();
    const bool neu = *t.vorschrift != 0;
    EXPECT_TRUE(HatZeile("Steuerbefreiung für Familienheim | -500.000")) << t.name;
    if (neu) {
        PruefeZeilen({"Nicht zugeordnete Schulden (" + std::string(t.vorschrift) + ") | 100.000",
                      "Familienheim (§ 13 Abs. 1 Nr. 4a-c): netto 500.000 | 50,00 % | 50.000",
                      "davon nicht abzugsfähig (100,00 %) | 50.000", "Übriges Vermögen: netto 500.000 | 50,00 % | 50.000",
                      "Nicht abzugsfähiger Teil (" + std::string(t.vorschrift) + ") | -50.000"},
                     t.name);
    } else {
        EXPECT_FALSE(HatZeile("Nicht abzugsfähiger Teil")) << t.name;
    }
    const double verbindlichkeiten = 100000 + t.pauschbetrag - (neu ? 50000 : 0);
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), Zahl(-verbindlichkeiten)) << t.name;
    const double stpfl = 1000000 - verbindlichkeiten - 500000 - 400000;
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), stpfl > 0 ? Zahl(stpfl * 0.07) : "0") << t.name;
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Familienheimfall, kvtest::ValuesIn(kStichtage),
                            [](const testing::TestParamInfo<StichtagFall>& i) { return std::string(i.param.name); });

class Betriebsfall : public Aufteilung, public testing::WithParamInterface<StichtagFall> {};

// 2. Child sole heir: business assets 2.000.000 (favoured whole), a bank balance of 2.000.000 and
//    an income tax debt of the deceased of 100.000.
//    Relief 85 % = 1.700.000; rest 300.000; deduction amount 150.000 − (300.000 − 150.000) / 2 =
//    75.000; after / before = 225.000 / 2.000.000 = 11,25 %: 88,75 % of the part is not deductible.
//    Spread: business 2.000.000 / 4.000.000 = 50 % → 50.000 × 88,75 % = 44.375.
//    2021: liabilities 100.000 + 10.300 − 44.375 = 65.925; 4.000.000 − 1.700.000 − 75.000 −
//    65.925 = 2.159.075 − 400.000 = 1.759.075 → 1.759.000 × 19 % = 334.210.
//    2025: 100.000 + 15.000 − 44.375 = 70.625; 2.154.375 − 400.000 = 1.754.375 → 1.754.300 × 19 %
//    = 333.317.
//    28.12.2020: 110.300; 2.114.700 − 400.000 = 1.714.700 × 19 % = 325.793.
KV_TEST_P(Betriebsfall, TaxDebtPartOnTheBusinessOnlyInTheRatioAfterRelief) {
    const StichtagFall& t = GetParam();
    Datum(t.jahr, t.monat, t.tag);
    OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    Betrieb(2000000);
    Bank("Girokonto", 2000000);
    Steuerschuld("Einkommensteuer 2020", 100000);
    Rechne();
    const bool neu = *t.vorschrift != 0;
    if (neu) {
        PruefeZeilen({"Begünstigtes Vermögen (§ 13b Abs. 2): netto 2.000.000 | 50,00 % | 50.000",
                      "davon nicht abzugsfähig (88,75 %) | 44.375", "Übriges Vermögen: netto 2.000.000 | 50,00 % | 50.000",
                      "Nicht abzugsfähiger Teil (" + std::string(t.vorschrift) + ") | -44.375"},
                     t.name);
    } else {
        EXPECT_FALSE(HatZeile("Nicht abzugsfähiger Teil")) << t.name;
    }
    const double verbindlichkeiten = 100000 + t.pauschbetrag - (neu ? 44375 : 0);
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), Zahl(-verbindlichkeiten)) << t.name;
    const double gerundet = std::floor((4000000 - 1700000 - 75000 - verbindlichkeiten - 400000) / 100) * 100;
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), Zahl(std::floor(gerundet * 0.19))) << t.name;
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Betriebsfall, kvtest::ValuesIn(kStichtage),
                            [](const testing::TestParamInfo<StichtagFall>& i) { return std::string(i.param.name); });

class Beidesfall : public Aufteilung, public testing::WithParamInterface<StichtagFall> {};

// 3. Both: the house 500.000 (exempt whole), business assets 2.000.000 (as in 2.), a bank balance
//    of 500.000; an estate loan of 60.000 and a tax debt of 40.000, 100.000 tied to no asset.
//    Net values 500.000 + 2.000.000 + 500.000 = 3.000.000.
//    Home 1/6 → 16.666,67, not deductible 100 % → 16.666 (down);
//    business 2/3 → 66.666,67 × 88,75 % = 59.166,67 → 59.166; bank 1/6 → 16.666,67.
//    Not deductible 75.832.
//    2021: liabilities 100.000 + 10.300 − 75.832 = 34.468; 3.000.000 − 500.000 − 1.700.000 −
//    75.000 − 34.468 = 690.532 − 400.000 = 290.532 → 290.500 × 11 % = 31.955.
//    2025: 100.000 + 15.000 − 75.832 = 39.168; 685.832 − 400.000 = 285.832 → 285.800 × 11 % = 31.438.
//    28.12.2020: 110.300; 614.700 − 400.000 = 214.700 × 11 % = 23.617.
KV_TEST_P(Beidesfall, HomeAndBusinessEachTheirPart) {
    const StichtagFall& t = GetParam();
    Datum(t.jahr, t.monat, t.tag);
    OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    Familienheim("Elternhaus Kassel", 500000, 0);
    Betrieb(2000000);
    Bank("Girokonto", 500000);
    Darlehen("Nachlassdarlehen", 60000);
    Steuerschuld("Einkommensteuer 2020", 40000);
    Rechne();
    const bool neu = *t.vorschrift != 0;
    if (neu) {
        PruefeZeilen(
            {"Nicht zugeordnete Schulden (" + std::string(t.vorschrift) + ") | 100.000",
             "Familienheim (§ 13 Abs. 1 Nr. 4a-c): netto 500.000 | 16,67 % | 16.666,67", "davon nicht abzugsfähig (100,00 %) | 16.666",
             "Begünstigtes Vermögen (§ 13b Abs. 2): netto 2.000.000 | 66,67 % | 66.666,67", "davon nicht abzugsfähig (88,75 %) | 59.166",
             "Übriges Vermögen: netto 500.000 | 16,67 % | 16.666,67",
             "Nicht abzugsfähiger Teil (" + std::string(t.vorschrift) + ") | -75.832"},
            t.name);
    } else {
        EXPECT_FALSE(HatZeile("Nicht abzugsfähiger Teil")) << t.name;
    }
    const double verbindlichkeiten = 100000 + t.pauschbetrag - (neu ? 75832 : 0);
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), Zahl(-verbindlichkeiten)) << t.name;
    const double gerundet = std::floor((3000000 - 500000 - 1700000 - 75000 - verbindlichkeiten - 400000) / 100) * 100;
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), Zahl(std::floor(gerundet * 0.11))) << t.name;
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Beidesfall, kvtest::ValuesIn(kStichtage),
                            [](const testing::TestParamInfo<StichtagFall>& i) { return std::string(i.param.name); });

// The debts of the home entered on its annex are tied to it, whatever the loan's connection code
// says: a loan of 100.000 entered there as the home's own leaves nothing to spread (the sheet of
// FamilyHome250SquareMetresChild2021 stays as it was).
TEST_F(Aufteilung, LoanEnteredAsTheHomesOwnIsNotSpread) {
    Datum(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    Familienheim("Elternhaus Kassel", 500000, 100000);
    Bank("Girokonto", 500000);
    Darlehen("Darlehen Elternhaus", 100000);
    Rechne();
    EXPECT_FALSE(HatZeile("Nicht zugeordnete Schulden"));
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), "-10.300");
}

}  // namespace
