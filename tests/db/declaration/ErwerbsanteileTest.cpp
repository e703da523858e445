// An acquirer's edited shares taken into the declaration: shares new, changed and deleted, the
// household goods, and rows that cannot be taken (also for a record that cannot be read), which
// leave every share, item and acquirer exactly as they were; and one pass over many rows that
// walks each acquirer's shares a bounded number of times.
//
// The declaration: heirs A and B, 1/2 each, and C, a legatee without quota. Items, divided by
// quota: Haus 300,000, Konto 90,000, Hausrat 6,000 (the main return's household goods). C holds a
// legacy of 45,000 in Konto (50 %): Konto A 22,500, B 22,500, C 45,000, not divided 45,000.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ERBAnteilEx.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"
#include "Erwerbsanteile.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"
#include "support/FaultyStorage.h"

namespace {

// What the change leaves: each item's shares by heir, each item's part not divided by quota, and
// C's acquisition of household goods.
struct Erwerbsstand {
    std::map<std::string, std::map<std::string, double>> anteile;
    std::map<std::string, double> nichtVerteilt;
    double hausratC = 0;
    bool operator==(const Erwerbsstand&) const = default;
    friend void PrintTo(const Erwerbsstand& z, std::ostream* os) {
        for (const auto& [item, heirs] : z.anteile) {
            *os << "[" << item << " N=" << z.nichtVerteilt.at(item);
            for (const auto& [h, w] : heirs) *os << " " << h << ":" << w;
            *os << "]";
        }
        *os << " hausratC=" << z.hausratC;
    }
};

using Anteile = std::map<std::string, double>;
const Anteile kHausVorher{{"A", 150000}, {"B", 150000}}, kKontoVorher{{"A", 22500}, {"B", 22500}, {"C", 45000}},
    kHausratVorher{{"A", 3000}, {"B", 3000}};
const Erwerbsstand kErwerbAnfang{
    {{"Haus", kHausVorher}, {"Konto", kKontoVorher}, {"Hausrat", kHausratVorher}}, {{"Haus", 0}, {"Konto", 45000}, {"Hausrat", 0}}, 0};
const double kKeineZahl = std::numeric_limits<double>::quiet_NaN();

// A row: the share it edits (C's share in the named item; "" a new share; "?" a share that is
// not C's), the item of a new share ("" none chosen, "?" an item of another declaration) and the
// fixed amount with its percent of the item's value.
struct ErwerbZeile {
    const char* anteil;
    const char* gegenstand;
    double betrag, prozent;
};

struct ErwerbFall {
    const char* name;
    std::vector<ErwerbZeile> zeilen;
    std::vector<const char*> geloescht;  // C's shares deleted, by item ("?": a share not C's)
    bool ok;
    Erwerbsstand erwartet;  // for a refused change: the state before it
    friend void PrintTo(const ErwerbFall& f, std::ostream* os) { *os << f.name; }
};

const ErwerbFall kErwerbFaelle[] = {
    {"NeuerAnteil",
     {{"Konto", "", 45000, 50}, {"", "Haus", 60000, 20}},
     {},
     true,
     {{{"Haus", {{"A", 120000}, {"B", 120000}, {"C", 60000}}}, {"Konto", kKontoVorher}, {"Hausrat", kHausratVorher}},
      {{"Haus", 60000}, {"Konto", 45000}, {"Hausrat", 0}},
      0}},
    {"GeaenderterAnteil",
     {{"Konto", "", 18000, 20}},
     {},
     true,
     {{{"Haus", kHausVorher}, {"Konto", {{"A", 36000}, {"B", 36000}, {"C", 18000}}}, {"Hausrat", kHausratVorher}},
      {{"Haus", 0}, {"Konto", 18000}, {"Hausrat", 0}},
      0}},
    {"GeloeschterAnteil",
     {},
     {"Konto"},
     true,
     {{{"Haus", kHausVorher}, {"Konto", {{"A", 45000}, {"B", 45000}}}, {"Hausrat", kHausratVorher}},
      {{"Haus", 0}, {"Konto", 0}, {"Hausrat", 0}},
      0}},
    // The household goods: C's fixed share is C's acquisition of them.
    {"HausratNeu",
     {{"Konto", "", 45000, 50}, {"", "Hausrat", 1500, 25}},
     {},
     true,
     {{{"Haus", kHausVorher}, {"Konto", kKontoVorher}, {"Hausrat", {{"A", 2250}, {"B", 2250}, {"C", 1500}}}},
      {{"Haus", 0}, {"Konto", 45000}, {"Hausrat", 1500}},
      1500}},
    // A share deleted and a new one in the same item: the old one goes first.
    {"GeloeschtUndNeuImSelbenGegenstand",
     {{"", "Konto", 18000, 20}},
     {"Konto"},
     true,
     {{{"Haus", kHausVorher}, {"Konto", {{"A", 36000}, {"B", 36000}, {"C", 18000}}}, {"Hausrat", kHausratVorher}},
      {{"Haus", 0}, {"Konto", 18000}, {"Hausrat", 0}},
      0}},
    // Each refused change carries good rows beside the failing one: none of them is taken.
    {"OhneGegenstand", {{"", "Haus", 60000, 20}, {"", "", 1000, 0}}, {}, false, kErwerbAnfang},
    {"GegenstandDoppelt", {{"Konto", "", 18000, 20}, {"", "Konto", 9000, 10}}, {}, false, kErwerbAnfang},
    {"BetragKeineZahl", {{"", "Haus", kKeineZahl, 20}}, {}, false, kErwerbAnfang},
    {"AnteilNichtDesErwerbers", {{"", "Haus", 60000, 20}, {"?", "", 1000, 1}}, {}, false, kErwerbAnfang},
    {"GegenstandNichtInDerErklaerung", {{"Konto", "", 18000, 20}, {"", "?", 1000, 1}}, {}, false, kErwerbAnfang},
    {"GeloeschterNichtDesErwerbers", {{"", "Haus", 60000, 20}}, {"?"}, false, kErwerbAnfang},
};

class ErwerbsanteileTest : public TempDbTest {
protected:
    template <class Rec, class SetT>
    static Rec* Neu(SetT& set) {
        MapBase* m = nullptr;
        EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
        return static_cast<Rec*>(m);
    }
    ERBErben* Erbe(ERBStErklAlternative& alt, const char* name, int z, int n) {
        auto* e = Neu<ERBErben>(alt.m_objSetERBErben);
        e->m_Name = name;
        e->m_nZaehler = z;
        e->m_nNenner = n;
        return e;
    }
    ERBVermoegensgegenstand* Gegenstand(ERBStErklAlternative& alt, const std::string& name, double wert,
                                        ERBVerteilungsLauf* lauf = nullptr) {
        auto* v = Neu<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        v->m_Bezeichnung = name;
        v->m_Wert = wert;
        alt.DivideVGtoErben(v, lauf);
        v->Calc(lauf);
        return v;
    }
    // The declaration of the header, C's legacy in Konto made by the operation itself.
    void Baue(ERBStErklAlternative& alt) {
        Erbe(alt, "A", 1, 2);
        Erbe(alt, "B", 1, 2);
        m_pC = Erbe(alt, "C", 0, 0);
        Gegenstand(alt, "Haus", 300000);
        auto* konto = Gegenstand(alt, "Konto", 90000);
        alt.m_pobjERBSt1->m_odHausrat.SetReference(Gegenstand(alt, "Hausrat", 6000));
        const benvar::Status st = UebernimmErwerbsanteile(alt, *m_pC, {{nullptr, konto->GetObject(), 50, 45000, 45000, true}}, {});
        ASSERT_TRUE(st.ok()) << st.message;
    }

