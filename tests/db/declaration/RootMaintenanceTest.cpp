// Maintenance of the declaration alternative: heirs and items are removed with everything that
// hangs on them, and after every operation (and after save and reopen) each share is referenced
// by exactly one item and one heir. Also the store, save and reopen of a whole alternative.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "ERBAnteilEx.h"
#include "ERBStErklAlternative.h"
#include "GespeichertesWort.h"
#include "db/DbTestSupport.h"

namespace {

class RootMaintenance : public TempDbTest {
protected:
    template <class Rec, class SetT>
    Rec* NewElement(SetT& set) {
        MapBase* m = nullptr;
        EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
        return static_cast<Rec*>(m);
    }

    ERBErben* NewHeir(ERBStErklAlternative& alt, const char* name, int zaehler, int nenner) {
        auto* h = NewElement<ERBErben>(alt.m_objSetERBErben);
        h->m_Name = name;
        h->m_nZaehler = zaehler;
        h->m_nNenner = nenner;
        return h;
    }

    ERBVermoegensgegenstand* NewItem(ERBStErklAlternative& alt, const char* name, double wert) {
        auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        item->m_Bezeichnung = name;
        item->m_Wert = wert;
        alt.DivideVGtoErben(item);
        item->Calc();
        return item;
    }

    ERBVorschenk* NewVorschenk(ERBStErklAlternative& alt, ERBErben* heir, const char* name) {
        auto* v = NewElement<ERBVorschenk>(alt.m_objSetERBVorschenk);
        v->m_Bezeichnung = name;
        v->m_odERBErben.SetReference(heir);
        return v;
    }

    // Alternative with heirs A 1/2, B 1/4, C 1/4; items Hausrat 1000, Konto 2000, Haus 4000 (the
    // last by a contract for a third party to A); earlier acquisitions B, A, A, C.
    void Build(ERBStErklAlternative& alt) {
        ERBErben* a = NewHeir(alt, "A", 1, 2);
        NewHeir(alt, "B", 1, 4);
        ERBErben* c = NewHeir(alt, "C", 1, 4);
        NewItem(alt, "Hausrat", 1000);
        NewItem(alt, "Konto", 2000);
        ERBVermoegensgegenstand* haus = NewItem(alt, "Haus", 4000);
        haus->m_bVertragZugDritter = 1;
        haus->DoVertragZugDritter(a);
        ERBErben* b = HeirNamed(alt, "B");
        NewVorschenk(alt, b, "V-B");
        NewVorschenk(alt, a, "V-A1");
        NewVorschenk(alt, a, "V-A2");
        NewVorschenk(alt, c, "V-C");
    }

    static ERBErben* HeirNamed(ERBStErklAlternative& alt, const char* name) {
        ERBErben* found = nullptr;
        erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& h) {
            if (h.m_Name == name) found = &h;
        });
        return found;
    }
    static ERBVermoegensgegenstand* ItemNamed(ERBStErklAlternative& alt, const char* name) {
        ERBVermoegensgegenstand* found = nullptr;
        erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& i) {
            if (i.m_Bezeichnung == name) found = &i;
        });
        return found;
    }

    // Every share is held by exactly one heir and referenced by exactly one item, and its
    // extension names that heir and that item. Returns share counts per heir name.
    static std::map<std::string, int> CheckShares(ERBStErklAlternative& alt) {
        std::map<const PtObject*, std::pair<int, int>> seen;  // share -> (heirs, items)
        std::map<std::string, int> perHeir;
        erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& h) {
            erbalt::ForEach<ERBAnteil>(h.m_objSetERBAnteil, [&](ERBAnteil& s) {
                ++seen[s.GetObject()].first;
                ++perHeir[h.m_Name.Str()];
                ERBErben* named = nullptr;
                EXPECT_NE(s.m_pobjERBAnteilEx, nullptr);
                if (s.m_pobjERBAnteilEx && s.m_pobjERBAnteilEx->m_odErben.Get(named, 0) == 0 && named) {
                    EXPECT_EQ(named->GetObject(), h.GetObject());
                    s.m_pobjERBAnteilEx->m_odErben.Unget(named);
                } else {
                    ADD_FAILURE() << "share without heir reference";
                }
            });
        });
        erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& item) {
            EXPECT_EQ(item.m_objSetERBAnteil.GetNum(),
                      [&] {
                          int n = 0;
                          erbalt::ForEach<ERBAnteil>(item.m_objSetERBAnteil, [&](ERBAnteil&) { ++n; });
                          return n;
                      }())
                << "item " << item.m_Bezeichnung.Str() << " refers to a deleted share";
            erbalt::ForEach<ERBAnteil>(item.m_objSetERBAnteil, [&](ERBAnteil& s) {
                ++seen[s.GetObject()].second;
                ERBVermoegensgegenstand* named = nullptr;
                if (s.m_pobjERBAnteilEx && s.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Get(named, 0) == 0 && named) {
                    EXPECT_EQ(named->GetObject(), item.GetObject());
                    s.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Unget(named);
                } else {
                    ADD_FAILURE() << "share without item reference";
                }
            });
        });
        for (auto& [share, counts] : seen) {
            EXPECT_EQ(counts.first, 1) << "share held by " << counts.first << " heirs";
            EXPECT_EQ(counts.second, 1) << "share referenced by " << counts.second << " items";
        }
        return perHeir;
    }

    static std::vector<std::string> VorschenkNames(ERBStErklAlternative& alt) {
        std::vector<std::string> names;
        erbalt::ForEach<ERBVorschenk>(alt.m_objSetERBVorschenk, [&](ERBVorschenk& v) { names.push_back(v.m_Bezeichnung.Str()); });
        return names;
    }

    static double ShareValue(ERBVermoegensgegenstand& item, const char* heirName) {
        double value = -1;
        erbalt::ForEach<ERBAnteil>(item.m_objSetERBAnteil, [&](ERBAnteil& s) {
            ERBErben* h = nullptr;
            if (s.m_pobjERBAnteilEx->m_odErben.Get(h, 0) == 0 && h) {
                if (h->m_Name == heirName) value = s.m_Anteilwert;
                s.m_pobjERBAnteilEx->m_odErben.Unget(h);
            }
        });
        return value;
    }
};

