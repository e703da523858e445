// The single edits that touch every share (a heir removed, an item removed, a heir's quota
// changed or taken away) run in a division pass, their own or the caller's. Either way the
// shares and the other acquisitions come out as the division gives them, worked by hand below.
//
// The declaration: heirs A 1/2, B 1/4, C 1/4; items Girokonto 1,000, Hausrat 900 (C takes 10 %
// of it apart from the quota, a fixed share), Darlehensschuld -400. The division (whole units
// towards zero): the fixed share takes its percentage of the value and leaves the quota base,
// the rest goes by quota over the quota base (100 less the fixed heirs' quotas).
//   Girokonto: A 1000 × 50/100 = 500, B 250, C 250.
//   Hausrat: C 900 × 10 % = 90 fixed; base 100 - 25 = 75; A (900 - 90) × 50/75 = 540,
//            B 810 × 25/75 = 270.
//   Darlehensschuld: A -400 × 50/100 = -200, B -100, C -100.
//   C's other acquisitions: 90 (the fixed share of a non-debt item).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "ERBAnteilEx.h"
#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

namespace {

template <class Rec, class SetT>
Rec* NewEditElement(SetT& set) {
    MapBase* m = nullptr;
    EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
    return static_cast<Rec*>(m);
}

void BuildEdit(ERBStErklAlternative& alt) {
    const struct {
        const char* name;
        int zaehler, nenner;
    } heirs[] = {{"A", 1, 2}, {"B", 1, 4}, {"C", 1, 4}};
    for (const auto& h : heirs) {
        auto* heir = NewEditElement<ERBErben>(alt.m_objSetERBErben);
        heir->m_Name = h.name;
        heir->m_nZaehler = h.zaehler;
        heir->m_nNenner = h.nenner;
    }
    const struct {
        const char* name;
        double wert;
    } items[] = {{"Girokonto", 1000}, {"Hausrat", 900}, {"Darlehensschuld Bank", -400}};
    for (const auto& i : items) {
        auto* item = NewEditElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        item->m_Bezeichnung = i.name;
        item->m_Wert = i.wert;
        alt.DivideVGtoErben(item);
        item->Calc();
        if (i.wert != 900) continue;
        // C's share in the household goods is fixed at 10 %.
        erbalt::ForEach<ERBAnteil>(item->m_objSetERBAnteil, [&](ERBAnteil& share) {
            auto heir = share.m_pobjERBAnteilEx->m_odErben.Fetch();
            if (heir && heir->m_Name == PtString("C")) {
                share.m_SonstigerErwerb = 1;
                share.m_Anteilprozent = 10;
            }
        });
        item->Calc();
    }
}

// Heir name -> "item: share value" of each share in the three items above, and the heir's other
// acquisitions. The estate-cost item the alternative keeps for itself (the lump sum from the law
// table) is left out: a quota change gives the heir a share of it too, as of every item.
struct EditHeir {
    std::map<std::string, double> shares;
    double vermaechtnis = 0;
    bool operator==(const EditHeir&) const = default;
};
using Result = std::map<std::string, EditHeir>;

Result Read(ERBStErklAlternative& alt) {
    Result out;
    erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
        EditHeir& h = out[heir.m_Name.Str()];
        h.vermaechtnis = heir.m_ErwerbVermaechtnis;
        erbalt::ForEach<ERBAnteil>(heir.m_objSetERBAnteil, [&](ERBAnteil& share) {
            auto item = share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            if (item && item->m_Bezeichnung.Left(13) != PtString("Erbfallkosten")) h.shares[item->m_Bezeichnung.Str()] = share.m_Anteilwert;
        });
    });
    return out;
}

ERBVermoegensgegenstand* Item(ERBStErklAlternative& alt, const char* name) {
    ERBVermoegensgegenstand* found = nullptr;
    erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& r) {
        if (!found && r.m_Bezeichnung == PtString(name)) found = &r;
    });
    return found;
}

// The heir of that name removed as the acquirer selection removes it.
void RemoveHeir(ERBStErklAlternative& alt, const char* name, ERBVerteilungsLauf* lauf) {
    for (int i = 0;; ++i) {
        ERBErben* heir = nullptr;
        ASSERT_EQ(alt.m_objSetERBErben.Get(heir, i), 0);
        const bool match = heir->m_Name == PtString(name);
        alt.m_objSetERBErben.Unget(heir);
        if (!match) continue;
        ASSERT_EQ(alt.RemoveERBErben(heir, lauf), 0);
        ASSERT_EQ(alt.m_objSetERBErben.Delete(), 0);
        return;
    }
}

void SetQuota(ERBStErklAlternative& alt, const char* name, int zaehler, int nenner, ERBVerteilungsLauf* lauf) {
    ERBErben* heir = nullptr;
    erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& h) {
        if (h.m_Name == PtString(name)) heir = &h;
    });
    ASSERT_NE(heir, nullptr);
    kordavel::Pin pin(heir);
    heir->m_nZaehler = zaehler;
    heir->m_nNenner = nenner;
    ASSERT_EQ(alt.UpdateErwerberanteile(heir, lauf), 0);
}

enum class Edit { kRemoveA, kRemoveC, kRemoveHausrat, kQuotaAQuarter, kQuotaBNone };

struct EditFall {
    const char* name;
    Edit edit;
    Result expected;
    friend void PrintTo(const EditFall& f, std::ostream* os) { *os << f.name; }
};

