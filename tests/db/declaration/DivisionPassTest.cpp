// A pass over many items recomputes each heir once at its end, and the division finds each heir's
// share through an index; the results must be those of the step-by-step order, where every
// item's division walks the shares for each heir and recomputes its heirs at once. Both orders run
// on the same random declarations (quotas, fixed shares, contracts for a third party, debt items,
// heirs losing their quota) and every amount is compared for exact equality.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ERBAnteilEx.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVerteilungsLauf.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"
#include "odb/LoadArena.h"

namespace {

template <class Rec, class SetT>
Rec* NewElement(SetT& set) {
    MapBase* m = nullptr;
    EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
    return static_cast<Rec*>(m);
}

template <class Rec, class SetT>
std::vector<Rec*> Elements(SetT& set) {
    std::vector<Rec*> out;
    erbalt::ForEach<Rec>(set, [&](Rec& r) { out.push_back(&r); });
    return out;
}

// Builds one random declaration from `seed` into `alt`, divides it once item by item, then
// changes it (fixed shares, contracts, quotas) so that the compared run has work to do.
void Build(ERBStErklAlternative& alt, unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int heirs = pick(1, 7);
    const int items = pick(1, 14);
    for (int h = 0; h < heirs; ++h) {
        auto* heir = NewElement<ERBErben>(alt.m_objSetERBErben);
        heir->m_Name = "Erbe " + std::to_string(h);
        heir->m_nNenner = pick(0, 9) == 0 ? 0 : pick(1, 12);
        heir->m_nZaehler = pick(0, 6) == 0 ? 0 : pick(1, 12);
    }
    const char* names[] = {"Girokonto", "Darlehensschuld Bank", "Wertpapierdepot", "Erbfallkosten Bestattung", "Hausrat"};
    for (int i = 0; i < items; ++i) {
        auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        item->m_Bezeichnung = names[pick(0, 4)];
        item->m_Wert = pick(0, 8) == 0 ? 0.0 : pick(-20000, 2000000) / 100.0;
    }
    std::vector<ERBErben*> heirList = Elements<ERBErben>(alt.m_objSetERBErben);
    std::vector<ERBVermoegensgegenstand*> itemList = Elements<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    for (ERBVermoegensgegenstand* item : itemList) {
        alt.DivideVGtoErben(item);
        item->Calc();
    }
    for (ERBVermoegensgegenstand* item : itemList) {
        if (pick(0, 5) == 0) {
            item->m_bVertragZugDritter = 1;
            item->DoVertragZugDritter(heirList[static_cast<size_t>(pick(0, heirs - 1))]);
            continue;
        }
        erbalt::ForEach<ERBAnteil>(item->m_objSetERBAnteil, [&](ERBAnteil& share) {
            if (pick(0, 3) != 0) return;
            share.m_SonstigerErwerb = 1;  // fixed apart from the quota; Calc computes the amount
            share.m_Anteilprozent = pick(0, 10000) / 100.0;
        });
    }
    // Some heirs lose or change their quota: the next division removes or adds their shares.
    for (ERBErben* heir : heirList) {
        const int c = pick(0, 5);
        if (c == 0) heir->m_nZaehler = heir->m_nNenner = 0;
        if (c == 1) {
            heir->m_nZaehler = pick(1, 5);
            heir->m_nNenner = pick(1, 5);
        }
    }
}

// Every amount of the declaration, in walk order.
std::vector<double> Amounts(ERBStErklAlternative& alt) {
    std::vector<double> out;
    erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
        out.insert(out.end(), {heir.m_ErwerbVermaechtnis, heir.m_ErwerbZugDritter, static_cast<double>(heir.m_objSetERBAnteil.GetNum())});
        erbalt::ForEach<ERBAnteil>(heir.m_objSetERBAnteil, [&](ERBAnteil& s) {
            out.insert(out.end(), {s.m_Anteilwert, s.m_SonstigerErwerb, s.m_Anteilprozent});
        });
    });
    erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& item) {
        out.insert(out.end(), {item.m_NichtVerteilt, item.m_SummeErbanteile, static_cast<double>(item.m_objSetERBAnteil.GetNum())});
        erbalt::ForEach<ERBAnteil>(item.m_objSetERBAnteil, [&](ERBAnteil& s) { out.push_back(s.m_Anteilwert); });
    });
    return out;
}

