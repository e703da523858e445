// Computation sheets with the exemptions of land and the credits for earlier acquisitions, each
// with its working by hand from the law beside the expected lines: let residential land at 90 %
// (§ 13c ErbStG 2009) with its debts at 90 % (§ 10 Abs. 6 Satz 5), the family home of a child up
// to 200 m² (§ 13 Abs. 1 Nr. 4c) with the debts of its taxable part (§ 10 Abs. 6 Satz 3),
// earlier acquisitions within ten years with the fictitious tax (§ 14 Abs. 1 Satz 2 and 3) and the
// floor of the tax on the last acquisition alone (Satz 4), and the repeated acquisition of the
// same assets (§ 27).
// A row is the line's non-empty cells joined by " | "; blank lines are left out.
//
// Longer on purpose: each case carries its working by hand beside its expected lines, and the
// cases share one fixture that builds their declarations.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKKapFord.h"
#include "ERBVorschenk.h"
#include "Faelle.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "QuemCalcLauf.h"
#include "Tabellentest.h"

namespace {

class LandVorerwerb : public CalcTest {
protected:
    void PruefeBlatt(const std::vector<std::string>& soll) {
        const std::vector<std::string> ist = Blatt();
        for (size_t i = 0; i < std::max(ist.size(), soll.size()); ++i)
            EXPECT_EQ(i < ist.size() ? ist[i] : "<keine Zeile>", i < soll.size() ? soll[i] : "<keine Zeile>") << "Zeile " << i;
    }
    // A plot valued by hand at `wert`, with the acquirer's entry in its head record.
    ERBSNKBBW2* Grundstueck(const char* name, double wert, ERBSNKErwerber*& eintrag, const char* erwerber, const char* vorname) {
        MapBase* m = nullptr;
        EXPECT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* p = static_cast<ERBSNKBBW2*>(m);
        p->m_GrundstueckswertManuell = wert;
        p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, wert));
        m = nullptr;
        EXPECT_EQ(p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.CreateNewMap(m, true, false), 0);
        eintrag = static_cast<ERBSNKErwerber*>(m);
        eintrag->m_Name = erwerber;
        eintrag->m_Vorname = vorname;
        return p;
    }
    // A family home of `flaeche` m² living area, `genutzt` m² now used by the acquirer.
    ERBSNKBBW2* Familienheim(const char* name, double wert, double flaeche, double genutzt, double schulden) {
        ERBSNKErwerber* w = nullptr;
        ERBSNKBBW2* p = Grundstueck(name, wert, w, "Kind", "Anna");
        kvtest::Setze(p->m_bGVFamilienheim, 1);
        kvtest::Setze(p->m_SelbstGenutzt, 1);
        p->m_P13cWohnFlaeche = flaeche;
        kvtest::Setze(w->m_P13_1_Beantragt, 1);
        w->m_P13_1_WohnflaecheJetztSelbstGenutzt = genutzt;
        w->m_P13_1_Schulden = schulden;
        return p;
    }
    // A loan of the estate at its nominal amount.
    void Darlehen(const char* name, double betrag) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(m, true, false), 0);
        auto* k = static_cast<ERBSNKKapFord*>(m);
        k->m_Bezeichnung = name;
        k->m_Nennbetrag = betrag;
        k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, betrag));
    }
    ERBVorschenk* Vorschenkung(ERBErben* erbe, PtDate datum, double wert, double freibetrag, double steuer) {
        MapBase* m = nullptr;
        EXPECT_EQ(Alt().m_objSetERBVorschenk.CreateNewMap(m, true, false), 0);
        auto* v = static_cast<ERBVorschenk*>(m);
        v->m_Bezeichnung = "Schenkung";
        v->m_Erwerb = datum;
        v->m_Steuerwert = wert;
        v->m_Freibetrag = freibetrag;
        v->m_ErbStBezahlt = steuer;
        v->m_odERBErben.SetReference(erbe);
        return v;
    }
    std::vector<std::string> Kopf(const char* name, const char* stkl) {
        return {std::string("1. Erwerber: ") + name + "   Stkl. " + stkl + " | Erbanteil: 1 / 1", "Erwerb durch Erbanfall",
                "Hinterlassene Vermögenswerte"};
    }
    static std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

