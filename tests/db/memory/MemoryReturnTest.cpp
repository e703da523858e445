// A declaration gives its memory back: a file opened, divided and closed again and again, and a
// declaration divided anew many times in one open file, keep the layer's counters (maps alive,
// regions mapped, bytes in arenas, records held) where they were after the first rounds; a map
// let go of after its file closed frees what it owns; a set used after its file closed says so
// instead of reading freed memory; a ring of holdings read from a file keeps no map. Also run under
// the address sanitizer (scripts/test.sh).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ERBAnteilEx.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt12Rechnen.h"
#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"
#include "db/DbTestSupport.h"
#include "odb/LoadArena.h"

namespace {

// Enough shares that a division goes past the file's first records into large regions.
constexpr int kHeirs = 5;
constexpr int kItems = 400;

template <class Rec, class SetT>
Rec* NewElement(SetT& set) {
    MapBase* m = nullptr;
    EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
    return static_cast<Rec*>(m);
}

// Heirs with equal quotas and items, every item divided among them in one pass.
void BuildDivided(ERBStErklAlternative& alt) {
    for (int h = 0; h < kHeirs; ++h) {
        auto* heir = NewElement<ERBErben>(alt.m_objSetERBErben);
        heir->m_Name = "Erbe " + std::to_string(h + 1);
        heir->m_nZaehler = 1;
        heir->m_nNenner = kHeirs;
    }
    std::vector<ERBVermoegensgegenstand*> items;
    for (int i = 0; i < kItems; ++i) {
        auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        item->m_Wert = 1000.0 + i;
        items.push_back(item);
    }
    ERBVerteilungsLauf lauf;
    for (ERBVermoegensgegenstand* item : items) alt.DivideVGtoErben(item, &lauf);
}

// Every item divided again with every heir's quota set to `zaehler`/`nenner` (0/0 removes the
// shares of the heir, a quota makes them anew).
void Redivide(ERBStErklAlternative& alt, int zaehler, int nenner) {
    ASSERT_EQ(alt.m_objSetERBErben.ForEach([&](ERBErben& heir) {
        heir.m_nZaehler = zaehler;
        heir.m_nNenner = nenner;
    }),
              0);
    std::vector<ERBVermoegensgegenstand*> items;
    ASSERT_EQ(alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& item) { items.push_back(&item); }), 0);
    ERBVerteilungsLauf lauf;
    for (ERBVermoegensgegenstand* item : items) ASSERT_EQ(alt.DivideVGtoErben(item, &lauf), 0);
}

int CountShares(ERBStErklAlternative& alt) {
    int shares = 0;
    EXPECT_EQ(alt.m_objSetERBErben.ForEach([&](ERBErben& heir) { shares += heir.m_objSetERBAnteil.GetNum(); }), 0);
    return shares;
}

// What the process holds of declarations, by the layer's own counters.
struct Held {
    long maps = 0;
    size_t regions = 0;
    size_t arenaBytes = 0;
    bool operator==(const Held&) const = default;
};
Held HeldNow() { return Held{MapBase::LiveMaps(), OdbLoadArena::RegionsMapped(), OdbLoadArena::HeldInProcess()}; }
std::ostream& operator<<(std::ostream& os, const Held& h) {
    return os << h.maps << " maps, " << h.regions << " regions, " << h.arenaBytes << " bytes in arenas";
}

class MemoryReturn : public TempDbTest {};