// What a declaration stores: the heirs' slots as written into their objects.
std::vector<double> StoredHeirAmounts(ERBStErklAlternative& alt) {
    std::vector<double> out;
    erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
        out.push_back(heir.GetObject()->GetBetrag(8));  // m_ErwerbVermaechtnis
        out.push_back(heir.GetObject()->GetBetrag(9));  // m_ErwerbZugDritter
    });
    return out;
}

// What the shares store: each share's values as written into its object, heir by heir. A pass
// stores the shares of an item when it moves on from it or ends, never fewer than step by step.
std::vector<double> StoredShareAmounts(ERBStErklAlternative& alt) {
    std::vector<double> out;
    erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
        erbalt::ForEach<ERBAnteil>(heir.m_objSetERBAnteil, [&](ERBAnteil& s) {
            const StFormularDimension* o = s.GetObject();
            out.insert(out.end(), {o->GetBetrag(0), o->GetBetrag(1), o->GetProzent(0), o->IsQueued() ? 1.0 : 0.0});
        });
    });
    return out;
}

enum class Order { kStepByStep, kPass };

// One heir and the first item go with their shares: in a pass, while it runs, after the pass has
// noted the heirs of the items divided so far.
void RemoveSome(ERBStErklAlternative& alt) {
    ERBErben* heir = nullptr;
    if (alt.m_objSetERBErben.GetNum() > 1 && alt.m_objSetERBErben.Get(heir, 0) == 0 && heir) {
        alt.m_objSetERBErben.Unget(heir);
        EXPECT_EQ(alt.RemoveERBErben(heir), 0);
        EXPECT_EQ(alt.m_objSetERBErben.Delete(), 0);
    }
    ERBVermoegensgegenstand* item = nullptr;
    if (alt.m_objSetERBVermoegensgegenstand.GetNum() > 1 && alt.m_objSetERBVermoegensgegenstand.Get(item, 0) == 0 && item) {
        alt.m_objSetERBVermoegensgegenstand.Unget(item);
        EXPECT_EQ(alt.RemoveERBVermoegensgegenstand(item), 0);
    }
}

// Step by step, the division walks each heir's share as DivideVGtoErben did before it kept an
// index of the shares; in a pass, DivideVGtoErben runs with its index.
// With `remove`, RemoveSome runs once the first two items are done (the first item is never
// used again).
void Recompute(ERBStErklAlternative& alt, Order order, bool divide, bool remove) {
    std::vector<ERBVermoegensgegenstand*> items = Elements<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    if (order == Order::kStepByStep) {
        for (size_t i = 0; i < items.size(); ++i) {
            ERBVermoegensgegenstand* item = items[i];
            if (divide) {
                erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& erbe) {
                    item->UpdateErwerberanteil(&erbe);
                    erbe.StoreMap(0, 0);
                });
                item->StoreMap(0, 0);
            }
            item->Calc();
            if (remove && i == 1) RemoveSome(alt);
        }
        return;
    }
    ERBVerteilungsLauf lauf;
    for (size_t i = 0; i < items.size(); ++i) {
        if (divide) alt.DivideVGtoErben(items[i], &lauf);
        items[i]->Calc(&lauf);
        if (remove && i == 1) RemoveSome(alt);
    }
}

class DivisionPassTest : public TempDbTest, public ::testing::WithParamInterface<unsigned> {};

