// Plot-of-land record and its heritable building right: defaults of a new plot, a round trip
// through the file, the data list in storage order, the kind of built-up plot derived at load
// without writing, and the remaining term of a right.
//
// Longer on purpose: all of it is the one record class and its heritable building right.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ERBSNKBBW2.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"
#include "tolvane/DataList.h"

namespace {

class PlotRecord : public TempDbTest {
protected:
    // Saves `plot` as the file's root and gives its id (the caller lets go of the map after).
    PtOid SaveAsRoot(ERBSNKBBW2& plot) {
        EXPECT_EQ(plot.StoreMap(1, 0), 0);
        m_Db.SetRoot("plot", plot.GetObject());
        Save();
        return plot.GetObject()->GetOid();
    }
    // Reopens the file with record `kaputt` unreadable and values the plot `plotOid` on `d`: a
    // read error of the plot. Readable again, the plot is valued once more and handed to `danach`.
    void ValuedWithUnreadable(PtOid plotOid, PtOid kaputt, PtDate d, const std::function<void(ERBSNKBBW2&)>& danach) {
        kvtest::ScopedFaultyStorage faults;
        Reopen();
        faults.FailRecord(kaputt, kOdbIoError);
        ERBSNKBBW2 plot(dynamic_cast<StFormularDimension*>(m_Db.Get(plotOid)), 1);
        plot.Berechnen(d);
        EXPECT_FALSE(plot.m_Lesefehler.ok());
        faults.Clear();
        plot.Berechnen(d);
        EXPECT_TRUE(plot.m_Lesefehler.ok()) << plot.m_Lesefehler.message;
        danach(plot);
    }
};

TEST_F(PlotRecord, NewPlotHasItsDefaultsAndAHead) {
    ERBSNKBBW2 plot(&m_Db);
    EXPECT_EQ(kvtest::Wort(plot.m_ArtDesGrundstuecks), 1);
    EXPECT_EQ(kvtest::Wort(plot.m_ArtDerBewertung), 1);
    EXPECT_EQ(kvtest::Wort(plot.m_LageDesGrundstuecks), 1);
    EXPECT_EQ(plot.m_Zaehler, 1);
    EXPECT_EQ(plot.m_Nenner, 1);
    EXPECT_EQ(kvtest::Wort(plot.m_Grundstuecksart), 0);
    EXPECT_EQ(plot.m_Grundstueckswert, 0.0);
    EXPECT_TRUE(plot.m_PLZ.IsEmpty());
    ASSERT_NE(plot.m_pobjERBSNKBBW1, nullptr);
    EXPECT_NE(plot.m_objERBSNKErbbaurecht.GetObject(), nullptr);
    EXPECT_EQ(plot.m_objSetERBSNKGebaeude.GetNum(), 1);
    EXPECT_EQ(plot.m_objSetERBSNKGrundstueck.GetNum(), 0);
    EXPECT_EQ(plot.m_objSetERBSNKGebaeudeSonderfall.GetNum(), 0);
    EXPECT_EQ(plot.m_objSetERBSNKAussenAnlagen.GetNum(), 0);
    EXPECT_DOUBLE_EQ(plot.m_ZuschlagProzent, 20.0);
    EXPECT_EQ(plot.GetMapClassName(), PtString("ERBSNKBBW2"));
    EXPECT_EQ(plot.GetMapKind(), 1);
    ERBSNKBBW2 unbound;
    EXPECT_EQ(unbound.GetMapClassName(), PtString("ERBSNKBBW2"));
    StDataExchange c(0, StDataExchange::ActionAttach);
    EXPECT_EQ(unbound.MapDataExchange(&c), -1);
}

TEST_F(PlotRecord, RoundTripKeepsMembersHeadAndRight) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBBW2 plot(&m_Db);
        plot.m_Strasse = "Lindenweg";
        plot.m_VergleichsGebäudepreis = 250000.5;
        kvtest::Setze(plot.m_bGVFamilienheim, 1);
        plot.m_AnzWohneinheitenVergleichswert = 3;
        plot.m_Nenner = 4;
        plot.m_Gewerbeanteil = 49.99;
        plot.m_FlaecheWohnteilLuF = 150;
        plot.m_pobjERBSNKBBW1->m_Finanzamt = "FA Nord";
        plot.m_objERBSNKErbbaurecht.m_Erbbauzins = 4000;
        plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2060, 12, 31);
        obj = RoundTrip(plot, "plot");
    }
    ERBSNKBBW2 plot(obj, 1);
    EXPECT_EQ(plot.m_Strasse, PtString("Lindenweg"));
    EXPECT_DOUBLE_EQ(plot.m_VergleichsGebäudepreis, 250000.5);
    EXPECT_EQ(kvtest::Wort(plot.m_bGVFamilienheim), 1);
    EXPECT_EQ(plot.m_AnzWohneinheitenVergleichswert, 3);
    EXPECT_EQ(plot.m_Nenner, 4);
    EXPECT_EQ(kvtest::Wort(plot.m_ArtDesGrundstuecks), 1);
    EXPECT_DOUBLE_EQ(plot.m_Gewerbeanteil, 49.99);
    EXPECT_DOUBLE_EQ(plot.m_FlaecheWohnteilLuF, 150);
    ASSERT_NE(plot.m_pobjERBSNKBBW1, nullptr);
    EXPECT_EQ(plot.m_pobjERBSNKBBW1->m_Finanzamt, PtString("FA Nord"));
    EXPECT_DOUBLE_EQ(plot.m_objERBSNKErbbaurecht.m_Erbbauzins, 4000);
    EXPECT_EQ(plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm, PtDate(2060, 12, 31));
}

// A stored plot opened (as a walk over the plots opens each) makes four maps: its own, its
// head's and those of its two embedded parts; its building and the building's twenty special
// cases stay unopened objects until someone fetches them, and its four sets and its item
// reference are bound to their entries all the same. Opened a second time, the same four.
TEST_F(PlotRecord, AStoredPlotOpenedMakesItsOwnMapsAndNoneOfItsBuildings) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBBW2 plot(&m_Db);
        plot.m_Ort = "Gartenstadt";
        plot.m_GrundstueckswertManuell = 4000;
        ASSERT_EQ(plot.m_objSetERBSNKGebaeude.GetNum(), 1) << "a plot made now has a building";
        obj = RoundTrip(plot, "plot");
    }
    for (int mal = 0; mal < 2; ++mal) {
        const long vorher = MapBase::LiveMaps();
        {
            ERBSNKBBW2 plot(obj, 1);
            EXPECT_EQ(MapBase::LiveMaps() - vorher, 4) << "plot, head, heritable building right, farm-dwelling split";
            EXPECT_EQ(plot.m_Ort, PtString("Gartenstadt"));
            EXPECT_EQ(plot.m_GrundstueckswertManuell, 4000);
            EXPECT_EQ(plot.m_objSetERBSNKGebaeude.GetNum(), 1);
            EXPECT_TRUE(plot.m_objSetERBSNKGebaeude.IsBound());
            EXPECT_TRUE(plot.m_objSetERBSNKGrundstueck.IsBound());
            EXPECT_TRUE(plot.m_objSetERBSNKGebaeudeSonderfall.IsBound());
            EXPECT_TRUE(plot.m_objSetERBSNKAussenAnlagen.IsBound());
            EXPECT_TRUE(plot.m_odERBVermoegensgegenstand.IsBound());
        }
        EXPECT_EQ(MapBase::LiveMaps(), vorher) << "all four go with the plot";
    }
}

