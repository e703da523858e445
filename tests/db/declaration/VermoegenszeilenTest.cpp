// An edited list of securities taken into the declaration: rows new, changed and deleted, a third
// party chosen, and rows that cannot be taken, which leave the lines, the items and their shares
// and the total exactly as they were.
//
// The declaration: heirs A and B, 1/2 each. The list before the edit (where a case starts from
// it): Depot X 1,000 and Depot Y 500, each line with its item "Aktienvermögen - <name>" divided
// by quota (X: A 500, B 500; Y: A 250, B 250), total 1,500.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "ERBAnteilEx.h"
#include "ERBStErklAlternative.h"
#include "Tabellentest.h"
#include "Vermoegenszeilen.h"
#include "db/DbTestSupport.h"

namespace {

constexpr const char* kPraefix = "Aktienvermögen - ";

// What the edit leaves: the lines in order, each item with its heirs' share values, the total.
struct Zustand {
    std::vector<std::pair<std::string, double>> zeilen;
    std::map<std::string, std::map<std::string, double>> anteile;  // item -> heir -> share value
    double summe = 0;
    bool operator==(const Zustand&) const = default;
    friend void PrintTo(const Zustand& z, std::ostream* os) {
        for (const auto& [n, w] : z.zeilen) *os << n << "=" << w << " ";
        for (const auto& [item, heirs] : z.anteile) {
            *os << "[" << item;
            for (const auto& [h, w] : heirs) *os << " " << h << ":" << w;
            *os << "]";
        }
        *os << " summe=" << z.summe;
    }
};

enum class Start { Leer, XundY };
// A row: the line it edits ("" for a new row, "?" for a line that is not in the list), the name
// and value typed ("" and NaN-free -1: not typed), and the heir chosen as third party ("" none
// chosen, "-" no third party, "?" a heir not in the declaration).
struct Zeile {
    const char* linie;
    const char* name;
    double wert;
    const char* dritter = "";
};
constexpr double kNicht = -1;  // a cell not typed

struct ZeilenFall {
    const char* name;
    Start start;
    std::vector<Zeile> zeilen;
    bool ok;
    Zustand erwartet;  // for a refused edit: the state before it
    friend void PrintTo(const ZeilenFall& f, std::ostream* os) { *os << f.name; }
};

const Zustand kVorher{{{"Depot X", 1000}, {"Depot Y", 500}},
                      {{"Aktienvermögen - Depot X", {{"A", 500}, {"B", 500}}}, {"Aktienvermögen - Depot Y", {{"A", 250}, {"B", 250}}}},
                      1500};
const double kNaN = std::numeric_limits<double>::quiet_NaN();

const ZeilenFall kZeilenFaelle[] = {
    {"NeueZeilen", Start::Leer, {{"", "Depot X", 1000}, {"", "Depot Y", 500}}, true, kVorher},
    // Y untouched keeps its item and its division.
    {"GeaenderterWert",
     Start::XundY,
     {{"Depot X", "", 2000}, {"Depot Y", "", kNicht}},
     true,
     {{{"Depot X", 2000}, {"Depot Y", 500}},
      {{"Aktienvermögen - Depot X", {{"A", 1000}, {"B", 1000}}}, {"Aktienvermögen - Depot Y", {{"A", 250}, {"B", 250}}}},
      2500}},
    {"GeloeschteZeile",
     Start::XundY,
     {{"Depot Y", "", kNicht}},
     true,
     {{{"Depot Y", 500}}, {{"Aktienvermögen - Depot Y", {{"A", 250}, {"B", 250}}}}, 500}},
    // X deleted, Y renamed (its item follows the name), W new: 300 by quota, 150 each.
    {"GemischtNeuGeaendertGeloescht",
     Start::XundY,
     {{"Depot Y", "Depot Z", kNicht}, {"", "Depot W", 300}},
     true,
     {{{"Depot Z", 500}, {"Depot W", 300}},
      {{"Aktienvermögen - Depot Z", {{"A", 250}, {"B", 250}}}, {"Aktienvermögen - Depot W", {{"A", 150}, {"B", 150}}}},
      800}},
    // A contract for the benefit of B: B alone takes the item.
    {"DritterGewaehlt",
     Start::XundY,
     {{"Depot X", "", kNicht, "B"}, {"Depot Y", "", kNicht}},
     true,
     {kVorher.zeilen, {{"Aktienvermögen - Depot X", {{"B", 1000}}}, {"Aktienvermögen - Depot Y", {{"A", 250}, {"B", 250}}}}, 1500}},
    // Each refused edit carries good rows beside the failing one: none of them is taken.
    {"BetragKeineZahl", Start::XundY, {{"Depot X", "Depot Q", 10}, {"", "Depot W", kNaN}}, false, kVorher},
    {"ZeileNichtMehrDa", Start::XundY, {{"", "Depot W", 300}, {"?", "", 10}}, false, kVorher},
    {"ErbeNichtMehrDa", Start::XundY, {{"Depot Y", "", kNicht}, {"Depot X", "", 700, "?"}}, false, kVorher},
};

class VermoegenszeilenTest : public TempDbTest, public ::testing::WithParamInterface<ZeilenFall> {
protected:
    void Baue(ERBStErklAlternative& alt, Start start) {
        for (const char* name : {"A", "B"}) {
            MapBase* m = nullptr;
            ASSERT_EQ(alt.m_objSetERBErben.CreateNewMap(m, true, false), 0);
            auto* heir = static_cast<ERBErben*>(m);
            heir->m_Name = name;
            heir->m_nZaehler = 1;
            heir->m_nNenner = 2;
        }
        if (start == Start::Leer) return;
        std::vector<Vermoegenszeile> zeilen(2);
        zeilen[0].texte = {{&ERBSNKAktie::m_Name, "Depot X"}};
        zeilen[0].betraege = {{&ERBSNKAktie::m_Wert, 1000}};
        zeilen[1].texte = {{&ERBSNKAktie::m_Name, "Depot Y"}};
        zeilen[1].betraege = {{&ERBSNKAktie::m_Wert, 500}};
        ASSERT_TRUE(UebernimmVermoegenszeilen(Liste(alt), zeilen).ok());
    }
    VermoegenszeilenListe Liste(ERBStErklAlternative& alt) { return {&alt.m_objSetERBAktien, &m_Db, &alt, kPraefix, &alt.m_SummeAktien}; }