KV_TEST_P(DivisionPassTest, PassGivesTheStepByStepResults) {
    for (bool remove : {false, true}) {
        for (bool divide : {false, true}) {
            ERBStErklAlternative stepwise(&m_Db);
            ERBStErklAlternative pass(&m_Db);
            Build(stepwise, GetParam());
            Build(pass, GetParam());
            ASSERT_EQ(Amounts(stepwise), Amounts(pass)) << "the two builds differ before the compared run";
            Recompute(stepwise, Order::kStepByStep, divide, remove);
            Recompute(pass, Order::kPass, divide, remove);
            const std::vector<double> a = Amounts(stepwise), b = Amounts(pass);
            ASSERT_EQ(a.size(), b.size());
            for (size_t i = 0; i < a.size(); ++i)
                EXPECT_EQ(a[i], b[i]) << "seed " << GetParam() << (divide ? " divide+calc" : " calc") << (remove ? " with removals" : "")
                                      << ", amount " << i;
            EXPECT_EQ(StoredHeirAmounts(stepwise), StoredHeirAmounts(pass)) << "the heirs are stored at the end of the pass";
            EXPECT_EQ(StoredShareAmounts(stepwise), StoredShareAmounts(pass)) << "every share is stored by the end of the pass";
        }
    }
}

// A loaded declaration's shares have no maps until walked: the end of a pass reads their values
// from their objects and makes none for them. On the same saved declarations, loaded anew for
// each order, the pass gives the step-by-step results and stores the same heirs' amounts.
KV_TEST_P(DivisionPassTest, PassOverALoadedDeclarationGivesTheStepByStepResults) {
    for (bool remove : {false, true}) {
        for (bool divide : {false, true}) {
            SCOPED_TRACE(std::string("seed ") + std::to_string(GetParam()) + (divide ? " divide+calc" : " calc") +
                         (remove ? " with removals" : ""));
            std::vector<double> amounts[2], stored[2], shares[2];
            for (Order order : {Order::kStepByStep, Order::kPass}) {
                const int o = order == Order::kPass ? 1 : 0;
                const std::string path =
                    m_Dir + "/geladen-" + std::to_string(o) + std::to_string(divide) + std::to_string(remove) + ".kvdb";
                PtBase db;
                ASSERT_TRUE(db.Open(path).ok());
                {
                    ERBStErklAlternative alt(&db);
                    Build(alt, GetParam());
                    ASSERT_EQ(alt.StoreMap(1, 0), 0);
                    db.SetRoot("alternative", alt.GetObject());
                    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
                }
                db.Close();
                ASSERT_TRUE(db.Open(path, PtBase::kOpenExisting).ok());
                {
                    ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative")));
                    ASSERT_EQ(alt.LoadAllMap(), 0);
                    Recompute(alt, order, divide, remove);
                    amounts[o] = Amounts(alt);
                    stored[o] = StoredHeirAmounts(alt);
                    shares[o] = StoredShareAmounts(alt);
                }
                GetGlobalStoreList()->Clear();
                db.Close();
            }
            ASSERT_EQ(amounts[0].size(), amounts[1].size());
            for (size_t i = 0; i < amounts[0].size(); ++i) EXPECT_EQ(amounts[0][i], amounts[1][i]) << "amount " << i;
            EXPECT_EQ(stored[0], stored[1]) << "the heirs are stored at the end of the pass";
            EXPECT_EQ(shares[0], shares[1]) << "every share is stored by the end of the pass";
        }
    }
}