// A stored plot's tree load (as a computation's scan reads it) keeps the special cases of its
// building that hold nothing as their stored bytes instead of making twenty objects: each is made
// from them when first asked for, with no read of the file (its row may even be gone). One holding a value is made at the
// load, and a value no entry can hold is still found by the check over the objects in memory.
TEST_F(PlotRecord, ATreeLoadKeepsTheBuildingsEmptySpecialCasesAsTheirBytes) {
    std::vector<PtOid> faelle;
    PtOid plotOid = 0;
    constexpr int kMitWert = 3, kUngueltig = 7;
    {
        ERBSNKBBW2 plot(&m_Db);
        {
            auto g = plot.m_objSetERBSNKGebaeude.Fetch(0);
            ASSERT_TRUE(g);
            ASSERT_EQ(g->m_objSetERBSNKGebaeudeSonderfall.GetNum(), ERBSNKGebaeude::kSonderfaelle);
            for (int k = 0; k < ERBSNKGebaeude::kSonderfaelle; ++k) {
                auto f = g->m_objSetERBSNKGebaeudeSonderfall.Fetch(k);
                ASSERT_TRUE(f);
                if (k == kMitWert) f->m_GebaeudewertBZP = 12345;
                faelle.push_back(f->GetObject()->GetOid());
            }
        }
        plotOid = SaveAsRoot(plot);
    }
    // An amount beyond any entry, written past the record's setters (a damaged or foreign file).
    {
        auto* f = dynamic_cast<StFormularDimension*>(m_Db.Get(faelle[kUngueltig]));
        ASSERT_NE(f, nullptr);
        f->SetBetrag(2, 2e12);
        ASSERT_TRUE(m_Db.Commit({f}).ok());
    }
    Reopen();
    PtObject* root = m_Db.Get(plotOid);
    ASSERT_NE(root, nullptr);
    m_Db.LoadOwnedTree(root);
    int gemacht = 0;
    for (int k = 0; k < ERBSNKGebaeude::kSonderfaelle; ++k) gemacht += m_Db.IsInMemory(faelle[k]) ? 1 : 0;
    EXPECT_EQ(gemacht, 2) << "only the two holding a value";
    EXPECT_TRUE(m_Db.IsInMemory(faelle[kMitWert]));
    EXPECT_TRUE(m_Db.IsInMemory(faelle[kUngueltig]));
    const std::vector<StUngueltigesObjekt> ungueltig = StUngueltigeWerte(m_Db, root);
    ASSERT_EQ(ungueltig.size(), 1u);
    EXPECT_EQ(ungueltig[0].oid, faelle[kUngueltig]);

    // The special cases' rows taken out of the file behind the database's back: the kept ones
    // are made all the same, as they were, since nothing is read for them.
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(m_Path.c_str(), &raw), SQLITE_OK);
        std::string sql = "DELETE FROM objects WHERE oid IN (0";
        for (PtOid oid : faelle) sql += "," + std::to_string(oid);
        ASSERT_EQ(sqlite3_exec(raw, (sql + ")").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_changes(raw), ERBSNKGebaeude::kSonderfaelle);
        sqlite3_close(raw);
    }
    for (int k = 0; k < ERBSNKGebaeude::kSonderfaelle; ++k) {
        PtObject* o = nullptr;
        ASSERT_TRUE(m_Db.Fetch(faelle[k], o).ok()) << k;
        ASSERT_NE(o, nullptr) << k;
        ERBSNKGebaeudeSonderfall f(dynamic_cast<StFormularDimension*>(o), 1);
        EXPECT_EQ(f.m_GebaeudewertBZP, k == kMitWert ? 12345 : k == kUngueltig ? 2e12 : 0) << k;
        EXPECT_EQ(f.m_GebaeudewertAZP, 0) << k;
        EXPECT_TRUE(f.m_Gebaeudebezeichnung.IsEmpty()) << k;
    }
}

std::vector<std::string> Describe(MapBase& map) {
    SteuernDatenListe list;
    map.GetDatenListe(&list, true);
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i) {
        auto* e = list.Entry(i);
        std::string s = std::to_string(e->m_nTyp) + ":" + e->m_Name.StrGet();
        if (auto* r = dynamic_cast<SteuernDatenListObjectBeziehungEntry*>(e)) s += ":" + std::string(r->m_Label.StrGet());
        out.push_back(s);
    }
    return out;
}

TEST_F(PlotRecord, DataListHoldsTheMembersInStorageOrder) {
    ERBSNKBBW2 plot(&m_Db);
    const std::vector<std::string> d = Describe(plot);
    int fields = 0;
    std::vector<std::string> names;
    for (const auto& s : d) {
        if (s.rfind(std::to_string(STDLE_FELD) + ":", 0) == 0 && fields < 110) {
            names.push_back(s.substr(s.find(':') + 1));
            ++fields;
        }
    }
    ASSERT_EQ(fields, 110);
    // ints, longs, texts, amounts, percents, dates; the members added for the rules from 2023
    // (m_AnzWohnungen, m_NutzflaecheNichtwohnen ... m_Regionalfaktor, m_GutachterDatenStichtag),
    // 2025 (m_DrittstaatAmtshilfe) and the stand of its answers (m_nAntwortStand) each at the end
    // of their kind
    EXPECT_EQ(names[0], "m_Grundstueck");
    EXPECT_EQ(names[51], "m_AnzWohneinheitenVergleichswert");
    EXPECT_EQ(names[52], "m_AnzWohnungen");
    EXPECT_EQ(names[53], "m_DrittstaatAmtshilfe");
    EXPECT_EQ(names[54], "m_nAntwortStand");
    EXPECT_EQ(names[55], "m_Zaehler");
    EXPECT_EQ(names[57], "m_PLZ");
    EXPECT_EQ(names[79], "m_Version");
    EXPECT_EQ(names[80], "m_Grundstueckswert");
    EXPECT_EQ(names[88], "m_VergleichsGebäudepreis");
    EXPECT_EQ(names[102], "m_FlaecheWohnteilLuF");
    EXPECT_EQ(names[105], "m_Regionalfaktor");
    EXPECT_EQ(names[106], "m_Fertigstellungsgrad");
    EXPECT_EQ(names[108], "m_Gewerbeanteil");
    EXPECT_EQ(names[109], "m_GutachterDatenStichtag");
    // The plot's own relations, in the order of the exchange (the head's acquirer set and the
    // related records' fields lie between them).
    const std::vector<std::string> own = {std::to_string(STDLE_SUBOBJECT) + ":m_pobjERBSNKBBW1:ERBSNKBBW1",
                                          std::to_string(STDLE_EMBEDDED) + ":m_objERBSNKErbbaurecht:ERBSNKERBBAURECHT",
                                          std::to_string(STDLE_OWNEDSET) + ":m_objSetERBSNKGebaeude:ERBSNKGebaeudeSet",
                                          std::to_string(STDLE_OWNEDSET) + ":m_objSetERBSNKGrundstueck:ERBSNKGrundstueckSet",
                                          std::to_string(STDLE_OWNEDSET) + ":m_objSetERBSNKGebaeudeSonderfall:ERBSNKGebaeudeSetSonderfall",
                                          std::to_string(STDLE_OWNEDSET) + ":m_objSetERBSNKAussenAnlagen:ERBSNKAussenAnlagen",
                                          std::to_string(STDLE_ONDEMAND) + ":m_odERBVermoegensgegenstand:ERBVermoegensgegenstandQOnDemand"};
    auto at = d.begin();
    for (const auto& r : own) {
        at = std::find(at, d.end(), r);
        EXPECT_NE(at, d.end()) << r;
    }
}

