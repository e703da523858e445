// Plot-of-land record and its heritable building right: defaults of a new plot, a round trip
// through the file, the data list in storage order, the kind of built-up plot derived at load
// without writing, and the remaining term of a right.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ERBSNKBBW2.h"
#include "db/DbTestSupport.h"
#include "tolvane/DataList.h"

namespace {

// The fixture of the tests that need a database file. Its tests fill a record bound to m_Db, send
// it through RoundTrip and build a second record from the object that comes back, so that what
// they compare has been read from the reopened file and not left over in memory.
class PlotRecord : public TempDbTest {
protected:
    // Hides the helper of the same name in TempDbTest. The object returned belongs to the session
    // that Reopen has just started, so it can be used only until the next Reopen; after that it
    // must be fetched again by its root name.
    StFormularDimension* RoundTrip(MapBase& map, const char* root) {
        EXPECT_EQ(map.StoreMap(1, 0), 0);
        // The root has to be set before Save: after the reopen its name is the only way this
        // helper finds the object again.
        m_Db.SetRoot(root, map.GetObject());
        Save();
        Reopen();
        auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot(root));
        // ASSERT macros work only in functions that return void, so a failure here is recorded and
        // the caller still gets the null pointer.
        EXPECT_NE(obj, nullptr);
        return obj;
    }
};

TEST_F(PlotRecord, NewPlotHasItsDefaultsAndAHead) {
    ERBSNKBBW2 plot(&m_Db);
    EXPECT_EQ(plot.m_ArtDesGrundstuecks, 1);
    EXPECT_EQ(plot.m_ArtDerBewertung, 1);
    EXPECT_EQ(plot.m_LageDesGrundstuecks, 1);
    EXPECT_EQ(plot.m_Zaehler, 1);
    EXPECT_EQ(plot.m_Nenner, 1);
    EXPECT_EQ(plot.m_Grundstuecksart, 0);
    EXPECT_EQ(plot.m_Grundstueckswert, 0.0);
    EXPECT_TRUE(plot.m_PLZ.IsEmpty());
    ASSERT_NE(plot.m_pobjERBSNKBBW1, nullptr);
    EXPECT_NE(plot.m_objERBSNKErbbaurecht.GetObject(), nullptr);
    EXPECT_DOUBLE_EQ(plot.m_ZuschlagProzent, 20.0);
    EXPECT_EQ(plot.GetMapClassName(), PtString("ERBSNKBBW2"));
    EXPECT_EQ(plot.GetMapKind(), 1);
    // Built without a database, a plot still knows its class name, but it has nothing to exchange
    // data with and must refuse the attach with -1.
    ERBSNKBBW2 unbound;
    EXPECT_EQ(unbound.GetMapClassName(), PtString("ERBSNKBBW2"));
    StDataExchange c(0, StDataExchange::ActionAttach);
    EXPECT_EQ(unbound.MapDataExchange(&c), -1);
}

// The head and the building right are filled through the plot and never stored by themselves, so
// their values arrive only if storing the plot stores its related records as well.
TEST_F(PlotRecord, RoundTripKeepsMembersHeadAndRight) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBBW2 plot(&m_Db);
        plot.m_Strasse = "Lindenweg";
        plot.m_VergleichsGebäudepreis = 250000.5;
        plot.m_bGVFamilienheim = 1;
        plot.m_AnzWohneinheitenVergleichswert = 3;
        // Replaces the default of 1, so reading 4 later cannot come from the constructor.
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
    EXPECT_EQ(plot.m_bGVFamilienheim, 1);
    EXPECT_EQ(plot.m_AnzWohneinheitenVergleichswert, 3);
    EXPECT_EQ(plot.m_Nenner, 4);
    // Not set above: the default of 1 must survive the file just as the values set do.
    EXPECT_EQ(plot.m_ArtDesGrundstuecks, 1);
    EXPECT_DOUBLE_EQ(plot.m_Gewerbeanteil, 49.99);
    EXPECT_DOUBLE_EQ(plot.m_FlaecheWohnteilLuF, 150);
    ASSERT_NE(plot.m_pobjERBSNKBBW1, nullptr);
    EXPECT_EQ(plot.m_pobjERBSNKBBW1->m_Finanzamt, PtString("FA Nord"));
    EXPECT_DOUBLE_EQ(plot.m_objERBSNKErbbaurecht.m_Erbbauzins, 4000);
    EXPECT_EQ(plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm, PtDate(2060, 12, 31));
}