// A new value handed to every item in a pass (as the computation's valuations do) recomputes at
// the pass's end only the heirs of fixed shares and of contracts for a third party: the others'
// acquisitions take nothing from the item's value. The amounts, kept and stored, are those of
// setting each value and dividing the item step by step, where every heir is recomputed.
KV_TEST_P(DivisionPassTest, NewValuesInAPassGiveTheStepByStepResults) {
    ERBStErklAlternative stepwise(&m_Db);
    ERBStErklAlternative pass(&m_Db);
    Build(stepwise, GetParam());
    Build(pass, GetParam());
    for (ERBStErklAlternative* alt : {&stepwise, &pass}) {
        ERBVerteilungsLauf lauf;
        for (ERBVermoegensgegenstand* item : Elements<ERBVermoegensgegenstand>(alt->m_objSetERBVermoegensgegenstand))
            ASSERT_TRUE(erbvg::WertSetzen(*item, item->m_Wert, alt == &pass ? &lauf : nullptr).ok());
    }
    ASSERT_EQ(Amounts(stepwise), Amounts(pass)) << "the two builds differ before the compared run";
    std::mt19937 rng(GetParam() * 7919u);
    std::vector<double> werte;
    for (size_t i = 0; i < Elements<ERBVermoegensgegenstand>(pass.m_objSetERBVermoegensgegenstand).size(); ++i)
        werte.push_back(std::uniform_int_distribution<int>(-20000, 2000000)(rng) / 100.0);
    const std::vector<ERBVermoegensgegenstand*> schritt = Elements<ERBVermoegensgegenstand>(stepwise.m_objSetERBVermoegensgegenstand);
    for (size_t i = 0; i < schritt.size(); ++i) {
        schritt[i]->m_Wert = werte[i];
        schritt[i]->Calc();
    }
    {
        ERBVerteilungsLauf lauf;
        const std::vector<ERBVermoegensgegenstand*> items = Elements<ERBVermoegensgegenstand>(pass.m_objSetERBVermoegensgegenstand);
        for (size_t i = 0; i < items.size(); ++i) ASSERT_TRUE(erbvg::WertSetzen(*items[i], werte[i], &lauf).ok());
    }
    const std::vector<double> a = Amounts(stepwise), b = Amounts(pass);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "seed " << GetParam() << ", amount " << i;
    EXPECT_EQ(StoredHeirAmounts(stepwise), StoredHeirAmounts(pass)) << "the heirs are stored at the end of the pass";
    EXPECT_EQ(StoredShareAmounts(stepwise), StoredShareAmounts(pass)) << "every share is stored by the end of the pass";
}

// New values handed to the items of a loaded declaration in a pass divide the items whose shares
// are all by quota, and whose heirs the pass has noted, in the shares' objects without maps; the
// others over the maps. Against setting each value and dividing the item step by step over the
// maps, on the same saved declaration loaded anew: the same amounts, kept, stored and saved.
KV_TEST_P(DivisionPassTest, NewValuesInAPassOverALoadedDeclarationGiveTheStepByStepResults) {
    const std::string path = m_Dir + "/werte.kvdb";
    {
        PtBase db;
        ASSERT_TRUE(db.Open(path).ok());
        ERBStErklAlternative alt(&db);
        Build(alt, GetParam());
        ERBVerteilungsLauf lauf;
        for (ERBVermoegensgegenstand* item : Elements<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand))
            ASSERT_TRUE(erbvg::WertSetzen(*item, item->m_Wert, &lauf).ok());
        lauf.Abschliessen();
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        db.SetRoot("alternative", alt.GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        db.Close();
    }
    std::vector<double> amounts[2], stored[2], shares[2], saved[2];
    size_t ohneKarte = 0;
    for (Order order : {Order::kStepByStep, Order::kPass}) {
        const int o = order == Order::kPass ? 1 : 0;
        const std::string kopie = m_Dir + "/werte-" + std::to_string(o) + ".kvdb";
        std::filesystem::copy_file(path, kopie, std::filesystem::copy_options::overwrite_existing);
        PtBase db;
        ASSERT_TRUE(db.Open(kopie, PtBase::kOpenExisting).ok());
        {
            ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative")));
            ASSERT_EQ(alt.LoadAllMap(), 0);
            std::mt19937 rng(GetParam() * 104729u);
            const std::vector<ERBVermoegensgegenstand*> items = Elements<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
            std::vector<double> werte;
            for (size_t i = 0; i < items.size(); ++i) werte.push_back(std::uniform_int_distribution<int>(-20000, 2000000)(rng) / 100.0);
            if (order == Order::kPass) {
                ERBVerteilungsLauf lauf;
                for (size_t i = 0; i < items.size(); ++i) ASSERT_TRUE(erbvg::WertSetzen(*items[i], werte[i], &lauf).ok());
                lauf.Abschliessen();
                ohneKarte = lauf.OhneKarteGeteilt();
            } else {
                for (size_t i = 0; i < items.size(); ++i) {
                    items[i]->m_Wert = werte[i];
                    ASSERT_EQ(items[i]->Calc(), 0);
                }
            }
            amounts[o] = Amounts(alt);
            stored[o] = StoredHeirAmounts(alt);
            shares[o] = StoredShareAmounts(alt);
            ASSERT_EQ(alt.StoreMap(1, 0), 0);
            ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        }
        db.Close();
        ASSERT_TRUE(db.Open(kopie, PtBase::kOpenExisting).ok());
        {
            ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative")));
            saved[o] = Amounts(alt);
        }
        GetGlobalStoreList()->Clear();
        db.Close();
    }
    ASSERT_EQ(amounts[0].size(), amounts[1].size());
    for (size_t i = 0; i < amounts[0].size(); ++i) EXPECT_EQ(amounts[0][i], amounts[1][i]) << "seed " << GetParam() << ", amount " << i;
    EXPECT_EQ(stored[0], stored[1]) << "the heirs are stored at the end of the pass";
    EXPECT_EQ(shares[0], shares[1]) << "every share is stored by the end of the pass";
    EXPECT_EQ(saved[0], saved[1]) << "the saved declarations read the same";
    EXPECT_EQ(saved[1], amounts[1]) << "the save keeps what the pass computed";
    RecordProperty("AnteileOhneKarte", static_cast<int>(ohneKarte));
}