// Three buildings on the 2009 form, the first of kind 2: the plot takes kind 2 when loaded, writes
// nothing then; at its next store the second and third buildings follow, the first stays as it is.
TEST_F(PlotRecord, LaterBuildingsFollowTheFirstWhenStored) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBBW2 plot(&m_Db);
        plot.m_Version = "3.7.91.0";
        kvtest::Setze(plot.m_ArtDesGrundstuecks, 16);
        ERBSNKGebaeude* g = nullptr;
        ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
        kvtest::Setze(g->m_ArtDerBebauung, 2);
        g->StoreMap(1, 0);
        plot.m_objSetERBSNKGebaeude.Unget(g);
        for (int art : {0, 7}) {
            auto* weiteres = new ERBSNKGebaeude(&m_Db);
            kvtest::Setze(weiteres->m_ArtDerBebauung, art);
            weiteres->StoreMap(1, 0);
            plot.m_objSetERBSNKGebaeude.Append(weiteres);
        }
        obj = RoundTrip(plot, "plot");
    }
    GetGlobalStoreList()->Clear();
    ERBSNKBBW2 plot(obj, 1);
    EXPECT_EQ(kvtest::Wort(plot.m_Grundstuecksart), 2);
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);
    ASSERT_EQ(plot.StoreMap(1, 0), 0);
    Save();
    Reopen();
    ERBSNKBBW2 again(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("plot")), 1);
    const int erwartet[3] = {2, 2, 2};
    for (int i = 0; i < 3; ++i) {
        ERBSNKGebaeude* g = nullptr;
        ASSERT_EQ(again.m_objSetERBSNKGebaeude.Get(g, i), 0);
        EXPECT_EQ(kvtest::Wort(g->m_ArtDerBebauung), erwartet[i]) << i;
        again.m_objSetERBSNKGebaeude.Unget(g);
    }
}

// A plot under construction (§ 196 BewG): land value plus the construction costs incurred by the
// valuation date. 500 m2 at 200 EUR = 100,000 land; with 50,000 costs the value is 150,000; without
// them the costs are named as missing, never taken as 0.
TEST_F(PlotRecord, PlotUnderConstructionNamesMissingCosts) {
    for (const double kosten : {50000.0, 0.0}) {
        ERBSNKBBW2 plot(&m_Db);
        kvtest::Setze(plot.m_ArtDesGrundstuecks, 256);
        plot.m_HerstellkostenBSP = kosten;
        auto* land = new ERBSNKGrundstueck(&m_Db);
        land->m_Grundstuecksflaeche = 500;
        land->m_Bodenrichtwert = 200;
        land->StoreMap(1, 0);
        plot.m_objSetERBSNKGrundstueck.Append(land);
        PtDate d(2021, 3, 1);
        plot.Berechnen(d);
        EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, 100000 + kosten);
        EXPECT_EQ(plot.m_FehlenderTabellenwert.find("Herstellungskosten bis zum Bewertungsstichtag") != std::string::npos, kosten == 0)
            << plot.m_FehlenderTabellenwert;
    }
}

// Special cases kept on the plot move into its first building when the plot is stored.
TEST_F(PlotRecord, PlotSpecialCasesMoveIntoTheFirstBuilding) {
    StFormularDimension* obj = nullptr;
    int vorher = 0;
    {
        ERBSNKBBW2 plot(&m_Db);
        for (double wert : {1000.0, 2500.5}) {
            auto* s = new ERBSNKGebaeudeSonderfall(&m_Db);
            s->m_Gebaeudebezeichnung = "Scheune";
            s->m_GebaeudewertBZP = wert;
            s->m_Lageplan = 3;
            s->StoreMap(1, 0);
            plot.m_objSetERBSNKGebaeudeSonderfall.Append(s);
        }
        m_Db.SetRoot("plot", plot.GetObject());
        // stored as a file written before the move existed: the plot's own set holds both
        FormularDimensionMapBase& base = plot;
        ASSERT_EQ(base.FormularDimensionMapBase::StoreMap(1, 0), 0);
        ERBSNKGebaeude* g = nullptr;
        ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
        vorher = g->m_objSetERBSNKGebaeudeSonderfall.GetNum();
        plot.m_objSetERBSNKGebaeude.Unget(g);
        Save();
        obj = plot.GetObject();
    }
    Reopen();
    {
        ERBSNKBBW2 plot(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("plot")), 1);
        EXPECT_EQ(plot.m_objSetERBSNKGebaeudeSonderfall.GetNum(), 2);  // loading moved nothing
        ASSERT_EQ(plot.StoreMap(1, 0), 0);
        Save();
    }
    Reopen();
    ERBSNKBBW2 plot(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("plot")), 1);
    EXPECT_EQ(plot.m_objSetERBSNKGebaeudeSonderfall.GetNum(), 0);
    ERBSNKGebaeude* g = nullptr;
    ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
    ASSERT_EQ(g->m_objSetERBSNKGebaeudeSonderfall.GetNum(), vorher + 2);
    ERBSNKGebaeudeSonderfall* s = nullptr;
    ASSERT_EQ(g->m_objSetERBSNKGebaeudeSonderfall.Get(s, vorher + 1), 0);
    EXPECT_DOUBLE_EQ(s->m_GebaeudewertBZP, 2500.5);
    EXPECT_EQ(s->m_Gebaeudebezeichnung, PtString("Scheune"));
    EXPECT_EQ(s->m_Lageplan, 3);
    g->m_objSetERBSNKGebaeudeSonderfall.Unget(s);
    plot.m_objSetERBSNKGebaeude.Unget(g);
    (void)obj;
}

// The kind of built-up plot follows the ownership when loaded, in memory only.
struct ArtCase {
    const char* name;
    int artDesGrundstuecks, grundstuecksart, eigentum, expected;
};
KV_PRINT_CASE_BY_NAME(ArtCase)

class PlotKind : public PlotRecord, public ::testing::WithParamInterface<ArtCase> {};

KV_TEST_P(PlotKind, DerivedAtLoadWithoutWriting) {
    const ArtCase& c = GetParam();
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBBW2 plot(&m_Db);
        kvtest::Setze(plot.m_ArtDesGrundstuecks, c.artDesGrundstuecks);
        kvtest::Setze(plot.m_Grundstuecksart, c.grundstuecksart);
        plot.m_Eigentum = c.eigentum;
        obj = RoundTrip(plot, "plot");
    }
    GetGlobalStoreList()->Clear();
    {
        ERBSNKBBW2 plot(obj, 1);
        EXPECT_EQ(kvtest::Wort(plot.m_Grundstuecksart), c.expected);
        EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "loading wrote something";
    }
    Reopen();
    ERBSNKBBW2 again(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("plot")), 1);
    EXPECT_EQ(kvtest::Wort(again.m_Grundstuecksart), c.expected);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, PlotKind,
                            kvtest::Values(ArtCase{"SoleOwnershipIsCondominium", 16, 0, 16, 3},
                                           ArtCase{"PartialOwnershipStays32", 16, 0, 32, 32},
                                           ArtCase{"OtherOwnershipLeavesZero", 16, 0, 1, 0},
                                           ArtCase{"UndevelopedPlotUntouched", 1, 0, 16, 0},
                                           ArtCase{"KindAlreadySetUntouched", 16, 2, 16, 2}),
                            [](const auto& i) { return std::string(i.param.name); });

// Remaining term: the whole years the right still runs, its last day included.
struct TermCase {
    const char* name;
    PtDate stichtag, ende;
    int jahre;
};
KV_PRINT_CASE_BY_NAME(TermCase)

class RightTerm : public ::testing::TestWithParam<TermCase> {};