TEST_F(RootMaintenance, BuildGivesEveryHeirItsShares) {
    ERBStErklAlternative alt(&m_Db);
    Build(alt);
    auto perHeir = CheckShares(alt);
    // Hausrat and Konto by quota (A, B, C); Haus to A alone; Erbfallkosten came before the heirs.
    EXPECT_EQ(perHeir["A"], 3);
    EXPECT_EQ(perHeir["B"], 2);
    EXPECT_EQ(perHeir["C"], 2);
    ERBVermoegensgegenstand* konto = ItemNamed(alt, "Konto");
    EXPECT_DOUBLE_EQ(ShareValue(*konto, "A"), 1000);  // 2000 × 50 %
    EXPECT_DOUBLE_EQ(ShareValue(*konto, "B"), 500);   // 2000 × 25 %
}

// Removing A: its shares leave their items, the contract item is divided by quota again among
// B and C, the other items are recomputed and stored, A's earlier acquisitions (two side by side)
// go, B's and C's stay; the caller's set delete then takes A, not the heir the walks ended on.
TEST_F(RootMaintenance, RemoveHeirWithContractItemAndEarlierAcquisitions) {
    {
        ERBStErklAlternative alt(&m_Db);
        Build(alt);
        GetGlobalStoreList()->Clear();

        ERBErben* a = nullptr;
        ASSERT_EQ(alt.m_objSetERBErben.Get(a, 0), 0);
        ASSERT_STREQ(a->m_Name.StrGet(), "A");
        alt.m_objSetERBErben.Unget(a);
        EXPECT_EQ(alt.RemoveERBErben(a), 0);
        EXPECT_EQ(alt.m_objSetERBErben.Delete(), 0);

        ASSERT_EQ(alt.m_objSetERBErben.GetNum(), 2);
        EXPECT_NE(HeirNamed(alt, "B"), nullptr);
        EXPECT_NE(HeirNamed(alt, "C"), nullptr);
        EXPECT_EQ(HeirNamed(alt, "A"), nullptr);

        auto perHeir = CheckShares(alt);
        EXPECT_EQ(perHeir.count("A"), 0u);
        EXPECT_EQ(perHeir["B"], 3);  // Hausrat, Konto and now Haus by quota
        EXPECT_EQ(perHeir["C"], 3);

        ERBVermoegensgegenstand* haus = ItemNamed(alt, "Haus");
        ASSERT_NE(haus, nullptr);
        EXPECT_EQ(haus->m_bVertragZugDritter, 0);
        EXPECT_EQ(haus->m_objSetERBAnteil.GetNum(), 2);
        // By quota of the whole estate (the quotas are not rescaled when an heir leaves):
        // 4000 × 25 % = 1000 each
        EXPECT_DOUBLE_EQ(ShareValue(*haus, "B"), 1000);
        EXPECT_DOUBLE_EQ(ShareValue(*haus, "C"), 1000);
        ERBVermoegensgegenstand* konto = ItemNamed(alt, "Konto");
        EXPECT_EQ(konto->m_objSetERBAnteil.GetNum(), 2);
        EXPECT_TRUE(GetGlobalStoreList()->Contains(konto->GetObject())) << "unlinked item must be stored";
        EXPECT_TRUE(GetGlobalStoreList()->Contains(haus->GetObject()));

        EXPECT_EQ(VorschenkNames(alt), (std::vector<std::string>{"V-B", "V-C"}));

        // Saved and reopened, no item refers to a deleted share.
        alt.StoreMap(1, 0);
        m_Db.SetRoot("alt", alt.GetObject());
    }  // the maps go before their database is closed
    Save();
    Reopen();
    ERBStErklAlternative again(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.GetRoot("alt")));
    ASSERT_EQ(again.m_objSetERBErben.GetNum(), 2);
    auto reloaded = CheckShares(again);
    EXPECT_EQ(reloaded["B"], 3);
    EXPECT_EQ(reloaded["C"], 3);
    EXPECT_EQ(VorschenkNames(again), (std::vector<std::string>{"V-B", "V-C"}));
}

