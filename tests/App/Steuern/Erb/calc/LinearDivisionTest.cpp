// Changing the estate stays linear in the declaration whether or not the caller opens a division
// pass: every heir walks its shares a few times for the whole change, never once per item. The
// walks are counted (ERBErben::AnteileNeuberechnet) over two sizes of the same shape; per share
// they must not grow with the number of items, and the amounts are those worked by hand.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBAnteilEx.h"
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

TEST_P(LinearDivisionTest, DividingEveryItemWithoutAPassWalksEachHeirOnce) {
    Baue();
    const long long vorher = ERBErben::AnteileNeuberechnet();
    quemcalc::VerteileAlle(Alt());
    const long long walks = ERBErben::AnteileNeuberechnet() - vorher;
    EXPECT_EQ(KontoAnteile(), Anteile());
    // Item by item it was heirs × items² / 2 (a tenfold at 40 items, forty-fold at 160).
    EXPECT_LE(walks, 2 * Anteile() + 4 * GetParam().heirs) << "share walks of the heirs' recomputes";
}

TEST_P(LinearDivisionTest, DeletingEveryBankLineWalksEachHeirOnce) {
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

INSTANTIATE_TEST_SUITE_P(Groessen, LinearDivisionTest, ::testing::Values(Groesse{40, 4}, Groesse{160, 4}),
                         [](const auto& info) { return std::to_string(info.param.items) + "x" + std::to_string(info.param.heirs); });

}  // namespace