KV_TEST_P(RightTerm, WholeYears) {
    const TermCase& c = GetParam();
    ERBSNKErbbaurecht r;  // unbound: the term needs only the end date
    r.m_ErbbaurechtEndetAm = c.ende;
    EXPECT_EQ(r.CalcRestlaufzeit(c.stichtag), c.jahre);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, RightTerm,
                            kvtest::Values(TermCase{"FortyAnniversaries", PtDate(2010, 7, 1), PtDate(2050, 7, 1), 40},
                                           TermCase{"DayBeforeAnniversary", PtDate(2010, 7, 1), PtDate(2050, 6, 30), 40},
                                           TermCase{"DayAfterAnniversary", PtDate(2010, 7, 1), PtDate(2050, 7, 2), 40},
                                           TermCase{"ReferenceOneDayLater", PtDate(2010, 7, 2), PtDate(2050, 7, 1), 40},
                                           TermCase{"YearTurnIsNoYear", PtDate(2010, 12, 31), PtDate(2011, 1, 1), 0},
                                           TermCase{"SameYear", PtDate(2010, 3, 1), PtDate(2010, 11, 1), 0},
                                           TermCase{"EndOnReference", PtDate(2010, 7, 1), PtDate(2010, 7, 1), 0},
                                           TermCase{"EndBeforeReference", PtDate(2010, 7, 1), PtDate(2001, 7, 1), 0},
                                           TermCase{"EmptyEnd", PtDate(2010, 7, 1), PtDate(), 0},
                                           TermCase{"JuneThirtyToJuneTwentyNine", PtDate(2010, 6, 30), PtDate(2050, 6, 29), 40}),
                            [](const auto& i) { return std::string(i.param.name); });

// Compensation 1 with no share, fraction or end date means full compensation.
struct DefaultCase {
    const char* name;
    int entschaedigung, zaehler, nenner;
    double anteil;
    PtDate ende;
    double expected;
};
KV_PRINT_CASE_BY_NAME(DefaultCase)

class RightDefault : public PlotRecord, public ::testing::WithParamInterface<DefaultCase> {};

KV_TEST_P(RightDefault, AtLoad) {
    const DefaultCase& c = GetParam();
    StFormularDimension* obj = nullptr;
    {
        ERBSNKErbbaurecht r(&m_Db);
        kvtest::Setze(r.m_Entschaedigung, c.entschaedigung);
        r.m_AnteilZaehler = c.zaehler;
        r.m_AnteilNenner = c.nenner;
        r.m_Erbbaurechtanteil = c.anteil;
        r.m_ErbbaurechtEndetAm = c.ende;
        obj = RoundTrip(r, "right");
    }
    ERBSNKErbbaurecht r(obj, 1);
    EXPECT_DOUBLE_EQ(r.m_Erbbaurechtanteil, c.expected);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, RightDefault,
                            kvtest::Values(DefaultCase{"NothingGivenMeansAll", 1, 0, 0, 0, PtDate(), 100},
                                           DefaultCase{"EndDateGiven", 1, 0, 0, 0, PtDate(2050, 1, 1), 0},
                                           DefaultCase{"FractionGiven", 1, 1, 2, 0, PtDate(), 0},
                                           DefaultCase{"PercentGiven", 1, 0, 0, 40, PtDate(), 40},
                                           DefaultCase{"NoCompensation", 0, 0, 0, 0, PtDate(), 0},
                                           DefaultCase{"CompensationTwo", 2, 0, 0, 0, PtDate(), 0}),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The plot values its own land parts: 500 m2 at 200 per m2 = 100,000 (2010, whole euros); the
// same land in 2005 counts at 80 % (§ 145 Abs. 3 BewG a.F.): 80,000.
TEST_F(PlotRecord, ValuedFromItsOwnLandParts) {
    ERBSNKBBW2 plot(&m_Db);
    auto* land = new ERBSNKGrundstueck(&m_Db);
    land->m_Grundstuecksflaeche = 500;
    land->m_Bodenrichtwert = 200;
    land->StoreMap(1, 0);
    plot.m_objSetERBSNKGrundstueck.Append(land);
    PtDate d2010(2010, 6, 1);
    plot.Berechnen(d2010);
    EXPECT_EQ(plot.m_GrundstuecksflaecheGesamt, 500);
    EXPECT_DOUBLE_EQ(plot.m_BodenwertGesamt, 100000);
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, 100000);
    EXPECT_DOUBLE_EQ(plot.m_BodenrichtwertMax, 200);
    PtDate d2005(2005, 6, 1);
    plot.Berechnen(d2005);
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, 80000);
}

