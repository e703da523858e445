// Computation sheets with the business-asset reliefs, each with its working by hand from the law
// beside the expected lines: § 13a ErbStG a.F. (allowance, valuation deduction 40 % / 35 %),
// § 19a (88 % from 2004 to 2008), the 2009 relief deduction with the deduction amount and its
// halving, the optional full relief, the melting above 26 million euro (§ 13c ErbStG n.F.) and
// the limited deduction of debts related to favoured assets (§ 10 Abs. 6 ErbStG).
// A row is the line's non-empty cells joined by " | "; blank lines are left out.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKAktie.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKMatchVersion.h"
#include "GespeichertesWort.h"

namespace {

class Relief : public CalcTest {
protected:
    void PruefeBlatt(const std::vector<std::string>& soll) {
        const std::vector<std::string> ist = Blatt();
        for (size_t i = 0; i < std::max(ist.size(), soll.size()); ++i)
            EXPECT_EQ(i < ist.size() ? ist[i] : "<keine Zeile>", i < soll.size() ? soll[i] : "<keine Zeile>") << "Zeile " << i;
    }
    // A holding in a corporation of `prozent` percent (a share line of the main return).
    ERBSNKAktie* Beteiligung(const char* name, double wert, double prozent) {
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, name, wert, prozent);
        ERBSNKAktie* z = nullptr;
        Alt().m_objSetERBAktien.Get(z, Alt().m_objSetERBAktien.GetNum() - 1);
        return z;
    }
    // Business assets by the manual value of the main return.
    void BetriebsvermoegenManuell(const char* name, double wert) {
        St1().m_bManuellBVInlandWert = 1;
        quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, name, wert);
    }
    // The acquirer's entry in the head record of a separate determination.
    ERBSNKErwerber* Eintrag(ERBSNKBBW1& kopf, const char* name, const char* vorname) {
        MapBase* m = nullptr;
        if (kopf.m_objSetERBSNKErwerber.CreateNewMap(m, true, false) != 0 || !m) return nullptr;
        auto* w = static_cast<ERBSNKErwerber*>(m);
        w->m_Name = name;
        w->m_Vorname = vorname;
        return w;
    }
    // A loan of the estate at its nominal amount, with its connection code.
    void Darlehen(const char* name, double betrag, int zusammenhang) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(m, true, false), 0);
        auto* k = static_cast<ERBSNKKapFord*>(m);
        k->m_Bezeichnung = name;
        k->m_Nennbetrag = betrag;
        k->m_nSchuldenzusammenhang = zusammenhang;
        k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, betrag));
    }
    void Version(const std::vector<int>& v) { Alt().m_Version = ERBSNKMatchVersion::VersionText(v); }
    void VersionJuli2016() {
        std::vector<int> v;
        Version(ERBSNKMatchVersion::GetMatchVersion_7_2016(v));
    }
};

