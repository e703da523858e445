// Whole computation sheets across the law periods, each with its working by hand from ErbStG
// (§ 10 acquisition and estate costs, § 13 Abs. 1 Nr. 1 chattels, § 15 classes, § 16 allowances,
// § 17 pension allowance, § 19 rates) beside the expected lines. A row is the line's non-empty
// cells joined by " | "; blank lines and page breaks are left out; sub-lines follow their parent.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBVersFb.h"

namespace {

class Golden : public CalcTest {
protected:
    void PruefeBlatt(const std::vector<std::string>& soll) {
        const std::vector<std::string> ist = Blatt();
        for (size_t i = 0; i < std::max(ist.size(), soll.size()); ++i)
            EXPECT_EQ(i < ist.size() ? ist[i] : "<keine Zeile>", i < soll.size() ? soll[i] : "<keine Zeile>") << "Zeile " << i;
    }
};

// 1. Deutsche Mark, 30.06.2001; child (StKl. I) sole heir.
//    Bank 900.000 DM − estate-cost lump sum 20.000 DM (§ 10 Abs. 5 Nr. 3 a.F.) = 880.000;
//    allowance 400.000 DM (§ 16 Abs. 1 Nr. 2 a.F.) → 480.000 (a multiple of 100);
//    band up to 500.000 DM: 11 % (§ 19 Abs. 1 a.F.); hardship limit 110.200 not reached;
//    tax 52.800 DM; in euro 52.800 / 1,95583 = 26.996,21.
TEST_F(Golden, DeutscheMark2001Child) {
    Datum(2001, 6, 30, false);
    Erbe("Kind", "Anna", 1, 1, 1);
    Bank("Girokonto", 900000);
    Rechne();
    PruefeBlatt({"1. Erwerber: Kind, Anna   Stkl. I | Erbanteil: 1 / 1", "Erwerb durch Erbanfall", "Hinterlassene Vermögenswerte",
                 "Girokonto | 900.000", "Anteiliger Wert der hinterlassenen Vermögenswerte | 900.000", "Nachlassverbindlichkeiten",
                 "Erbfallkosten | 20.000", "Anteiliger Wert der Nachlassverbindlichkeiten | -20.000", "Erwerb insgesamt | 880.000",
                 "persönlicher Freibetrag | -400.000", "Gerundet auf 100 DM | 480.000", "Steuerpflichtiger Erwerb | 480.000",
                 "Individueller Steuersatz | 11 %", "Erbschaftsteuer auf Gesamterwerb | 52.800", "Zu entrichtende Erbschaftsteuer | 52.800",
                 "Erbschaftsteuer in EUR (nachrichtlich) | 26.996"});
}

// 2. Euro law, 05.05.2005; spouse 1/2 and child 1/2.
//    Each: bank 350.000 + household goods 25.000 = 375.000; income-tax debt 10.000 and half the
//    lump sum 10.300 = 5.150; household goods free up to 41.000 (§ 13 Abs. 1 Nr. 1a): −25.000;
//    total 334.850.
//    Spouse: allowance 307.000 → 27.850; pension allowance 256.000 (§ 17 Abs. 1) → below 0 → 0;
//    tax 0 (§ 22: nothing assessed).
//    Child: allowance 205.000 → 129.850 → rounded 129.800; band 52.000-256.000: 11 %; hardship
//    limit 57.300 not reached; tax 14.278.
TEST_F(Golden, Euro2005SpouseAndChild) {
    Datum(2005, 5, 5);
    Erbe("Witwe", "Inge", 1, 2, 0);
    Erbe("Kind", "Ben", 1, 2, 1);
    Bank("Girokonto", 700000);
    quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuerschulden, "Einkommensteuer 2004", 20000);
    quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 50000);
    Rechne();
    PruefeBlatt({"1. Erwerber: Witwe, Inge   Stkl. I | Erbanteil: 1 / 2",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Girokonto | 350.000",
                 "Hausrat | 25.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 375.000",
                 "Nachlassverbindlichkeiten",
                 "Einkommensteuer 2004 | 10.000",
                 "Erbfallkosten | 5.150",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -15.150",
                 "Freibetrag für Hausrat | -25.000",
                 "Erwerb insgesamt | 334.850",
                 "persönlicher Freibetrag | -307.000",
                 "Versorgungsfreibetrag",
                 "Maximaler Freibetrag | 256.000",
                 "Versorgungsbezüge | 0",
                 "anzusetzender Versorgungsfreibetrag | -256.000",
                 "Gerundet auf 100 Euro | 0",
                 "Steuerpflichtiger Erwerb | 0",
                 "Individueller Steuersatz | 7 %",
                 "Erbschaftsteuer auf Gesamterwerb | 0",
                 "Zu entrichtende Erbschaftsteuer | 0",
                 "2. Erwerber: Kind, Ben   Stkl. I | Erbanteil: 1 / 2",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Girokonto | 350.000",
                 "Hausrat | 25.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 375.000",
                 "Nachlassverbindlichkeiten",
                 "Einkommensteuer 2004 | 10.000",
                 "Erbfallkosten | 5.150",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -15.150",
                 "Freibetrag für Hausrat | -25.000",
                 "Erwerb insgesamt | 334.850",
                 "persönlicher Freibetrag | -205.000",
                 "Gerundet auf 100 Euro | 129.800",
                 "Steuerpflichtiger Erwerb | 129.800",
                 "Individueller Steuersatz | 11 %",
                 "Erbschaftsteuer auf Gesamterwerb | 14.278",
                 "Zu entrichtende Erbschaftsteuer | 14.278"});
    EXPECT_TRUE(HatHinweis("(§ 22 ErbStG)"));
}