// Turns each entry of the data list into "type:name", and a relation entry into "type:name:label",
// so that kind, name and position can be compared as plain text.
std::vector<std::string> Describe(MapBase& map) {
    SteuernDatenListe list;
    map.GetDatenListe(&list, true);
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i) {
        auto* e = list.Entry(i);
        std::string s = std::to_string(e->m_nTyp) + ":" + e->m_Name.StrGet();
        // Only relation entries carry a label; for the others the cast gives null and the text
        // ends after the name.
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
        // A search from position 0 that must match at 0 is a test for the prefix. The colon
        // belongs to it, so that a type number does not match a longer one starting with the same
        // digits. Counting stops at 103 because the fields of related records follow in the same
        // list under the same type.
        if (s.rfind(std::to_string(STDLE_FELD) + ":", 0) == 0 && fields < 103) {
            names.push_back(s.substr(s.find(':') + 1));
            ++fields;
        }
    }
    // Ends the test before the indices below could reach past the names collected. The positions
    // checked lie mostly at the edges of the groups: 0 to 51, 52 to 53, 54 to 76, 77 to 99 and 100
    // to 102, which makes 52 + 2 + 23 + 23 + 3 = 103.
    ASSERT_EQ(fields, 103);
    // ints, longs, texts, amounts, percents
    EXPECT_EQ(names[0], "m_Grundstueck");
    EXPECT_EQ(names[51], "m_AnzWohneinheitenVergleichswert");
    EXPECT_EQ(names[52], "m_Zaehler");
    EXPECT_EQ(names[54], "m_PLZ");
    EXPECT_EQ(names[76], "m_Version");
    EXPECT_EQ(names[77], "m_Grundstueckswert");
    EXPECT_EQ(names[85], "m_VergleichsGebäudepreis");
    EXPECT_EQ(names[99], "m_FlaecheWohnteilLuF");
    EXPECT_EQ(names[100], "m_Fertigstellungsgrad");
    EXPECT_EQ(names[102], "m_Gewerbeanteil");
    // The plot's own relations, in the order of the exchange (the head's acquirer set and the
    // related records' fields lie between them).
    const std::vector<std::string> own = {std::to_string(STDLE_SUBOBJECT) + ":m_pobjERBSNKBBW1:ERBSNKBBW1",
                                          std::to_string(STDLE_EMBEDDED) + ":m_objERBSNKErbbaurecht:ERBSNKERBBAURECHT",
                                          std::to_string(STDLE_ONDEMAND) + ":m_odERBVermoegensgegenstand:ERBVermoegensgegenstandQOnDemand"};
    auto at = d.begin();
    for (const auto& r : own) {
        // Each search starts where the last one matched, so a relation that is present but too
        // early in the list counts as not found. After a miss the position is the end, and the
        // relations after it fail too.
        at = std::find(at, d.end(), r);
        EXPECT_NE(at, d.end()) << r;
    }
}

// The kind of built-up plot follows the ownership when loaded, in memory only.
struct ArtCase {
    const char* name;
    // The first three are stored with the plot; expected is m_Grundstuecksart after loading.
    int artDesGrundstuecks, grundstuecksart, eigentum, expected;
};

class PlotKind : public PlotRecord, public ::testing::WithParamInterface<ArtCase> {};

TEST_P(PlotKind, DerivedAtLoadWithoutWriting) {
    const ArtCase& c = GetParam();
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBBW2 plot(&m_Db);
        plot.m_ArtDesGrundstuecks = c.artDesGrundstuecks;
        plot.m_Grundstuecksart = c.grundstuecksart;
        plot.m_Eigentum = c.eigentum;
        obj = RoundTrip(plot, "plot");
    }
    // Emptied so that the count below shows only what loading itself puts on the list.
    GetGlobalStoreList()->Clear();
    {
        ERBSNKBBW2 plot(obj, 1);
        EXPECT_EQ(plot.m_Grundstuecksart, c.expected);
        EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "loading wrote something";
    }
    Reopen();
    // The earlier object went with the old session, hence the lookup by root. Nothing was saved in
    // between, so the kind has to be derived a second time from the same stored values.
    ERBSNKBBW2 again(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("plot")), 1);
    EXPECT_EQ(again.m_Grundstuecksart, c.expected);
}

// With 16 and no kind yet, ownership 16 gives kind 3, ownership 32 gives 32, and ownership 1
// leaves 0. A plot of type 1 keeps 0 despite ownership 16, and a kind of 2 already set is not
// overwritten.
INSTANTIATE_TEST_SUITE_P(Cases, PlotKind,
                         ::testing::Values(ArtCase{"SoleOwnershipIsCondominium", 16, 0, 16, 3},
                                           ArtCase{"PartialOwnershipStays32", 16, 0, 32, 32},
                                           ArtCase{"OtherOwnershipLeavesZero", 16, 0, 1, 0},
                                           ArtCase{"UndevelopedPlotUntouched", 1, 0, 16, 0},
                                           ArtCase{"KindAlreadySetUntouched", 16, 2, 16, 2}),
                         [](const auto& i) { return std::string(i.param.name); });

