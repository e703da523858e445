// Shared fixtures and helpers of the record library's tests: a temporary database file, the
// estate item fixture (heirs, items and shares with a check of their links), and readable names for parameterised cases.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBVermoegensgegenstand.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

class TempDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Path = m_Dir + "/erklaerung.kvdb";
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Path).ok());
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    void Save() { ASSERT_TRUE(GetGlobalStoreList()->Store().ok()); }
    void Reopen() {
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
    }
    // Stores `map` with its children under `root`, saves and reopens the file; the stored object.
    StFormularDimension* RoundTrip(MapBase& map, const char* root) {
        EXPECT_EQ(map.StoreMap(1, 0), 0);
        m_Db.SetRoot(root, map.GetObject());
        Save();
        Reopen();
        // The reopened file holds new objects; the map's old one is gone with the old session.
        map.ChangeObject(nullptr);
        auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot(root));
        EXPECT_NE(obj, nullptr);
        return obj;
    }

    kvtest::TempDir m_Tmp{"kvtest"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
    PtBase m_Db;
};

// Heirs and items in a temporary database, shared with the sets the way the declaration
// alternative's sets share them, and a check that every share is referenced by exactly one item
// and one heir.
class ItemDbTest : public TempDbTest {
protected:
    void TearDown() override {
        TearDownMapsOnly();
        TempDbTest::TearDown();
    }

    // Frees the maps of the test (the database stays open). Shares refer back to their heir
    // and item through shared maps; those links are cut first so that every map goes.
    void TearDownMapsOnly() {
        for (ERBErben* h : m_Heirs) {
            ERBAnteil* s = nullptr;
            for (int i = 0; h->m_objSetERBAnteil.Get(s, i) == 0 && s; ++i) {
                if (ERBAnteilEx* ex = s->m_pobjERBAnteilEx) {
                    ex->m_odErben.ChangeOnDemandEintrag(nullptr);
                    ex->m_odVermoegensgegenstand.ChangeOnDemandEintrag(nullptr);
                }
                h->m_objSetERBAnteil.Unget(s);
            }
        }
        for (auto it = m_Pinned.rbegin(); it != m_Pinned.rend(); ++it) MapBase::ReleaseLayerRef(*it);
        m_Pinned.clear();
        m_Heirs.clear();
    }

    // A map that the sets find again as the same view, as with records of an owned set.
    template <class T>
    T* Pin(T* map) {
        MapBase::AcquireLayerRef(map);
        m_Pinned.push_back(map);
        return map;
    }

    ERBErben* Heir(const char* name, int zaehler, int nenner) {
        ERBErben* h = Pin(new ERBErben(&m_Db));
        h->m_Name = name;
        h->m_nZaehler = zaehler;
        h->m_nNenner = nenner;
        m_Heirs.push_back(h);
        return h;
    }

    ERBVermoegensgegenstand* Item(const char* name, double value) {
        ERBVermoegensgegenstand* v = Pin(new ERBVermoegensgegenstand(&m_Db));
        v->m_Bezeichnung = name;
        v->m_Wert = value;
        return v;
    }

    // The share of `heir` in `item`, or none (the map stays with the sets).
    static ERBAnteil* ShareOf(ERBVermoegensgegenstand* item, ERBErben* heir) {
        ERBAnteil* found = nullptr;
        ERBAnteil* s = nullptr;
        for (int i = 0; item->m_objSetERBAnteil.Get(s, i) == 0 && s; ++i) {
            ERBErben* h = nullptr;
            if (s->m_pobjERBAnteilEx->m_odErben.Get(h, 0) == 0 && h) {
                if (h->GetObject() == heir->GetObject()) found = s;
                s->m_pobjERBAnteilEx->m_odErben.Unget(h);
            }
            item->m_objSetERBAnteil.Unget(s);
            if (found) break;
        }
        return found;
    }

