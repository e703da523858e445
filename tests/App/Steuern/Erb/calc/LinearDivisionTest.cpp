// Changing the estate stays linear in the declaration whether or not the caller opens a division
// pass: every heir walks its shares a few times for the whole change, never once per item. The
// walks are counted (ERBErben::AnteileNeuberechnet) over two sizes of the same shape; per share
// they must not grow with the number of items, and the amounts are those worked by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "CalcTestSupport.h"
#include "ERBAnteilEx.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBVerteilungsLauf.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"
#include "Vermoegenszeilen.h"

namespace {

struct Groesse {
    int items, heirs;
};

class LinearDivisionTest : public CalcTest, public ::testing::WithParamInterface<Groesse> {
protected:
    // Heirs of equal quota, bank balances of 1,000 each: every share is 1,000 / heirs.
    void Baue() {
        Datum(2023, 9, 14);
        for (int h = 0; h < GetParam().heirs; ++h) Erbe("Erbe", std::to_string(h + 1).c_str(), 1, GetParam().heirs, 1);
        for (int i = 0; i < GetParam().items; ++i) Bank(("Konto " + std::to_string(i + 1)).c_str(), 1000);
    }
    long Anteile() const { return static_cast<long>(GetParam().items) * GetParam().heirs; }
    // Every share of every bank balance holds its quota of the 1,000; the count of such shares.
    long KontoAnteile() {
        long n = 0;
        Alt().m_objSetERBErben.ForEach([&](ERBErben& heir) {
            heir.m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
                auto item = share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
                if (!item || item->m_Bezeichnung.Left(5) != PtString("Konto")) return;
                EXPECT_EQ(share.m_Anteilwert, static_cast<double>(1000 / GetParam().heirs));
                ++n;
            });
        });
        return n;
    }
};

KV_TEST_P(LinearDivisionTest, DividingEveryItemWithoutAPassWalksEachHeirOnce) {
    Baue();
    const long long vorher = ERBErben::AnteileNeuberechnet();
    quemcalc::VerteileAlle(Alt());
    const long long walks = ERBErben::AnteileNeuberechnet() - vorher;
    EXPECT_EQ(KontoAnteile(), Anteile());
    // Item by item it was heirs × items² / 2 (a tenfold at 40 items, forty-fold at 160).
    EXPECT_LE(walks, 2 * Anteile() + 4 * GetParam().heirs) << "share walks of the heirs' recomputes";
}

KV_TEST_P(LinearDivisionTest, DeletingEveryBankLineWalksEachHeirOnce) {
    Baue();
    quemcalc::VerteileAlle(Alt());
    ASSERT_EQ(KontoAnteile(), Anteile());
    double summe = -1;
    const VermoegenszeilenListe liste{&Alt().m_objSetERBBankguthaben, Alt().GetDatabase(), &Alt(), "Bankguthaben ", &summe};
    const long long vorher = ERBErben::AnteileNeuberechnet();
    ASSERT_TRUE(UebernimmVermoegenszeilen(liste, {}).ok());
    const long long walks = ERBErben::AnteileNeuberechnet() - vorher;
    EXPECT_EQ(summe, 0);
    EXPECT_EQ(Alt().m_objSetERBBankguthaben.GetNum(), 0);
    EXPECT_EQ(KontoAnteile(), 0);
    EXPECT_LE(walks, 2 * Anteile() + 4 * GetParam().heirs) << "share walks of the heirs' recomputes";
}