KV_INSTANTIATE_TEST_SUITE_P(RandomDeclarations, DivisionPassTest, ::testing::Range(1u, 41u),
                            [](const auto& i) { return "Saat" + std::to_string(i.param); });

// Past its first records, a division makes its shares, their extensions and maps in large
// regions of the file's arena. The same declarations give the same amounts there as on the heap,
// also with shares and items removed; they are saved and read back alike, and the maps may
// outlive the file's close.
KV_TEST_P(DivisionPassTest, SharesInLargeRegionsGiveTheSameAmounts) {
    const std::string regionPath = m_Dir + "/regionen.kvdb";
    PtBase regionDb;
    ASSERT_TRUE(regionDb.Open(regionPath).ok());
    for (size_t i = 0; i < OdbLoadArena::kLargeAfter; ++i) regionDb.LoadArena().AskLarge();

    ERBStErklAlternative onHeap(&m_Db);
    auto inRegions = std::make_unique<ERBStErklAlternative>(&regionDb);
    Build(onHeap, GetParam());
    Build(*inRegions, GetParam());
    Recompute(onHeap, Order::kPass, true, true);
    Recompute(*inRegions, Order::kPass, true, true);
    const std::vector<double> expected = Amounts(onHeap);
    ASSERT_EQ(Amounts(*inRegions), expected) << "seed " << GetParam();

    ASSERT_EQ(inRegions->StoreMap(1, 0), 0);
    regionDb.SetRoot("alternative", inRegions->GetObject());
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    regionDb.Close();
    inRegions.reset();  // its maps go after the file closed

    ASSERT_TRUE(regionDb.Open(regionPath, PtBase::kOpenExisting).ok());
    ERBStErklAlternative reread(dynamic_cast<StSteuerErklaerungsAlternative*>(regionDb.GetRoot("alternative")));
    EXPECT_EQ(Amounts(reread), expected) << "seed " << GetParam();
}

class DivisionPassBasics : public TempDbTest {};

// Every share a division makes past the file's first records lies in its regions, object and map.
TEST_F(DivisionPassBasics, SharesPastTheFirstRecordsLieInTheRegions) {
    for (size_t i = 0; i < OdbLoadArena::kLargeAfter; ++i) m_Db.LoadArena().AskLarge();
    ERBStErklAlternative alt(&m_Db);
    for (int h = 0; h < 3; ++h) {
        auto* heir = NewElement<ERBErben>(alt.m_objSetERBErben);
        heir->m_nZaehler = 1;
        heir->m_nNenner = 3;
    }
    for (int i = 0; i < 4; ++i) {
        auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        item->m_Wert = 300.0 * (i + 1);
    }
    EXPECT_EQ(m_Db.GetLoadArena().Used(), 0u) << "heirs and items stay on the heap";
    {
        ERBVerteilungsLauf lauf;
        erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& item) {
            alt.DivideVGtoErben(&item, &lauf);
            item.Calc(&lauf);
        });
    }
    size_t inRegions = 0, shares = 0;
    erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
        erbalt::ForEach<ERBAnteil>(heir.m_objSetERBAnteil, [&](ERBAnteil& s) {
            ++shares;
            const OdbLoadArena& arena = m_Db.GetLoadArena();
            if (arena.Contains(&s) && arena.Contains(s.GetObject()) && arena.Contains(s.m_pobjERBAnteilEx)) ++inRegions;
        });
    });
    // The four items and the alternative's own flat-rate item, each among three heirs.
    EXPECT_EQ(shares, 15u);
    EXPECT_EQ(inRegions, shares);
}