// Open, divide, close: whether the declaration's map is let go of before or after the close,
// nothing of a round stays behind.
TEST_F(MemoryReturn, OpenDivideCloseKeepsNothing) {
    m_Db.Close();
    const Held before = HeldNow();
    struct Case {
        const char* order;
        bool releaseAfterClose;
        bool save;
    };
    const Case cases[] = {
        {"released before the close", false, false},
        {"released after the close", true, false},
        {"saved, released after the close", true, true},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::string(c.order) + ", round " + std::to_string(round));
            PtBase db;
            ASSERT_TRUE(db.Open(m_Path).ok());
            auto alt = std::make_unique<ERBStErklAlternative>(&db);
            BuildDivided(*alt);
            ASSERT_EQ(CountShares(*alt), kHeirs * kItems) << "every item among every heir (the flat-rate item came before the heirs)";
            EXPECT_GT(OdbLoadArena::RegionsMapped(), before.regions) << "the division went into large regions";
            if (c.save) {
                ASSERT_EQ(alt->StoreMap(1, 0), 0);
                ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
            }
            if (!c.releaseAfterClose) alt.reset();
            GetGlobalStoreList()->Clear();
            db.Close();
            alt.reset();
            EXPECT_EQ(HeldNow(), before);
        }
    }
    ASSERT_TRUE(m_Db.Open(m_Path).ok());
}

// A declaration held past its file's close: its sets refuse every walk with a read error, its
// own actions fail, and letting go of it afterwards frees every map it holds.
TEST_F(MemoryReturn, UseAfterTheCloseIsRefused) {
    const long before = MapBase::LiveMaps();
    auto alt = std::make_unique<ERBStErklAlternative>(&m_Db);
    BuildDivided(*alt);
    ERBErben* heir = nullptr;
    ASSERT_EQ(alt->m_objSetERBErben.Get(heir, 0), 0);
    ASSERT_NE(heir, nullptr);
    alt->m_objSetERBErben.Unget(heir);
    GetGlobalStoreList()->Clear();
    m_Db.Close();

    EXPECT_EQ(alt->GetObject(), nullptr);
    EXPECT_TRUE(alt->LostObject());
    int seen = 0;
    EXPECT_EQ(alt->m_objSetERBErben.ForEach([&](ERBErben&) { ++seen; }), kMapSetLesefehler);
    EXPECT_EQ(alt->m_objSetERBVermoegensgegenstand.ReadEach([&](ERBVermoegensgegenstand&) { ++seen; }), kMapSetLesefehler);
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(alt->m_objSetERBErben.GetReadError().ok());
    EXPECT_NE(alt->m_objSetERBErben.GetReadError().message.find("geöffneten Datei"), std::string::npos);
    benvar::Status fehler;
    MapSetWalkAll<ERBErben>(alt->m_objSetERBErben, fehler, [&](ERBErben&, int) { ++seen; });
    EXPECT_FALSE(fehler.ok()) << "no elements to count is not an empty set";
    EXPECT_TRUE(alt->m_objSetERBErben.Fetch(0).Lesefehler());
    // The heir map the set still holds lost its object and its shares' entry as well.
    EXPECT_EQ(heir->GetObject(), nullptr);
    EXPECT_EQ(heir->m_objSetERBAnteil.ForEach([&](ERBAnteil&) { ++seen; }), kMapSetLesefehler);
    EXPECT_NE(alt->StoreMap(1, 0), 0);
    EXPECT_NE(alt->RefreshMap(), 0);
    EXPECT_NE(alt->LoadAllMap(), 0);

    alt.reset();
    EXPECT_EQ(MapBase::LiveMaps(), before) << "every map of the declaration went, the shares' extensions too";
    ASSERT_TRUE(m_Db.Open(m_Path).ok());
}