// The computation values every claim, loan and other liability anew at the date and hands each
// value to its item, which is divided again: its heirs are recomputed once for all of them, not
// once per item. Each kind `items` times, saved with its item at 0, 4 heirs of a quarter each:
//   claim: nominal 1,000, no interest, repaid in one sum ten years after the date (§ 12 Abs. 3
//     BewG, Anlage Tabelle 1: 10 years 0.585): 585, a share 585 / 4 = 146.25, rounded down 146;
//   loan tied to no single asset: nominal 400 at 5 % (between 3 and 9 %: the nominal amount,
//     § 12 Abs. 1 BewG), a share 100;
//   other liability: perpetual, its capital value entered as 100, a share 25.
// A heir's debts of the estate on the sheet: items × (100 + 25) and a quarter of the funeral
// lump sum of 10,300 (§ 10 Abs. 5 Nr. 3 ErbStG), 2,575: at 40 items 7,575, at 160 22,575.
KV_TEST_P(LinearDivisionTest, RevaluingEveryDebtAndClaimAtTheDateWalksEachHeirOnce) {
    Baue();
    const int n = GetParam().items;
    for (int i = 0; i < n; ++i) {
        const std::string nr = std::to_string(i + 1);
        for (ERBSNKKapFordSet* set : {&Alt().m_objSetERBKapFord, &Alt().m_objSetERBDarlehen}) {
            const bool forderung = set == &Alt().m_objSetERBKapFord;
            MapBase* m = nullptr;
            ASSERT_EQ(set->CreateNewMap(m, true, false), 0);
            auto* k = static_cast<ERBSNKKapFord*>(m);
            k->m_Bezeichnung = (forderung ? "Forderung " : "Darlehen ") + nr;
            kvtest::Setze(k->m_bTilgungsart, 1);
            k->m_Nennbetrag = forderung ? 1000 : 400;
            k->m_Zinssatz = forderung ? 0 : 5;
            k->m_Faelligkeit = forderung ? PtDate(2033, 9, 14) : PtDate(2030, 1, 1);
            ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(Alt(), k->m_Bezeichnung.Str().c_str(), 0);
            ASSERT_NE(item, nullptr);
            k->m_odERBVermoegensgegenstand.SetReference(item);
        }
        ERBVermoegensgegenstand* item = quemcalc::NeueVerbindlichkeit(Alt(), ("Verbindlichkeit " + nr).c_str(), 100);
        ASSERT_NE(item, nullptr);
        item->m_Wert = 0;
    }
    quemcalc::VerteileAlle(Alt());
    const long anteile = 4L * n * GetParam().heirs;
    const long long vorher = ERBErben::AnteileNeuberechnet();
    Rechne();
    const long long walks = ERBErben::AnteileNeuberechnet() - vorher;
    // A few walks per share for the whole run (the division, the revaluation, each heir's
    // stages). Item by item it was every heir's shares once per claim, loan and liability:
    // 3 × items × shares more (some 77,000 walks at 40 items, 1.2 million at 160).
    EXPECT_LE(walks, 4 * anteile + 8 * GetParam().heirs) << "share walks of the heirs' recomputes";

    std::map<std::string, std::pair<double, long>> art;  // share value and count by kind
    Alt().m_objSetERBErben.ForEach([&](ERBErben& heir) {
        heir.m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
            auto item = share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            if (!item) return;
            const std::string name = item->m_Bezeichnung.Str();
            auto& [wert, zahl] = art[name.substr(0, name.find(' '))];
            if (zahl++ == 0) wert = share.m_Anteilwert;
            EXPECT_EQ(share.m_Anteilwert, wert) << name;
        });
    });
    const long jeArt = static_cast<long>(n) * GetParam().heirs;
    EXPECT_EQ(art["Forderung"], std::make_pair(146.0, jeArt));
    EXPECT_EQ(art["Darlehen"], std::make_pair(100.0, jeArt));
    EXPECT_EQ(art["Verbindlichkeit"], std::make_pair(25.0, jeArt));
    EXPECT_EQ(art["Konto"], std::make_pair(250.0, jeArt));
    const int summe = n * 125 + 2575;
    char schulden[32];
    std::snprintf(schulden, sizeof schulden, "-%d.%03d", summe / 1000, summe % 1000);
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), schulden);
}