// 1. Let residential land, 30.06.2015; child sole heir. An apartment house valued at 1.000.000,
//    300 of its 400 m² let as dwellings; a loan of 200.000 on it, 150.000 of which is related to
//    the let part (entered on the acquirer's entry); a bank balance of 100.000.
//    Favoured value 1.000.000 × 300 / 400 = 750.000; exemption 10 % = 75.000 (§ 13c Abs. 1).
//    (The working line's text ends in " = ", hence the two blanks before its amount cell.)
//    Debts: the 150.000 leave the estate liabilities (200.000 + lump sum 10.300 − 150.000 =
//    60.300) and come back at 90 % = 135.000 (§ 10 Abs. 6 Satz 5).
//    1.100.000 − 60.300 − 75.000 − 135.000 = 829.700 − 400.000 = 429.700; 15 % (band 300.000-
//    600.000; the hardship zone ends at 334.286) = 64.455.
TEST_F(LandVorerwerb, LetLand2015Child) {
    Datum(2015, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKErwerber* w = nullptr;
    ERBSNKBBW2* p = Grundstueck("Mietshaus Bonn", 1000000, w, "Kind", "Anna");
    kvtest::Setze(p->m_bGVVermietet, 1);
    p->m_P13cWohnFlaeche = 400;
    p->m_WohnflaecheVermietet = 300;
    w->m_P13cSchulden = 150000;
    Bank("Girokonto", 100000);
    Darlehen("Darlehen Mietshaus", 200000);
    Rechne();
    PruefeBlatt(Plus(Kopf("Kind, Anna", "I"), {"Mietshaus Bonn | 1.000.000",
                                               "Girokonto | 100.000",
                                               "Anteiliger Wert der hinterlassenen Vermögenswerte | 1.100.000",
                                               "Nachlassverbindlichkeiten",
                                               "Darlehen Mietshaus | 200.000",
                                               "Erbfallkosten | 10.300",
                                               "Schulden und Lasten § 10 Abs. 6 ErbStG des vermieteten Grundvermögens | -150.000",
                                               "Anteiliger Wert der Nachlassverbindlichkeiten | -60.300",
                                               "Steuerverschonung gemäß § 13c ErbStG",
                                               "Begünstigtes Grundvermögen",
                                               "Mietshaus Bonn",
                                               "1.000.000 * 300 / 400 =  | 750.000",
                                               "Summe Wert der vermieteten Grundstücke | 750.000",
                                               "Steuerbefreiung für vermietete Grundstücke | -75.000",
                                               "Schulden und Lasten § 10 Abs. 6 ErbStG | -150.000",
                                               "Anteilige Schulden in Zusammenhang mit begünstigtem Grundvermögen | -135.000",
                                               "Erwerb insgesamt | 829.700",
                                               "persönlicher Freibetrag | -400.000",
                                               "Gerundet auf 100 Euro | 429.700",
                                               "Steuerpflichtiger Erwerb | 429.700",
                                               "Individueller Steuersatz | 15 %",
                                               "Erbschaftsteuer auf Gesamterwerb | 64.455",
                                               "Zu entrichtende Erbschaftsteuer | 64.455"}));
}

// 2. Family home, 01.03.2021; child sole heir who lives on all 250 m² of the parents' house
//    (valued at 500.000) with a loan of 100.000 on it; a bank balance of 600.000.
//    § 13 Abs. 1 Nr. 4c: a child is exempt up to 200 m²: 500.000 × 200 / 250 = 400.000 exempt.
//    The debts of the home leave the estate liabilities (100.000 + 10.300 − 100.000 = 10.300);
//    the part on the taxable fifth, 100.000 × (1 − 400.000 / 500.000) = 20.000, is deductible
//    (§ 10 Abs. 6 Satz 3).
//    1.100.000 − 10.300 − 400.000 − 20.000 = 669.700 − 400.000 = 269.700; 11 % (band 75.000-
//    300.000; hardship limit 82.600 passed) = 29.667.
// The let-land relief is § 13c ErbStG for acquisitions up to 30.06.2016 and § 13d after it
// (§ 37 Abs. 12 ErbStG, ErbStG as of November 2018): the heading and the waiver follow the date,
// whatever the forms; the figures are those of LetLand2015Child (10 % of 750.000).
struct P13dFall {
    const char* name;
    int jahr, monat, tag;
    const char* version;  // the declaration's forms
    const char* paragraph;
};
class LetLandParagraph : public LandVorerwerb, public ::testing::WithParamInterface<P13dFall> {};
KV_TEST_P(LetLandParagraph, HeadingAndWaiverByTheDate) {
    const P13dFall& f = GetParam();
    Datum(f.jahr, f.monat, f.tag);
    Alt().m_Version = f.version;
    ERBErben* k = Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKErwerber* w = nullptr;
    ERBSNKBBW2* p = Grundstueck("Mietshaus Bonn", 1000000, w, "Kind", "Anna");
    kvtest::Setze(p->m_bGVVermietet, 1);
    p->m_P13cWohnFlaeche = 400;
    p->m_WohnflaecheVermietet = 300;
    Rechne();
    const std::string anderer = std::string(f.paragraph) == "§ 13d" ? "§ 13c" : "§ 13d";
    EXPECT_TRUE(HatZeile("Steuerverschonung gemäß " + std::string(f.paragraph) + " ErbStG"));
    EXPECT_FALSE(HatZeile("Steuerverschonung gemäß " + anderer + " ErbStG"));
    EXPECT_EQ(Betrag("Steuerbefreiung für vermietete Grundstücke"), "-75.000");
    kvtest::Setze(k->m_bVerzichtP13c, 1);
    Rechne();
    EXPECT_TRUE(HatHinweis(std::string(f.paragraph) + " ErbStG wird nicht in Anspruch genommen"));
    EXPECT_FALSE(HatHinweis(anderer + " ErbStG wird nicht in Anspruch genommen"));
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, LetLandParagraph,
                            kvtest::Values(P13dFall{"Am30Juni2016", 2016, 6, 30, "4.0.80.0", "§ 13c"},
                                           P13dFall{"Am1Juli2016", 2016, 7, 1, "3.7.91.0", "§ 13d"},
                                           P13dFall{"Im2020", 2020, 6, 30, "4.0.80.0", "§ 13d"}),
                            [](const ::testing::TestParamInfo<P13dFall>& i) { return std::string(i.param.name); });

TEST_F(LandVorerwerb, FamilyHome250SquareMetresChild2021) {
    Datum(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    Familienheim("Einfamilienhaus Fulda", 500000, 250, 250, 100000);
    Bank("Girokonto", 600000);
    Darlehen("Darlehen Einfamilienhaus", 100000);
    Rechne();
    PruefeBlatt(Plus(Kopf("Kind, Anna", "I"), {"Einfamilienhaus Fulda | 500.000",
                                               "Girokonto | 600.000",
                                               "Anteiliger Wert der hinterlassenen Vermögenswerte | 1.100.000",
                                               "Nachlassverbindlichkeiten",
                                               "Darlehen Einfamilienhaus | 100.000",
                                               "Erbfallkosten | 10.300",
                                               "Schulden und Lasten § 10 Abs. 6 ErbStG des Familienheims | -100.000",
                                               "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                                               "Steuerverschonung gemäß § 13 Abs. 1 ErbStG",
                                               "Einfamilienhaus Fulda | 500.000",
                                               "Bei mehr als 200 m² nur anteilig für Kinder und Kinder verstorbener Kinder",
                                               "500.000 * 200 / 250 =  | 400.000",
                                               "Summe Wert des Familienheims | 400.000",
                                               "Steuerbefreiung für Familienheim | -400.000",
                                               "Schulden in Zusammenhang mit begünstigtem Familienheim | -20.000",
                                               "Erwerb insgesamt | 669.700",
                                               "persönlicher Freibetrag | -400.000",
                                               "Gerundet auf 100 Euro | 269.700",
                                               "Steuerpflichtiger Erwerb | 269.700",
                                               "Individueller Steuersatz | 11 %",
                                               "Erbschaftsteuer auf Gesamterwerb | 29.667",
                                               "Zu entrichtende Erbschaftsteuer | 29.667"}));
}

// 3. Earlier gifts, 15.03.2020; child sole heir with a bank balance of 500.000. Gifts from the
//    deceased: 80.000 on 15.03.2010 (allowance 80.000 used, no tax) and 500.000 on 16.03.2010.
//    The ten years reach back to 15.03.2010 exclusive: the first gift is outside, the second
//    inside (§ 14 Abs. 1 Satz 1). The second was taxed with the first: 580.000 − 400.000 =
//    180.000 at 11 % = 19.800 paid. The latest gift records the allowance used up to then in
//    total, 400.000 (so the gift dialog asks), and the 80.000 of it used by the gift now outside.
//    Fictitious tax (Satz 2): 500.000 − min(400.000 − 80.000, 400.000) = 180.000 at 11 %
//    (band 75.000-300.000, hardship zone passed) = 19.800, the same as paid (same law, same
//    class): credit 19.800.
//    500.000 − 10.300 + 500.000 = 989.700 − 400.000 = 589.700 at 15 % (hardship zone ends at
//    334.286) = 88.455 − 19.800 = 68.655. Floor (Satz 4): the last acquisition alone, 489.700 −
//    400.000 = 89.700 at 11 % = 9.867, is not reached.
TEST_F(LandVorerwerb, EarlierGiftsInsideAndJustOutsideTenYears2020) {
    Datum(2020, 3, 15);
    ERBErben* k = Erbe("Kind", "Ben", 1, 1, 1);
    Bank("Girokonto", 500000);
    Vorschenkung(k, PtDate(2010, 3, 15), 80000, 80000, 0);
    ERBVorschenk* innen = Vorschenkung(k, PtDate(2010, 3, 16), 500000, 400000, 19800);
    innen->m_FreibetragVorerwerb = 80000;
    Rechne();
    PruefeBlatt(Plus(Kopf("Kind, Ben", "I"), {"Girokonto | 500.000",
                                              "Anteiliger Wert der hinterlassenen Vermögenswerte | 500.000",
                                              "Nachlassverbindlichkeiten",
                                              "Erbfallkosten | 10.300",
                                              "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                                              "Berechnung der fiktiven Steuer gemäß § 14 ErbStG",
                                              "Frühere Erwerbe § 14 ErbStG | 500.000",
                                              "Persönlicher Freibetrag (max. beim Vorerwerb verbrauchter FB) | -320.000",
                                              "Fiktiver steuerpflichtiger Erwerb | 180.000",
                                              "Gerundet auf 100 Euro | 180.000",
                                              "Fiktiver Steuersatz | 11 %",
                                              "Fiktive Erbschaftsteuer | 19.800",
                                              "Vormals entrichtete SchenkSt - außerhalb  | 0",
                                              "Vormals entrichtete SchenkSt | 19.800",
                                              "Anrechenbare SchenkSt | 19.800",
                                              "Summe der früheren Erwerbe | 580.000",
                                              "Davon älter als 10 Jahre | 80.000",
                                              "Frühere Erwerbe § 14 ErbStG | 500.000",
                                              "Erwerb insgesamt | 989.700",
                                              "persönlicher Freibetrag | -400.000",
                                              "Gerundet auf 100 Euro | 589.700",
                                              "Steuerpflichtiger Erwerb | 589.700",
                                              "Individueller Steuersatz | 15 %",
                                              "Erbschaftsteuer auf Gesamterwerb | 88.455",
                                              "Anrechenbare SchenkSt | -19.800",
                                              "Zu entrichtende Erbschaftsteuer | 68.655"}));
    EXPECT_TRUE(HatHinweis("der damals verbrauchte persönliche Freibetrag abgezogen"));
    EXPECT_TRUE(HatHinweis("Der außerhalb des 10-Jahreszeitraums verbrauchte Freibetrag"));
}

// 4. The floor of § 14 Abs. 1 Satz 4 ErbStG, 15.03.2020: a child (adopted after the gift) with a
//    bank balance of 500.000 received 300.000 on 10.01.2015 in class III: 300.000 − 20.000 =
//    280.000 at 30 % = 84.000 paid.
//    Now: 500.000 − 10.300 + 300.000 = 789.700 − 400.000 = 389.700 at 15 % = 58.455.
//    Fictitious tax: 300.000 − 20.000 = 280.000 at 11 % = 30.800; the 84.000 paid are higher.
//    The last acquisition alone: 489.700 − 400.000 = 89.700 at 11 % = 9.867; the credit may take
//    the tax down to that only: 58.455 − 9.867 = 48.588 (not 58.455, which would leave 0).
TEST_F(LandVorerwerb, CreditNeverGoesBelowTheTaxOnTheLastAcquisitionAlone) {
    Datum(2020, 3, 15);
    ERBErben* k = Erbe("Kind", "Ben", 1, 1, 1);
    Bank("Girokonto", 500000);
    Vorschenkung(k, PtDate(2015, 1, 10), 300000, 20000, 84000);
    Rechne();
    EXPECT_EQ(Betrag("Erbschaftsteuer auf Gesamterwerb"), "58.455");
    EXPECT_EQ(Betrag("Fiktive Erbschaftsteuer"), "30.800");
    EXPECT_EQ(Betrag("Steuer auf den letzten Erwerb allein (§ 14 Abs. 1 Satz 4 ErbStG)"), "9.867");
    EXPECT_EQ(Betrag("Anrechenbare SchenkSt", 20), "-48.588");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "9.867");
    EXPECT_TRUE(HatHinweis("§ 14 Abs. 1 Satz 4 ErbStG"));
}

// The floor of § 14 Abs. 1 Satz 4 ErbStG takes the last acquisition with the allowance for its own
// household goods only. 15.03.2020, a child (adopted after the gift) with a bank balance of 500.000
// and household goods of 30.000 received on 10.01.2015 a gift of 400.000 holding household goods of
// 30.000, 100.000 tax paid then (class III), allowance 20.000 used.
// Now: 530.000 − 10.300 + 400.000 = 919.700 − household goods min(30.000 + 30.000, 41.000) =
// 41.000 → 878.700 − 400.000 = 478.700 at 15 % (hardship zone ends at 334.286) = 71.805.
// Fictitious: 400.000 − 30.000 − 20.000 = 350.000 at 15 % = 52.500; the 100.000 paid are higher.
// The last acquisition alone: 530.000 − 10.300 − its own household goods 30.000 = 489.700 −
// 400.000 = 89.700 at 11 % = 9.867 (hardship: 5.250 + 50 % × 14.700 = 12.600 is more). Taking
// the 41.000 of both would give 78.700 and, with the hardship relief, only 7.100.
// Credit at most 71.805 − 9.867 = 61.938; payable 9.867.
TEST_F(LandVorerwerb, FloorOfTheLastAcquisitionTakesItsOwnHouseholdGoodsOnly) {
    Datum(2020, 3, 15);
    ERBErben* k = Erbe("Kind", "Ben", 1, 1, 1);
    Bank("Girokonto", 500000);
    quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 30000);
    Vorschenkung(k, PtDate(2015, 1, 10), 400000, 20000, 100000)->m_EnthHausrat = 30000;
    Rechne();
    EXPECT_EQ(Betrag("Erbschaftsteuer auf Gesamterwerb"), "71.805");
    EXPECT_EQ(Betrag("Fiktive Erbschaftsteuer"), "52.500");
    EXPECT_EQ(Betrag("Steuer auf den letzten Erwerb allein (§ 14 Abs. 1 Satz 4 ErbStG)"), "9.867");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "9.867");
}