    static const StFormularDimension* Item(ERBStErklAlternative& alt, const std::string& name) {
        const StFormularDimension* o = nullptr;
        alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
            if (v.m_Bezeichnung.Str() == name) o = v.GetObject();
        });
        return o;
    }
    // The heir's share in the named item.
    static const StFormularDimension* Anteil(ERBErben& erbe, const std::string& item) {
        const StFormularDimension* o = nullptr;
        erbe.m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
            auto v = s.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            if (v && v->m_Bezeichnung.Str() == item) o = s.GetObject();
        });
        return o;
    }

    static Erwerbsstand Lies(ERBStErklAlternative& alt, ERBErben& c) {
        Erwerbsstand z;
        EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
            if (v.m_Bezeichnung.Str() == "Erbfallkosten") return;  // the lump sum every declaration has
            auto& heirs = z.anteile[v.m_Bezeichnung.Str()];
            z.nichtVerteilt[v.m_Bezeichnung.Str()] = v.m_NichtVerteilt;
            EXPECT_EQ(v.m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
                auto heir = s.m_pobjERBAnteilEx->m_odErben.Fetch();
                ASSERT_TRUE(heir);
                heirs[heir->m_Name.Str()] = s.m_Anteilwert;
            }),
                      0);
        }),
                  0);
        z.hausratC = c.m_ErwerbHausrat;
        return z;
    }

    ERBErben* m_pC = nullptr;
};