// 1. § 13a ErbStG a.F., 30.06.2003; child sole heir; a holding of 30 % in a GmbH (more than a
//    quarter: favoured, § 13a Abs. 4 Nr. 3 a.F.) worth 600.000 and a bank balance of 100.000.
//    Allowance 256.000 (to 2003); the rest 344.000 × 40 % = 137.600 valuation deduction;
//    600.000 − 256.000 − 137.600 = 206.400 remain.
//    700.000 − 256.000 − 137.600 − lump sum 10.300 = 296.100; child's allowance 205.000 → 91.100;
//    11 % (band 52.000-256.000; hardship limit 57.300 passed) = 10.021.
TEST_F(Relief, Old13a2003ChildForty) {
    Datum(2003, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    Beteiligung("Beteiligung Muster GmbH", 600000, 30);
    Bank("Girokonto", 100000);
    Rechne();
    PruefeBlatt({"1. Erwerber: Kind, Anna   Stkl. I | Erbanteil: 1 / 1",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Beteiligung Muster GmbH | 600.000",
                 "Girokonto | 100.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 700.000",
                 "Nachlassverbindlichkeiten",
                 "Erbfallkosten | 10.300",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                 "Steuerbegünstigungen § 13a ErbStG",
                 "Betriebsvermögen | 0",
                 "Land- und forstwirtschaftliches Vermögen | 0",
                 "Anteile an Kapitalgesellschaften | 600.000",
                 "Summe Produktivvermögen | 600.000",
                 "Freibetrag § 13a | -256.000",
                 "Bewertungsabschlag 40% des Produktivvermögens | -137.600",
                 "Ansatz des Produktivvermögens | 206.400",
                 "Erwerb insgesamt | 296.100",
                 "persönlicher Freibetrag | -205.000",
                 "Gerundet auf 100 Euro | 91.100",
                 "Steuerpflichtiger Erwerb | 91.100",
                 "Individueller Steuersatz | 11 %",
                 "Erbschaftsteuer auf Gesamterwerb | 10.021",
                 "Zu entrichtende Erbschaftsteuer | 10.021"});
}

// 2. The same estate on 01.01.2004 (first day of the 2004 amounts): allowance 225.000, the rest
//    375.000 × 35 % = 131.250; 600.000 − 225.000 − 131.250 = 243.750 remain.
//    700.000 − 225.000 − 131.250 − 10.300 = 333.450 − 205.000 = 128.450 → 128.400 at 11 % = 14.124.
TEST_F(Relief, Old13a2004ChildThirtyFive) {
    Datum(2004, 1, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    Beteiligung("Beteiligung Muster GmbH", 600000, 30);
    Bank("Girokonto", 100000);
    Rechne();
    PruefeBlatt({"1. Erwerber: Kind, Anna   Stkl. I | Erbanteil: 1 / 1",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Beteiligung Muster GmbH | 600.000",
                 "Girokonto | 100.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 700.000",
                 "Nachlassverbindlichkeiten",
                 "Erbfallkosten | 10.300",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                 "Steuerbegünstigungen § 13a ErbStG",
                 "Betriebsvermögen | 0",
                 "Land- und forstwirtschaftliches Vermögen | 0",
                 "Anteile an Kapitalgesellschaften | 600.000",
                 "Summe Produktivvermögen | 600.000",
                 "Freibetrag § 13a | -225.000",
                 "Bewertungsabschlag 35% des Produktivvermögens | -131.250",
                 "Ansatz des Produktivvermögens | 243.750",
                 "Erwerb insgesamt | 333.450",
                 "persönlicher Freibetrag | -205.000",
                 "Gerundet auf 100 Euro | 128.400",
                 "Steuerpflichtiger Erwerb | 128.400",
                 "Individueller Steuersatz | 11 %",
                 "Erbschaftsteuer auf Gesamterwerb | 14.124",
                 "Zu entrichtende Erbschaftsteuer | 14.124"});
}

// 3. § 19a ErbStG, 05.05.2005; sibling (class II) sole heir, the same estate.
//    § 13a as in 2: 333.450; allowance 10.300 → 323.150 → 323.100; class II 22 % (band
//    256.000-512.000; hardship: 43.520 + 50 % × 67.100 = 77.070 is more, not applied) = 71.082.
//    Ratio: favoured 243.750 / whole acquisition 343.750 (before the estate costs) = 0,70909…,
//    taken as it is (§ 19a Abs. 3 ErbStG rounds it nowhere); shown 70,91 %.
//    Class II part: 71.082 × 0,70909… = 50.403,60 (not rounded up: § 19a Abs. 4 rounds nothing).
//    Class I on 323.100: 15 % = 48.465; its part 48.465 × 0,70909… = 34.366,09.
//    Difference 16.037,51; 88 % (§ 19a Abs. 4 a.F. from 2004) = 14.113,01 (14.113,008).
//    Tax 71.082 − 14.113,008 = 56.968,99 (the parts rounded up gave 14.114 and 56.968).
TEST_F(Relief, Sibling2005TariffLimitationEightyEight) {
    Datum(2005, 5, 5);
    Erbe("Bruder", "Carl", 1, 1, 5);
    Beteiligung("Beteiligung Muster GmbH", 600000, 30);
    Bank("Girokonto", 100000);
    Rechne();
    PruefeBlatt({"1. Erwerber: Bruder, Carl   Stkl. II | Erbanteil: 1 / 1",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Beteiligung Muster GmbH | 600.000",
                 "Girokonto | 100.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 700.000",
                 "Nachlassverbindlichkeiten",
                 "Erbfallkosten | 10.300",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                 "Steuerbegünstigungen § 13a ErbStG",
                 "Betriebsvermögen | 0",
                 "Land- und forstwirtschaftliches Vermögen | 0",
                 "Anteile an Kapitalgesellschaften | 600.000",
                 "Summe Produktivvermögen | 600.000",
                 "Freibetrag § 13a | -225.000",
                 "Bewertungsabschlag 35% des Produktivvermögens | -131.250",
                 "Ansatz des Produktivvermögens | 243.750",
                 "Erwerb insgesamt | 333.450",
                 "persönlicher Freibetrag | -10.300",
                 "Gerundet auf 100 Euro | 323.100",
                 "Steuerpflichtiger Erwerb | 323.100",
                 "Individueller Steuersatz | 22 %",
                 "Erbschaftsteuer auf Gesamterwerb | 71.082",
                 "Verhältnis Produktiv- zu Gesamtvermögen | 70,91 %",
                 "Auf begünstigtes Vermögen entfällt (Stkl. II / III) | 70,91 % | 50.403,60",
                 "Steuer auf stpfl. Gesamterwerb (Stkl. I) | 15 % | 48.465",
                 "verbleibende Steuer (Stkl. II / III) | 70,91 % | 34.366,09",
                 "Auf begünstigtes Vermögen entfällt (Stkl. I) | -34.366,09",
                 "Tarifbegrenzung für Produktivvermögen (§ 19a ErbStG) | 16.037,51",
                 "davon 88 v.H. | 14.113,01",
                 "Tarifbegrenzung für Produktivvermögen (§ 19a ErbStG) | -14.113,01",
                 "Zu entrichtende Erbschaftsteuer | 56.968,99"});
}

// 4. 2009 law, 30.06.2009; child sole heir; business assets 2.000.000 (manual value of the main
//    return) and a bank balance of 400.000.
//    Relief deduction 85 % (§ 13a Abs. 1, § 13b Abs. 4 a.F.) = 1.700.000; rest 300.000.
//    Deduction amount (§ 13a Abs. 2): 150.000 less half of (300.000 − 150.000) = 75.000 → 75.000.
//    2.400.000 − 1.700.000 − 75.000 − 10.300 = 614.700; allowance 400.000 → 214.700; 11 % (band
//    75.000-300.000; hardship limit 82.692 passed) = 23.617.
TEST_F(Relief, Standard2009WithHalvedDeductionAmount) {
    Datum(2009, 6, 30);
    OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    BetriebsvermoegenManuell("Betriebsvermögen Schreinerei", 2000000);
    Bank("Girokonto", 400000);
    Rechne();
    PruefeBlatt({"1. Erwerber: Kind, Anna   Stkl. I | Erbanteil: 1 / 1",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Betriebsvermögen Schreinerei | 2.000.000",
                 "Girokonto | 400.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 2.400.000",
                 "Nachlassverbindlichkeiten",
                 "Erbfallkosten | 10.300",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                 "Verschonungsabschlag",
                 "Betriebsvermögen | 2.000.000",
                 "Land- und forstwirtschaftliches Vermögen | 0",
                 "Anteile an Kapitalgesellschaften | 0",
                 "Summe des begünstigten Vermögens | 2.000.000",
                 "Verschonungsabschlag 85% | -1.700.000",
                 "Abzugsbetrag",
                 "Nicht begünstigtes Vermögen | 300.000",
                 "Abzugsbetrag | -150.000 | 150.000",
                 "Übersteigender Betrag | 150.000",
                 "Hälftiger Betrag, max. 150.000 Euro | 75.000 | -75.000",
                 "Verbleibender Abzugsbetrag | 75.000 | -75.000",
                 "Erwerb insgesamt | 614.700",
                 "persönlicher Freibetrag | -400.000",
                 "Gerundet auf 100 Euro | 214.700",
                 "Steuerpflichtiger Erwerb | 214.700",
                 "Individueller Steuersatz | 11 %",
                 "Erbschaftsteuer auf Gesamterwerb | 23.617",
                 "Zu entrichtende Erbschaftsteuer | 23.617"});
}

// 5. The optional full relief (§ 13a Abs. 8 a.F.): the same business assets of 2.000.000 stay free
//    in full, no deduction amount. Bank 700.000 − 10.300 = 689.700 − 400.000 = 289.700 at 11 %
//    = 31.867.
TEST_F(Relief, Optional2009FullRelief) {
    Datum(2009, 6, 30);
    ERBErben* k = Erbe("Kind", "Anna", 1, 1, 1);
    OhneVerkaufUndAbzug(k);
    kvtest::Setze(k->m_P13abOptionsverschonung, 1);
    BetriebsvermoegenManuell("Betriebsvermögen Schreinerei", 2000000);
    Bank("Girokonto", 700000);
    Rechne();
    PruefeBlatt({"1. Erwerber: Kind, Anna   Stkl. I | Erbanteil: 1 / 1",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Betriebsvermögen Schreinerei | 2.000.000",
                 "Girokonto | 700.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 2.700.000",
                 "Nachlassverbindlichkeiten",
                 "Erbfallkosten | 10.300",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                 "Verschonungsabschlag",
                 "Betriebsvermögen | 2.000.000",
                 "Land- und forstwirtschaftliches Vermögen | 0",
                 "Anteile an Kapitalgesellschaften | 0",
                 "Summe des begünstigten Vermögens | 2.000.000",
                 "Verschonungsabschlag 100% | -2.000.000",
                 "Erwerb insgesamt | 689.700",
                 "persönlicher Freibetrag | -400.000",
                 "Gerundet auf 100 Euro | 289.700",
                 "Steuerpflichtiger Erwerb | 289.700",
                 "Individueller Steuersatz | 11 %",
                 "Erbschaftsteuer auf Gesamterwerb | 31.867",
                 "Zu entrichtende Erbschaftsteuer | 31.867"});
}

// 6. July-2016 law, 01.03.2017; child sole heir; business assets 30.000.000, melting applied for
//    (§ 13c Abs. 1 ErbStG): 4.000.000 above 26 million = 5 full steps of 750.000 → 85 − 5 = 80 %
//    = 24.000.000. Rest 6.000.000: deduction amount 150.000 less half of 5.850.000, at most
//    150.000 → 0.
//    30.000.000 − 24.000.000 − 10.300 = 5.989.700 − 400.000 = 5.589.700 at 19 % (band
//    600.000-6.000.000; hardship: 90.000 + 50 % × 4.989.700 is more) = 1.062.043.
TEST_F(Relief, July2016MeltingAbove26Million) {
    Datum(2017, 3, 1);
    VersionJuli2016();
    ERBErben* k = Erbe("Kind", "Anna", 1, 1, 1);
    OhneVerkaufUndAbzug(k);
    kvtest::Setze(k->m_P13cAbschmelzung, 1);
    BetriebsvermoegenManuell("Betriebsvermögen Maschinenbau", 30000000);
    Rechne();
    PruefeBlatt({"1. Erwerber: Kind, Anna   Stkl. I | Erbanteil: 1 / 1",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Betriebsvermögen Maschinenbau | 30.000.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 30.000.000",
                 "Nachlassverbindlichkeiten",
                 "Erbfallkosten | 10.300",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                 "Verschonungsabschlag",
                 "Betriebsvermögen | 30.000.000",
                 "Land- und forstwirtschaftliches Vermögen | 0",
                 "Anteile an Kapitalgesellschaften | 0",
                 "Summe des begünstigten Vermögens | 30.000.000",
                 "Verschonungsabschlag 80% | -24.000.000",
                 "Abzugsbetrag",
                 "Nicht begünstigtes Vermögen | 6.000.000",
                 "Abzugsbetrag | -150.000 | 150.000",
                 "Übersteigender Betrag | 5.850.000",
                 "Hälftiger Betrag, max. 150.000 Euro | 150.000 | -150.000",
                 "Verbleibender Abzugsbetrag | 0 | 0",
                 "Erwerb insgesamt | 5.989.700",
                 "persönlicher Freibetrag | -400.000",
                 "Gerundet auf 100 Euro | 5.589.700",
                 "Steuerpflichtiger Erwerb | 5.589.700",
                 "Individueller Steuersatz | 19 %",
                 "Erbschaftsteuer auf Gesamterwerb | 1.062.043",
                 "Zu entrichtende Erbschaftsteuer | 1.062.043"});
}

// 7. Limited debt deduction (§ 10 Abs. 6 Satz 4 ErbStG 2009), 30.06.2010; child sole heir; a
//    holding of 30 % worth 1.234.567, a bank balance of 500.000, a loan of 100.000 that the
//    acquirer's entry names as related to the holding.
//    Relief 85 % of 1.234.567 = 1.049.381,95 → 1.049.382 (rounded up); rest 185.185; deduction
//    amount 150.000 − half of 35.185 (17.592, rounded down) = 132.408.
//    Taxable part 1.234.567 − 1.049.382 − 132.408 = 52.777; quota 52.777 / 1.234.567 =
//    0,0427494… rounded up at four decimals 0,0428 (4,28 %); debt deduction 100.000 × 0,0428
//    = 4.280 (not 4.274,94).
//    1.734.567 − 1.049.382 − 132.408 − 4.280 − 10.300 = 538.197 − 400.000 = 138.197 → 138.100
//    at 11 % = 15.191.
TEST_F(Relief, LimitedDebtDeductionQuotaRoundsUp) {
    Datum(2010, 6, 30);
    OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    ERBSNKAktie* z = Beteiligung("Beteiligung Muster GmbH", 1234567, 30);
    ASSERT_NE(z, nullptr);
    ERBSNKErwerber* w = Eintrag(z->m_objERBSNKBBW1, "Kind", "Anna");
    ASSERT_NE(w, nullptr);
    w->m_P13aKapSchulden = 100000;
    Bank("Girokonto", 500000);
    Darlehen("Darlehen Hausbank", 100000, 1);
    Rechne();
    PruefeBlatt({"1. Erwerber: Kind, Anna   Stkl. I | Erbanteil: 1 / 1",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Beteiligung Muster GmbH | 1.234.567",
                 "Girokonto | 500.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 1.734.567",
                 "Nachlassverbindlichkeiten",
                 "Darlehen Hausbank | 100.000",
                 "Erbfallkosten | 10.300",
                 "Schulden und Lasten § 10 Abs. 6 ErbStG des Betriebsvermögens | -100.000",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                 "Verschonungsabschlag",
                 "Betriebsvermögen | 0",
                 "Land- und forstwirtschaftliches Vermögen | 0",
                 "Anteile an Kapitalgesellschaften | 1.234.567",
                 "Summe des begünstigten Vermögens | 1.234.567",
                 "Verschonungsabschlag 85% | -1.049.382",
                 "Abzugsbetrag",
                 "Nicht begünstigtes Vermögen | 185.185",
                 "Abzugsbetrag | -150.000 | 150.000",
                 "Übersteigender Betrag | 35.185",
                 "Hälftiger Betrag, max. 150.000 Euro | 17.592 | -17.592",
                 "Verbleibender Abzugsbetrag | 132.408 | -132.408",
                 "Begrenzter Schulden / Lastenabzug",
                 "Summe des begünstigten Vermögens | 1.234.567",
                 "Verschonungsabschlag | -1.049.382",
                 "Abzugsbetrag | -132.408",
                 "Steuerpflichtiger Teil des Erwerbs | 52.777",
                 "Steuerpflichtiger Anteil des Erwerbs 52.777 / 1.234.567 = 4,28 %",
                 "Schulden und Lasten § 10 Abs. 6 ErbStG | 100.000",
                 "Summe der Schulden und Lasten § 10 Abs. 6 ErbStG | 100.000",
                 "(4,28% von 100.000)",
                 "Gekürzter Abzug der Schulden | -4.280",
                 "Erwerb insgesamt | 538.197",
                 "persönlicher Freibetrag | -400.000",
                 "Gerundet auf 100 Euro | 138.100",
                 "Steuerpflichtiger Erwerb | 138.100",
                 "Individueller Steuersatz | 11 %",
                 "Erbschaftsteuer auf Gesamterwerb | 15.191",
                 "Zu entrichtende Erbschaftsteuer | 15.191"});
    EXPECT_TRUE(HatHinweis("Darlehensschulden in Zusammenhang mit steuerbegünstigtem Vermögen gemäß §§13a, 13b ErbStG für: "));
}

}  // namespace
