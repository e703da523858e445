// Loading and lookups of the building tables.
#include "law/BuildingTables.h"

#include <map>
#include <optional>

#include "law/internal/Csv.h"
#include "law/internal/EmbeddedData.h"

namespace law {

namespace {

using internal::Csv;

// Reads four embedded CSV files into one store and answers lookups of costs, useful lives and
// price indices from it. BuildingLoad does not stop at a problem: it notes it in `errors`, skips
// the row and goes on, so one run gathers the faults of all files. TheBuildingStore does this
// once, on first use. The lookups refuse to answer while `errors` holds an entry, so a single bad
// row blocks all the tables, and the caller gets the first message in `missing`.
struct BuildingStore {
    // Issue, then class code, then construction-year class 0 to 5; an unset slot means that the
    // data has no such row. std::less<> allows a search by string_view without building a string.
    std::map<std::string, std::array<std::optional<std::array<double, 3>>, 6>, std::less<>> rhk2009[2];  // [0] earlier, [1] later
    std::map<std::string, std::array<double, 5>, std::less<>> rhk2016;
    // Building type to years, one map for each set of rules because the same type number can occur
    // in both.
    std::map<int, int> gnd2009, gnd2016;
    std::map<int, std::pair<double, double>> index;  // year -> (residential, other) as factors
    // Kept in the order of discovery; Failed shows the first entry.
    std::vector<std::string> errors;
};

bool BuildingOpen(const char* name, Csv& csv, std::vector<std::string>& errors) { return internal::OpenEmbeddedCsv(name, csv, errors); }

// A positive number from a cell; records an error otherwise.
bool Positive(const Csv& csv, size_t row, const char* column, double& out, std::vector<std::string>& errors, const char* file) {
    const int c = csv.Column(column);
    std::optional<double> v;
    // The column index is tested before it is used, so a missing column is reported like a bad
    // cell. Zero is refused as well, and `out` is written only on success.
    if (c < 0 || !internal::ParseNumber(csv.rows[row][c], v) || !v || *v <= 0) {
        errors.push_back(std::string(file) + " Zeile " + std::to_string(csv.lines[row]) + ": " + column + " ist keine positive Zahl");
        return false;
    }
    out = *v;
    return true;
}

void BuildingLoad(BuildingStore& s) {
    Csv csv;
    if (BuildingOpen("gebaeude_rhk_2009.csv", csv, s.errors)) {
        for (size_t i = 0; i < csv.rows.size(); ++i) {
            const auto& r = csv.rows[i];
            const std::string_view ausgabe = r[csv.Column("ausgabe")];
            double klasse = 0;
            std::array<double, 3> v{};
            std::optional<double> k;
            if ((ausgabe != "bis2011" && ausgabe != "ab2012") || !internal::ParseNumber(r[csv.Column("klasse")], k) || !k || *k < 0 ||
                *k > 5) {
                s.errors.push_back("gebaeude_rhk_2009.csv Zeile " + std::to_string(csv.lines[i]) + ": Ausgabe oder Klasse ungültig");
                continue;
            }
            klasse = *k;
            // The chain stops at the first bad cell, so these three calls add at most one message
            // per row, and the row is then left out.
            if (!Positive(csv, i, "einfach", v[0], s.errors, "gebaeude_rhk_2009.csv") ||
                !Positive(csv, i, "mittel", v[1], s.errors, "gebaeude_rhk_2009.csv") ||
                !Positive(csv, i, "gehoben", v[2], s.errors, "gebaeude_rhk_2009.csv"))
                continue;
            // The first row of a class code creates an entry with six unset slots, and each row
            // fills one of them. A repeated row replaces the earlier values.
            s.rhk2009[ausgabe == "ab2012" ? 1 : 0][std::string(r[csv.Column("gkl")])][static_cast<int>(klasse)] = v;
        }
    }
    // The same object serves all four files, so the content of the previous one is cleared first.
    csv = {};
    if (BuildingOpen("gebaeude_rhk_2016.csv", csv, s.errors)) {
        // The position in this list is the index in the stored row: standard level 1 is at 0,
        // level 5 at 4.
        static const char* kCols[] = {"stufe1", "stufe2", "stufe3", "stufe4", "stufe5"};
        for (size_t i = 0; i < csv.rows.size(); ++i) {
            std::array<double, 5> v{};
            bool ok = true;
            for (int l = 0; l < 5 && ok; ++l) ok = Positive(csv, i, kCols[l], v[l], s.errors, "gebaeude_rhk_2016.csv");
            // Equal neighbours pass; only a level cheaper than the one below it is an error, and
            // `ok` then keeps the row out of the table.
            for (int l = 1; l < 5 && ok; ++l)
                if (v[l] < v[l - 1]) {
                    s.errors.push_back("gebaeude_rhk_2016.csv Zeile " + std::to_string(csv.lines[i]) +
                                       ": Standardstufen nicht aufsteigend");
                    ok = false;
                }
            if (ok) s.rhk2016[std::string(csv.rows[i][csv.Column("gkl")])] = v;
        }
    }
    csv = {};
    if (BuildingOpen("gebaeude_gesamtnutzungsdauer.csv", csv, s.errors)) {
        for (size_t i = 0; i < csv.rows.size(); ++i) {
            std::optional<double> art;
            double jahre = 0;
            const std::string_view regeln = csv.rows[i][csv.Column("regeln")];
            if (!internal::ParseNumber(csv.rows[i][csv.Column("art")], art) || !art ||
                !Positive(csv, i, "jahre", jahre, s.errors, "gebaeude_gesamtnutzungsdauer.csv") || (regeln != "2009" && regeln != "2016")) {
                // A bad `jahre` cell has by now been noted by Positive with its column name; this
                // message follows for the whole row.
                s.errors.push_back("gebaeude_gesamtnutzungsdauer.csv Zeile " + std::to_string(csv.lines[i]) + ": ungültig");
                continue;
            }
            (regeln == "2009" ? s.gnd2009 : s.gnd2016)[static_cast<int>(*art)] = static_cast<int>(jahre);
        }
    }
    csv = {};
    if (BuildingOpen("gebaeude_baupreisindex.csv", csv, s.errors)) {
        // Holds the last accepted year. Years must rise strictly, so a repeated year is refused,
        // and a refused row leaves this limit as it was.
        int previous = 0;
        for (size_t i = 0; i < csv.rows.size(); ++i) {
            std::optional<double> year;
            double w = 0, n = 0;
            if (!internal::ParseNumber(csv.rows[i][csv.Column("jahr")], year) || !year || *year <= previous ||
                !Positive(csv, i, "wohnen", w, s.errors, "gebaeude_baupreisindex.csv") ||
                !Positive(csv, i, "nichtwohnen", n, s.errors, "gebaeude_baupreisindex.csv")) {
                s.errors.push_back("gebaeude_baupreisindex.csv Zeile " + std::to_string(csv.lines[i]) + ": ungültig");
                continue;
            }
            previous = static_cast<int>(*year);
            // published as 2010 = 100; the valuation multiplies by the factor
            s.index[previous] = {w / 100.0, n / 100.0};
        }
    }
}

// The lambda fills the store completely before it becomes const. Later calls return the same
// object.
const BuildingStore& TheBuildingStore() {
    static const BuildingStore store = [] {
        BuildingStore s;
        BuildingLoad(s);
        return s;
    }();
    return store;
}

// Call it only when `errors` has an entry, because front() needs one.
std::string Failed() { return "Gebäudetabellen nicht geladen: " + TheBuildingStore().errors.front(); }

}  // namespace

KostenZeile Regelherstellungskosten2009(bool spaeteAusgabe, std::string_view gkl, int klasse) {
    KostenZeile z;
    const BuildingStore& s = TheBuildingStore();
    if (!s.errors.empty()) {
        z.missing = Failed();
        return z;
    }
    const auto& table = s.rhk2009[spaeteAusgabe ? 1 : 0];
    auto it = table.find(gkl);
    // The order of the tests matters: the class must be in range and the code found before the
    // slot is read. The slot may still be unset for a class the data does not cover.
    if (klasse < 0 || klasse > 5 || it == table.end() || !it->second[klasse]) {
        z.missing = "Regelherstellungskosten (Anlage 24 BewG, Ausgabe " + std::string(spaeteAusgabe ? "ab 2012" : "bis 2011") +
                    ") für Gebäudeklasse " + std::string(gkl) + ", Baujahrgruppe " + std::to_string(klasse) + " nicht verfügbar";
        return z;
    }
    const auto& v = *it->second[klasse];
    z.found = true;
    // The 2009 rules know three standards; the two remaining places of the shared row type are set
    // to 0.
    z.value = {v[0], v[1], v[2], 0.0, 0.0};
    return z;
}

KostenZeile Regelherstellungskosten2016(std::string_view gkl) {
    KostenZeile z;
    const BuildingStore& s = TheBuildingStore();
    if (!s.errors.empty()) {
        z.missing = Failed();
        return z;
    }
    auto it = s.rhk2016.find(gkl);
    if (it == s.rhk2016.end()) {
        z.missing = "Regelherstellungskosten (Anlage 24 BewG, ab 2016) für Gebäudeart " + std::string(gkl) + " nicht verfügbar";
        return z;
    }
    z.found = true;
    z.value = it->second;
    return z;
}

TableValue Gesamtnutzungsdauer(int regeln, int art) {
    TableValue v;
    const BuildingStore& s = TheBuildingStore();
    if (!s.errors.empty()) {
        v.missing = Failed();
        return v;
    }
    // Anything but 2016 selects the 2009 table at first; the next test then refuses values such as
    // 2012.
    const auto& table = regeln == 2016 ? s.gnd2016 : s.gnd2009;
    auto it = table.find(art);
    if ((regeln != 2009 && regeln != 2016) || it == table.end()) {
        v.missing = "Gesamtnutzungsdauer (Anlage 22 BewG) für Gebäudeart " + std::to_string(art) + " nicht verfügbar";
        return v;
    }
    v.found = true;
    v.value = it->second;
    return v;
}

Preisindex Baupreisindex(int jahr) {
    Preisindex p;
    const BuildingStore& s = TheBuildingStore();
    // The test for an empty index must come first, since begin() and rbegin() are dereferenced
    // further down.
    if (!s.errors.empty() || s.index.empty()) {
        p.missing = s.errors.empty() ? "Baupreisindex: keine Werte hinterlegt" : Failed();
        return p;
    }
    auto it = s.index.find(jahr);
    if (it == s.index.end()) {
        // Year 0 stands for an empty date and is excluded here, as it would otherwise count as
        // earlier than the first row. If the rows ran from 2010 to 2020, 2005 would read 2010
        // without a note, while 2025 and 0 would read 2020 with one.
        if (jahr != 0 && jahr < s.index.begin()->first) {
            it = s.index.begin();  // the first published index serves all earlier dates
        } else if (jahr == 0 || jahr > s.index.rbegin()->first) {
            it = std::prev(s.index.end());
            p.hinweis = "Baupreisindex für " + (jahr == 0 ? std::string("einen leeren Bewertungsstichtag") : std::to_string(jahr)) +
                        " nicht hinterlegt; der Index von " + std::to_string(it->first) + " wurde angesetzt.";
        } else {
            // Reached only when a year is lacking between the first and the last row; no neighbour
            // stands in for it.
            p.missing = "Baupreisindex für " + std::to_string(jahr) + " nicht verfügbar";
            return p;
        }
    }
    p.found = true;
    // The year of the row used, which differs from `jahr` when another row stands in.
    p.jahr = it->first;
    p.wohnen = it->second.first;
    p.nichtwohnen = it->second.second;
    return p;
}

const std::vector<std::string>& BuildingTableErrors() { return TheBuildingStore().errors; }

}  // namespace law
