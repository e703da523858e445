// Legacies in the spread of the debts tied to no single asset (§ 10 Abs. 6 Sätze 5-10 ErbStG as
// amended by the JStG 2020, from 2025 § 10 Abs. 6a Sätze 3-8), worked by hand from the law:
// - a money legacy is one debt however it is typed: as the legatee's fixed share of an account,
//   of a securities holding that is not favoured, or as his "Andere Erwerbe" (each heir bears his
//   quota of them); each way it is spread, and each way gives one tax;
// - the legacy of a thing is a debt tied to that thing (Satz 7 / Abs. 6a Satz 5: an asset's part
//   is measured by its value after the debts tied to it): what the heir owes of it takes its
//   value out of his assets that carry the debts tied to none.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBAnteilEx.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKKapFord.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

class Vermaechtnisfall : public CalcTest {
protected:
    // A family home valued by hand, 200 m² used whole by the child Anna, exempt whole.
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
    // A plot valued by hand, neither home nor let.
    ERBVermoegensgegenstand* Grundstueck(const char* name, double wert) {
        MapBase* m = nullptr;
        EXPECT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* p = static_cast<ERBSNKBBW2*>(m);
        p->m_GrundstueckswertManuell = wert;
        ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(Alt(), name, wert);
        p->m_odERBVermoegensgegenstand.SetReference(item);
        return item;
    }
    void Darlehen(const char* name, double betrag) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(m, true, false), 0);
        auto* k = static_cast<ERBSNKKapFord*>(m);
        k->m_Bezeichnung = name;
        k->m_Nennbetrag = betrag;
        k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, betrag));
    }
    // The friend Max, no heir, takes `prozent` % of `item` as his legacy, as the share page stores
    // it: his share fixed, the heirs sharing the rest.
    // `geldbetrag`: the legacy entry answers that an amount paid out of the item is left.
    void Vermaechtnis(ERBErben* freund, ERBVermoegensgegenstand* item, double wert, double prozent, bool geldbetrag = false) {
        const PtOid id = item->GetObject()->GetOid();
        quemcalc::VerteileAlle(Alt());
        bool gefunden = false;
        freund->m_objSetERBAnteil.ForEach([&](ERBAnteil& anteil) {
            if (!anteil.m_pobjERBAnteilEx || anteil.m_pobjERBAnteilEx->GegenstandId() != id) return;
            anteil.m_Anteilprozent = prozent;
            anteil.m_SonstigerErwerb = wert * prozent / 100;
            if (geldbetrag) anteil.m_WertpapiereSelbst.SetzeNein();
            gefunden = true;
        });
        ASSERT_TRUE(gefunden);
        freund->m_nZaehler = 0;
        freund->m_nNenner = 0;
    }
    // Every amount of the rows labelled `label`, acquirer by acquirer.
    std::vector<std::string> Betraege(const std::string& label) const {
        std::vector<std::string> out;
        for (const std::string& r : Blatt())
            if (r.rfind(label + " | ", 0) == 0) out.push_back(r.substr(r.rfind(" | ") + 3));
        return out;
    }
};

// 1. One money legacy of 300.000 to the friend Max, typed three ways; 01.03.2021, the child Anna
//    sole heir: the parents' house 500.000 (exempt whole), 1.500.000 in an account or a securities
//    holding of 2 % (the legacy entry answering that an amount paid out of it is left).
//    Anna: assets 2.000.000; liabilities lump sum 10.300 + legacy 300.000; the legacy is tied to no
//    single asset and spread over home 500.000 and the rest 1.500.000: on the home 300.000 × 25 % =
//    75.000, exempt whole, not deductible. Liabilities 310.300 − 75.000 = 235.300;
//    2.000.000 − 500.000 − 235.300 = 1.264.700 − 400.000 = 864.700 × 19 % = 164.293.
//    (Before, typed as "Andere Erwerbe" or from the holding, the legacy was deducted whole:
//    1.189.700 − 400.000 = 789.700 × 19 % = 150.043.)
//    Max (class III): 300.000 − 20.000 = 280.000 × 30 % = 84.000, each way.
enum class Weise { Konto, Depot, AndereErwerbe };
struct GeldFall {
    const char* name;
    Weise weise;
};
const GeldFall kGeld[] = {{"KontoAnteil", Weise::Konto}, {"DepotAnteil", Weise::Depot}, {"AndereErwerbe", Weise::AndereErwerbe}};
class Geldvermaechtnis : public Vermaechtnisfall, public testing::WithParamInterface<GeldFall> {};