// Remaining term: the anniversaries of the reference date up to the end of the right.
struct TermCase {
    const char* name;
    PtDate stichtag, ende;
    int jahre;
};

// Needs no database, so it does not build on PlotRecord.
class RightTerm : public ::testing::TestWithParam<TermCase> {};

TEST_P(RightTerm, WholeYears) {
    const TermCase& c = GetParam();
    ERBSNKErbbaurecht r;  // unbound: the term needs only the end date
    r.m_ErbbaurechtEndetAm = c.ende;
    EXPECT_EQ(r.CalcRestlaufzeit(c.stichtag), c.jahre);
}

// From 1 July 2010 to 30 June 2050 the fortieth anniversary is one day short, which leaves 39.
// From 31 December 2010 to 1 January 2011 the calendar year changes but no anniversary is reached,
// so the term is 0. An end before the reference date gives 0 and not a negative term, and so does
// an empty end date.
INSTANTIATE_TEST_SUITE_P(Cases, RightTerm,
                         ::testing::Values(TermCase{"FortyAnniversaries", PtDate(2010, 7, 1), PtDate(2050, 7, 1), 40},
                                           TermCase{"DayBeforeAnniversary", PtDate(2010, 7, 1), PtDate(2050, 6, 30), 39},
                                           TermCase{"DayAfterAnniversary", PtDate(2010, 7, 1), PtDate(2050, 7, 2), 40},
                                           TermCase{"ReferenceOneDayLater", PtDate(2010, 7, 2), PtDate(2050, 7, 1), 39},
                                           TermCase{"YearTurnIsNoYear", PtDate(2010, 12, 31), PtDate(2011, 1, 1), 0},
                                           TermCase{"SameYear", PtDate(2010, 3, 1), PtDate(2010, 11, 1), 0},
                                           TermCase{"EndOnReference", PtDate(2010, 7, 1), PtDate(2010, 7, 1), 0},
                                           TermCase{"EndBeforeReference", PtDate(2010, 7, 1), PtDate(2001, 7, 1), 0},
                                           TermCase{"EmptyEnd", PtDate(2010, 7, 1), PtDate(), 0},
                                           TermCase{"JuneThirtyToJuneTwentyNine", PtDate(2010, 6, 30), PtDate(2050, 6, 29), 39}),
                         [](const auto& i) { return std::string(i.param.name); });

// Compensation 1 with no share, fraction or end date means full compensation.
struct DefaultCase {
    const char* name;
    int entschaedigung, zaehler, nenner;
    double anteil;
    PtDate ende;
    double expected;
};

class RightDefault : public PlotRecord, public ::testing::WithParamInterface<DefaultCase> {};

// Here the right is stored as a root of its own, without a plot around it, so the default must
// come from loading the right itself.
TEST_P(RightDefault, AtLoad) {
    const DefaultCase& c = GetParam();
    StFormularDimension* obj = nullptr;
    {
        ERBSNKErbbaurecht r(&m_Db);
        r.m_Entschaedigung = c.entschaedigung;
        r.m_AnteilZaehler = c.zaehler;
        r.m_AnteilNenner = c.nenner;
        r.m_Erbbaurechtanteil = c.anteil;
        r.m_ErbbaurechtEndetAm = c.ende;
        obj = RoundTrip(r, "right");
    }
    ERBSNKErbbaurecht r(obj, 1);
    EXPECT_DOUBLE_EQ(r.m_Erbbaurechtanteil, c.expected);
}

// Only the first row is filled up to 100. A fraction of 1/2 blocks the default but is not
// converted: the percentage stays 0, not 50. A given 40 is kept, and compensation 0 or 2 leaves 0
// even with nothing else given.
INSTANTIATE_TEST_SUITE_P(Cases, RightDefault,
                         ::testing::Values(DefaultCase{"NothingGivenMeansAll", 1, 0, 0, 0, PtDate(), 100},
                                           DefaultCase{"EndDateGiven", 1, 0, 0, 0, PtDate(2050, 1, 1), 0},
                                           DefaultCase{"FractionGiven", 1, 1, 2, 0, PtDate(), 0},
                                           DefaultCase{"PercentGiven", 1, 0, 0, 40, PtDate(), 40},
                                           DefaultCase{"NoCompensation", 0, 0, 0, 0, PtDate(), 0},
                                           DefaultCase{"CompensationTwo", 2, 0, 0, 0, PtDate(), 0}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
