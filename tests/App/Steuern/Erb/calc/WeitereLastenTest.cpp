// What the spread of the debts tied to no single asset and the relief of favoured business assets
// take besides the estate's loans, worked by hand from the law:
// - the compulsory portions an heir bears and the money legacies paid from the estate are debts
//   tied to no single asset (§ 10 Abs. 5 Nr. 2 ErbStG): spread like the estate's loans (§ 10
//   Abs. 6 Satz 5 ErbStG as amended by the JStG 2020, ErbStG as of November 2018; from 2025
//   § 10 Abs. 6a Satz 3, ErbStG as of June 2026; only the costs of Abs. 5 Nr. 3 excepted);
// - the advance deduction of § 13a Abs. 9 ErbStG is part of the relief: the value "vor Anwendung
//   der §§ 13a und 13c" of Satz 10 / 6a Satz 8 is the value before it;
// - § 19a Abs. 3 ErbStG (ErbStG as of November 2018): the favoured assets after the relief and
//   net of the deductible debts tied to them, against the acquisition net of its tied debts.
#include <gtest/gtest.h>

#include <cmath>

#include "CalcTestSupport.h"
#include "ERBAnteilEx.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKKapFord.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

class WeitereLasten : public CalcTest {
protected:
    // A family home valued by hand, 200 m² used whole by the child.
    void Familienheim(const char* name, double wert) {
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
    }
    // Business assets typed on the return, favoured whole.
    void Betrieb(double wert) {
        St1().m_bManuellBVInlandWert = 1;
        quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", wert);
    }
    // A sole business of the 2009 law valued by sales, with the acquirer's entry on it.
    ERBSNKErwerber* Betrieb2009(const char* name, double wert, const char* vorname, const char* nachname) {
        MapBase* m = nullptr;
        if (Alt().m_objSetERBSNKBV2009.CreateNewMap(m, true, false) != 0 || !m) return nullptr;
        auto* b = static_cast<ERBSNKBV2009*>(m);
        b->m_Firmenname = name;
        b->m_Ort = "Hannover";
        b->m_Version = "4.0.80.0";
        b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
        b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
        b->m_VerkaufGWGewerbebetrieb = wert;
        b->m_AnzusGemeinerWert = wert;
        b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, wert));
        m = nullptr;
        if (b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.CreateNewMap(m, true, false) != 0 || !m) return nullptr;
        auto* w = static_cast<ERBSNKErwerber*>(m);
        w->m_Name = nachname;
        w->m_Vorname = vorname;
        return w;
    }
    void Darlehen(const char* name, double betrag, int zusammenhang) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(m, true, false), 0);
        auto* k = static_cast<ERBSNKKapFord*>(m);
        k->m_Bezeichnung = name;
        k->m_Nennbetrag = betrag;
        k->m_nSchuldenzusammenhang = zusammenhang;
        k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, betrag));
    }
    void Steuerschuld(const char* name, double betrag) { quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuerschulden, name, betrag); }
    // A legacy of `prozent` % of the balance `konto` to a friend, who is no heir: his share of it
    // is fixed, the heirs share the rest.
    void Geldvermaechtnis(const char* konto, double wert, double prozent) {
        ERBErben* freund = Erbe("Freund", "Max", 1, 1, 13);
        const PtOid item = Bank(konto, wert)->GetObject()->GetOid();
        quemcalc::VerteileAlle(Alt());
        bool gefunden = false;
        freund->m_objSetERBAnteil.ForEach([&](ERBAnteil& anteil) {
            if (!anteil.m_pobjERBAnteilEx || anteil.m_pobjERBAnteilEx->GegenstandId() != item) return;
            anteil.m_Anteilprozent = prozent;
            anteil.m_SonstigerErwerb = wert * prozent / 100;
            gefunden = true;
        });
        ASSERT_TRUE(gefunden);
        freund->m_nZaehler = 0;
        freund->m_nNenner = 0;
    }
    void Pflichtteil(const char* vorname, double betrag, const PtDate& geltend) {
        ERBErben* p = Erbe("Kind", vorname, 0, 0, 1);
        p->m_ErwerbPflichtteil = betrag;
        p->m_PflichtteilGeltend = geltend;
    }
    void PruefeZeilen(const std::vector<std::string>& soll) {
        for (const std::string& z : soll) EXPECT_TRUE(HatZeile(z)) << z;
    }
};