// Shares removed and made anew, saved each time, in one open file: after the first rounds the
// file holds no more records, arena bytes or maps than before.
TEST_F(MemoryReturn, RedivisionInAnOpenFileReusesMemory) {
    ERBStErklAlternative alt(&m_Db);
    BuildDivided(alt);
    ASSERT_EQ(alt.StoreMap(1, 0), 0);
    m_Db.SetRoot("alternative", alt.GetObject());
    Save();
    struct Counters {
        size_t records = 0, arenaReserved = 0, arenaUsed = 0, regions = 0;
        long maps = 0;
    };
    std::vector<Counters> rounds;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Redivide(alt, 0, 0);
        ASSERT_EQ(CountShares(alt), 0) << "every share removed";
        Redivide(alt, 1, kHeirs);
        ASSERT_EQ(CountShares(alt), kHeirs * (kItems + 1)) << "and made anew, the flat-rate item's too";
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        Save();
        const OdbLoadArena& arena = m_Db.GetLoadArena();
        rounds.push_back({m_Db.GetHeldCount(), arena.Reserved(), arena.Used(), OdbLoadArena::RegionsMapped(), MapBase::LiveMaps()});
    }
    const Counters& first = rounds[1];
    for (size_t r = 2; r < rounds.size(); ++r) {
        EXPECT_LE(rounds[r].records, first.records) << "round " << r << ": removed records are freed";
        EXPECT_LE(rounds[r].arenaReserved, first.arenaReserved) << "round " << r << ": the arena takes no new memory";
        EXPECT_LE(rounds[r].arenaUsed, first.arenaUsed) << "round " << r;
        EXPECT_LE(rounds[r].regions, first.regions) << "round " << r;
        EXPECT_EQ(rounds[r].maps, first.maps) << "round " << r;
    }

    // The shares made in reused memory are whole: saved and read back with their values.
    const PtOid altOid = alt.GetObject()->GetOid();
    Reopen();
    ERBStErklAlternative reread(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
    double sum = 0;
    int shares = 0;
    ASSERT_EQ(reread.m_objSetERBErben.ForEach([&](ERBErben& heir) {
        EXPECT_EQ(heir.m_objSetERBAnteil.ReadEach([&](ERBAnteil& share) {
            sum += share.m_Anteilwert;
            ++shares;
        }),
                  0);
    }),
              0);
    EXPECT_EQ(shares, kHeirs * (kItems + 1));
    EXPECT_GT(sum, 0.0);
}

// Built with KV_CHECK_FREES (the sanitizer run of scripts/test.sh), a free that does not match
// where the memory came from stops the program with its reason instead of corrupting a list of
// an arena or the heap: heap memory given to an arena, a piece given back twice, an arena's
// object freed to the heap, a heap pointer freed as a map of a large region.
struct WrongFree {
    const char* name;
    void (*free)();
    const char* reason;
};

[[maybe_unused]] void HeapMemoryToAnArena() {
    OdbLoadArena arena;
    arena.Allocate(64);
    auto heap = std::make_unique<char[]>(64);
    arena.Free(heap.get(), 64);
}
[[maybe_unused]] void APieceTwice() {
    OdbLoadArena arena;
    void* p = arena.Allocate(48);
    arena.Free(p, 48);
    arena.Free(p, 48);
}
[[maybe_unused]] void AnArenaObjectToTheHeap() {
    PtBase db;
    OdbLoadArena& arena = db.LoadArena();
    // Made in the arena but not noted as such: its delete takes it for heap memory.
    auto* object = new (&arena) StFormularDimension();
    db.Adopt(object);
    delete object;
}
[[maybe_unused]] void AHeapPointerAsARegionMap() {
    OdbLoadArena arena;
    for (size_t i = 0; i <= OdbLoadArena::kLargeAfter; ++i) arena.AskLarge();
    void* inRegion = arena.AllocateMap(64);
    ASSERT_NE(inRegion, nullptr);
    auto heap = std::make_unique<char[]>(64);
    OdbLoadArena::FreeMap(heap.get(), 64);
}

TEST(CheckedFrees, AWrongFreeStopsWithItsReason) {
#if !defined(KV_CHECK_FREES)
    GTEST_SKIP() << "built without KV_CHECK_FREES";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const WrongFree cases[] = {
        {"heap memory to an arena", &HeapMemoryToAnArena, "did not hand it out"},
        {"a piece twice", &APieceTwice, "given back twice"},
        {"an arena object to the heap", &AnArenaObjectToTheHeap, "freed to the heap"},
        {"a heap pointer as a region map", &AHeapPointerAsARegionMap, "does not lie in"},
    };
    for (const WrongFree& c : cases) EXPECT_DEATH(c.free(), std::string("wrong free: .*") + c.reason) << c.name;
#endif
}