// A plot valued by the asset-value method, whose one building (the one a new plot comes with) is of
// type `art` / `unterart`, completed 1975, 150 m2, with middle features.
void SachwertMitHaus(ERBSNKBBW2& plot, int art, int unterart) {
    kvtest::Setze(plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(plot.m_ArtDerBewertung, 4);
    ERBSNKGebaeude* g = nullptr;
    ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
    ASSERT_NE(g, nullptr);
    const int merkmale[12] = {256, 256, 16, 16, 16, 16, 1, 1, 16, 0, 0, 0};
    for (int i = 0; i < 12; ++i) kvtest::Setze(g->m_Ausstattung[i], merkmale[i]);
    kvtest::Setze(g->m_ArtDerBebauung, art);
    g->m_Gebaeudeart.SetzeGespeichertesWort(unterart);
    g->m_Bezugsfertig = PtDate(1975, 1, 1);
    g->m_BebauteFlaeche = 150;
    g->StoreMap(1, 0);
    plot.m_objSetERBSNKGebaeude.Unget(g);
}

// A plot valued by the income method: a one-family house (type 1 in the tables of both rules),
// ready 01.01.1990, one room of 120 m2 let at 960 a month (the usual 120 x 8 = 960), on 600 m2 of
// land at 150 per m2 (90,000); capitalisation rate 3 %. `leer` empty rooms follow the let one, as
// an older file holds them (a new building had eight); `mitRaum` false: no room at all.
void ErtragswertMitHaus(ERBSNKBBW2& plot, PtBase& db, int leer = 0, bool mitRaum = true) {
    kvtest::Setze(plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(plot.m_ArtDerBewertung, 1);
    kvtest::Setze(plot.m_Grundstuecksart, 1);
    ERBSNKGebaeude* g = nullptr;
    ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
    ASSERT_NE(g, nullptr);
    kvtest::Setze(g->m_ArtDerBebauung, 1);
    g->m_Gebaeudeart.SetzeGespeichertesWort(1);
    g->m_Bezugsfertig = PtDate(1990, 1, 1);
    if (mitRaum) {
        ASSERT_TRUE(kvtest::Anhaengen(g->m_objSetERBSNKRaum, 1 + leer));
        ERBSNKRaum* raum = nullptr;
        ASSERT_EQ(g->m_objSetERBSNKRaum.Get(raum, 0), 0);
        raum->m_WohnFlaeche = 120;
        raum->Jahr(1).m_MieteF = 8;
        raum->Jahr(1).m_MieteLEU = 960;
        raum->StoreMap(1, 0);
        g->m_objSetERBSNKRaum.Unget(raum);
    }
    g->StoreMap(1, 0);
    plot.m_objSetERBSNKGebaeude.Unget(g);
    auto* land = new ERBSNKGrundstueck(&db);
    land->m_Grundstuecksflaeche = 600;
    land->m_Bodenrichtwert = 150;
    land->StoreMap(1, 0);
    plot.m_objSetERBSNKGrundstueck.Append(land);
}

// § 205 Abs. 10 BewG (§ 265 Abs. 10 in the later numbering): § 190 and Anlagen 22, 24 and 25 as of
// 2016 apply to valuation dates after 31.12.2015. The valuation date decides, not the form version
// the plot was stored with; a stored version of the other rules is named on the plot (its building
// types and features were entered in that form's tables), and the value is then provisional.
//
// Income method (ErtragswertMitHaus): annual rent 960 x 12 = 11,520.
//   31.12.2015, 2009 rules: age 25 of 80 years (Anlage 22 2009), 55 left; costs 23 % (Anlage 23,
//     40-59 years) = 2,649.60 (§ 187 rounds nothing); 8,870.40 - 3 % x 90,000 = 2,700 -> 6,170.40
//     x 26.77 (Anlage 21, 3 %, 55 years) = 165,181.61; + land 90,000 = 255,181.61 -> 255,181 (the
//     plot value in whole euros)
//   01.01.2016, 2016 rules: age 26 of 70 years (Anlage 22 2016), 44 left; costs 23 % = 2,649.60;
//     6,170.40 x 24.25 (3 %, 44 years) = 149,632.20; + land 90,000 = 239,632.20 -> 239,632
// Asset method (SachwertMitHaus, house 1.01 / 1.11, no land):
//   31.12.2015, 2009 rules: class 1.11, built 1970-1984, later issue: 780 / 840 / 990; two simple,
//     five medium, two upscale features: (2 x 780 + 5 x 840 + 2 x 990) / 9 = 860 x 150 = 129,000;
//     age 40 of 80 = 50 %: 64,500 left; Anlage 25 (2009), up to 100,000, land up to 15: 0.9 -> 58,050
//   01.01.2016, 2016 rules: row 1.01 by weights: 0.38 x 725 + 0.44 x 835 + 0.18 x 1,005 = 823.8
//     (not rounded, Anlage 24) x 1.111 (index 2016) = 915.2418 EUR/m2, not cut (§ 190 Abs. 2) x 150
//     = 137,286.27; age 41 of 70, the reduction not rounded: 137,286.27 x 29/70 = 56,875.74;
//     Anlage 25 (2016), up to 100,000, land up to 15: 0.8 -> 45,500.59 -> 45,500
TEST_F(PlotRecord, TheValuationDateDecidesThe2016Rules) {
    struct Fall {
        const char* name;
        int methode;
        PtDate stichtag;
        const char* version;
        double wert;
        bool formAnderenRechts;
    };
    for (const Fall& f :
         {Fall{"income2015", 1, PtDate(2015, 12, 31), "", 255181, false}, Fall{"income2016", 1, PtDate(2016, 1, 1), "", 239632, false},
          Fall{"asset2015", 4, PtDate(2015, 12, 31), "3.7.91.0", 58050, false},
          // without a form version the plot was entered in the form of the 2016 list
          Fall{"asset2015NoVersion", 4, PtDate(2015, 12, 31), "", 58050, true}, Fall{"asset2016", 4, PtDate(2016, 1, 1), "", 45500, false},
          Fall{"income2016Form2009", 1, PtDate(2016, 1, 1), "3.7.91.0", 239632, true},
          Fall{"asset2015Form2016", 4, PtDate(2015, 12, 31), "3.11.0.0", 58050, true},
          Fall{"asset2016Form2016", 4, PtDate(2016, 1, 1), "3.11.0.0", 45500, false}}) {
        SCOPED_TRACE(f.name);
        ERBSNKBBW2 plot(&m_Db);
        if (f.methode == 1)
            ErtragswertMitHaus(plot, m_Db);
        else
            SachwertMitHaus(plot, 1, 1);
        plot.m_Version = f.version;
        PtDate d = f.stichtag;
        plot.Berechnen(d);
        EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, f.wert);
        EXPECT_EQ(plot.m_FehlenderTabellenwert.find("Formular") != std::string::npos, f.formAnderenRechts) << plot.m_FehlenderTabellenwert;
        EXPECT_STREQ(plot.m_Version.StrGet(), f.version) << "the stored form version stays as it was";
    }
}

// A building without its date of readiness for occupation has no age. The methods that count it
// value the building as one past its life (the least value the law leaves it), and the plot names
// the missing entry in its own mark, so that every value resting on it is provisional; the value
// typed by hand, and the comparison value, need no age. The plots of the test above, the date
// taken out:
//   income 01.01.2016: 70 years, at least 30 % left = 21 years (§ 185 Abs. 3 BewG); costs 27 %
//     (Anlage 23, 20-39 years) = 3,110.40; 11,520 - 3,110.40 - 2,700 = 5,709.60 x 15.42 (Anlage
//     21, 3 %, 21 years) = 88,042.03; + land 90,000 = 178,042
//   asset 01.01.2016: 137,286.27 less the highest reduction of 70 % (§ 190 Abs. 4 BewG 2016) =
//     41,185.88 x 1.0 (Anlage 25 2016: up to 50,000, land up to 15) -> 41,185
//   asset 31.12.2015: the 2009 costs are by year of construction (Anlage 24 2009, classes by
//     years): no cost, no building value: 0
TEST_F(PlotRecord, ABuildingWithoutItsDateOfReadinessIsNamedAndItsValueProvisional) {
    struct Fall {
        const char* name;
        int methode;  // 1 income, 4 asset, 2 comparison
        PtDate stichtag;
        double manuell;
        double wert;  // -1: not checked
        bool benannt;
    };
    for (const Fall& f :
         {Fall{"income2016", 1, PtDate(2016, 1, 1), 0, 178042, true}, Fall{"asset2016", 4, PtDate(2016, 1, 1), 0, 41185, true},
          Fall{"asset2015", 4, PtDate(2015, 12, 31), 0, 0, true}, Fall{"incomeTypedByHand", 1, PtDate(2016, 1, 1), 250000, 250000, false},
          Fall{"comparison", 2, PtDate(2016, 1, 1), 0, -1, false}}) {
        SCOPED_TRACE(f.name);
        ERBSNKBBW2 plot(&m_Db);
        if (f.methode == 4)
            SachwertMitHaus(plot, 1, 1);
        else
            ErtragswertMitHaus(plot, m_Db);
        if (f.methode == 2) kvtest::Setze(plot.m_ArtDerBewertung, 2);
        plot.m_GrundstueckswertManuell = f.manuell;
        ERBSNKGebaeude* g = nullptr;
        ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
        g->m_Bezugsfertig = PtDate();
        g->StoreMap(1, 0);
        plot.m_objSetERBSNKGebaeude.Unget(g);
        PtDate d = f.stichtag;
        plot.Berechnen(d);
        if (f.wert >= 0) {
            EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, f.wert);
        }
        EXPECT_EQ(plot.m_FehlenderTabellenwert.find("Fehlende Angabe: Bezugsfertig am (Gebäude 1)") != std::string::npos, f.benannt)
            << plot.m_FehlenderTabellenwert;
    }
}

// A new building has no flat: without one it earns no rent, which the income method needs
// (§ 186 BewG); the plot names the missing rent and is valued as its land alone, never with a
// figure that is no number. Empty rooms of an older file add nothing. Valuation date 01.01.2016
// (the 2016 rules; the working of ErtragswertMitHaus above):
//   no room: annual rent 0, costs 0; net income 0 less 3 % x 90,000 = 2,700 interest on the land:
//     the building's share is below 0 and counts 0 (§ 184 Abs. 3 Satz 2 BewG): the land value
//     90,000 (§ 184 Abs. 3 Satz 1, at least the land value), provisional, the rent named;
//   the let room with seven empty ones after it (as a new building had): 239,632 as with the let
//     room alone, nothing named.
TEST_F(PlotRecord, BuildingWithoutFlatsNamesItsRentAndEmptyRoomsAddNothing) {
    struct Fall {
        const char* name;
        bool mitRaum;
        int leer;
        double wert;
        bool miete;  // the missing rent named
    };
    for (const Fall& f : {Fall{"noRoom", false, 0, 90000, true}, Fall{"oneLetRoom", true, 0, 239632, false},
                          Fall{"letRoomAndSevenEmpty", true, 7, 239632, false}}) {
        SCOPED_TRACE(f.name);
        ERBSNKBBW2 plot(&m_Db);
        ErtragswertMitHaus(plot, m_Db, f.leer, f.mitRaum);
        PtDate d(2016, 1, 1);
        plot.Berechnen(d);
        EXPECT_TRUE(std::isfinite(plot.m_Grundstueckswert));
        EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, f.wert);
        EXPECT_EQ(plot.m_FehlenderTabellenwert.find("Fehlende Angabe: Miete des Gebäudes 1") != std::string::npos, f.miete)
            << plot.m_FehlenderTabellenwert;
    }
}