// 5. § 27 ErbStG, 30.06.2020; child sole heir with a bank balance of 200.000 and a securities
//    account of 400.000 that the deceased inherited (class I) earlier and paid 50.000 tax on.
//    600.000 − 10.300 = 589.700 − 400.000 = 189.700 at 11 % = 20.867.
//    Debts spread: 400.000 / 600.000 = 0,6666 (cut at four places); 10.300 × 0,6666 = 6.865 on
//    the part acquired again, 3.435 on the rest; 393.135 and 196.565 remain.
//    Tax on the part (§ 27 Abs. 2): 393.135 / 589.700 = 0,6667 (rounded up) × 20.867 = 13.913
//    (rounded up), below the 50.000 paid then (Abs. 3).
//    Percent by the time between (Abs. 1): up to 1 year 50 % → 6.957; more than 1, up to 2
//    years 45 % → 6.261; more than 8, up to 10 years 10 % → 1.392 (also exactly ten years).
struct MehrfachFall {
    const char* name;
    PtDate frueher;
    const char* prozent;
    const char* ermaessigung;
    const char* steuer;
};

class Mehrfach : public LandVorerwerb, public ::testing::WithParamInterface<MehrfachFall> {};

KV_TEST_P(Mehrfach, RepeatedAcquisitionSheet) {
    const MehrfachFall& f = GetParam();
    Datum(2020, 6, 30);
    ERBErben* k = Erbe("Kind", "Ben", 1, 1, 1);
    k->m_MehrfacherwerbDatum = f.frueher;
    k->m_MehrfacherwerbSteuerwert = 400000;
    k->m_MehrfacherwerbERBSt = 50000;
    Bank("Girokonto", 200000);
    Bank("Wertpapierdepot", 400000);
    Rechne();
    PruefeBlatt(Plus(Kopf("Kind, Ben", "I"), {"Girokonto | 200.000",
                                              "Wertpapierdepot | 400.000",
                                              "Anteiliger Wert der hinterlassenen Vermögenswerte | 600.000",
                                              "Nachlassverbindlichkeiten",
                                              "Erbfallkosten | 10.300",
                                              "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                                              "Erwerb insgesamt | 589.700",
                                              "persönlicher Freibetrag | -400.000",
                                              "Gerundet auf 100 Euro | 189.700",
                                              "Steuerpflichtiger Erwerb | 189.700",
                                              "Individueller Steuersatz | 11 %",
                                              "Erbschaftsteuer auf Gesamterwerb | 20.867",
                                              "Steuerermäßigung bei mehrfachem Erwerb desselben Vermögens (§ 27 ErbStG)",
                                              "begünstigtes Vermögen | 400.000",
                                              "Nettowert begünstigtes Vermögen | 400.000",
                                              "nicht begünstigtes Vermögen | 200.000",
                                              "Nettowert nicht begünstigtes Vermögen | 200.000",
                                              "nicht direkt zuordenbare Schulden | 10.300",
                                              "begünstigtes Vermögen | 400.000",
                                              "- Schuldenanteil begünstigtes Vermögen | 66,6600 % | 6.865",
                                              "geminderter Nettowert begünstigtes Vermögen | 393.135",
                                              "nicht begünstigtes Vermögen | 200.000",
                                              "- Schuldenanteil nicht begünstigtes Verm. | 33,3400 % | 3.435",
                                              "geminderter Nettowert nicht begünstigtes Vermögen | 196.565",
                                              "Erbschaftsteuer auf Gesamterwerb | 20.867",
                                              "Anteil des begünstigten geminderten Nettovermögens | 66,67 %",
                                              "auf das begünstigte geminderte Nettovermögen entfallende ErbSt | 13.913",
                                              std::string("Steuerermäßigung bei mehrf. Erwerb desselben Vermögens (§ 27 ErbStG) | ") +
                                                  f.prozent + " | " + f.ermaessigung,
                                              std::string("Zu entrichtende Erbschaftsteuer | ") + f.steuer}));
}

KV_INSTANTIATE_TEST_SUITE_P(Calc, Mehrfach,
                            kvtest::Values(
                                // 0 completed years (5 months): 50 % of 13.913 = 6.956,5 → 6.957; 20.867 − 6.957 = 13.910.
                                MehrfachFall{"NullJahre", PtDate(2020, 1, 15), "50 %", "-6.957", "13.910"},
                                // 1 completed year (1 year 4 months): 45 % → 6.260,85 → 6.261; 14.606.
                                MehrfachFall{"EinJahr", PtDate(2019, 3, 1), "45 %", "-6.261", "14.606"},
                                // 8 completed years (8 years 5 months): 10 % → 1.391,3 → 1.392; 19.475.
                                MehrfachFall{"AchtJahre", PtDate(2012, 2, 1), "10 %", "-1.392", "19.475"},
                                // exactly 10 years: still within the ten years, "not more than 10
                                // years" → 10 %.
                                MehrfachFall{"GenauZehnJahre", PtDate(2010, 6, 30), "10 %", "-1.392", "19.475"}),
                            [](const auto& info) { return std::string(info.param.name); });