// A new record discarded before any save (Delete(), as a cancelled dialog does) leaves nothing
// held: neither its own object nor the objects of its embedded parts.
TEST_F(MemoryReturn, NewRecordDeletedBeforeASaveHoldsNothing) {
    struct Fall {
        const char* klasse;
        std::function<MapBase*(PtBase*)> neu;
    };
    const Fall faelle[] = {
        {"ERBSNKAktie (with an embedded part)", [](PtBase* db) -> MapBase* { return new ERBSNKAktie(db); }},
        {"ERBVermoegensgegenstand", [](PtBase* db) -> MapBase* { return new ERBVermoegensgegenstand(db); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.klasse);
        m_Db.FreeDeleted();
        const size_t vorher = m_Db.GetHeldCount();
        MapBase* map = f.neu(&m_Db);
        ASSERT_NE(map->GetObject(), nullptr);
        EXPECT_GT(m_Db.GetHeldCount(), vorher);
        map->Delete();
        m_Db.FreeDeleted();
        EXPECT_EQ(m_Db.GetHeldCount(), vorher);
    }
}

// The valuation records that make parts of their own when they are made or read (a business
// statement its extension and acquirer list, a plot its first building and acquirer list): made,
// saved, read back and let go of, before or after their file closes, they leave no map behind.
TEST_F(MemoryReturn, ValuationRecordsWithPartsOfTheirOwnKeepNothing) {
    struct Fall {
        const char* klasse;
        std::function<MapBase*(PtBase*)> neu;
        std::function<MapBase*(StFormularDimension*)> gelesen;
    };
    const Fall faelle[] = {
        {"ERBSNKSt12", [](PtBase* db) -> MapBase* { return new ERBSNKSt12(db); },
         [](StFormularDimension* o) -> MapBase* { return new ERBSNKSt12(o, 1); }},
        {"ERBSNKBBW2", [](PtBase* db) -> MapBase* { return new ERBSNKBBW2(db); },
         [](StFormularDimension* o) -> MapBase* { return new ERBSNKBBW2(o, 1); }},
    };
    m_Db.Close();
    for (const Fall& f : faelle) {
        for (bool nachDemSchliessen : {false, true}) {
            SCOPED_TRACE(std::string(f.klasse) + (nachDemSchliessen ? ", let go of after the close" : ", let go of before the close"));
            const long vorher = MapBase::LiveMaps();
            PtBase db;
            ASSERT_TRUE(db.Open(m_Path).ok());
            std::unique_ptr<MapBase> neu(f.neu(&db));
            ASSERT_NE(neu->GetObject(), nullptr);
            ASSERT_EQ(neu->StoreMap(1, 0), 0);
            db.SetRoot(f.klasse, neu->GetObject());
            ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
            std::unique_ptr<MapBase> gelesen(f.gelesen(dynamic_cast<StFormularDimension*>(db.GetRoot(f.klasse))));
            // Read anew, attached again and loaded whole, as windows and runs do.
            ASSERT_EQ(gelesen->RefreshMap(), 0);
            StDataExchange wieder(0, StDataExchange::ActionAttach);
            ASSERT_EQ(gelesen->MapDataExchange(&wieder), 0);
            ASSERT_EQ(gelesen->LoadAllMap(), 0);
            ASSERT_EQ(neu->StoreMap(1, 0), 0);
            if (!nachDemSchliessen) {
                neu.reset();
                gelesen.reset();
            }
            GetGlobalStoreList()->Clear();
            db.Close();
            neu.reset();
            gelesen.reset();
            EXPECT_EQ(MapBase::LiveMaps(), vorher);
        }
    }
    ASSERT_TRUE(m_Db.Open(m_Path).ok());
}

}  // namespace