KV_TEST_P(Geldvermaechtnis, OneTaxHoweverTheLegacyIsTyped) {
    const GeldFall& f = GetParam();
    Datum(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    if (f.weise == Weise::AndereErwerbe) {
        ERBErben* freund = Erbe("Freund", "Max", 0, 0, 11);
        freund->m_ErwerbAnderer = 300000;
        Bank("Girokonto", 1500000);
    } else {
        ERBErben* freund = Erbe("Freund", "Max", 1, 1, 11);
        ERBVermoegensgegenstand* item = f.weise == Weise::Konto
                                            ? Bank("Girokonto", 1500000)
                                            : quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, "Depot Kreissparkasse", 1500000, 2);
        Vermaechtnis(freund, item, 1500000, 20, f.weise == Weise::Depot);
    }
    Familienheim("Elternhaus Kassel", 500000);
    Rechne();
    EXPECT_TRUE(HatZeile("Übriges Vermögen")) << f.name;
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), "-235.300") << f.name;
    EXPECT_EQ(Betraege("Zu entrichtende Erbschaftsteuer"), (std::vector<std::string>{"164.293", "84.000"})) << f.name;
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Geldvermaechtnis, kvtest::ValuesIn(kGeld),
                            [](const testing::TestParamInfo<GeldFall>& i) { return std::string(i.param.name); });

// 2. The legacy of a thing beside a loan tied to no single asset; 01.03.2021, the child Anna sole
//    heir: the parents' house 500.000 (exempt whole), a holiday home 300.000 that the friend Max
//    takes whole as his legacy, a bank balance of 1.000.000, an estate loan of 100.000.
//    Anna: assets 1.800.000 (the holiday home at her quota); liabilities lump sum 10.300 + loan
//    100.000 + legacy 300.000 = 410.300. The holiday home's net value for her is 300.000 − 300.000
//    = 0: the loan is spread over home 500.000 and the rest 1.300.000 − 300.000 = 1.000.000: on the
//    home 100.000 × 500.000 / 1.500.000 = 33.333,33 → 33.333 not deductible.
//    Liabilities 410.300 − 33.333 = 376.967; 1.800.000 − 500.000 − 376.967 = 923.033 − 400.000 =
//    523.033 → 523.000 × 15 % = 78.450.
//    (Before, the holiday home stayed among the rest: 100.000 × 500.000 / 1.800.000 = 27.777,78 →
//    27.777; 382.523; 917.477 − 400.000 → 517.400 × 15 % = 77.610.)
TEST_F(Vermaechtnisfall, LegacyOfAThingLeavesTheSpread) {
    Datum(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBErben* freund = Erbe("Freund", "Max", 1, 1, 11);
    Vermaechtnis(freund, Grundstueck("Ferienhaus Sylt", 300000), 300000, 100);
    Familienheim("Elternhaus Kassel", 500000);
    Bank("Girokonto", 1000000);
    Darlehen("Nachlassdarlehen", 100000);
    Rechne();
    EXPECT_TRUE(HatZeile("Verbindlichkeiten aus einem Vermächtnis"));
    EXPECT_TRUE(HatZeile("davon nicht abzugsfähig (100,00 %) | 33.333"));
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), "-376.967");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "78.450");
}

}  // namespace