// 3. and 4. Sibling (StKl. II) sole heir: bank 150.000 − lump sum 10.300 = 139.700; allowance
//    20.000 (§ 16 Abs. 1 Nr. 5) → 119.700, band 75.000-300.000.
//    2009: class II pays 30 % (ErbStRG) → 35.910; 2010: 20 % (WachstumsbeschleunigungsG) → 23.940;
//    the hardship limits (2010: 87.400) are not reached.
std::vector<std::string> Geschwisterblatt(const char* satz, const char* steuer) {
    return {"1. Erwerber: Bruder, Carl   Stkl. II | Erbanteil: 1 / 1",
            "Erwerb durch Erbanfall",
            "Hinterlassene Vermögenswerte",
            "Girokonto | 150.000",
            "Anteiliger Wert der hinterlassenen Vermögenswerte | 150.000",
            "Nachlassverbindlichkeiten",
            "Erbfallkosten | 10.300",
            "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
            "Erwerb insgesamt | 139.700",
            "persönlicher Freibetrag | -20.000",
            "Gerundet auf 100 Euro | 119.700",
            "Steuerpflichtiger Erwerb | 119.700",
            std::string("Individueller Steuersatz | ") + satz,
            std::string("Erbschaftsteuer auf Gesamterwerb | ") + steuer,
            std::string("Zu entrichtende Erbschaftsteuer | ") + steuer};
}
TEST_F(Golden, Sibling2009) {
    Datum(2009, 6, 30);
    Erbe("Bruder", "Carl", 1, 1, 5);
    Bank("Girokonto", 150000);
    Rechne();
    PruefeBlatt(Geschwisterblatt("30 %", "35.910"));
}
TEST_F(Golden, Sibling2010) {
    Datum(2010, 6, 30);
    Erbe("Bruder", "Carl", 1, 1, 5);
    Bank("Girokonto", 150000);
    Rechne();
    PruefeBlatt(Geschwisterblatt("20 %", "23.940"));
}

