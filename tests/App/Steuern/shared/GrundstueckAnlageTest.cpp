// What the plot annexes of both modules (family home, let property) take from the plot: its
// address line and the living area that stands until the user types another.
#include <gtest/gtest.h>

#include <set>

#include "ERBSNKBBW2.h"
#include "Familienheim.h"
#include "SteuerAnlageTeile.h"
#include "Tabellentest.h"

namespace {

struct FlaecheFall {
    const char* name;
    unsigned short manuell;  // typed by hand
    double gesamt, getippt;
    double erwartet;
};
const FlaecheFall kFlaechen[] = {
    {"GesamtUebernommen", 0, 120.5, 80, 120.5},
    {"GetipptBleibt", 1, 120.5, 80, 80},
    {"OhneGesamtBleibtGetippt", 0, 0, 80, 80},
};

class WohnflaecheTest : public ::testing::TestWithParam<FlaecheFall> {};

KV_TEST_P(WohnflaecheTest, TotalUntilTypedByHand) {
    const FlaecheFall& f = GetParam();
    ERBSNKBBW2 g;
    g.m_bP13cWohnFlaecheManuell = f.manuell;
    g.m_WohnflaecheGesamt = f.gesamt;
    g.m_P13cWohnFlaeche = f.getippt;
    steueranlage::UebernimmWohnflaeche(g);
    EXPECT_DOUBLE_EQ(g.m_P13cWohnFlaeche, f.erwartet);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, WohnflaecheTest, kvtest::ValuesIn(kFlaechen), [](const auto& i) { return std::string(i.param.name); });

struct AnschriftFall {
    const char* name;
    const char *strasse, *hausnummer, *plz, *ort;
    const char* erwartet;
};
const AnschriftFall kAnschriften[] = {
    {"Vollstaendig", "Weg", "1", "10115", "Berlin", "Weg 1, 10115 Berlin"},
    {"OhneHausnummer", "Weg", "", "10115", "Berlin", "Weg, 10115 Berlin"},
    {"OhneStrasse", "", "", "10115", "Berlin", "10115 Berlin"},
};

class AnschriftTest : public ::testing::TestWithParam<AnschriftFall> {};

KV_TEST_P(AnschriftTest, StreetThenTown) {
    const AnschriftFall& f = GetParam();
    ERBSNKBBW2 g;
    g.m_Strasse = f.strasse;
    g.m_Hausnummer = f.hausnummer;
    g.m_PLZ = f.plz;
    g.m_Ort = f.ort;
    EXPECT_EQ(steueranlage::Anschrift(g), f.erwartet);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, AnschriftTest, kvtest::ValuesIn(kAnschriften), [](const auto& i) { return std::string(i.param.name); });

// Each row of a page binds its own item.
TEST(FamilienheimZeilenTest, RowsBindDistinctItems) {
    std::set<int> ids;
    for (const auto& z : familienheim::FlaechenZeilen()) EXPECT_TRUE(ids.insert(z.id).second) << z.id;
    for (const auto& z : familienheim::HinderungZeilen()) EXPECT_TRUE(ids.insert(z.id).second) << z.id;
    for (const auto& z : familienheim::ErwerberZeilen()) EXPECT_TRUE(ids.insert(z.id).second) << z.id;
    EXPECT_EQ(ids.size(), 8u);
}

}  // namespace

namespace {

// Who may apply for the family home's exemption, § 13 Abs. 1 Nr. 4a ErbStG (gift: spouse,
// registered partner) and Nr. 4b, 4c (on death: also children, stepchildren and the children of a
// deceased child). Codes: 0 spouse, 1 child or stepchild, 2 descendant of a deceased child,
// 4 parent, 5 sibling, 12 registered partner.
struct BerechtigtFall {
    int code;
    bool schenkung, erbfall;
};
const BerechtigtFall kBerechtigt[] = {
    {0, true, true}, {12, true, true}, {1, false, true}, {2, false, true}, {4, false, false}, {5, false, false},
};

TEST(FamilienheimBerechtigtTest, GiftOnlySpouseAndPartnerDeathAlsoChildren) {
    for (const BerechtigtFall& f : kBerechtigt) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(familienheim::DarfBeantragen(f.code, false), f.schenkung);
        EXPECT_EQ(familienheim::DarfBeantragen(f.code, true), f.erbfall);
    }
}

}  // namespace