// Within a pass the shares of the item it works on are stored when it moves on; an item
// recomputed over and over without moving on gets its shares stored on the way, and at the end
// every share's object holds the last division. Hand working: 1,000 + i among three heirs by
// thirds, rounded down: at i = 199, 1,199 / 3 = 399.67 → 399.
TEST_F(DivisionPassBasics, ItemRecomputedOverAndOverKeepsFewStoresWaiting) {
    ERBStErklAlternative alt(&m_Db);
    for (int h = 0; h < 3; ++h) {
        auto* heir = NewElement<ERBErben>(alt.m_objSetERBErben);
        heir->m_nZaehler = 1;
        heir->m_nNenner = 3;
    }
    auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    item->m_Bezeichnung = "Girokonto";
    item->m_Wert = 1000;
    alt.DivideVGtoErben(item);
    item->Calc();
    {
        ERBVerteilungsLauf lauf;
        for (int i = 0; i < 200; ++i) {
            item->m_Wert = 1000 + i;
            ASSERT_EQ(item->Calc(&lauf), 0);
            EXPECT_LE(lauf.WartendeAnteile(), 2u * 3u + 16u) << "recompute " << i;
        }
        EXPECT_GT(lauf.WartendeAnteile(), 0u) << "the last recompute's stores wait for the pass to move on";
    }
    int shares = 0;
    erbalt::ForEach<ERBAnteil>(item->m_objSetERBAnteil, [&](ERBAnteil& s) {
        ++shares;
        EXPECT_EQ(s.m_Anteilwert, 399.0);
        EXPECT_EQ(s.GetObject()->GetBetrag(0), 399.0) << "stored when the pass ended";
    });
    EXPECT_EQ(shares, 3);
}

// A pass that hands the items of a loaded declaration new values makes no share maps for an item
// whose shares are all by quota and whose heirs it has noted: the first item's division fetches
// the heirs over the maps, and an item with a share fixed at 0 (typed zero) goes over them too.
// Hand working, three heirs by thirds, values 3,000 to 3,003: 3,000 / 3 = 1,000; 3,001 / 3 =
// 1,000.33 → 1,000; 3,003 / 3 = 1,001; the third item's fixed share takes 50 % of 3,002 = 1,501,
// the other two shares divide the rest over the two thirds left: 1,501 × (1/3) / (2/3) = 750.5
// → 750.
TEST_F(DivisionPassBasics, NewValuesDivideLoadedItemsWithoutShareMaps) {
    {
        ERBStErklAlternative alt(&m_Db);
        for (int h = 0; h < 3; ++h) {
            auto* heir = NewElement<ERBErben>(alt.m_objSetERBErben);
            heir->m_Name = "Erbe " + std::to_string(h);
            heir->m_nZaehler = 1;
            heir->m_nNenner = 3;
        }
        for (int i = 0; i < 4; ++i) {
            auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
            item->m_Bezeichnung = "Grundstück " + std::to_string(i + 1);
            item->m_Wert = 0;
            alt.DivideVGtoErben(item);
            item->Calc();
            if (i != 2) continue;
            auto share = item->m_objSetERBAnteil.Fetch(0);
            ASSERT_TRUE(share) << share.GetStatus().message;
            share->m_Anteilprozent = 50;
            share->m_SonstigerErwerb = 0;
            share->MarkFixedAtZero(true);
        }
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        m_Db.SetRoot("alternative", alt.GetObject());
        Save();
    }
    Reopen();
    ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.GetRoot("alternative")));
    ASSERT_EQ(alt.LoadAllMap(), 0);
    // The plots, without the items a new declaration brings along.
    std::vector<ERBVermoegensgegenstand*> items;
    for (ERBVermoegensgegenstand* item : Elements<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand))
        if (item->m_Bezeichnung.Str().rfind("Grundstück ", 0) == 0) items.push_back(item);
    ASSERT_EQ(items.size(), 4u);
    {
        ERBVerteilungsLauf lauf;
        for (size_t i = 0; i < items.size(); ++i) {
            ASSERT_TRUE(erbvg::WertSetzen(*items[i], 3000.0 + static_cast<double>(i), &lauf).ok());
            if (i == 1 || i == 3) EXPECT_TRUE(items[i]->m_objSetERBAnteil.HoldsNothing()) << "item " << i << ": no share map made";
        }
        EXPECT_EQ(lauf.OhneKarteGeteilt(), 6u) << "the shares of the second and the fourth item";
    }
    const std::vector<std::vector<double>> erwartet = {{1000, 1000, 1000}, {1000, 1000, 1000}, {1501, 750, 750}, {1001, 1001, 1001}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->m_NichtVerteilt, i == 2 ? 1501.0 : 0.0) << "item " << i;
        std::vector<double> werte;
        erbalt::ForEach<ERBAnteil>(items[i]->m_objSetERBAnteil, [&](ERBAnteil& s) {
            werte.push_back(s.GetObject()->GetBetrag(0));
            EXPECT_TRUE(s.GetObject()->IsQueued()) << "item " << i << ": queued for the save";
        });
        EXPECT_EQ(werte, erwartet[i]) << "item " << i;
    }
}