// The building types of the 2016 form are numbered otherwise than those of the 2009 rules: a plot
// entered on the 2016 form and valued on 31.12.2015 reads its type through the mapping by meaning
// (Anlage 24 Teil II BewG 2009 and 2016). The income plot above (BewG as of 2 July 2012: Anlage
// 22, 21, 23), built 1990, entered as 2016 type 5 "Mietwohngrundstück":
//   2009 type 2 "Mietwohngrundstück": 80 years, age 25, 55 left, 6,170.40 x 26.77 = 165,181.61 +
//   land 90,000 = 255,181, final (the type has its counterpart; the income value asks no features);
//   read as 2009 number 5 "Hochschule" it was 70 years, 45 left, 6,170.40 x 24.52 = 151,298.21 +
//   90,000 = 241,298.
// A 2016 office building (type 10) has no counterpart (2009 asks its floors): valued by its number
// as before, provisional, and the hint names the type.
TEST_F(PlotRecord, BuildingTypesOfTheOtherFormAreMappedByMeaning) {
    struct Fall {
        const char* name;
        int art, unterart;
        double wert;          // 0: not checked
        const char* hinweis;  // part of m_FehlenderTabellenwert, "" for none
    };
    for (const Fall& f : {Fall{"Mietwohngrundstueck", 5, 0, 255181, ""},
                          Fall{"Buerogebaeude", 10, 0, 0,
                               "\"Bürogebäude/Verwaltungsgebäude\" hat in der Liste der Gebäudearten bis 2015 keine "
                               "eindeutige Entsprechung"}}) {
        SCOPED_TRACE(f.name);
        ERBSNKBBW2 plot(&m_Db);
        ErtragswertMitHaus(plot, m_Db);
        ERBSNKGebaeude* g = nullptr;
        ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
        kvtest::Setze(g->m_ArtDerBebauung, f.art);
        g->m_Gebaeudeart.SetzeGespeichertesWort(f.unterart);
        g->StoreMap(1, 0);
        plot.m_objSetERBSNKGebaeude.Unget(g);
        plot.m_Version = "3.11.0.0";
        PtDate d(2015, 12, 31);
        plot.Berechnen(d);
        if (f.wert != 0) {
            EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, f.wert);
        }
        if (*f.hinweis) {
            EXPECT_NE(plot.m_FehlenderTabellenwert.find(f.hinweis), std::string::npos) << plot.m_FehlenderTabellenwert;
        } else {
            EXPECT_EQ(plot.m_FehlenderTabellenwert, "");
        }
        ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
        EXPECT_EQ(kvtest::Wort(g->m_ArtDerBebauung), f.art) << "the stored type stays as entered";
        plot.m_objSetERBSNKGebaeude.Unget(g);
    }
}

// A plot made on the 2016 form without a kind of built-up plot: the kind comes from its first
// building's type read in the 2016 list, the list it was chosen from, whatever the valuation date;
// later buildings get the 2016 type of that kind. Read in the 2009 list, the two-family house
// (2016 no. 2) became a block of flats (2009 no. 2) and the block of flats (2016 no. 5) gave no
// kind at all. Rates before 2023 (BewG as of November 2018): § 193 Abs. 4 houses 3 %,
// § 188 Abs. 2 rental and condominium 5 %, the same on both sides of 1.1.2016.
TEST_F(PlotRecord, KindOfAPlotOnThe2016FormFromItsFirstBuilding) {
    struct Fall {
        const char* name;
        int art2016, unterart, folgeArt2016;
        int grundstuecksart, folgeGespeichert;
        double zins;
    };
    for (const Fall& f : {Fall{"Zweifamilienhaus", 2, 1, 3, 1, 3, 3.0}, Fall{"Mietwohngrundstueck", 5, 0, 3, 2, 5, 5.0},
                          Fall{"Wohnungseigentum", 6, 0, 7, 3, 6, 5.0}, Fall{"GemischtGenutzt", 7, 0, 0, 4, 7, 0}}) {
        SCOPED_TRACE(f.name);
        StFormularDimension* obj = nullptr;
        {
            ERBSNKBBW2 plot(&m_Db);
            ErtragswertMitHaus(plot, m_Db);
            plot.m_Version = "3.11.0.0";
            kvtest::Setze(plot.m_Grundstuecksart, 0);
            ERBSNKGebaeude* g = nullptr;
            ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
            kvtest::Setze(g->m_ArtDerBebauung, f.art2016);
            g->m_Gebaeudeart.SetzeGespeichertesWort(f.unterart);
            g->StoreMap(1, 0);
            plot.m_objSetERBSNKGebaeude.Unget(g);
            auto* weiteres = new ERBSNKGebaeude(&m_Db);
            kvtest::Setze(weiteres->m_ArtDerBebauung, f.folgeArt2016);
            weiteres->StoreMap(1, 0);
            plot.m_objSetERBSNKGebaeude.Append(weiteres);
            obj = RoundTrip(plot, "plot");
        }
        ERBSNKBBW2 plot(obj, 1);
        EXPECT_EQ(kvtest::Wort(plot.m_Grundstuecksart), f.grundstuecksart);
        for (PtDate d : {PtDate(2015, 12, 31), PtDate(2016, 1, 1)}) {
            plot.Berechnen(d);
            if (f.zins != 0) {
                EXPECT_DOUBLE_EQ(plot.m_Liegenschaftszinssatz, f.zins) << d.GetYear();
            }
        }
        ASSERT_EQ(plot.StoreMap(1, 0), 0);
        Save();
        Reopen();
        ERBSNKBBW2 again(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("plot")), 1);
        ERBSNKGebaeude* g = nullptr;
        ASSERT_EQ(again.m_objSetERBSNKGebaeude.Get(g, 0), 0);
        EXPECT_EQ(kvtest::Wort(g->m_ArtDerBebauung), f.art2016) << "the first building keeps its type";
        again.m_objSetERBSNKGebaeude.Unget(g);
        ASSERT_EQ(again.m_objSetERBSNKGebaeude.Get(g, 1), 0);
        EXPECT_EQ(kvtest::Wort(g->m_ArtDerBebauung), f.folgeGespeichert);
        again.m_objSetERBSNKGebaeude.Unget(g);
    }
}

// What a building cannot be valued by is the plot's too: a cost row that is not held (mixed use,
// class 3.11, in the issue before 2012) names the gap on the plot, so that whoever shows the
// plot's value says that it rests on it; a building type outside the table is named as a wrong
// entry. The same building on a date of the later issue is valued and names nothing.
TEST_F(PlotRecord, AGapOfABuildingIsNamedOnItsPlot) {
    struct Fall {
        const char* name;
        int art;
        PtDate stichtag;
        bool fehlt, ungueltig;
    };
    for (const Fall& f :
         {Fall{"costRowNotHeld", 4, PtDate(2010, 6, 15), true, false}, Fall{"costRowHeld", 4, PtDate(2012, 6, 15), false, false},
          Fall{"typeOutsideTable", 40, PtDate(2012, 6, 15), false, true}}) {
        SCOPED_TRACE(f.name);
        ERBSNKBBW2 plot(&m_Db);
        SachwertMitHaus(plot, f.art, 0);
        plot.m_Version = "3.7.91.0";  // the types are numbers of the 2009 list
        PtDate d = f.stichtag;
        plot.Berechnen(d);
        EXPECT_EQ(!plot.m_FehlenderTabellenwert.empty(), f.fehlt) << plot.m_FehlenderTabellenwert;
        EXPECT_EQ(!plot.m_UngueltigeGebaeudeangabe.empty(), f.ungueltig) << plot.m_UngueltigeGebaeudeangabe;
        if (f.fehlt) {
            EXPECT_NE(plot.m_FehlenderTabellenwert.find("3.11"), std::string::npos) << plot.m_FehlenderTabellenwert;
        }
        if (!f.fehlt && !f.ungueltig) {
            EXPECT_GT(plot.m_Grundstueckswert, 0);
        }
    }
}