// The percentage of § 27 Abs. 1 ErbStG by the time between the two acquisitions, reference date
// 30.06.2020. The law's steps: not more than 1 year 50 %, more than 1 up to 2 years 45 %, more
// than 2 up to 3 years 40 %, more than 3 up to 4 years 35 %, more than 4 up to 5 years 30 %, more
// than 5 up to 6 years 25 %, more than 6 up to 8 years 20 %, more than 8 up to 10 years 10 %;
// more than ten years: none.
struct ProzentFall {
    const char* name;
    PtDate frueher;
    int prozent;
};
class MehrfachProzent : public ::testing::TestWithParam<ProzentFall> {};
KV_TEST_P(MehrfachProzent, ByTheLawsSteps) {
    EXPECT_EQ(quemcalc::Mehrfacherwerbsprozent(GetParam().frueher, PtDate(2020, 6, 30)), GetParam().prozent);
}
KV_INSTANTIATE_TEST_SUITE_P(
    Calc, MehrfachProzent,
    kvtest::Values(ProzentFall{"SelberTag", PtDate(2020, 6, 30), 50}, ProzentFall{"NachDemStichtag", PtDate(2020, 8, 1), 50},
                   ProzentFall{"GenauEinJahr", PtDate(2019, 6, 30), 50}, ProzentFall{"EinJahrUndEinTag", PtDate(2019, 6, 29), 45},
                   ProzentFall{"GenauZweiJahre", PtDate(2018, 6, 30), 45}, ProzentFall{"DreiJahreElfMonate", PtDate(2016, 7, 30), 35},
                   ProzentFall{"GenauSechsJahre", PtDate(2014, 6, 30), 25}, ProzentFall{"SiebenJahre", PtDate(2013, 1, 1), 20},
                   ProzentFall{"GenauAchtJahre", PtDate(2012, 6, 30), 20}, ProzentFall{"AchtJahreUndEinTag", PtDate(2012, 6, 29), 10},
                   ProzentFall{"GenauZehnJahre", PtDate(2010, 6, 30), 10}, ProzentFall{"ZehnJahreUndEinTag", PtDate(2010, 6, 29), -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MehrfachProzentOhneDatum, NoPercentWithoutAReferenceDate) {
    EXPECT_EQ(quemcalc::Mehrfacherwerbsprozent(PtDate(2019, 1, 1), PtDate()), -1);
    // 29.02.2020 to 28.02.2021 is less than a year.
    EXPECT_EQ(quemcalc::Mehrfacherwerbsprozent(PtDate(2020, 2, 29), PtDate(2021, 2, 28)), 50);
}

// Family homes of one acquirer, 01.03.2021, with a bank balance of 600.000: the exempt value,
// the debts that leave the estate liabilities (§ 10 Abs. 6 line) and the debts deductible with
// the taxable part of each home (§ 10 Abs. 6 Satz 3 ErbStG). "" means no such line.
struct Heim {
    double wert, flaeche, genutzt, schulden;
    bool genutztErfasst = true;
    bool beantragt = true;
};
struct HeimFall {
    const char* name;
    int verwandtschaft;
    std::vector<Heim> heime;
    const char* befreiung;  // "Steuerbefreiung für Familienheim"
    const char* schulden;   // "Schulden in Zusammenhang mit begünstigtem Familienheim"
    const char* abs6;       // "Schulden und Lasten § 10 Abs. 6 ErbStG des Familienheims"
};
class Familienheime : public LandVorerwerb, public ::testing::WithParamInterface<HeimFall> {};
KV_TEST_P(Familienheime, ExemptValueAndDebts) {
    const HeimFall& f = GetParam();
    Datum(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, f.verwandtschaft);
    Bank("Girokonto", 600000);
    int n = 0;
    for (const Heim& h : f.heime) {
        const std::string name = "Haus " + std::to_string(++n);
        ERBSNKBBW2* p = Familienheim(name.c_str(), h.wert, h.flaeche, h.genutzt, h.schulden);
        kvtest::Setze(p->m_SelbstGenutzt, h.genutztErfasst ? 1 : 0);
        if (!h.beantragt) {
            ERBSNKErwerber* w = nullptr;
            p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Get(w, 0);
            kvtest::Setze(w->m_P13_1_Beantragt, 0);
        }
        if (h.schulden != 0) Darlehen(("Darlehen " + name).c_str(), h.schulden);
    }
    Rechne();
    auto betrag = [&](const std::string& label) {
        const std::string b = Betrag(label);
        return b.rfind("<fehlt", 0) == 0 ? std::string() : b;
    };
    EXPECT_EQ(betrag("Steuerbefreiung für Familienheim"), f.befreiung);
    EXPECT_EQ(betrag("Schulden in Zusammenhang mit begünstigtem Familienheim"), f.schulden);
    EXPECT_EQ(betrag("Schulden und Lasten § 10 Abs. 6 ErbStG des Familienheims"), f.abs6);
}
KV_INSTANTIATE_TEST_SUITE_P(
    Calc, Familienheime,
    kvtest::Values(
        // A child on 180 m² of 180 m²: all exempt, no debts deductible.
        HeimFall{"KindUnter200", 1, {{400000, 180, 180, 50000}}, "-400.000", "", "-50.000"},
        // A child now using 250 of 300 m², limited to 200 m²: 600.000 × 250 / 300 = 500.000, × 200 /
        // 250 = 400.000 exempt (200 of 300 m²); the debts of the taxable third, 90.000 / 3 =
        // 30.000, are deductible.
        HeimFall{"KindFlaecheUndGrenze", 1, {{600000, 300, 250, 90000}}, "-400.000", "-30.000", "-90.000"},
        // The spouse has no area limit: all exempt.
        HeimFall{"Ehegatte250", 0, {{500000, 250, 250, 100000}}, "-500.000", "", "-100.000"},
        // A sibling has no exemption: the debts stay deductible in full.
        HeimFall{"Geschwister", 5, {{500000, 250, 250, 100000}}, "", "-100.000", "-100.000"},
        // Two homes each carry their own debts: 100.000 × 50 / 250 = 20.000 and 60.000 × 50 / 100 =
        // 30.000 (half the second home is used by the child: 150.000 exempt); together 50.000.
        HeimFall{"ZweiHeime", 1, {{500000, 250, 250, 100000}, {300000, 100, 50, 60000}}, "-550.000", "-50.000", "-160.000"},
        // No use for own dwelling recorded: nothing is exempt, the debts stay deductible.
        HeimFall{"OhneNutzung", 1, {{500000, 250, 250, 100000, false}}, "", "-100.000", "-100.000"},
        // Not applied for: no exemption and the debts stay with the estate liabilities.
        HeimFall{"NichtBeantragt", 1, {{500000, 250, 250, 100000, true, false}}, "", "", ""},
        // A child said to use 250 m² of a dwelling of 150 m² (more than there is): the
        // dwelling does not exceed 200 m², so the whole home is exempt, 300.000, and never
        // more than its value.
        HeimFall{"GenutztMehrAlsVorhanden", 1, {{300000, 150, 250, 30000}}, "-300.000", "", "-30.000"},
        // A sibling's home of 100.000 with debts of 150.000: nothing is exempt, so § 10 Abs. 6
        // Satz 3 does not cut the debts; all 150.000 stay deductible.
        HeimFall{"GeschwisterUeberschuldet", 5, {{100000, 120, 120, 150000}}, "", "-150.000", "-150.000"},
        // A child on 250 of 300 m² of a home of 300.000 with debts of 450.000: 200 of 300 m²
        // exempt, 300.000 × 200 / 300 = 200.000; the debts are not deductible as far as the home
        // is exempt (two thirds): 450.000 / 3 = 150.000 remain deductible.
        HeimFall{"KindTeilbefreitUeberschuldet", 1, {{300000, 300, 250, 450000}}, "-200.000", "-150.000", "-450.000"}),
    [](const auto& info) { return std::string(info.param.name); });

// § 27 ErbStG with net values that add up to 0: the securities acquired again (700.000) are
// fully offset by the loan on them, nothing else is left. No ratio can be formed: the reduction
// is 0 with a hint, and the sheet holds no infinite or NaN amount (the number text of such a
// value would be "n. v."). 700.000 − 700.000 − 10.300 < 0: no tax.
TEST_F(LandVorerwerb, RepeatedAcquisitionWithNetValuesSummingToZero) {
    Datum(2020, 6, 30);
    ERBErben* k = Erbe("Kind", "Ben", 1, 1, 1);
    k->m_MehrfacherwerbDatum = PtDate(2018, 1, 1);
    k->m_MehrfacherwerbSteuerwert = 700000;
    k->m_MehrfacherwerbSchulden = 700000;
    k->m_MehrfacherwerbERBSt = 50000;
    Bank("Wertpapierdepot", 700000);
    Darlehen("Darlehen Wertpapierdepot", 700000);
    Rechne();
    for (const std::string& z : Blatt())
        for (const char* teil : {"n. v.", "| nan", "| -nan", "| inf", "| -inf"}) EXPECT_EQ(z.find(teil), std::string::npos) << z;
    EXPECT_EQ(Betrag("Anteil des begünstigten geminderten Nettovermögens"), "0,00 %");
    EXPECT_EQ(Betrag("Steuerermäßigung bei mehrf. Erwerb desselben Vermögens (§ 27 ErbStG)"), "0");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "0");
    EXPECT_TRUE(HatHinweis("keinen positiven Wert"));
}

// Older than ten years (§ 27 Abs. 1): only the hint; a class-II acquirer gets nothing at all.
TEST_F(LandVorerwerb, RepeatedAcquisitionOutsideTenYearsOrClassTwo) {
    Datum(2020, 6, 30);
    ERBErben* k = Erbe("Kind", "Ben", 1, 2, 1);
    k->m_MehrfacherwerbDatum = PtDate(2010, 6, 29);
    k->m_MehrfacherwerbSteuerwert = 100000;
    ERBErben* b = Erbe("Bruder", "Carl", 1, 2, 5);
    b->m_MehrfacherwerbDatum = PtDate(2019, 6, 29);
    b->m_MehrfacherwerbSteuerwert = 100000;
    Bank("Girokonto", 600000);
    Rechne();
    EXPECT_FALSE(HatZeile("§ 27 ErbStG)"));
    int hinweise = 0;
    for (const std::string& h : Hinweise()) hinweise += h.find("Keine Steuerermäßigung nach § 27 ErbStG") != std::string::npos;
    EXPECT_EQ(hinweise, 1);
}

// The limit for other tangible goods is the same in the fictitious tax and in the acquisition
// (§ 13 Abs. 1 Nr. 1b ErbStG: 12.000 from 2009). 15.03.2020, a sibling (class II) with a bank
// balance of 100.000 received on 01.01.2018 a gift of 50.000 holding jewellery of 15.000
// (allowance 20.000 used, 2.700 paid).
// Fictitious: 50.000 − 12.000 − 20.000 = 18.000 at 15 % = 2.700.
// Now: 100.000 − 10.300 + 50.000 − 12.000 = 127.700 − 20.000 = 107.700 at 20 % (band 75.000-
// 300.000; hardship zone passed) = 21.540 − 2.700 = 18.840.
TEST_F(LandVorerwerb, OtherGoodsLimitOfTheFictitiousTaxIsThatOfTheAcquisition) {
    Datum(2020, 3, 15);
    ERBErben* g = Erbe("Bruder", "Carl", 1, 1, 5);
    Bank("Girokonto", 100000);
    Vorschenkung(g, PtDate(2018, 1, 1), 50000, 20000, 2700)->m_EnthAndere = 15000;
    Rechne();
    int zeilen = 0;
    for (const std::string& z : Blatt()) zeilen += z == "Freibetrag für andere körperliche Gegenstände | -12.000";
    EXPECT_EQ(zeilen, 2);
    EXPECT_EQ(Betrag("Fiktive Erbschaftsteuer"), "2.700");
    EXPECT_EQ(Betrag("Erbschaftsteuer auf Gesamterwerb"), "21.540");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "18.840");
}