// ---- Compulsory portion and money legacy beside an exempt home and a favoured business --------

struct PflichtteilVermaechtnisFall {
    const char* name;
    int jahr, monat, tag;
    const char* vorschrift;  // "" the earlier rule: nothing spread
    const char *verbindlichkeiten, *pflichtteilslast, *steuer;
    const char* rechnung;
};

// Child Anna sole heir; the parents' house 500.000 (exempt whole), business assets 2.000.000
// (favoured whole: relief 85 % = 1.700.000, deduction amount 150.000 − (300.000 − 150.000) / 2 =
// 75.000, after / before = 225.000 / 2.000.000 = 11,25 %: 88,75 % of its part not deductible) and
// a bank balance of 1.500.000, of which a friend takes 20 % = 300.000 as a legacy; Anna's brother
// Ben claims his compulsory portion of 250.000.
// Spread: 250.000 + 300.000 = 550.000 over home 500.000, business 2.000.000 and the rest
// 1.500.000 (4.000.000): home 12,5 % = 68.750, not deductible 100 %; business 50 % = 275.000 ×
// 88,75 % = 244.062,50 → 244.062 (down); rest 37,5 % = 206.250. Not deductible 312.812, of it the
// compulsory portion's part 312.812 × 250.000 / 550.000 = 142.187,27 → 142.187, taken off its
// burden (250.000 − 142.187 = 107.813), the other 170.625 off the liabilities: each line shows its
// own part, and the liabilities never turn positive by the compulsory portion's.
const PflichtteilVermaechtnisFall kPflichtteilVermaechtnis[] = {
    {"Am28Dezember2020", 2020, 12, 28, "", "-310.300", "-250.000", "145.293",
     "liabilities 10.300 + 300.000; 4.000.000 − 500.000 − 1.775.000 − 310.300 − 250.000 = 1.164.700 − 400.000 = 764.700 × 19 % = "
     "145.293"},
    {"Am1Maerz2021", 2021, 3, 1, "§ 10 Abs. 6 S. 5-10 ErbStG", "-139.675", "-107.813", "204.725",
     "liabilities 10.300 + 300.000 − 170.625 = 139.675; 4.000.000 − 2.275.000 − 139.675 − 107.813 = 1.477.512 − 400.000 = "
     "1.077.512 → 1.077.500 × 19 % = 204.725"},
    {"Am1Januar2025", 2025, 1, 1, "§ 10 Abs. 6a S. 3-8 ErbStG", "-144.375", "-107.813", "203.832",
     "lump sum 15.000: 315.000 − 170.625 = 144.375; 4.000.000 − 2.275.000 − 144.375 − 107.813 = 1.472.812 − 400.000 = 1.072.812 → "
     "1.072.800 × 19 % = 203.832"},
};

class PflichtteilVermaechtnis : public WeitereLasten, public testing::WithParamInterface<PflichtteilVermaechtnisFall> {};