    static std::vector<StFormularDimension*> Objects(ERBAnteilQSet& set) {
        std::vector<StFormularDimension*> out;
        ERBAnteil* s = nullptr;
        for (int i = 0; set.Get(s, i) == 0 && s; ++i) {
            out.push_back(s->GetObject());
            set.Unget(s);
        }
        return out;
    }

    // Every share of every heir names that heir and, when it names an item, is listed by that
    // item exactly once; every share listed by an item is owned by the heir its extension
    // names. Returns the number of distinct shares seen, -1 on the first broken link.
    int CheckLinks(const std::vector<ERBVermoegensgegenstand*>& items) {
        std::map<StFormularDimension*, int> listedByItems;
        for (ERBVermoegensgegenstand* item : items) {
            ERBAnteil* s = nullptr;
            for (int i = 0; item->m_objSetERBAnteil.Get(s, i) == 0 && s; ++i) {
                ++listedByItems[s->GetObject()];
                ERBVermoegensgegenstand* named = nullptr;
                bool ok =
                    s->m_pobjERBAnteilEx->m_odVermoegensgegenstand.Get(named, 0) == 0 && named && named->GetObject() == item->GetObject();
                if (named) s->m_pobjERBAnteilEx->m_odVermoegensgegenstand.Unget(named);
                ERBErben* h = nullptr;
                bool owned = false;
                if (s->m_pobjERBAnteilEx->m_odErben.Get(h, 0) == 0 && h) {
                    ERBAnteil* t = nullptr;
                    for (int j = 0; h->m_objSetERBAnteil.Get(t, j) == 0 && t; ++j) {
                        owned = owned || t->GetObject() == s->GetObject();
                        h->m_objSetERBAnteil.Unget(t);
                    }
                    s->m_pobjERBAnteilEx->m_odErben.Unget(h);
                }
                item->m_objSetERBAnteil.Unget(s);
                if (!ok || !owned) return -1;
            }
        }
        int count = 0;
        for (ERBErben* h : m_Heirs) {
            ERBAnteil* s = nullptr;
            for (int i = 0; h->m_objSetERBAnteil.Get(s, i) == 0 && s; ++i) {
                ++count;
                ERBErben* named = nullptr;
                bool ok = s->m_pobjERBAnteilEx->m_odErben.Get(named, 0) == 0 && named && named->GetObject() == h->GetObject();
                if (named) s->m_pobjERBAnteilEx->m_odErben.Unget(named);
                ERBVermoegensgegenstand* item = nullptr;
                if (s->m_pobjERBAnteilEx->m_odVermoegensgegenstand.Get(item, 0) == 0 && item) {
                    ok = ok && listedByItems[s->GetObject()] == 1;
                    s->m_pobjERBAnteilEx->m_odVermoegensgegenstand.Unget(item);
                }
                h->m_objSetERBAnteil.Unget(s);
                if (!ok) return -1;
            }
        }
        return count;
    }

    std::vector<MapBase*> m_Pinned;
    std::vector<ERBErben*> m_Heirs;
};

namespace kvtest {

// Names a parameterised case after its `name` field, so that test output names the case:
//     INSTANTIATE_TEST_SUITE_P(Cases, MyTest, ::testing::ValuesIn(kCases), kvtest::ByName());
struct ByName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

// Appends `n` new records to `set`, each stored at once, as a form's "Neu" makes them (a
// building's flats and rooms: a new building has none). False when one could not be made.
template <class S>
bool Anhaengen(S& set, int n = 1) {
    for (int i = 0; i < n; ++i) {
        MapBase* m = nullptr;
        if (set.CreateNewMap(m, true, true) != 0 || !m) return false;
    }
    return true;
}

}  // namespace kvtest

// Prints a case struct as its `name` field (in place of a byte dump in test listings). Use it in
// the namespace that holds the struct.
#define KV_PRINT_CASE_BY_NAME(T) \
    [[maybe_unused]] inline void PrintTo(const T& c, std::ostream* os) { *os << c.name; }