// A heir that the sets do not hold (the caller's own map) is recomputed at once, even in a pass.
TEST_F(DivisionPassBasics, PassLeavesACallersOwnHeirMapToTheCaller) {
    ERBErben heir(&m_Db);
    ERBVerteilungsLauf lauf;
    EXPECT_FALSE(lauf.Vormerken(&heir, true));
}

// Only a recompute handed the pass leaves its heirs to the pass's end; one not handed it acts at
// once, while the pass runs all the same.
TEST_F(DivisionPassBasics, OnlyARecomputeHandedThePassWaitsForIt) {
    ERBStErklAlternative alt(&m_Db);
    auto* heir = NewElement<ERBErben>(alt.m_objSetERBErben);
    heir->m_nZaehler = 1;
    heir->m_nNenner = 1;
    auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    item->m_Bezeichnung = "Darlehensschuld";
    item->m_Wert = 500;
    alt.DivideVGtoErben(item);
    item->Calc();
    ERBAnteil* share = nullptr;
    ASSERT_EQ(item->m_objSetERBAnteil.Get(share, 0), 0);
    share->m_SonstigerErwerb = 1;
    share->m_Anteilprozent = 40;
    item->m_objSetERBAnteil.Unget(share);
    {
        ERBVerteilungsLauf lauf;
        item->Calc();
        // A debt item lowers the other acquisitions: −(500 × 40 / 100) = −200.
        EXPECT_EQ(heir->m_ErwerbVermaechtnis, -200.0) << "at once: this recompute was not handed the pass";
        ASSERT_EQ(item->m_objSetERBAnteil.Get(share, 0), 0);
        share->m_Anteilprozent = 20;
        item->m_objSetERBAnteil.Unget(share);
        item->Calc(&lauf);
        EXPECT_EQ(heir->m_ErwerbVermaechtnis, -200.0) << "not yet: the pass it was handed still runs";
    }
    // −(500 × 20 / 100) = −100.
    EXPECT_EQ(heir->m_ErwerbVermaechtnis, -100.0);
}