// The computation values every plot, farm and business anew at the date and hands each value to
// its item, which is divided again: each heir is recomputed once per kind, not once per record.
// Each kind `items` times, saved with its item at 0, 4 heirs of a quarter each; every value
// entered by hand as the forms allow, so that it is the value the item takes:
//   plot: its land value entered as 1,000 (§ 198 BewG aside, the value of the form): a share 250;
//   business of the 2009 law under the base-value rule with a base value of 2,000: a share 500;
//   farm of the older law, its land value entered as 2,500 (rounded down to full 500 EUR, § 139
//     BewG: it stays 2,500): a share 625.
KV_TEST_P(LinearDivisionTest, RevaluingEveryAnnexAtTheDateWalksEachHeirOnce) {
    Baue();
    const int n = GetParam().items;
    auto gegenstand = [&](const std::string& name) {
        ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(Alt(), name.c_str(), 0);
        EXPECT_NE(item, nullptr);
        return item;
    };
    for (int i = 0; i < n; ++i) {
        const std::string nr = std::to_string(i + 1);
        auto* plot = Alt().m_objSetERBBBW2.AddNew();
        ASSERT_NE(plot, nullptr);
        plot->m_Ort = ("Grundstück " + nr).c_str();
        plot->m_GrundstueckswertManuell = 1000;
        plot->m_odERBVermoegensgegenstand.SetReference(gegenstand("Grundstück " + nr));
        auto* betrieb = Alt().m_objSetERBSNKBV2009.AddNew();
        ASSERT_NE(betrieb, nullptr);
        betrieb->m_Firmenname = ("Betrieb " + nr).c_str();
        kvtest::Setze(betrieb->m_objERBSNKBasiswert.m_bBasiswertregelung, 1);
        betrieb->m_objERBSNKBasiswert.m_Basiswert = 2000;
        betrieb->m_odERBVermoegensgegenstand.SetReference(gegenstand("Betrieb " + nr));
        auto* hof = Alt().m_objSetERBBBW20.AddNew();
        ASSERT_NE(hof, nullptr);
        hof->m_GrundbesitzwertManuell = 2500;
        hof->m_odERBVermoegensgegenstand.SetReference(gegenstand("Hof " + nr));
    }
    quemcalc::VerteileAlle(Alt());
    const long anteile = 4L * n * GetParam().heirs;
    const long long vorher = ERBErben::AnteileNeuberechnet();
    Rechne();
    const long long walks = ERBErben::AnteileNeuberechnet() - vorher;
    // A few walks per share for the whole run (the division, one pass per kind, each heir's
    // stages). Record by record it was every heir's shares once per plot, business and farm:
    // 3 × items × shares more (some 77,000 walks at 40 items, 1.2 million at 160).
    EXPECT_LE(walks, 8 * anteile + 8 * GetParam().heirs) << "share walks of the heirs' recomputes";

    std::map<std::string, std::pair<double, long>> art;  // share value and count by kind
    Alt().m_objSetERBErben.ForEach([&](ERBErben& heir) {
        heir.m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
            auto item = share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            if (!item) return;
            const std::string name = item->m_Bezeichnung.Str();
            auto& [wert, zahl] = art[name.substr(0, name.find(' '))];
            if (zahl++ == 0) wert = share.m_Anteilwert;
            EXPECT_EQ(share.m_Anteilwert, wert) << name;
        });
    });
    const long jeArt = static_cast<long>(n) * GetParam().heirs;
    EXPECT_EQ(art["Grundstück"], std::make_pair(250.0, jeArt));
    EXPECT_EQ(art["Betrieb"], std::make_pair(500.0, jeArt));
    EXPECT_EQ(art["Hof"], std::make_pair(625.0, jeArt));
}

// A printout computes its plot again before it prints the value its item holds: a value the item
// holds already is not divided again (printing the sheets of all plots would otherwise walk every
// heir's shares once per plot); a value that changed is. Plots of 1,000 entered by hand, 4 heirs
// of a quarter: a share 250; the first plot changed to 2,000: its shares 500.
KV_TEST_P(LinearDivisionTest, APrintoutDividesOnlyAValueThatChanged) {
    Baue();
    const int n = GetParam().items;
    for (int i = 0; i < n; ++i) {
        auto* plot = Alt().m_objSetERBBBW2.AddNew();
        ASSERT_NE(plot, nullptr);
        plot->m_GrundstueckswertManuell = 1000;
        ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(Alt(), ("Grundstück " + std::to_string(i + 1)).c_str(), 1000);
        ASSERT_NE(item, nullptr);
        plot->m_odERBVermoegensgegenstand.SetReference(item);
    }
    quemcalc::VerteileAlle(Alt());
    auto druck = [&](ERBSNKBBW2& plot) {
        ERBVerteilungsLauf lauf;
        lauf.UnveraenderteBelassen();
        const erbvg::ImLauf<ERBSNKBBW2> imLauf(plot, &lauf);
        PtDate datum = Alt().m_Besteuerungszeitpunkt;
        plot.Berechnen(datum);
        EXPECT_TRUE(plot.m_Lesefehler.ok()) << plot.m_Lesefehler.message;
    };
    const long long vorher = ERBErben::AnteileNeuberechnet();
    Alt().m_objSetERBBBW2.ForEach([&](ERBSNKBBW2& plot) { druck(plot); });
    EXPECT_EQ(ERBErben::AnteileNeuberechnet() - vorher, 0) << "no value changed, no heir recomputed";

    auto erstes = Alt().m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(erstes);
    erstes->m_GrundstueckswertManuell = 2000;
    druck(*erstes);
    std::map<std::string, double> anteil;  // share value by item, every heir's alike
    Alt().m_objSetERBErben.ForEach([&](ERBErben& heir) {
        heir.m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
            auto item = share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            if (item && item->m_Bezeichnung.Str().rfind("Grundstück", 0) == 0) anteil[item->m_Bezeichnung.Str()] = share.m_Anteilwert;
        });
    });
    EXPECT_EQ(anteil["Grundstück 1"], 500);
    EXPECT_EQ(anteil["Grundstück 2"], 250);
}

KV_INSTANTIATE_TEST_SUITE_P(Groessen, LinearDivisionTest, kvtest::Values(Groesse{40, 4}, Groesse{160, 4}),
                            [](const auto& info) { return std::to_string(info.param.items) + "x" + std::to_string(info.param.heirs); });

}  // namespace