// 5. 01.03.2015; grandchild (StKl. I, allowance 200.000, § 16 Abs. 1 Nr. 3) sole heir, a legacy
//    of 25.000 to a friend (StKl. III), itemised funeral costs 14.000 (above the lump sum).
//    Grandchild: 500.000 − 14.000 − legacy 25.000 (an other acquisition of another acquirer,
//    § 10 Abs. 5 Nr. 2) = 461.000 − 200.000 = 261.000, 11 % (band up to 300.000) = 28.710.
//    Friend: 25.000 − 20.000 (§ 16 Abs. 1 Nr. 7) = 5.000 at 30 % = 1.500.
TEST_F(Golden, Grandchild2015WithLegacy) {
    Datum(2015, 3, 1);
    Erbe("Enkel", "Max", 1, 1, 3);
    ERBErben* f = Erbe("Freundin", "Eva", 0, 0, 11);
    f->m_ErwerbAnderer = 25000;
    Bank("Girokonto", 500000);
    St1().m_Bestattungskosten = 14000;
    Rechne();
    PruefeBlatt({"1. Erwerber: Enkel, Max   Stkl. I | Erbanteil: 1 / 1",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Girokonto | 500.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 500.000",
                 "Nachlassverbindlichkeiten",
                 "Erbfallkosten | 14.000",
                 "Andere sonstige Erwerbe | 25.000",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -39.000",
                 "Erwerb insgesamt | 461.000",
                 "persönlicher Freibetrag | -200.000",
                 "Gerundet auf 100 Euro | 261.000",
                 "Steuerpflichtiger Erwerb | 261.000",
                 "Individueller Steuersatz | 11 %",
                 "Erbschaftsteuer auf Gesamterwerb | 28.710",
                 "Zu entrichtende Erbschaftsteuer | 28.710",
                 "2. Erwerber: Freundin, Eva   Stkl. III",
                 "Andere sonstige Erwerbe | 25.000",
                 "Erwerb insgesamt | 25.000",
                 "persönlicher Freibetrag | -20.000",
                 "Gerundet auf 100 Euro | 5.000",
                 "Steuerpflichtiger Erwerb | 5.000",
                 "Individueller Steuersatz | 30 %",
                 "Erbschaftsteuer auf Gesamterwerb | 1.500",
                 "Zu entrichtende Erbschaftsteuer | 1.500"});
}

// 6. 01.09.2016; spouse sole heir, a son claims his compulsory portion of 100.000, the spouse has
//    a pension with a capital value of 56.000.
//    Spouse: 1.200.000 − lump sum 10.300 − compulsory-portion burden 100.000 (§ 10 Abs. 5 Nr. 2)
//    = 1.089.700 − 500.000 (§ 16 Abs. 1 Nr. 1) − pension allowance 256.000 − 56.000 = 200.000
//    (§ 17 Abs. 1) = 389.700; 15 % (band 300.000-600.000; hardship limit 334.200 passed) = 58.455.
//    Son: 100.000 compulsory portion − 400.000 allowance → 0.
TEST_F(Golden, Spouse2016CompulsoryPortionAndPension) {
    Datum(2016, 9, 1);
    ERBErben* w = Erbe("Witwe", "Inge", 1, 1, 0);
    MapBase* m = nullptr;
    ASSERT_EQ(w->m_objSetERBVersFb.CreateNewMap(m, true, false), 0);
    auto* rente = static_cast<ERBVersFb*>(m);
    rente->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
    rente->m_KapitalwertManuell = 56000;
    ERBErben* s = Erbe("Sohn", "Tim", 0, 0, 1);
    s->m_ErwerbPflichtteil = 100000;
    s->m_PflichtteilGeltend = PtDate(2016, 11, 2);
    Bank("Girokonto", 1200000);
    Rechne();
    PruefeBlatt({"1. Erwerber: Witwe, Inge   Stkl. I | Erbanteil: 1 / 1",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Girokonto | 1.200.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 1.200.000",
                 "Nachlassverbindlichkeiten",
                 "Erbfallkosten | 10.300",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                 "Pflichtteilslast",
                 "Abzugsfähige Pflichtteilslast | -100.000",
                 "Erwerb insgesamt | 1.089.700",
                 "persönlicher Freibetrag | -500.000",
                 "Versorgungsfreibetrag",
                 "Maximaler Freibetrag | 256.000",
                 "Versorgungsbezüge | -56.000",
                 "anzusetzender Versorgungsfreibetrag | -200.000",
                 "Gerundet auf 100 Euro | 389.700",
                 "Steuerpflichtiger Erwerb | 389.700",
                 "Individueller Steuersatz | 15 %",
                 "Erbschaftsteuer auf Gesamterwerb | 58.455",
                 "Zu entrichtende Erbschaftsteuer | 58.455",
                 "2. Erwerber: Sohn, Tim   Stkl. I",
                 "Pflichtteilsansprüche | 100.000",
                 "Erwerb insgesamt | 100.000",
                 "persönlicher Freibetrag | -100.000",
                 "Gerundet auf 100 Euro | 0",
                 "Steuerpflichtiger Erwerb | 0",
                 "Individueller Steuersatz | 7 %",
                 "Erbschaftsteuer auf Gesamterwerb | 0",
                 "Zu entrichtende Erbschaftsteuer | 0"});
}