const EditFall kEditFaelle[] = {
    // The quotas do not grow: the removed heir's part stays undivided. Hausrat keeps the base of
    // 75 (C's quota is still fixed): B 810 × 25/75 = 270.
    {"ErbeAEntfernt",
     Edit::kRemoveA,
     {{"B", {{{"Girokonto", 250}, {"Hausrat", 270}, {"Darlehensschuld Bank", -100}}, 0}},
      {"C", {{{"Girokonto", 250}, {"Hausrat", 90}, {"Darlehensschuld Bank", -100}}, 90}}}},
    // Without the fixed share the household goods go by quota over 100: A 900 × 50/100 = 450,
    // B 900 × 25/100 = 225.
    {"ErbeMitFestemAnteilEntfernt",
     Edit::kRemoveC,
     {{"A", {{{"Girokonto", 500}, {"Hausrat", 450}, {"Darlehensschuld Bank", -200}}, 0}},
      {"B", {{{"Girokonto", 250}, {"Hausrat", 225}, {"Darlehensschuld Bank", -100}}, 0}}}},
    // C's fixed share goes with the item: no other acquisition is left.
    {"GegenstandEntfernt",
     Edit::kRemoveHausrat,
     {{"A", {{{"Girokonto", 500}, {"Darlehensschuld Bank", -200}}, 0}},
      {"B", {{{"Girokonto", 250}, {"Darlehensschuld Bank", -100}}, 0}},
      {"C", {{{"Girokonto", 250}, {"Darlehensschuld Bank", -100}}, 0}}}},
    // A's share follows the quota of 25 % on each item's last division: Girokonto 1000 × 25/100
    // = 250, Hausrat 810 × 25/75 = 270, Darlehensschuld -400 × 25/100 = -100.
    {"QuoteGeaendert",
     Edit::kQuotaAQuarter,
     {{"A", {{{"Girokonto", 250}, {"Hausrat", 270}, {"Darlehensschuld Bank", -100}}, 0}},
      {"B", {{{"Girokonto", 250}, {"Hausrat", 270}, {"Darlehensschuld Bank", -100}}, 0}},
      {"C", {{{"Girokonto", 250}, {"Hausrat", 90}, {"Darlehensschuld Bank", -100}}, 90}}}},
    // B without quota loses its shares; each item is divided again without it (Hausrat: base
    // 75, A 540).
    {"QuoteEntzogen",
     Edit::kQuotaBNone,
     {{"A", {{{"Girokonto", 500}, {"Hausrat", 540}, {"Darlehensschuld Bank", -200}}, 0}},
      {"B", {{}, 0}},
      {"C", {{{"Girokonto", 250}, {"Hausrat", 90}, {"Darlehensschuld Bank", -100}}, 90}}}},
};

class SingleEditTest : public TempDbTest, public ::testing::WithParamInterface<EditFall> {};

using SingleEditStart = TempDbTest;

TEST_F(SingleEditStart, TheDeclarationDividesAsWorkedByHand) {
    ERBStErklAlternative alt(&m_Db);
    BuildEdit(alt);
    const Result expected = {{"A", {{{"Girokonto", 500}, {"Hausrat", 540}, {"Darlehensschuld Bank", -200}}, 0}},
                             {"B", {{{"Girokonto", 250}, {"Hausrat", 270}, {"Darlehensschuld Bank", -100}}, 0}},
                             {"C", {{{"Girokonto", 250}, {"Hausrat", 90}, {"Darlehensschuld Bank", -100}}, 90}}};
    EXPECT_TRUE(Read(alt) == expected);
}

// The edit on its own (its own pass), and inside a pass the caller hands in and ends later.
KV_TEST_P(SingleEditTest, GivesTheSharesWorkedByHandInItsOwnPassAndInTheCallers) {
    const EditFall& f = GetParam();
    for (bool callersPass : {false, true}) {
        ERBStErklAlternative alt(&m_Db);
        BuildEdit(alt);
        {
            std::optional<ERBVerteilungsLauf> lauf;
            if (callersPass) lauf.emplace();
            ERBVerteilungsLauf* l = lauf ? &*lauf : nullptr;
            switch (f.edit) {
                case Edit::kRemoveA:
                    RemoveHeir(alt, "A", l);
                    break;
                case Edit::kRemoveC:
                    RemoveHeir(alt, "C", l);
                    break;
                case Edit::kRemoveHausrat: {
                    ERBVermoegensgegenstand* item = Item(alt, "Hausrat");
                    ASSERT_NE(item, nullptr);
                    kordavel::Pin pin(item);
                    EXPECT_EQ(alt.RemoveERBVermoegensgegenstand(item, l), 0);
                    break;
                }
                case Edit::kQuotaAQuarter:
                    SetQuota(alt, "A", 1, 4, l);
                    break;
                case Edit::kQuotaBNone:
                    SetQuota(alt, "B", 0, 0, l);
                    break;
            }
        }
        const Result got = Read(alt);
        ASSERT_EQ(got.size(), f.expected.size()) << (callersPass ? "caller's pass" : "own pass");
        for (const auto& [name, heir] : f.expected) {
            ASSERT_TRUE(got.count(name)) << name;
            EXPECT_EQ(got.at(name).shares, heir.shares) << name << (callersPass ? ", caller's pass" : ", own pass");
            EXPECT_EQ(got.at(name).vermaechtnis, heir.vermaechtnis) << name << (callersPass ? ", caller's pass" : ", own pass");
        }
        // Every item lists exactly the shares its heirs hold.
        int heirShares = 0, itemShares = 0;
        erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& h) { heirShares += h.m_objSetERBAnteil.GetNum(); });
        erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand,
                                                 [&](ERBVermoegensgegenstand& i) { itemShares += i.m_objSetERBAnteil.GetNum(); });
        EXPECT_EQ(heirShares, itemShares);
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SingleEditTest, kvtest::ValuesIn(kEditFaelle), [](const auto& i) { return std::string(i.param.name); });

}  // namespace