namespace {

// A ring of older-law business statements, written to `path`: statement i holds statement i+1
// (or, with `anteile`, a share valuation whose company's statement is statement i+1), the last
// the first. The links the ring has in memory are cut once it is saved, so that the writing
// leaves no map behind itself.
void SchreibeRing(const std::string& path, int n, bool anteile) {
    PtBase db;
    ASSERT_TRUE(db.Open(path).ok());
    {
        ERBStErklAlternative alt(&db);
        std::vector<ERBSNKSt12*> ring;
        std::vector<ERBSNKSt18*> anteilsbewertungen;
        for (int i = 0; i < n; ++i) {
            ring.push_back(alt.m_objSetERBSt12.AddNew());
            ring.back()->m_Firmenname = ("Ring " + std::to_string(i + 1) + " KG").c_str();
            ring.back()->m_SchecksBewG = 1000;
        }
        for (int i = 0; i < n; ++i) {
            ERBSNKSt12* naechste = ring[(i + 1) % n];
            if (!anteile) {
                ASSERT_EQ(ring[i]->m_objSetERBSNKSt12PersG.Append(naechste), 0);
                continue;
            }
            ERBSNKSt18* k = alt.m_objSetERBSt18.AddNew();
            k->m_Firmenname = naechste->m_Firmenname;
            ASSERT_EQ(k->m_odERBSNKSt12.SetReference(naechste), 0);
            ASSERT_EQ(ring[i]->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG.Append(k), 0);
            anteilsbewertungen.push_back(k);
        }
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        db.SetRoot("alternative", alt.GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        for (ERBSNKSt12* s : ring) s->m_objSetERBSNKSt12PersG.ChangeSetEintrag(nullptr);
        for (ERBSNKSt18* k : anteilsbewertungen) k->m_odERBSNKSt12.ChangeOnDemandEintrag(nullptr);
    }
    GetGlobalStoreList()->Clear();
    db.Close();
}

// A ring of holdings stored in a file (the forms refuse to link one; a file may still hold it):
// computed or searched through again and again in the open file, it leaves no map behind. A
// link kept open along the ring kept the maps of the whole ring alive for ever.
TEST_F(MemoryReturn, RingOfBusinessStatementsFromTheFileKeepsNothing) {
    struct Fall {
        const char* art;
        bool anteile;
        bool suche;
    };
    const Fall faelle[] = {
        {"statements holding each other, computed", false, false},
        {"statements holding each other, searched", false, true},
        {"through share valuations, computed", true, false},
        {"through share valuations, searched", true, true},
    };
    constexpr int kRing = 50;
    m_Db.Close();
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        const long vorher = MapBase::LiveMaps();
        const std::string path = m_Dir + "/ring" + std::to_string(++nr) + ".kvdb";
        SchreibeRing(path, kRing, f.anteile);
        ASSERT_EQ(MapBase::LiveMaps(), vorher) << "the writing keeps nothing";
        PtBase db;
        ASSERT_TRUE(db.Open(path, PtBase::kOpenExisting).ok());
        for (int lauf = 0; lauf < 3; ++lauf) {
            SCOPED_TRACE("run " + std::to_string(lauf + 1));
            {
                ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative")));
                ASSERT_EQ(alt.m_objSetERBSt12.GetNum(), kRing);
                if (f.suche) {
                    ERBSNKSt12 ausserhalb(&db);
                    auto erste = alt.m_objSetERBSt12.Fetch(0);
                    ASSERT_TRUE(erste);
                    EXPECT_EQ(erste->SearchFor(&ausserhalb, nullptr), ERBSNKSt12::kNichtGefunden) << "the whole ring searched";
                } else {
                    int kreise = 0;
                    ASSERT_EQ(alt.m_objSetERBSt12.ForEach([&](ERBSNKSt12& s) {
                        if (s.Berechnen(PtDate(2008, 6, 30)) == 0 && s.GetStatus().code == bv::kBeteiligungsKreis) ++kreise;
                    }),
                              0);
                    if (!f.anteile) {
                        EXPECT_EQ(kreise, kRing) << "every statement on the ring is refused";
                    }
                }
            }
            EXPECT_EQ(MapBase::LiveMaps(), vorher);
        }
        GetGlobalStoreList()->Clear();
        db.Close();
    }
    ASSERT_TRUE(m_Db.Open(m_Path).ok());
}

}  // namespace