// 7. 15.01.2020; a neighbour (StKl. III) sole heir with household goods 15.000 and jewellery 3.000:
//    for class III both count as other goods, together 18.000, free up to 12.000 (§ 13 Abs. 1
//    Nr. 1b). 58.000 − 10.300 − 12.000 = 35.700 − 20.000 = 15.700 at 30 % = 4.710.
TEST_F(Golden, Unrelated2020Chattels) {
    Datum(2020, 1, 15);
    Erbe("Nachbar", "Otto", 1, 1, 11);
    Bank("Girokonto", 40000);
    quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 15000);
    quemcalc::NeuesSt1Item(Alt(), St1().m_odAndereGegenstaende, "Schmuck", 3000);
    Rechne();
    PruefeBlatt({"1. Erwerber: Nachbar, Otto   Stkl. III | Erbanteil: 1 / 1", "Erwerb durch Erbanfall", "Hinterlassene Vermögenswerte",
                 "Girokonto | 40.000", "Hausrat | 15.000", "Schmuck | 3.000", "Anteiliger Wert der hinterlassenen Vermögenswerte | 58.000",
                 "Nachlassverbindlichkeiten", "Erbfallkosten | 10.300", "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                 "Freibetrag für andere körperliche Gegenstände | -12.000", "Erwerb insgesamt | 35.700",
                 "persönlicher Freibetrag | -20.000", "Gerundet auf 100 Euro | 15.700", "Steuerpflichtiger Erwerb | 15.700",
                 "Individueller Steuersatz | 30 %", "Erbschaftsteuer auf Gesamterwerb | 4.710", "Zu entrichtende Erbschaftsteuer | 4.710"});
}

// 8. 01.07.2022; child sole heir with an advance payment of 7.000.
//    500.000 − 10.300 − 400.000 = 89.700, 11 % (band 75.000-300.000; hardship limit 82.600 passed)
//    = 9.867 − 7.000 = 2.867.
TEST_F(Golden, Child2022AdvancePayment) {
    Datum(2022, 7, 1);
    ERBErben* k = Erbe("Kind", "Lena", 1, 1, 1);
    k->m_Vorauszahlung = 7000;
    Bank("Girokonto", 500000);
    Rechne();
    PruefeBlatt({"1. Erwerber: Kind, Lena   Stkl. I | Erbanteil: 1 / 1", "Erwerb durch Erbanfall", "Hinterlassene Vermögenswerte",
                 "Girokonto | 500.000", "Anteiliger Wert der hinterlassenen Vermögenswerte | 500.000", "Nachlassverbindlichkeiten",
                 "Erbfallkosten | 10.300", "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300", "Erwerb insgesamt | 489.700",
                 "persönlicher Freibetrag | -400.000", "Gerundet auf 100 Euro | 89.700", "Steuerpflichtiger Erwerb | 89.700",
                 "Individueller Steuersatz | 11 %", "Erbschaftsteuer auf Gesamterwerb | 9.867",
                 "Bereits geleistete Vorauszahlungen | -7.000", "Zu entrichtende Erbschaftsteuer | 2.867"});
}

}  // namespace