// A heir that the pass has noted but that is marked meanwhile yields no heir to a share naming
// it, as a fetch through the share's reference yields none: its quota leaves the base no more.
TEST_F(DivisionPassBasics, MarkedHeirIsNotTakenFromThePass) {
    ERBStErklAlternative alt(&m_Db);
    auto* a = NewElement<ERBErben>(alt.m_objSetERBErben);
    a->m_nZaehler = 1;
    a->m_nNenner = 2;
    auto* b = NewElement<ERBErben>(alt.m_objSetERBErben);
    b->m_nZaehler = 1;
    b->m_nNenner = 2;
    auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    item->m_Bezeichnung = "Girokonto";
    item->m_Wert = 1000;
    alt.DivideVGtoErben(item);
    item->Calc();
    ERBAnteil* shareA = nullptr;
    ASSERT_EQ(item->m_objSetERBAnteil.Get(shareA, 0), 0);
    shareA->m_SonstigerErwerb = 1;
    shareA->m_Anteilprozent = 40;
    item->m_objSetERBAnteil.Unget(shareA);
    auto valueOf = [&](int i) {
        ERBAnteil* s = nullptr;
        EXPECT_EQ(item->m_objSetERBAnteil.Get(s, i), 0);
        const double v = s ? s->m_Anteilwert : -1;
        if (s) item->m_objSetERBAnteil.Unget(s);
        return v;
    };
    {
        ERBVerteilungsLauf lauf;
        item->Calc(&lauf);
        // A's fixed share 1000 × 40 / 100 = 400 leaves A's quota of 50 out of the base:
        // B gets (1000 − 400) × 50 / 50 = 600.
        EXPECT_EQ(item->m_SummeErbanteile, 50.0);
        EXPECT_EQ(valueOf(1), 600.0);
        a->GetObject()->SetMarker(1);
        item->Calc(&lauf);
        // A is marked: no heir, no quota taken out; B gets (1000 − 400) × 50 / 100 = 300.
        EXPECT_EQ(item->m_SummeErbanteile, 100.0);
        EXPECT_EQ(item->m_NichtVerteilt, 400.0);
        EXPECT_EQ(valueOf(0), 400.0);
        EXPECT_EQ(valueOf(1), 300.0);
        a->GetObject()->SetMarker(0);
    }
}

// One pass over declarations in two files: records of both files carry the same ids, and each
// share still finds its own heir and item, never the record of the other file with its id.
TEST_F(DivisionPassBasics, PassOverTwoFilesKeepsTheirRecordsApart) {
    PtBase zweite;
    ASSERT_TRUE(zweite.Open(m_Dir + "/zweite.kvdb").ok());
    {
        struct Fall {
            ERBErben* heir;
            ERBVermoegensgegenstand* item;
        };
        auto baue = [](ERBStErklAlternative& alt, const char* name, double wert) {
            auto* heir = NewElement<ERBErben>(alt.m_objSetERBErben);
            heir->m_nZaehler = 1;
            heir->m_nNenner = 1;
            auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
            item->m_Bezeichnung = name;
            item->m_Wert = wert;
            alt.DivideVGtoErben(item);
            item->Calc();
            ERBAnteil* share = nullptr;
            EXPECT_EQ(item->m_objSetERBAnteil.Get(share, 0), 0);
            if (share) {
                share->m_SonstigerErwerb = 1;
                share->m_Anteilprozent = 40;
                item->m_objSetERBAnteil.Unget(share);
            }
            return Fall{heir, item};
        };
        ERBStErklAlternative eins(&m_Db);
        ERBStErklAlternative zwei(&zweite);
        const Fall a = baue(eins, "Girokonto", 1000);
        const Fall b = baue(zwei, "Darlehensschuld Bank", 500);
        ASSERT_EQ(a.heir->GetObject()->GetOid(), b.heir->GetObject()->GetOid()) << "the case needs equal ids in both files";
        ASSERT_EQ(a.item->GetObject()->GetOid(), b.item->GetObject()->GetOid());
        {
            ERBVerteilungsLauf lauf;
            a.item->Calc(&lauf);
            b.item->Calc(&lauf);
        }
        // 1000 × 40 / 100 = 400; the debt item lowers the other acquisitions: −(500 × 40 / 100).
        EXPECT_EQ(a.heir->m_ErwerbVermaechtnis, 400.0);
        EXPECT_EQ(b.heir->m_ErwerbVermaechtnis, -200.0);
    }
    zweite.Close();
}

}  // namespace