// Classes II and III have one limit for household and other goods (§ 13 Abs. 1 Nr. 1 Buchstabe c
// ErbStG); household goods in an earlier acquisition of a sibling count under it in the
// acquisition as in the fictitious tax. 15.03.2020, a sibling (class II) with a bank balance of
// 100.000 received on 01.01.2018 a gift of 50.000 holding household goods of 8.000 (allowance
// 20.000 used; 50.000 − 8.000 − 20.000 = 22.000 at 15 % = 3.300 paid).
// Fictitious: 50.000 − 8.000 − 20.000 = 22.000 at 15 % = 3.300.
// Now: 100.000 − 10.300 + 50.000 − 8.000 = 131.700 − 20.000 = 111.700 at 20 % (band 75.000-
// 300.000; hardship: 11.250 + 50 % × 36.700 = 29.600 is more) = 22.340 − 3.300 = 19.040.
TEST_F(LandVorerwerb, EarlierHouseholdGoodsOfClassTwoShareTheLimitForChattels) {
    Datum(2020, 3, 15);
    ERBErben* g = Erbe("Bruder", "Carl", 1, 1, 5);
    Bank("Girokonto", 100000);
    Vorschenkung(g, PtDate(2018, 1, 1), 50000, 20000, 3300)->m_EnthHausrat = 8000;
    Rechne();
    int zeilen = 0;
    for (const std::string& z : Blatt()) zeilen += z == "Freibetrag für andere körperliche Gegenstände | -8.000";
    EXPECT_EQ(zeilen, 2);
    EXPECT_FALSE(HatZeile("Freibetrag für Hausrat"));
    EXPECT_EQ(Betrag("Fiktive Erbschaftsteuer"), "3.300");
    EXPECT_EQ(Betrag("Erbschaftsteuer auf Gesamterwerb"), "22.340");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "19.040");
}

// Earlier acquisitions without a positive value: 0 is counted with the hint on the missing value;
// a negative one is left out (§ 14 Abs. 1 Satz 5 ErbStG), so no fictitious tax at all.
TEST_F(LandVorerwerb, EarlierAcquisitionWithoutPositiveValue) {
    Datum(2020, 3, 15);
    ERBErben* k = Erbe("Kind", "Ben", 1, 2, 1);
    ERBErben* l = Erbe("Kind", "Lea", 1, 2, 1);
    Bank("Girokonto", 500000);
    Vorschenkung(k, PtDate(2015, 1, 1), 0, 0, 0);
    Vorschenkung(l, PtDate(2015, 1, 1), -5000, 0, 0);
    Rechne();
    EXPECT_TRUE(HatHinweis("Damaliger Steuerwert bei Vorschenkung nicht angegeben"));
    EXPECT_TRUE(HatHinweis("mit negativem Steuerwert bleibt unberücksichtigt (§ 14 Abs. 1 Satz 5 ErbStG)"));
    int bloecke = 0;
    for (const std::string& z : Blatt()) bloecke += z == "Berechnung der fiktiven Steuer gemäß § 14 ErbStG";
    EXPECT_EQ(bloecke, 1);  // Ben's only
}