KV_TEST_P(PflichtteilVermaechtnis, CompulsoryPortionAndMoneyLegacyAreSpread) {
    const PflichtteilVermaechtnisFall& f = GetParam();
    SCOPED_TRACE(f.rechnung);
    Datum(f.jahr, f.monat, f.tag);
    OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    Geldvermaechtnis("Girokonto", 1500000, 20);
    Familienheim("Elternhaus Kassel", 500000);
    Betrieb(2000000);
    Pflichtteil("Ben", 250000, PtDate(f.jahr, f.monat, f.tag));
    Rechne();
    EXPECT_EQ(Betrag("Abzugsfähige Pflichtteilslast"), f.pflichtteilslast);
    EXPECT_TRUE(HatZeile("Girokonto | 300.000"));
    if (*f.vorschrift) {
        const std::string v = f.vorschrift;
        PruefeZeilen(
            {"Nicht zugeordnete Schulden (" + v + ") | 550.000", "darin Pflichtteilslast (§ 10 Abs. 5 Nr. 2 ErbStG) | 250.000",
             "darin Geldvermächtnisse (§ 10 Abs. 5 Nr. 2 ErbStG) | 300.000",
             "Familienheim (§ 13 Abs. 1 Nr. 4a-c): netto 500.000 | 12,50 % | 68.750", "davon nicht abzugsfähig (100,00 %) | 68.750",
             "Begünstigtes Vermögen (§ 13b Abs. 2): netto 2.000.000 | 50,00 % | 275.000", "davon nicht abzugsfähig (88,75 %) | 244.062",
             "Übriges Vermögen: netto 1.500.000 | 37,50 % | 206.250", "Nicht abzugsfähig insgesamt | 312.812",
             "davon bei der Pflichtteilslast abgezogen | -142.187", "Nicht abzugsfähiger Teil (" + v + ") | -170.625",
             "Pflichtteile, Anteil des Erwerbers | 250.000", "nicht abzugsfähig nach der Aufteilung (" + v + ") | -142.187"});
    } else {
        EXPECT_FALSE(HatZeile("Nicht zugeordnete Schulden"));
    }
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), f.verbindlichkeiten);
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.steuer);
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, PflichtteilVermaechtnis, kvtest::ValuesIn(kPflichtteilVermaechtnis),
                            [](const testing::TestParamInfo<PflichtteilVermaechtnisFall>& i) { return std::string(i.param.name); });

// ---- The advance deduction of § 13a Abs. 9 in the spread ----------------------------------------

// 1.3.2021, child sole heir: a family business worth 2.000.000 (no administrative assets) with
// an advance deduction of 30 % = 600.000 (favoured 1.400.000 after it), a bank balance of 600.000
// and an income tax debt of the deceased of 100.000.
// Relief 85 % of 1.400.000 = 1.190.000; rest 210.000; deduction amount 150.000 − (210.000 −
// 150.000) / 2 = 120.000; after the relief 90.000.
// The value before §§ 13a, 13c is 2.000.000: 90.000 / 2.000.000 = 4,50 % deductible, 95,50 % not.
// Spread of 100.000: business 2.000.000 / 2.600.000 = 76,92 % → 76.923,08 × 95,5 % = 73.461,54 →
// 73.461; bank 600.000 → 23.076,92.
// Liabilities 100.000 + 10.300 − 73.461 = 36.839; 2.600.000 − 600.000 − 1.190.000 − 120.000 −
// 36.839 = 653.161 − 400.000 = 253.161 → 253.100 × 11 % = 27.841.
// (Reading 1.400.000 as the value before: 6,43 % and the advance deduction's 600.000 in the rest.)
TEST_F(WeitereLasten, AdvanceDeductionIsPartOfTheReliefInTheSpread) {
    Datum(2021, 3, 1);
    Alt().m_Version = "4.0.80.0";
    OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    ERBSNKErwerber* w = Betrieb2009("Muster Maschinenbau", 2000000, "Anna", "Kind");
    ASSERT_NE(w, nullptr);
    w->m_P13abHoeheVorwegabschlag = 30;
    Bank("Girokonto", 600000);
    Steuerschuld("Einkommensteuer 2020", 100000);
    Rechne();
    EXPECT_EQ(Betrag("Vorwegabschlag"), "-600.000");
    PruefeZeilen({"Begünstigtes Vermögen (§ 13b Abs. 2): netto 2.000.000 | 76,92 % | 76.923,08",
                  "davon nicht abzugsfähig (95,50 %) | 73.461", "Übriges Vermögen: netto 600.000 | 23,08 % | 23.076,92",
                  "Nicht abzugsfähiger Teil (§ 10 Abs. 6 S. 5-10 ErbStG) | -73.461"});
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), "-36.839");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "27.841");
}

