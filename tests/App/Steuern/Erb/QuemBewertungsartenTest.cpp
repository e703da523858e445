// The table of valuation kinds that drives the valuation hooks, checked against what the rest of
// the program registers: every kind the shared layer's valuation forms edit (its set accessors)
// has exactly one row; each row's record class, set and link flags are the ones the record
// layouts name, and the hooks reach the same members through the row; names and texts are there
// and tell the kinds apart; every set of the alternative whose records carry an estate item is
// either a row's or entered without a valuation form.
#include <algorithm>
#include <set>
#include <string>

#include "ERBBewertungsarten.h"
#include "QuemFixture.h"
#include "Tabellentest.h"
#include "engine/Record.h"

// Test output names the kind by its record class.
static void PrintTo(const BewertungsartZeile& z, std::ostream* os) { *os << z.klasse; }

namespace {

using kordavel::MemberDef;
using kordavel::MemberKind;

// The kinds the shared layer's valuation forms edit, as its set accessors register them, and
// whether its forms link a record of the kind into another (it has a link hook).
struct Registriert {
    const char* klasse;
    MapSet* (*set)(ERBMainApp&);
    bool verbindbar;
};
const Registriert kRegistriert[] = {
    {"ERBSNKSt12", [](ERBMainApp& a) -> MapSet* { return a.GetERBSNKSt12Set(); }, true},
    {"ERBSNKSt18", [](ERBMainApp& a) -> MapSet* { return a.GetERBSNKSt18Set(); }, true},
    {"ERBSNKBBW2", [](ERBMainApp& a) -> MapSet* { return a.GetERBSNKBBW2Set(); }, true},
    {"ERBSNKBBW20", [](ERBMainApp& a) -> MapSet* { return a.GetERBSNKBBW20Set(); }, false},
    {"ERBSNKBV2009", [](ERBMainApp& a) -> MapSet* { return a.GetERBSNKBV2009Set(); }, true},
    {"ERBSNKBBW202009", [](ERBMainApp& a) -> MapSet* { return a.GetERBSNKBBW202009Set(); }, false},
    {"ERBSNKBBW70", [](ERBMainApp& a) -> MapSet* { return a.GetERBSNKBBW70Set(); }, false},
    // GetERBSNKAktieSet is the securities list: entered in a list, valued by no form, no hook.
};

// Record classes of the alternative's sets that carry an estate item but are entered in lists of
// the main return, not through a valuation form: their items are made by the lists.
const std::set<std::string> kOhneBewertungsform = {
    "ERBLaFo",          // farm lines of the main return
    "ERBSNKAktie",      // securities, balances, claims, insurance
    "ERBSNKKapFord",    // capital claims and loans
    "ERBSNKWkBezuege",  // recurring benefits, other liabilities
};

const MemberDef* Mitglied(const char* klasse, const std::string& name) {
    const kordavel::LayoutEntry* e = kordavel::FindLayout(klasse);
    if (!e) return nullptr;
    for (const MemberDef& d : e->layout().members)
        if (name == d.name) return &d;
    return nullptr;
}

bool HatGegenstand(const char* klasse) {
    const MemberDef* d = Mitglied(klasse, "m_odERBVermoegensgegenstand");
    return d && d->kind == MemberKind::kOD;
}

int AnzahlZeilen(const char* klasse) {
    int n = 0;
    for (const BewertungsartZeile& z : Bewertungsarten()) n += std::string(z.klasse) == klasse ? 1 : 0;
    return n;
}

class BewertungsartenTest : public QuemTest {
protected:
    ERBStErklAlternative* Alternative() {
        ERBMainApp* app = Activated();
        return app ? app->GetERBStErklAlternative() : nullptr;
    }
};

class BewertungsartZeileTest : public BewertungsartenTest, public ::testing::WithParamInterface<BewertungsartZeile> {};

TEST_F(BewertungsartenTest, EveryKindHasExactlyOneRow) {
    const std::vector<BewertungsartZeile> zeilen = Bewertungsarten();
    ASSERT_EQ(zeilen.size(), static_cast<size_t>(kAnzahlBewertungsarten));
    for (int art = 0; art < kAnzahlBewertungsarten; ++art) {
        int n = 0;
        for (const BewertungsartZeile& z : zeilen) n += z.art == static_cast<Bewertungsart>(art) ? 1 : 0;
        EXPECT_EQ(n, 1) << "kind " << art;
    }
    for (const Registriert& r : kRegistriert) EXPECT_EQ(AnzahlZeilen(r.klasse), 1) << r.klasse;
}

TEST_F(BewertungsartenTest, RowsTellTheKindsApart) {
    ERBMainApp* app = Activated();
    std::set<std::string> namen, klassen, sets;
    std::set<const void*> gezeigt;
    for (const BewertungsartZeile& z : Bewertungsarten()) {
        EXPECT_TRUE(namen.insert(z.name).second) << z.name;
        EXPECT_TRUE(klassen.insert(z.klasse).second) << z.klasse;
        EXPECT_TRUE(sets.insert(z.set).second) << z.set;
        // Each kind's form shows its own record: closing one kind's forms leaves the others.
        EXPECT_TRUE(gezeigt.insert(z.gezeigtVon(*app)).second) << z.klasse;
    }
}

// Every set of the alternative whose records carry an estate item: a row's set, or a list.
TEST_F(BewertungsartenTest, EverySetWithEstateItemsIsARowOrAList) {
    ERBStErklAlternative* alt = Alternative();
    ASSERT_NE(alt, nullptr);
    const kordavel::LayoutEntry* e = kordavel::FindLayout("ERBStErklAlternative");
    ASSERT_NE(e, nullptr);
    int gefunden = 0;
    for (const MemberDef& d : e->layout().members) {
        if (d.kind != MemberKind::kSET) continue;
        const char* klasse = d.ownedSet(*alt)->GetElementClassName();
        if (!HatGegenstand(klasse)) continue;
        const int zeilen = AnzahlZeilen(klasse);
        EXPECT_EQ(zeilen + static_cast<int>(kOhneBewertungsform.count(klasse)), 1) << d.name << " of " << klasse;
        gefunden += zeilen;
    }
    EXPECT_EQ(gefunden, kAnzahlBewertungsarten);  // each row's set is one of the alternative's
}

KV_TEST_P(BewertungsartZeileTest, RowMatchesTheRecordLayouts) {
    const BewertungsartZeile& z = GetParam();
    // Names and texts the hooks give the user.
    for (const char* text :
         {z.name, z.gegenstand, z.texte.derSatz, z.texte.einSatz, z.texte.gegenstand, z.texte.loeschSatz, z.texte.loeschGegenstand})
        EXPECT_TRUE(text && *text) << "an empty name or text";

    // The record class is registered and carries an estate item.
    const kordavel::LayoutEntry* e = kordavel::FindLayout(z.klasse);
    ASSERT_NE(e, nullptr) << z.klasse << " is not registered";
    EXPECT_TRUE(HatGegenstand(z.klasse));

    // Its set is the alternative's owned set of that name, of records of the class, and the one
    // the shared layer's accessor gives.
    ERBStErklAlternative* alt = Alternative();
    ASSERT_NE(alt, nullptr);
    const MemberDef* set = Mitglied("ERBStErklAlternative", z.set);
    ASSERT_NE(set, nullptr) << z.set;
    EXPECT_EQ(set->kind, MemberKind::kSET);
    EXPECT_EQ(set->ownedSet(*alt), z.setVon(*alt));
    EXPECT_STREQ(z.setVon(*alt)->GetElementClassName(), z.klasse);
    for (const Registriert& r : kRegistriert) {
        if (std::string(r.klasse) == z.klasse) {
            EXPECT_EQ(r.set(*m_pApp), z.setVon(*alt));
            EXPECT_EQ(r.verbindbar, z.verbindbar);
        }
    }

    // The link flags are stored members of the record, and the hooks reach those members.
    std::unique_ptr<MapBase> rec(e->create(m_pApp->GetProjectBase()));
    ASSERT_NE(rec, nullptr);
    for (size_t i = 0; i < z.verknuepfung.size(); ++i) {
        const MemberDef* flag = Mitglied(z.klasse, z.verknuepfung[i]);
        ASSERT_NE(flag, nullptr) << z.verknuepfung[i];
        EXPECT_EQ(flag->kind, MemberKind::kINT16) << z.verknuepfung[i];
        EXPECT_EQ(static_cast<void*>(z.verknuepfungVon(*rec, i)), flag->scalar(*rec)) << z.verknuepfung[i];
    }
    EXPECT_EQ(z.verknuepfungVon(*rec, z.verknuepfung.size()), nullptr);

    // Totals: none twice, and a delete recomputes at least what a store does.
    auto mal = [](const std::vector<BewertungsSumme>& liste, BewertungsSumme s) { return std::count(liste.begin(), liste.end(), s); };
    for (BewertungsSumme s : z.summen) {
        EXPECT_EQ(mal(z.summen, s), 1) << "a total of the store twice";
        EXPECT_EQ(mal(z.loeschSummen, s), 1) << "a total of the store that the delete leaves";
    }
    for (BewertungsSumme s : z.loeschSummen) EXPECT_EQ(mal(z.loeschSummen, s), 1) << "a total of the delete twice";
}

KV_INSTANTIATE_TEST_SUITE_P(Arten, BewertungsartZeileTest, kvtest::ValuesIn(Bewertungsarten()),
                            [](const ::testing::TestParamInfo<BewertungsartZeile>& info) { return std::string(info.param.klasse); });

}  // namespace