// A heir without shares and earlier acquisitions: only the heir record goes.
TEST_F(RootMaintenance, RemoveHeirWithoutShares) {
    ERBStErklAlternative alt(&m_Db);
    NewHeir(alt, "Ohne", 0, 0);
    NewHeir(alt, "Mit", 1, 1);
    NewItem(alt, "Konto", 500);
    ERBErben* ohne = HeirNamed(alt, "Ohne");
    EXPECT_EQ(alt.RemoveERBErben(ohne), 0);
    alt.m_objSetERBErben.Delete();
    ASSERT_EQ(alt.m_objSetERBErben.GetNum(), 1);
    EXPECT_NE(HeirNamed(alt, "Mit"), nullptr);
    EXPECT_EQ(CheckShares(alt)["Mit"], 1);
    EXPECT_EQ(alt.RemoveERBErben(nullptr), 0);
}

// Removing an item takes its shares from the heirs too; an item not in the set changes nothing.
TEST_F(RootMaintenance, RemoveItem) {
    ERBStErklAlternative alt(&m_Db);
    NewHeir(alt, "A", 1, 2);
    NewHeir(alt, "B", 1, 2);
    ERBVermoegensgegenstand* konto = NewItem(alt, "Konto", 2000);
    NewItem(alt, "Hausrat", 1000);
    ASSERT_EQ(konto->m_objSetERBAnteil.GetNum(), 2);
    const int items = alt.m_objSetERBVermoegensgegenstand.GetNum();  // Erbfallkosten, Konto, Hausrat

    ERBVermoegensgegenstand fremd(&m_Db);
    EXPECT_EQ(alt.RemoveERBVermoegensgegenstand(&fremd), -1);
    EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.GetNum(), items);

    EXPECT_EQ(alt.RemoveERBVermoegensgegenstand(konto), 0);
    EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.GetNum(), items - 1);
    EXPECT_EQ(ItemNamed(alt, "Konto"), nullptr);
    ASSERT_NE(ItemNamed(alt, "Hausrat"), nullptr);
    auto perHeir = CheckShares(alt);
    EXPECT_EQ(perHeir["A"], 1);  // Hausrat only
    EXPECT_EQ(perHeir["B"], 1);
}

// Dividing an item enlists every heir and the item; with no heirs only the item.
TEST_F(RootMaintenance, DivideEnlistsHeirsAndItem) {
    ERBStErklAlternative alt(&m_Db);
    auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    GetGlobalStoreList()->Clear();
    EXPECT_EQ(alt.DivideVGtoErben(item), 0);
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 1);
    EXPECT_TRUE(GetGlobalStoreList()->Contains(item->GetObject()));

    ERBErben* a = NewHeir(alt, "A", 1, 2);
    ERBErben* b = NewHeir(alt, "B", 0, 0);  // no quota: no share, stored all the same
    GetGlobalStoreList()->Clear();
    EXPECT_EQ(alt.DivideVGtoErben(item), 0);
    EXPECT_TRUE(GetGlobalStoreList()->Contains(item->GetObject()));
    EXPECT_TRUE(GetGlobalStoreList()->Contains(a->GetObject()));
    EXPECT_TRUE(GetGlobalStoreList()->Contains(b->GetObject()));
    EXPECT_EQ(CheckShares(alt)["A"], 1);
    EXPECT_EQ(alt.DivideVGtoErben(nullptr), 0);
}