// The same house valued on 14.09.2023 by the rules from 2023 (§ 265 Abs. 14 BewG), no land part:
//   index 2023 1.64 (BMF 30.01.2023): 823.8 x 1.64 = 1,351.032 EUR/m2 (not cut, § 190 Abs. 2) x
//   150 = 202,654.80
//   age 2023 - 1975 = 48 (§ 190 Abs. 6 Satz 3), total life 80 (Anlage 22 as of 2023), remaining
//   32 (not below 30 % = 24): 202,654.80 x 32 / 80 = 81,061.92 (Abs. 6 Satz 1, not rounded)
//   value ratio Anlage 25 as of 2023, part 1, land 0 -> the column of 30 euro, between the rows
//   50,000 (1.4) and 100,000 (1.2): 1.4 - 0.2 x 31,061.92 / 50,000 = 1.27575232; 81,061.92 x
//   1.27575232 = 103,414.93 -> 103,414
TEST_F(PlotRecord, AssetValue2023TakesThePriceIndexOf2023) {
    ERBSNKBBW2 plot(&m_Db);
    SachwertMitHaus(plot, 1, 1);
    PtDate d(2023, 9, 14);
    plot.Berechnen(d);
    EXPECT_NEAR(plot.m_Berechnungswert1, 81061.92, 1e-6);
    EXPECT_NEAR(plot.m_WertzahlCalc, 1.27575232, 1e-9);
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, 103414);
    EXPECT_TRUE(plot.m_FehlenderTabellenwert.empty()) << plot.m_FehlenderTabellenwert;
}

// A one-family house by the asset-value method on each side of the changes of 1.1.2023 and
// 1.1.2025: house 1.01 (823.8 per m2), completed 1975, 150 m2, on 600 m2 of land at 250 per m2
// (150,000). Law texts cited by paragraph and the date of the text:
//   Neither the weighted cost (Anlage 24), nor the cost per m2 times the index (§ 190 Abs. 2, the
//   same as of 2023), nor the age reduction is rounded.
//   31.12.2022 (BewG as of November 2018): index 2022 1.41: 823.8 x 1.41 = 1,161.558 x 150 =
//     174,233.70; age 47 of 70 years: 174,233.70 x 23/70 = 57,248.22 left; preliminary
//     207,248.22 x 1.0 (Anlage 25 as of 2016, up to 300,000 and 300 euro) -> 207,248
//   from 1.1.2023 (BewG as of June 2026, § 190 Abs. 3-6, Anlage 22, Anlage 25
// with interpolation): costs x index x regional factor x remaining / total life
//     1.1.2023: index 1.64: 1,351.032 x 150 = 202,654.80; age 48, 32 of 80 years left: 81,061.92;
//       preliminary 231,061.92; ratio at 250 euro between 200,000 (1.3) and 300,000 (1.2):
//       1.3 - 0.1 x 31,061.92 / 100,000 = 1.26893808 -> 293,203.27 -> 293,203
//     1.1.2025: index 1.833: 1,510.0254 x 150 = 226,503.81; age 50, 30 of 80 left: 84,938.92875;
//       preliminary 234,938.92875 x (1.3 - 0.1 x 0.3493892875 = 1.26506107) = 297,212.09 ->
//       297,212
//     1.1.2025 with the board's regional factor 1.1 (§ 190 Abs. 5), not cut: 84,938.92875 x
//       1.1 = 93,432.821625; preliminary 243,432.82; ratio 1.3 - 0.1 x 43,432.82 / 100,000 =
//       1.25656718; 243,432.82 x 1.25656718 = 305,889.69 -> 305,889
struct HausFall {
    const char* name;
    PtDate stichtag;
    double regionalfaktor, gebaeude, wert;
};
class Einfamilienhaus2023 : public PlotRecord, public ::testing::WithParamInterface<HausFall> {};
KV_TEST_P(Einfamilienhaus2023, AssetValueOnEachSideOfTheChanges) {
    const HausFall& f = GetParam();
    ERBSNKBBW2 plot(&m_Db);
    SachwertMitHaus(plot, 1, 1);
    kvtest::Setze(plot.m_Grundstuecksart, 1);
    plot.m_Regionalfaktor = f.regionalfaktor;
    auto* land = new ERBSNKGrundstueck(&m_Db);
    land->m_Grundstuecksflaeche = 600;
    land->m_Bodenrichtwert = 250;
    land->StoreMap(1, 0);
    plot.m_objSetERBSNKGrundstueck.Append(land);
    PtDate d = f.stichtag;
    plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(plot.m_BodenwertGesamt, 150000);
    EXPECT_NEAR(plot.m_Berechnungswert1, f.gebaeude, 1e-6);
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, f.wert);
    EXPECT_TRUE(plot.m_FehlenderTabellenwert.empty()) << plot.m_FehlenderTabellenwert;
}
KV_INSTANTIATE_TEST_SUITE_P(Stichtage, Einfamilienhaus2023,
                            kvtest::Values(HausFall{"am31_12_2022", PtDate(2022, 12, 31), 0, 174233.7 * 23 / 70, 207248},
                                           HausFall{"am1_1_2023", PtDate(2023, 1, 1), 0, 81061.92, 293203},
                                           HausFall{"am1_1_2025", PtDate(2025, 1, 1), 0, 84938.92875, 297212},
                                           HausFall{"am1_1_2025Regionalfaktor", PtDate(2025, 1, 1), 1.1, 93432.821625, 305889}),
                            [](const auto& i) { return std::string(i.param.name); });

// Plots valued on a date from 2023 follow the rules of their date; what a result needs and the
// tables do not hold as published is named: the consumer price index of October 2022 for the
// management costs of 2023 (income method, also inside a heritable building right); 2024 has it.
TEST_F(PlotRecord, BuiltPlotsFrom2023NameTheFigureNotHeld) {
    struct Fall {
        const char* name;
        int artDesGrundstuecks, artDerBewertung;
        PtDate stichtag;
        const char* fehlt;
    };
    for (const Fall& f : {Fall{"income2023", 16, 1, PtDate(2023, 1, 1), "Verbraucherpreisindex Oktober 2022"},
                          Fall{"income2025", 16, 1, PtDate(2025, 1, 1), "Verbraucherpreisindex Oktober 2024"},
                          Fall{"income2024", 16, 1, PtDate(2024, 5, 2), ""}, Fall{"asset2023", 16, 4, PtDate(2023, 5, 2), ""},
                          Fall{"heritable2023", 4096, 1, PtDate(2023, 5, 2), "Verbraucherpreisindex Oktober 2022"},
                          Fall{"bareLand2023", 1, 1, PtDate(2023, 5, 2), ""}, Fall{"comparison2023", 16, 2, PtDate(2023, 5, 2), ""},
                          Fall{"income2022", 16, 1, PtDate(2022, 12, 31), ""}}) {
        SCOPED_TRACE(f.name);
        ERBSNKBBW2 plot(&m_Db);
        plot.m_Version = "3.11.0.0";
        kvtest::Setze(plot.m_ArtDesGrundstuecks, f.artDesGrundstuecks);
        kvtest::Setze(plot.m_ArtDerBewertung, f.artDerBewertung);
        kvtest::Setze(plot.m_SonstigeAngaben, 4096);
        kvtest::Setze(plot.m_Grundstuecksart, 2);
        plot.m_AnzWohnungen = 1;
        plot.m_WohnflaecheGesamt = 1;
        PtDate d = f.stichtag;
        plot.Berechnen(d);
        if (*f.fehlt)
            EXPECT_NE(plot.m_FehlenderTabellenwert.find(f.fehlt), std::string::npos) << plot.m_FehlenderTabellenwert;
        else
            EXPECT_EQ(plot.m_FehlenderTabellenwert.find("Verbraucherpreisindex"), std::string::npos) << plot.m_FehlenderTabellenwert;
    }
}