// The division of the estate moves favoured land between heirs (§ 13 Abs. 1 Nr. 4b Satz 3 and
// 4, § 13c Abs. 2 ErbStG 2009), 30.06.2015, a child sole heir of the apartment house of case 1
// (favoured 750.000) or of a family home of 500.000 (180 m², all exempt).
TEST_F(LandVorerwerb, LetLandReceivedInTheDivisionCountsUpToWhatWasGivenForIt) {
    // Received 200.000 of favoured land, given 150.000 of other assets for it: the favoured value
    // rises by 150.000 (at most what was received) to 900.000; exemption 90.000.
    Datum(2015, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKErwerber* w = nullptr;
    ERBSNKBBW2* p = Grundstueck("Mietshaus Bonn", 1000000, w, "Kind", "Anna");
    kvtest::Setze(p->m_bGVVermietet, 1);
    p->m_P13cWohnFlaeche = 400;
    p->m_WohnflaecheVermietet = 300;
    w->m_P13cNachlassteilungErhaltenesVermoegen = 200000;
    w->m_P13cNachlassteilungHingegebenesVermoegen = 150000;
    Rechne();
    EXPECT_EQ(Betrag("Zwischensumme"), "750.000");
    EXPECT_EQ(Betrag("Aus Nachlassteilung begünstigtes erhaltenes Vermögen"), "200.000");
    EXPECT_EQ(Betrag("Berücksichtigung in Höhe d. hingegebenen Vermögensgegenstände"), "150.000");
    EXPECT_EQ(Betrag("Summe Wert der vermieteten Grundstücke"), "900.000");
    EXPECT_EQ(Betrag("Steuerbefreiung für vermietete Grundstücke"), "-90.000");
}

// Let residential land in a third country (ErbStG as of June 2026, § 13d Abs. 3 Nr. 2 as
// of the JStG 2024, § 37 Abs. 21: tax arising after 31.12.2024): favoured when the state
// gives administrative assistance to the OECD standard; before, only in Germany, the EU or the
// EEA (ErbStG as of November 2018, § 13d Abs. 3 Nr. 2 a.F.). Child sole heir of an apartment house
// in Zürich valued at 1.000.000, 300 of its 400 m² let: favoured 750.000, exemption 10 % = 75.000.
// A plot stored before records no such state: no relief, as before.
struct DrittstaatFall {
    const char* name;
    PtDate datum;
    int amtshilfe;
    const char* befreiung;
};
class VermietetDrittstaat : public LandVorerwerb, public testing::WithParamInterface<DrittstaatFall> {};
KV_TEST_P(VermietetDrittstaat, FavouredWithAdministrativeAssistanceFrom2025) {
    const DrittstaatFall& f = GetParam();
    Alt().m_Besteuerungszeitpunkt = f.datum;
    Alt().m_BetragInEuro = 1;
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKErwerber* w = nullptr;
    ERBSNKBBW2* p = Grundstueck("Mietshaus Zürich", 1000000, w, "Kind", "Anna");
    kvtest::Setze(p->m_LageDesGrundstuecks, gespeichert::Lage::Drittstaat);
    kvtest::Setze(p->m_DrittstaatAmtshilfe, f.amtshilfe);
    kvtest::Setze(p->m_bGVVermietet, 1);
    p->m_P13cWohnFlaeche = 400;
    p->m_WohnflaecheVermietet = 300;
    Rechne();
    EXPECT_EQ(Betrag("Steuerbefreiung für vermietete Grundstücke"), f.befreiung) << f.name;
}
KV_INSTANTIATE_TEST_SUITE_P(
    Calc, VermietetDrittstaat,
    kvtest::Values(DrittstaatFall{"MitAmtshilfe2025", PtDate(2025, 3, 1), 1, "-75.000"},
                   DrittstaatFall{"OhneAmtshilfe2025", PtDate(2025, 3, 1), 16, "<fehlt: Steuerbefreiung für vermietete Grundstücke>"},
                   DrittstaatFall{"GespeichertVorher2025", PtDate(2025, 3, 1), 0, "<fehlt: Steuerbefreiung für vermietete Grundstücke>"},
                   DrittstaatFall{"MitAmtshilfe2024", PtDate(2024, 12, 31), 1, "<fehlt: Steuerbefreiung für vermietete Grundstücke>"}),
    [](const testing::TestParamInfo<DrittstaatFall>& i) { return std::string(i.param.name); });

TEST_F(LandVorerwerb, FamilyHomeGivenAwayInTheDivisionIsNotExempt) {
    // 100.000 of the home given to a co-heir: 500.000 − 100.000 = 400.000 exempt.
    Datum(2015, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBBW2* p = Familienheim("Einfamilienhaus Fulda", 500000, 180, 180, 0);
    ERBSNKErwerber* w = nullptr;
    p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Get(w, 0);
    w->m_P13_1_NachlassteilungHingegebenesVermoegen = 100000;
    w->m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen = 100000;
    Rechne();
    EXPECT_EQ(Betrag("Hingegebenes begünstigtes Vermögen bei Nachlassteilung"), "-100.000");
    EXPECT_EQ(Betrag("Summe Wert des Familienheims"), "400.000");
    EXPECT_EQ(Betrag("Steuerbefreiung für Familienheim"), "-400.000");
}

TEST_F(LandVorerwerb, MoreGivenAwayThanFavouredLeavesNoExemptionAndAddsNothing) {
    // 600.000 recorded as given away against a home of 500.000: the exemption is 0, never
    // negative (it would raise the acquisition), with a hint to check the entries.
    Datum(2015, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBBW2* p = Familienheim("Einfamilienhaus Fulda", 500000, 180, 180, 0);
    ERBSNKErwerber* w = nullptr;
    p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Get(w, 0);
    w->m_P13_1_NachlassteilungHingegebenesVermoegen = 600000;
    w->m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen = 600000;
    Rechne();
    EXPECT_EQ(Betrag("Summe Wert des Familienheims"), "0");
    EXPECT_EQ(Betrag("Steuerbefreiung für Familienheim"), "0");
    // 500.000 − 10.300 = 489.700 − 400.000 = 89.700 at 11 % = 9.867.
    EXPECT_EQ(Betrag("Erwerb insgesamt"), "489.700");
    EXPECT_TRUE(HatHinweis("die Steuerbefreiung wird mit 0 angesetzt"));
}

// The hints of the scan, 15.03.2020 (ten years back to 15.03.2010): the § 13a allowance was
// claimed (before 1996 the reliefs for productive assets cannot be claimed for an earlier
// acquisition at all). A later earlier acquisition outside the ten years without the allowance
// used then gets no note: only the fictitious tax of those within reads that allowance (§ 14
// Abs. 1 Satz 2 ErbStG). Acquisitions outside the ten years add nothing to the acquisition; the
// fictitious-tax block is still written (the scan counted them) and shows 0.
TEST_F(LandVorerwerb, HintsOfTheEarlierAcquisitionScan) {
    Datum(2020, 3, 15);
    ERBErben* k = Erbe("Kind", "Ben", 1, 1, 1);
    kvtest::Setze(k->m_bP13Freibetrag, 1);
    Bank("Girokonto", 100000);
    Vorschenkung(k, PtDate(1995, 6, 1), 50000, 50000, 0);
    Vorschenkung(k, PtDate(2000, 1, 1), 30000, 0, 0);
    Rechne();
    EXPECT_TRUE(HatHinweis("nur für frühere Erwerbe nach dem 31.12.1995 in Anspruch genommen werden!"));
    EXPECT_TRUE(HatHinweis("Der Freibetrag nach § 13 a ErbStG wurde bereits in Anspruch genommen"));
    EXPECT_FALSE(HatHinweis("damaliger persönlicher Freibetrag bei Vorschenkung nicht angegeben"));
    EXPECT_EQ(Betrag("Fiktive Erbschaftsteuer"), "0");
    EXPECT_EQ(Betrag("Frühere Erwerbe § 14 ErbStG"), "0");
    EXPECT_EQ(Betrag("Erwerb insgesamt"), "89.700");
}

// The fictitious tax of an acquirer of class II with productive assets before 01.08.2002 keeps
// the § 19a relief of the earlier acquisition (§ 19a ErbStG a.F.). 30.06.2001, Deutsche Mark; a
// sibling holding 30 % of a company now (productive assets) received on 01.01.1999 a gift of
// 200.000 DM, 100.000 of it favoured under § 19a, allowance 20.000 DM used.
// Fictitious: 200.000 − 20.000 = 180.000 at 17 % (class II, band 100.000-500.000 DM; hardship
// limit 115.100 passed) = 30.600. Favoured share 100.000 / (180.000 + 20.000) = 0,5; class I
// rate for 180.000 DM 11 % (hardship limit 110.200 passed). Relief 30.600 × 0,5 − 11 % ×
// 180.000 × 0,5 = 15.300 − 9.900 = 5.400; fictitious tax 25.200.
TEST_F(LandVorerwerb, FictitiousTaxKeepsTheOlderProductiveAssetRelief2001) {
    Datum(2001, 6, 30, false);
    ERBErben* g = Erbe("Bruder", "Carl", 1, 1, 5);
    quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, "Beteiligung Muster GmbH", 300000, 30);
    Vorschenkung(g, PtDate(1999, 1, 1), 200000, 20000, 20000)->m_EnthP19ASteuerbeg = 100000;
    Rechne();
    EXPECT_EQ(Betrag("Gerundet auf 100 DM"), "180.000");
    EXPECT_EQ(Betrag("Fiktiver Steuersatz"), "17 %");
    EXPECT_EQ(Betrag("vorläufige Fiktive Erbschaftsteuer"), "30.600");
    EXPECT_EQ(Betrag("fiktiver Entlastungsbetrag"), "-5.400");
    EXPECT_EQ(Betrag("Fiktive Erbschaftsteuer"), "25.200");
    EXPECT_EQ(Betrag("Anrechenbare SchenkSt"), "25.200");
}

// Debts entered as related to let land of a plot that is not let as dwellings (no favoured
// value): § 10 Abs. 6 ErbStG does not limit them, the loan stays in the estate liabilities in
// full (200.000 + 10.300), no let-land lines.
TEST_F(LandVorerwerb, DebtsOfLandThatIsNotFavouredStayDeductible) {
    Datum(2015, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKErwerber* w = nullptr;
    Grundstueck("Geschäftshaus Bonn", 1000000, w, "Kind", "Anna");
    w->m_P13cSchulden = 150000;
    Darlehen("Darlehen Geschäftshaus", 200000);
    Rechne();
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), "-210.300");
    EXPECT_FALSE(HatZeile("vermietete"));
    EXPECT_FALSE(HatZeile("§ 13c"));
    EXPECT_EQ(Betrag("Erwerb insgesamt"), "789.700");
}

// Let land received in the division of the estate counts at most with what was given for it
// (§ 13c Abs. 2 Satz 3 ErbStG 2009: "höchstens jedoch um den Wert des übertragenen Vermögens").
// The apartment house of case 1 (favoured 750.000); received 100.000 of favoured land, 150.000 of
// other assets given for it: the favoured value rises by 100.000 only, to 850.000; exemption
// 85.000.
TEST_F(LandVorerwerb, LetLandReceivedInTheDivisionCountsAtMostWithItsValue) {
    Datum(2015, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKErwerber* w = nullptr;
    ERBSNKBBW2* p = Grundstueck("Mietshaus Bonn", 1000000, w, "Kind", "Anna");
    kvtest::Setze(p->m_bGVVermietet, 1);
    p->m_P13cWohnFlaeche = 400;
    p->m_WohnflaecheVermietet = 300;
    w->m_P13cNachlassteilungErhaltenesVermoegen = 100000;
    w->m_P13cNachlassteilungHingegebenesVermoegen = 150000;
    Rechne();
    EXPECT_EQ(Betrag("Zwischensumme"), "750.000");
    EXPECT_EQ(Betrag("Aus Nachlassteilung begünstigtes erhaltenes Vermögen"), "100.000");
    EXPECT_FALSE(HatZeile("Berücksichtigung in Höhe d. hingegebenen Vermögensgegenstände"));
    EXPECT_EQ(Betrag("Summe Wert der vermieteten Grundstücke"), "850.000");
    EXPECT_EQ(Betrag("Steuerbefreiung für vermietete Grundstücke"), "-85.000");
}

// Negative living areas are bad input: no exemption is granted on them, a hint names the plot,
// and the sheet holds no infinite or NaN amount (a used area of -50 m² against a reference area
// of 0 would divide by 0). 30.06.2015, a child with a family home of 400.000 (debts 50.000, which
// then stay deductible in full) and a let house of 1.000.000 with a let area of -100 m².
TEST_F(LandVorerwerb, NegativeLivingAreasGiveNoExemptionAndNoInfiniteAmount) {
    Datum(2015, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    Familienheim("Einfamilienhaus Fulda", 400000, 0, -50, 50000);
    Darlehen("Darlehen Einfamilienhaus", 50000);
    ERBSNKErwerber* w = nullptr;
    ERBSNKBBW2* p = Grundstueck("Mietshaus Bonn", 1000000, w, "Kind", "Anna");
    kvtest::Setze(p->m_bGVVermietet, 1);
    p->m_P13cWohnFlaeche = 400;
    p->m_WohnflaecheVermietet = -100;
    Rechne();
    for (const std::string& z : Blatt())
        for (const char* teil : {"n. v.", "| nan", "| -nan", "| inf", "| -inf"}) EXPECT_EQ(z.find(teil), std::string::npos) << z;
    EXPECT_FALSE(HatZeile("Steuerbefreiung für Familienheim"));
    EXPECT_FALSE(HatZeile("Steuerbefreiung für vermietete Grundstücke"));
    EXPECT_EQ(Betrag("Schulden in Zusammenhang mit begünstigtem Familienheim"), "-50.000");
    EXPECT_TRUE(HatHinweis("Einfamilienhaus Fulda"));
    EXPECT_TRUE(HatHinweis("Mietshaus Bonn"));
    EXPECT_TRUE(HatHinweis("negative Wohnfläche"));
    // 1.400.000 − (50.000 + 10.300 − 50.000) − 50.000 = 1.339.700.
    EXPECT_EQ(Betrag("Erwerb insgesamt"), "1.339.700");
}

// The ten years of § 14 Abs. 1 ErbStG at 29 February: the window reaches back to the same day ten
// years before, and where that year has no 29 February to its 28th; an earlier acquisition on
// that day or before is outside, one after it inside. The first "Frühere Erwerbe" amount is the
// value taken into the fictitious tax (10.000 inside, 0 outside).
struct FensterFall {
    const char* name;
    PtDate stichtag, schenkung;
    bool innerhalb;
};
class Zehnjahresfenster : public LandVorerwerb, public ::testing::WithParamInterface<FensterFall> {};
KV_TEST_P(Zehnjahresfenster, EarlierAcquisitionInsideOrOutside) {
    const FensterFall& f = GetParam();
    Datum(f.stichtag.GetYear(), f.stichtag.GetMonth(), f.stichtag.GetDay());
    ERBErben* k = Erbe("Kind", "Ben", 1, 1, 1);
    Bank("Girokonto", 100000);
    Vorschenkung(k, f.schenkung, 10000, 10000, 0);
    Rechne();
    EXPECT_EQ(Betrag("Frühere Erwerbe § 14 ErbStG"), f.innerhalb ? "10.000" : "0");
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Zehnjahresfenster,
                            kvtest::Values(
                                // Death on 29.02.2024: 2014 has no 29 February, the window begins after 28.02.2014.
                                FensterFall{"Tod29Feb2024Schenkung28Feb2014", PtDate(2024, 2, 29), PtDate(2014, 2, 28), false},
                                FensterFall{"Tod29Feb2024Schenkung01Mar2014", PtDate(2024, 2, 29), PtDate(2014, 3, 1), true},
                                // A gift on 29.02.2016: its ten years run to 28.02.2026 (§ 188 Abs. 3 BGB).
                                FensterFall{"Tod28Feb2026Schenkung29Feb2016", PtDate(2026, 2, 28), PtDate(2016, 2, 29), true},
                                FensterFall{"Tod01Mar2026Schenkung29Feb2016", PtDate(2026, 3, 1), PtDate(2016, 2, 29), false},
                                // Both on 29 February, ten years apart with no leap day between ends: 2020 and 2030
                                // cannot meet, so 29.02.2020 / 28.02.2030 (exactly ten years: outside).
                                FensterFall{"Tod28Feb2030Schenkung28Feb2020", PtDate(2030, 2, 28), PtDate(2020, 2, 28), false},
                                FensterFall{"Tod28Feb2030Schenkung29Feb2020", PtDate(2030, 2, 28), PtDate(2020, 2, 29), true}),
                            [](const auto& info) { return std::string(info.param.name); });

// The § 27 percentage at 29 February (the steps of Abs. 1 counted as periods of § 188 BGB, where a
// year from 29 February ends on 28 February).
struct SchaltFall {
    const char* name;
    PtDate frueher, stichtag;
    int prozent;
};
class MehrfachSchalttag : public ::testing::TestWithParam<SchaltFall> {};
KV_TEST_P(MehrfachSchalttag, ByTheLawsSteps) {
    EXPECT_EQ(quemcalc::Mehrfacherwerbsprozent(GetParam().frueher, GetParam().stichtag), GetParam().prozent);
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, MehrfachSchalttag,
                            kvtest::Values(
                                // Ten years back from 29.02.2024 end on 28.02.2014: that day is more than ten years back.
                                SchaltFall{"ZehnJahreVor29Feb", PtDate(2014, 2, 28), PtDate(2024, 2, 29), -1},
                                SchaltFall{"KnappZehnJahreVor29Feb", PtDate(2014, 3, 1), PtDate(2024, 2, 29), 10},
                                // From 29.02.2024 one year ends on 28.02.2025 (not more than 1 year), eight on 28.02.2032
                                // (not more than 8 years), ten on 28.02.2034 (not more than 10 years).
                                SchaltFall{"EinJahrAb29Feb", PtDate(2024, 2, 29), PtDate(2025, 2, 28), 50},
                                SchaltFall{"EinJahrUndEinTagAb29Feb", PtDate(2024, 2, 29), PtDate(2025, 3, 1), 45},
                                SchaltFall{"AchtJahreAb29Feb", PtDate(2024, 2, 29), PtDate(2032, 2, 28), 20},
                                SchaltFall{"ZehnJahreAb29Feb", PtDate(2024, 2, 29), PtDate(2034, 2, 28), 10},
                                SchaltFall{"ZehnJahreUndEinTagAb29Feb", PtDate(2024, 2, 29), PtDate(2034, 3, 1), -1},
                                // From 28.02.2019 one year ends on 28.02.2020: 29.02.2020 is more than a year.
                                SchaltFall{"EinJahrBis29Feb", PtDate(2019, 2, 28), PtDate(2020, 2, 29), 45}),
                            [](const auto& info) { return std::string(info.param.name); });

// The fictitious tax of § 14 ErbStG where the band table and the amounts of the case are in
// different currencies: the band limit of the hardship relief (§ 19 Abs. 3) is converted once
// (1 EUR = 1,95583 DM), the amount only to find its band.
// a) Amounts in euro, death on 30.06.2001 (Deutsche Mark tables). A child received 259.000 EUR on
//    01.01.2000, allowance 205.000 EUR used; the allowance now is 400.000 DM = 204.516,75 EUR
//    (§ 16 Abs. 1 Nr. 2 a.F.), the smaller: 259.000 − 204.516,75 = 54.483,25, rounded 54.400 EUR
//    = 106.397,15 DM, band 100.000-500.000 DM (11 %), within the class-I hardship limit
//    110.200 DM. The limit 100.000 DM = 51.129,19 EUR: 7 % × 51.129,19 + 50 % × (54.400 −
//    51.129,19) = 3.579,04 + 1.635,41 = 5.214,45 EUR; effective rate 9,59 %.
// b) Amounts in Deutsche Mark, death on 30.06.2002 (euro tables). A child received 505.000 DM on
//    01.01.2001, allowance 400.000 DM used: 105.000 DM = 53.685,64 EUR, band 52.000-256.000 EUR
//    (11 %), within the class-I hardship limit 57.300 EUR. The limit 52.000 EUR = 101.703,16 DM:
//    7 % × 101.703,16 + 50 % × (105.000 − 101.703,16) = 7.119,22 + 1.648,42 = 8.767,64 DM;
//    effective rate 8,35 %.
struct WaehrungFall {
    const char* name;
    PtDate stichtag, schenkung;
    bool euro;
    double wert, freibetrag;
    const char* gerundet;
    const char* satz;
    const char* steuer;
};
class FiktiveSteuerWaehrung : public LandVorerwerb, public ::testing::WithParamInterface<WaehrungFall> {};
KV_TEST_P(FiktiveSteuerWaehrung, HardshipLimitConvertedOnce) {
    const WaehrungFall& f = GetParam();
    Datum(f.stichtag.GetYear(), f.stichtag.GetMonth(), f.stichtag.GetDay(), f.euro);
    ERBErben* k = Erbe("Kind", "Ben", 1, 1, 1);
    Bank("Girokonto", 100000);
    Vorschenkung(k, f.schenkung, f.wert, f.freibetrag, 0);
    Rechne();
    EXPECT_EQ(Betrag(f.euro ? "Gerundet auf 100 Euro" : "Gerundet auf 100 DM"), f.gerundet);
    EXPECT_EQ(Betrag("Fiktiver Steuersatz"), f.satz);
    EXPECT_EQ(Betrag("Fiktive Erbschaftsteuer"), f.steuer);
    EXPECT_EQ(Betrag("Anrechenbare SchenkSt"), f.steuer);
}
KV_INSTANTIATE_TEST_SUITE_P(
    Calc, FiktiveSteuerWaehrung,
    kvtest::Values(WaehrungFall{"EuroVor2002", PtDate(2001, 6, 30), PtDate(2000, 1, 1), true, 259000, 205000, "54.400", "10 %", "5.214"},
                   WaehrungFall{"DMAb2002", PtDate(2002, 6, 30), PtDate(2001, 1, 1), false, 505000, 400000, "105.000", "8 %", "8.768"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A death on 30.06.2008 computed under the 2009 law on application (Art. 3 Abs. 1 ErbStRG: the
// law of 2009 except its § 16, so the allowances of the old law): the family home and let land
// are exempt as in 2009, and care is free up to 20.000 (§ 13 Abs. 1 Nr. 9 ErbStG 2009).
// a) Spouse sole heir of the family home (500.000, all 150 m² used by her, exemption applied
//    for) and a bank balance of 1.000.000: the home is exempt without an area limit
//    (§ 13 Abs. 1 Nr. 4b). 1.500.000 − 10.300 − 500.000 = 989.700 − 307.000 − pension allowance
//    256.000 = 426.700 at 15 % = 64.005 (hardship limit 33.000 + ½ × 126.700 = 96.350 is more).
// b) Child sole heir of an apartment house of 1.000.000, all 400 m² let as dwellings, with a loan
//    of 200.000 on it (entered on the acquirer's entry as related to the let land): 10 % of the
//    house is exempt (§ 13c Abs. 1 ErbStG 2009) = 100.000, and the loan leaves the estate
//    liabilities (200.000 + 10.300 − 200.000 = 10.300) to come back at 90 % = 180.000
//    (§ 10 Abs. 6 Satz 5 ErbStG 2009). 1.000.000 − 10.300 − 100.000 − 180.000 = 709.700 −
//    205.000 = 504.700 at 15 % = 75.705 (hardship limit 33.000 + ½ × 204.700 is more).
// c) A neighbour (class III) with a bank balance of 100.000 who was paid 30.000 for care: 20.000
//    of it are free. 100.000 − 10.300 − 20.000 = 69.700 − 5.200 = 64.500 at 30 % = 19.350.
class Optionsrecht2008 : public LandVorerwerb {
protected:
    void SetUp() override {
        LandVorerwerb::SetUp();
        Datum(2008, 6, 30);
        Alt().m_bBerechnungRecht2009 = 1;
    }
};

TEST_F(Optionsrecht2008, FamilyHomeOfTheSpouseIsExempt) {
    Erbe("Kind", "Anna", 1, 1, ERBErben::kEhegatte);
    Familienheim("Einfamilienhaus Fulda", 500000, 150, 150, 0);
    Bank("Girokonto", 1000000);
    Rechne();
    EXPECT_EQ(Betrag("Steuerbefreiung für Familienheim"), "-500.000");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "64.005");
}

TEST_F(Optionsrecht2008, LetLandIsExemptAtTenPercent) {
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKErwerber* w = nullptr;
    ERBSNKBBW2* p = Grundstueck("Mietshaus Bonn", 1000000, w, "Kind", "Anna");
    kvtest::Setze(p->m_bGVVermietet, 1);
    p->m_P13cWohnFlaeche = 400;
    p->m_WohnflaecheVermietet = 400;
    w->m_P13cSchulden = 200000;
    Darlehen("Darlehen Mietshaus", 200000);
    Rechne();
    EXPECT_EQ(Betrag("Steuerbefreiung für vermietete Grundstücke"), "-100.000");
    EXPECT_EQ(Betrag("Schulden und Lasten § 10 Abs. 6 ErbStG des vermieteten Grundvermögens"), "-200.000");
    EXPECT_EQ(Betrag("Anteilige Schulden in Zusammenhang mit begünstigtem Grundvermögen"), "-180.000");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "75.705");
}

TEST_F(Optionsrecht2008, CareIsFreeUpToTwentyThousand) {
    ERBErben* n = Erbe("Nachbar", "", 1, 1, 11);
    kvtest::Setze(n->m_bZuwendungPflege, 1);
    n->m_ZuwendungPflege = 30000;
    Bank("Depot", 100000);
    Rechne();
    EXPECT_EQ(Betrag("Geldzuwendung für Pflege und Unterhalt gem. § 13 Abs. 1 Nr. 9 ErbStG"), "-20.000");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "19.350");
}

}  // namespace