// A whole alternative: stored as the module does (first without, then with children), saved,
// reopened and wrapped again, with its values, main return record, form date and sets.
TEST_F(RootMaintenance, WholeAlternativeSurvivesSaveAndReopen) {
    {
        ERBStErklAlternative alt(&m_Db);
        alt.m_Besteuerungszeitpunkt = PtDate(2010, 3, 15);
        alt.m_Version = "3.2.2.0";
        alt.m_Finanzamt = "Finanzamt Köln-Süd";
        alt.m_SummeBankguthaben = 12345.67;
        alt.m_bBerechnungRecht2009 = 1;
        alt.m_pobjERBSt1->m_Nationalitaet = "deutsch";
        kvtest::Setze(alt.m_pobjERBSt1->m_bWohnsitzInDeutschland, 1);
        alt.m_pobjERBSt1->m_Bestattungskosten = 16000;
        double kosten = 0;
        ASSERT_EQ(alt.CalcGesErbfallkosten(kosten), 0);
        alt.m_pobjERBSt1->Berechnen(alt.m_BetragInEuro, kosten);  // 16000 > 15000 (no date given: the newest law)
        Build(alt);
        NewElement<ERBSNKKapFord>(alt.m_objSetERBKapFord)->m_Wert = 777;
        EXPECT_EQ(alt.StoreMap(0, 0), 0);
        EXPECT_EQ(alt.StoreMap(1, 0), 0);
        EXPECT_NE(alt.GetObject()->GetStatus() & kDimFlagStored, 0);
        m_Db.SetRoot("alt", alt.GetObject());
    }
    Save();
    Reopen();
    ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.GetRoot("alt")));
    EXPECT_FALSE(alt.IsNew());
    EXPECT_EQ(alt.m_Besteuerungszeitpunkt, PtDate(2010, 3, 15));
    EXPECT_STREQ(alt.m_Version.StrGet(), "3.2.2.0");
    EXPECT_STREQ(alt.m_Finanzamt.StrGet(), "Finanzamt Köln-Süd");
    EXPECT_DOUBLE_EQ(alt.m_SummeBankguthaben, 12345.67);
    EXPECT_EQ(alt.m_bBerechnungRecht2009, 0);  // never stored
    ASSERT_NE(alt.m_pobjERBSt1, nullptr);
    EXPECT_EQ(alt.m_pobjERBSt1->GetObject()->GetDimensionIndex(), 0);
    EXPECT_EQ(alt.m_FormularDatum.GetObject()->GetDimensionIndex(), 1);
    EXPECT_STREQ(alt.m_pobjERBSt1->m_Nationalitaet.StrGet(), "deutsch");
    EXPECT_EQ(kvtest::Wort(alt.m_pobjERBSt1->m_bWohnsitzInDeutschland), 1);
    EXPECT_DOUBLE_EQ(alt.m_pobjERBSt1->m_SummeErbfallkosten, 16000);  // recomputed on load

    ERBVermoegensgegenstand* kosten = nullptr;
    ASSERT_EQ(alt.m_pobjERBSt1->m_odErbfallkosten.Get(kosten, 0), 0);
    EXPECT_STREQ(kosten->m_Bezeichnung.StrGet(), "Erbfallkosten");
    EXPECT_DOUBLE_EQ(kosten->m_Wert, 16000);
    alt.m_pobjERBSt1->m_odErbfallkosten.Unget(kosten);

    EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.GetNum(), 4);  // Erbfallkosten, Hausrat, Konto, Haus
    EXPECT_EQ(alt.m_objSetERBErben.GetNum(), 3);
    EXPECT_EQ(alt.m_objSetERBVorschenk.GetNum(), 4);
    EXPECT_EQ(alt.m_objSetERBKapFord.GetNum(), 1);
    auto perHeir = CheckShares(alt);
    // The funeral-cost item was divided when Berechnen ran before the heirs existed; the heirs
    // hold shares in Hausrat and Konto, A also in Haus.
    EXPECT_EQ(perHeir["A"], 3);
    EXPECT_EQ(perHeir["B"], 2);
    EXPECT_EQ(alt.CalcKapitalforderungen(), 0);
    EXPECT_DOUBLE_EQ(alt.m_SummeKapitalforderung, 777);
}

}  // namespace