class ErwerbsanteileFaelle : public ErwerbsanteileTest, public ::testing::WithParamInterface<ErwerbFall> {};

KV_TEST_P(ErwerbsanteileFaelle, TakesTheRowsOrNothing) {
    const ErwerbFall& f = GetParam();
    ERBStErklAlternative alt(&m_Db);
    Baue(alt);
    ERBStErklAlternative fremd(&m_Db);  // an item of another declaration is not in this one
    Gegenstand(fremd, "fremd", 1000);
    auto a = alt.m_objSetERBErben.Fetch(0);
    ASSERT_TRUE(a);
    const Erwerbsstand vorher = Lies(alt, *m_pC);
    ASSERT_EQ(vorher, kErwerbAnfang);

    std::vector<Erwerbsanteil> zeilen;
    for (const ErwerbZeile& r : f.zeilen) {
        const std::string anteil = r.anteil, item = r.gegenstand;
        Erwerbsanteil z;
        z.anteil = anteil.empty() ? nullptr : anteil == "?" ? Anteil(*a, "Haus") : Anteil(*m_pC, anteil);
        z.gegenstand = item.empty() ? nullptr : item == "?" ? Item(fremd, "fremd") : Item(alt, item);
        z.prozent = r.prozent;
        z.betrag = z.sonstiger = r.betrag;
        z.fest = true;
        zeilen.push_back(z);
    }
    std::vector<const StFormularDimension*> geloescht;
    for (const std::string item : f.geloescht) geloescht.push_back(item == "?" ? Anteil(*a, "Haus") : Anteil(*m_pC, item));

    const benvar::Status st = UebernimmErwerbsanteile(alt, *m_pC, zeilen, geloescht);
    EXPECT_EQ(st.ok(), f.ok) << st.message;
    if (!f.ok) {
        EXPECT_FALSE(st.message.empty());
    }
    EXPECT_EQ(Lies(alt, *m_pC), f.erwartet);
    a.Reset();
    // What the change queued is stored whole, and the file holds it.
    ASSERT_EQ(alt.StoreMap(1, 0), 0);
    Save();
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErwerbsanteileFaelle, kvtest::ValuesIn(kErwerbFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// A record the change would read that cannot be read refuses the change before anything is
// changed: C's own share, another heir's share in the item of the row, and a share of that heir
// in an item the row does not touch (the heir's recompute at the end of the pass reads it).
struct ErwerbLesefall {
    const char* name;
    const char* heir;  // whose share in `item` cannot be read
    const char* item;
};

class ErwerbsanteileLesefehler : public ErwerbsanteileTest, public ::testing::WithParamInterface<ErwerbLesefall> {};

KV_TEST_P(ErwerbsanteileLesefehler, UnreadableRecordChangesNothing) {
    PtOid altOid = 0, kaputt = 0;
    {
        ERBStErklAlternative alt(&m_Db);
        Baue(alt);
        const int pos = std::string(GetParam().heir) == "A" ? 0 : std::string(GetParam().heir) == "B" ? 1 : 2;
        auto heir = alt.m_objSetERBErben.Fetch(pos);
        ASSERT_TRUE(heir);
        kaputt = Anteil(*heir, GetParam().item)->GetOid();
        heir.Reset();
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        Save();
        altOid = alt.GetObject()->GetOid();
    }
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
    auto c = alt.m_objSetERBErben.Fetch(2);
    ASSERT_TRUE(c);
    const StFormularDimension* haus = Item(alt, "Haus");
    faults.FailRecord(kaputt, kOdbIoError);

    const benvar::Status st = UebernimmErwerbsanteile(alt, *c, {{nullptr, haus, 20, 60000, 60000, true}}, {});
    EXPECT_FALSE(st.ok());
    EXPECT_NE(st.message.find("konnte nicht gelesen werden; es wurde nichts geändert."), std::string::npos) << st.message;

    faults.Clear();
    EXPECT_EQ(Lies(alt, *c), kErwerbAnfang);
    // Readable again: the same change goes through.
    ASSERT_TRUE(UebernimmErwerbsanteile(alt, *c, {{nullptr, haus, 20, 60000, 60000, true}}, {}).ok());
    EXPECT_EQ(Lies(alt, *c).anteile.at("Haus").at("C"), 60000);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErwerbsanteileLesefehler,
                            kvtest::Values(ErwerbLesefall{"EigenerAnteil", "C", "Konto"}, ErwerbLesefall{"AnteilImGegenstand", "A", "Haus"},
                                           ErwerbLesefall{"AnteilDesErbenAnderswo", "B", "Hausrat"}),
                            [](const auto& i) { return std::string(i.param.name); });

// Many rows in one change: every heir's shares are walked a bounded number of times in all, not
// once per row (row by row that grows with rows × shares). C takes a legacy in each of the
// items, then every legacy changes.
TEST_F(ErwerbsanteileTest, ManyRowsWalkEachHeirsSharesBoundedTimes) {
    constexpr int kGegenstaende = 400, kErben = 10;
    ERBStErklAlternative alt(&m_Db);
    for (int h = 0; h < kErben; ++h) Erbe(alt, ("Erbe " + std::to_string(h)).c_str(), 1, kErben);
    m_pC = Erbe(alt, "C", 0, 0);
    std::vector<const StFormularDimension*> items;
    {
        ERBVerteilungsLauf lauf;
        for (int i = 0; i < kGegenstaende; ++i) items.push_back(Gegenstand(alt, "Depot " + std::to_string(i), 10000, &lauf)->GetObject());
    }
    const long long anteile = static_cast<long long>(kGegenstaende) * (kErben + 1);
    for (const double betrag : {1000.0, 2000.0}) {
        SCOPED_TRACE(betrag);
        std::vector<Erwerbsanteil> zeilen;
        for (const StFormularDimension* item : items) zeilen.push_back({nullptr, item, betrag / 100, betrag, betrag, true});
        if (betrag == 2000.0) {
            // The second change edits C's stored shares, in the set's order.
            size_t k = 0;
            m_pC->m_objSetERBAnteil.ForEach([&](ERBAnteil& s) { zeilen[k++].anteil = s.GetObject(); });
            ASSERT_EQ(k, zeilen.size());
        }
        const long long vorher = ERBErben::AnteileNeuberechnet();
        const benvar::Status st = UebernimmErwerbsanteile(alt, *m_pC, zeilen, {});
        ASSERT_TRUE(st.ok()) << st.message;
        EXPECT_LE(ERBErben::AnteileNeuberechnet() - vorher, 3 * anteile);
        const Erwerbsstand z = Lies(alt, *m_pC);
        for (const auto& [item, heirs] : z.anteile) {
            EXPECT_DOUBLE_EQ(heirs.at("C"), betrag) << item;
            EXPECT_DOUBLE_EQ(heirs.at("Erbe 0"), (10000 - betrag) / kErben) << item;
        }
    }
}

// C's fixed share in the household goods is C's acquisition of them; deleting the share takes
// that acquisition back to 0.
TEST_F(ErwerbsanteileTest, HouseholdGoodsFollowTheShare) {
    ERBStErklAlternative alt(&m_Db);
    Baue(alt);
    const StFormularDimension* hausrat = Item(alt, "Hausrat");
    ASSERT_TRUE(UebernimmErwerbsanteile(alt, *m_pC, {{nullptr, hausrat, 25, 1500, 1500, true}}, {}).ok());
    EXPECT_DOUBLE_EQ(m_pC->m_ErwerbHausrat, 1500);
    const benvar::Status st = UebernimmErwerbsanteile(alt, *m_pC, {}, {Anteil(*m_pC, "Hausrat")});
    ASSERT_TRUE(st.ok()) << st.message;
    EXPECT_DOUBLE_EQ(m_pC->m_ErwerbHausrat, 0);
    EXPECT_EQ(Lies(alt, *m_pC).anteile.at("Hausrat"), kHausratVorher);
}

}  // namespace