    static const StFormularDimension* Linie(ERBStErklAlternative& alt, const std::string& name) {
        const StFormularDimension* o = nullptr;
        alt.m_objSetERBAktien.ForEach([&](ERBSNKAktie& a) {
            if (a.m_Name.Str() == name) o = a.GetObject();
        });
        return o;
    }
    static const StFormularDimension* Erbe(ERBStErklAlternative& alt, const std::string& name) {
        const StFormularDimension* o = nullptr;
        alt.m_objSetERBErben.ForEach([&](ERBErben& e) {
            if (e.m_Name.Str() == name) o = e.GetObject();
        });
        return o;
    }

    static Zustand Lies(ERBStErklAlternative& alt) {
        Zustand z;
        EXPECT_EQ(alt.m_objSetERBAktien.ForEach([&](ERBSNKAktie& a) { z.zeilen.emplace_back(a.m_Name.Str(), a.m_Wert); }), 0);
        EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
            if (v.m_Bezeichnung.Str().rfind(kPraefix, 0) != 0) return;  // the estate costs' lump sum
            auto& heirs = z.anteile[v.m_Bezeichnung.Str()];
            v.m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
                auto heir = s.m_pobjERBAnteilEx->m_odErben.Fetch();
                if (heir) heirs[heir->m_Name.Str()] = s.m_Anteilwert;
            });
        }),
                  0);
        z.summe = alt.m_SummeAktien;
        return z;
    }
};

KV_TEST_P(VermoegenszeilenTest, TakesTheRowsOrNothing) {
    const ZeilenFall& f = GetParam();
    ERBStErklAlternative alt(&m_Db);
    Baue(alt, f.start);
    ERBStErklAlternative fremd(&m_Db);  // a line of another declaration is not in the list
    {
        MapBase* m = nullptr;
        ASSERT_EQ(fremd.m_objSetERBAktien.CreateNewMap(m, true, false), 0);
        static_cast<ERBSNKAktie*>(m)->m_Name = "fremd";
    }
    ERBErben* fremderErbe = nullptr;
    {
        MapBase* m = nullptr;
        ASSERT_EQ(fremd.m_objSetERBErben.CreateNewMap(m, true, false), 0);
        fremderErbe = static_cast<ERBErben*>(m);
    }
    const Zustand vorher = Lies(alt);
    std::vector<Vermoegenszeile> zeilen;
    for (const Zeile& r : f.zeilen) {
        Vermoegenszeile z;
        const std::string linie = r.linie;
        z.zeile = linie.empty() ? nullptr : linie == "?" ? Linie(fremd, "fremd") : Linie(alt, linie);
        if (*r.name) z.texte.emplace_back(&ERBSNKAktie::m_Name, r.name);
        if (r.wert != kNicht) z.betraege.emplace_back(&ERBSNKAktie::m_Wert, r.wert);
        const std::string dritter = r.dritter;
        z.dritterGewaehlt = !dritter.empty();
        z.dritter = dritter == "?" ? fremderErbe->GetObject() : dritter == "-" || dritter.empty() ? nullptr : Erbe(alt, dritter);
        zeilen.push_back(std::move(z));
    }
    const benvar::Status st = UebernimmVermoegenszeilen(Liste(alt), zeilen);
    EXPECT_EQ(st.ok(), f.ok) << st.message;
    if (!f.ok) {
        EXPECT_FALSE(st.message.empty());
        EXPECT_EQ(Lies(alt), vorher);
    }
    EXPECT_EQ(Lies(alt), f.erwartet);
    // What the edit queued is stored whole.
    Save();
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, VermoegenszeilenTest, kvtest::ValuesIn(kZeilenFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// A line's name on the sheet: its own name, else its institution (an account typed without its
// number), else the category alone, never a prefix ending in a dash.
class Zeilenbezeichnung : public TempDbTest {};

TEST_F(Zeilenbezeichnung, NameElseInstitutionElseTheCategory) {
    const struct {
        const char *name, *institut, *erwartet;
    } faelle[] = {
        {"DE12 5001 0517", "Sparkasse Leipzig", "Bankguthaben - DE12 5001 0517"},
        {"", "Sparkasse Leipzig", "Bankguthaben - Sparkasse Leipzig"},
        {"  ", "Sparkasse Leipzig", "Bankguthaben - Sparkasse Leipzig"},
        {"", "", "Bankguthaben"},
    };
    for (const auto& f : faelle) {
        auto zeile = std::make_unique<ERBSNKAktie>(&m_Db);
        zeile->m_Name = f.name;
        zeile->m_Geldinstitut = f.institut;
        EXPECT_EQ(::Zeilenbezeichnung("Bankguthaben - ", *zeile), f.erwartet) << f.name << "/" << f.institut;
    }
}

}  // namespace