// Heritable building right under the 2016 rules, asset method: both sides take the same building
// value at the end of the right, the building aged to then at the costs of the valuation date (no
// price index of the end year exists, and none is missing). House 1.01 as above (823.8 per m2),
// completed 2000, 150 m2; valued 30.06.2018, the right ends 30.06.2048 (30 years); rate 3 %; land
// 500 m2 x 200 = 100,000, ground rent 3,000 (so the holder's land share is 0):
//   index 2018 1.168: 823.8 x 1.168 = 962.1984 (not cut, § 190 Abs. 2) x 150 = 144,329.76
//   now: age 18 of 70 years, the reduction not rounded: 144,329.76 x 52/70 = 107,216.39
//   at the end: age 48 of 70: 144,329.76 x 22/70 = 45,360.78; discounted x 0.4120 (3 %, 30
//   years) = 18,688.64 (§ 193 Abs. 5 rounds nothing)
//   holder: 107,216.39 - 18,688.64 + 0 = 88,527.75 -> 88,527 (the plot value in whole euros)
//   landowner: 100,000 x 0.4120 = 41,200 + 3,000 x 19.60 = 58,800 + 18,688.64 = 118,688.64
//   -> 118,688
TEST_F(PlotRecord, HeritableBuildingRight2016AssetMethodValuesTheBuildingAtTheEndOnBothSides) {
    for (auto [seite, wert] : {std::pair{4096, 88527.0}, std::pair{8192, 118688.0}}) {
        SCOPED_TRACE(seite);
        ERBSNKBBW2 plot(&m_Db);
        SachwertMitHaus(plot, 1, 1);
        kvtest::Setze(plot.m_ArtDesGrundstuecks, 4096);
        kvtest::Setze(plot.m_SonstigeAngaben, seite);
        kvtest::Setze(plot.m_Grundstuecksart, 1);
        ERBSNKGebaeude* g = nullptr;
        ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
        g->m_Bezugsfertig = PtDate(2000, 1, 1);
        g->StoreMap(1, 0);
        plot.m_objSetERBSNKGebaeude.Unget(g);
        auto* land = new ERBSNKGrundstueck(&m_Db);
        land->m_Grundstuecksflaeche = 500;
        land->m_Bodenrichtwert = 200;
        land->StoreMap(1, 0);
        plot.m_objSetERBSNKGrundstueck.Append(land);
        plot.m_objERBSNKErbbaurecht.m_Erbbauzins = 3000;
        plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2048, 6, 30);
        plot.m_objERBSNKErbbaurecht.m_Entschaedigung.SetzeNein();  // the building is not compensated at the end
        PtDate d(2018, 6, 30);
        plot.Berechnen(d);
        EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, wert);
        EXPECT_TRUE(plot.m_FehlenderTabellenwert.empty()) << plot.m_FehlenderTabellenwert;
    }
}

// A building of the plot that cannot be read is no building worth 0: the plot says why, and its
// value is not handed to its estate item; once the building reads again, the plot is valued.
TEST_F(PlotRecord, UnreadableBuildingIsAReadErrorOfThePlot) {
    PtOid plotOid = 0, zweites = 0;
    {
        ERBSNKBBW2 plot(&m_Db);
        kvtest::Setze(plot.m_ArtDesGrundstuecks, 1);  // land only: the buildings are read all the same
        auto* land = new ERBSNKGrundstueck(&m_Db);
        land->m_Grundstuecksflaeche = 500;
        land->m_Bodenrichtwert = 200;
        land->StoreMap(1, 0);
        plot.m_objSetERBSNKGrundstueck.Append(land);
        auto* g = new ERBSNKGebaeude(&m_Db);
        g->StoreMap(1, 0);
        plot.m_objSetERBSNKGebaeude.Append(g);
        zweites = g->GetObject()->GetOid();
        plotOid = SaveAsRoot(plot);
    }
    ValuedWithUnreadable(plotOid, zweites, PtDate(2010, 6, 1), [](ERBSNKBBW2& plot) { EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, 100000); });
}

// A room of a building or a special-case part that cannot be read is no room without rent and no
// part worth 0 (nor the end of the list): the plot says why and hands no value on. Readable again,
// the plot has its full figures: two rooms of 100 m2 at 10 EUR/m2, agreed 1 000 a month each, give
// 2 x 1 000 x 12 = 24 000 a year (2009 rules, within 80-120 % of the usual rent); three parts of
// 10 000, 20 000 and 30 000 on a plot without land give 60 000.
TEST_F(PlotRecord, UnreadableRoomOrSpecialCasePartIsAReadErrorOfThePlot) {
    struct Fall {
        const char* name;
        int artDerBewertung;
        bool raum;  // fail the second room, else the first special-case part
    };
    for (const Fall& f : {Fall{"room", 1, true}, Fall{"specialCasePart", 16, false}}) {
        SCOPED_TRACE(f.name);
        PtOid plotOid = 0, kaputt = 0;
        {
            ERBSNKBBW2 plot(&m_Db);
            kvtest::Setze(plot.m_ArtDesGrundstuecks, 16);
            kvtest::Setze(plot.m_ArtDerBewertung, f.artDerBewertung);
            ERBSNKGebaeude* g = nullptr;
            ASSERT_EQ(plot.m_objSetERBSNKGebaeude.Get(g, 0), 0);
            ASSERT_NE(g, nullptr);
            kvtest::Setze(g->m_ArtDerBebauung, 2);
            g->m_Bezugsfertig = PtDate(1990, 1, 1);
            ASSERT_TRUE(kvtest::Anhaengen(g->m_objSetERBSNKRaum, 2));
            for (int i = 0; i < 2; ++i) {
                ERBSNKRaum* raum = nullptr;
                ASSERT_EQ(g->m_objSetERBSNKRaum.Get(raum, i), 0);
                raum->m_WohnFlaeche = 100;
                raum->Jahr(1).m_MieteF = 10;
                raum->Jahr(1).m_MieteLEU = 1000;
                raum->StoreMap(1, 0);
                if (f.raum && i == 1) kaputt = raum->GetObject()->GetOid();
                g->m_objSetERBSNKRaum.Unget(raum);
            }
            for (int i = 0; i < 3; ++i) {
                ERBSNKGebaeudeSonderfall* teil = nullptr;
                ASSERT_EQ(g->m_objSetERBSNKGebaeudeSonderfall.Get(teil, i), 0);
                teil->m_GebaeudewertBZP = 10000.0 * (i + 1);
                teil->StoreMap(1, 0);
                if (!f.raum && i == 0) kaputt = teil->GetObject()->GetOid();
                g->m_objSetERBSNKGebaeudeSonderfall.Unget(teil);
            }
            g->StoreMap(1, 0);
            plot.m_objSetERBSNKGebaeude.Unget(g);
            plotOid = SaveAsRoot(plot);
        }
        ValuedWithUnreadable(plotOid, kaputt, PtDate(2012, 6, 30), [&](ERBSNKBBW2& plot) {
            if (f.raum)
                EXPECT_DOUBLE_EQ(plot.m_Berechnungswert1, 24000);
            else
                EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, 60000);
        });
    }
}

}  // namespace