// 1.6.2019 (before the spread), the same business with a loan of 100.000 tied to it (code 1 and
// the annex's entry): deductible in the ratio after / before the relief, 90.000 / 2.000.000 =
// 4,50 % = 4.500 (not 90.000 / 1.400.000 = 6,43 % = 6.430).
// 2.600.000 − 600.000 − 1.190.000 − 120.000 − 4.500 − 10.300 = 675.200 − 400.000 = 275.200 × 11 %
// = 30.272.
TEST_F(WeitereLasten, AdvanceDeductionIsPartOfTheReliefForTiedDebts) {
    Datum(2019, 6, 1);
    Alt().m_Version = "4.0.80.0";
    OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    ERBSNKErwerber* w = Betrieb2009("Muster Maschinenbau", 2000000, "Anna", "Kind");
    ASSERT_NE(w, nullptr);
    w->m_P13abHoeheVorwegabschlag = 30;
    w->m_P13aSchuldenBV2009 = 100000;
    Darlehen("Betriebsdarlehen", 100000, 1);
    Bank("Girokonto", 600000);
    Rechne();
    PruefeZeilen({"Summe des begünstigten Vermögens | 2.000.000", "Steuerpflichtiger Anteil des Erwerbs 90.000 / 2.000.000 = 4,50 %"});
    EXPECT_EQ(Betrag("Gekürzter Abzug der Schulden"), "-4.500");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "30.272");
}

// ---- § 19a Abs. 3 with and without a debt tied to the favoured assets ---------------------------

struct Tarif19aFall {
    const char* name;
    double schulden;  // tied to the business: the loan (code 1) and the annex's entry
    const char* verhaeltnis;
    const char* steuer;
    const char* rechnung;
};

// 1.6.2019, the nephew (class II) sole heir of a business worth 3.000.000 (relief 85 % =
// 2.550.000, rest 450.000, deduction amount 150.000 − 150.000 = 0; after / before 15 %) and a bank
// balance of 500.000.
const Tarif19aFall kTarif19a[] = {
    {"OhneSchuld", 0, "47,37 %", "227.988,79",
     "3.500.000 − 2.550.000 − 10.300 = 939.700 − 20.000 = 919.700: class II 30 % = 275.910, class I 19 % = 174.743; favoured "
     "450.000 against the acquisition before the liabilities 950.000 = 47,37 %; relief 101.167 × 450 / 950 = 47.921,21; "
     "275.910 − 47.921,21 = 227.988,79"},
    {"MitSchuld", 200000, "45,65 %", "222.231,59",
     "tied debt 200.000, 15 % = 30.000 deductible; 3.500.000 − 2.550.000 − 30.000 − 10.300 = 909.700 − 20.000 = 889.700: class "
     "II 30 % = 266.910, class I 19 % = 169.043; favoured 450.000 − 30.000 = 420.000 / 920.000 = 45,65 %; relief 97.867 × 420 / "
     "920 = 44.678,41; 266.910 − 44.678,41 = 222.231,59"},
};

class Tarif19aSchuld : public WeitereLasten, public testing::WithParamInterface<Tarif19aFall> {};

KV_TEST_P(Tarif19aSchuld, FavouredShareNetOfItsTiedDebts) {
    const Tarif19aFall& f = GetParam();
    SCOPED_TRACE(f.rechnung);
    Datum(2019, 6, 1);
    Alt().m_Version = "4.0.80.0";
    OhneVerkaufUndAbzug(Erbe("Neffe", "Paul", 1, 1, 6));
    ERBSNKErwerber* w = Betrieb2009("Muster Maschinenbau", 3000000, "Paul", "Neffe");
    ASSERT_NE(w, nullptr);
    Bank("Girokonto", 500000);
    if (f.schulden > 0) {
        w->m_P13aSchuldenBV2009 = f.schulden;
        Darlehen("Betriebsdarlehen", f.schulden, 1);
    }
    Rechne();
    EXPECT_TRUE(HatZeile(f.verhaeltnis));
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.steuer);
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Tarif19aSchuld, kvtest::ValuesIn(kTarif19a),
                            [](const testing::TestParamInfo<Tarif19aFall>& i) { return std::string(i.param.name); });

}  // namespace
