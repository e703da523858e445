// Loading, checks and lookups of the agricultural and forestry tables.
#include "law/LaFoTables.h"

#include <cmath>
#include <map>
#include <optional>

#include "law/internal/Csv.h"
#include "law/internal/EmbeddedData.h"

namespace law {

namespace {

using internal::Csv;

// The order is binding: LaFoStandarddeckungsbeitraege splits the list by position into arable
// crops (0-28), grassland (29-30) and livestock (31-50). The strings must also equal the "merkmal"
// cells, since LoadDeckungsbeitraege rejects every other name.
const char* const kSdbMerkmale[51] = {"m_Weichweizen",
                                      "m_Hartweizen",
                                      "m_Roggen",
                                      "m_Gerste",
                                      "m_Hafer",
                                      "m_Koernermais",
                                      "m_SonstigeGetreide",
                                      "m_Eiweisspflanzen",
                                      "m_Kartoffeln",
                                      "m_Zuckerrueben",
                                      "m_Futterhackfruechte",
                                      "m_Ackerwiesen",
                                      "m_Gruenmais",
                                      "m_SonstigeFutterpflanzen",
                                      "m_Saemereien",
                                      "m_SonstigeAckerkulturen",
                                      "m_SchwarzbracheOhneBeihilfe",
                                      "m_SchwarzbracheMitBeihilfe",
                                      "m_Tabak",
                                      "m_Hopfen",
                                      "m_Raps",
                                      "m_Sonnenblumen",
                                      "m_Soja",
                                      "m_Leinsamen",
                                      "m_AndereOelfruechte",
                                      "m_Flachs",
                                      "m_Hanf",
                                      "m_AndereTextilpflanzen",
                                      "m_AndereHandelsgewaechse",
                                      "m_Gruenland",
                                      "m_Weideland",
                                      "m_Einhufer",
                                      "m_Mastbullen",
                                      "m_Aufzuchtfaersen",
                                      "m_RinderUnter1Jahr",
                                      "m_mRinder1_2Jahre",
                                      "m_wRinder1_2Jahre",
                                      "m_mRinderUeber2Jahre",
                                      "m_FaersenUeber2Jahre",
                                      "m_Milchkuehe",
                                      "m_SonstigeKuehe",
                                      "m_Mutterschafe",
                                      "m_SonstigeSchafe",
                                      "m_Ziegen",
                                      "m_Ferkel",
                                      "m_Zuchtsauen",
                                      "m_SonstigeSchweine",
                                      "m_Masthaehnchen",
                                      "m_Legehennen",
                                      "m_SonstigeGefluegel",
                                      "m_Mutterkaninchen"};

// The position of a name is the first index of Store::forst and the `gruppe` that callers pass to
// LaFoForst.
const char* const kGruppen[4] = {"Buche", "Eiche", "Fichte", "Kiefer"};
// The position of a name is the index into Store::nutzungen. LaFoNutzungssatz casts its enum value
// straight to that index, so this list and the enum must keep the same order.
const char* const kNutzungen[12] = {"wein_flasche", "wein_fass", "wein_trauben", "gemuese_freiland", "gemuese_glas", "blumen_freiland",
                                    "blumen_glas",  "obstbau",   "baumschulen",  "hopfen",           "tabak",        "spargel"};

// `zeile` is the key into Store::a14 and `name` the key into Store::sdb, so both must match the
// spelling used in those tables.
struct Region {
    std::string landName, name, zeile;
    double sdbJeHa = 0;
};

// Filled once by TheStore and read-only afterwards. The fixed-size tables cannot show by
// themselves that an entry was never loaded, so the loaders track that in `seen` arrays and report
// it in `errors`.
struct Store {
    std::map<std::pair<int, int>, Region> regionen;
    std::map<std::string, std::array<std::array<double, 3>, 21>> a14;  // row -> [form x 3 + size][column]
    std::map<std::string, std::map<std::string, double>> sdb;          // region -> member -> margin
    std::array<std::array<LaFoForstKlasse, 3>, 4> forst{};
    LaFoForstKlasse forstUebrige;
    std::array<LaFoSatz, 12> nutzungen{};
    std::array<double, 39> ve{};
    std::vector<std::string> errors;
};

bool Open(const char* name, Csv& csv, std::vector<std::string>& errors) { return internal::OpenEmbeddedCsv(name, csv, errors); }

// A number from a cell (within [lo, hi]); records an error otherwise.
bool Number(const Csv& csv, size_t row, const char* column, double lo, double hi, double& out, std::vector<std::string>& errors,
            const char* file) {
    // The missing column is tested first because its index of -1 must not reach the row access. An
    // empty cell fails as well, through the missing value. Both bounds are allowed values, and on
    // failure `out` keeps what it held.
    const int c = csv.Column(column);
    std::optional<double> v;
    if (c < 0 || !internal::ParseNumber(csv.rows[row][static_cast<size_t>(c)], v) || !v || *v < lo || *v > hi) {
        errors.push_back(std::string(file) + " Zeile " + std::to_string(csv.lines[row]) + ": " + column +
                         " fehlt oder außerhalb des Bereichs");
        return false;
    }
    out = *v;
    return true;
}

// An absent column and an empty cell both give the empty string, so callers cannot tell them
// apart.
std::string Cell(const Csv& csv, size_t row, const char* column) {
    const int c = csv.Column(column);
    return c < 0 ? std::string() : std::string(csv.rows[row][static_cast<size_t>(c)]);
}

void LoadRegionen(Store& s) {
    Csv csv;
    const char* f = "lafo_regionen.csv";
    if (!Open(f, csv, s.errors)) return;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        double land = 0, region = 0, sdb = 0;
        // The tests stop at the first bad cell, so a faulty row yields one error and is skipped
        // whole; no half-read region enters the map.
        if (!Number(csv, i, "land", 1, 16, land, s.errors, f) || !Number(csv, i, "region", 0, 20, region, s.errors, f) ||
            !Number(csv, i, "sdb_je_ha", 1, 5000, sdb, s.errors, f))
            continue;
        // A pair of land and region given twice keeps the later row.
        s.regionen[{static_cast<int>(land), static_cast<int>(region)}] = {Cell(csv, i, "land_name"), Cell(csv, i, "region_name"),
                                                                          Cell(csv, i, "anlage14_zeile"), sdb};
    }
    // Each of the 16 Länder needs a row with region 0, even if it also has rows for single
    // regions; the message names just the Land.
    for (int land = 1; land <= 16; ++land)
        if (!s.regionen.count({land, 0})) s.errors.push_back(std::string(f) + ": Land " + std::to_string(land) + " fehlt");
}

// Must run after LoadRegionen, because the last check compares the rows loaded here with the rows
// the regions refer to.
void LoadAnlage14(Store& s) {
    Csv csv;
    const char* f = "lafo_anlage14.csv";
    if (!Open(f, csv, s.errors)) return;
    std::map<std::string, std::array<bool, 21>> seen;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        double form = 0, groesse = 0, rg = 0, pp = 0, bk = 0;
        if (!Number(csv, i, "betriebsform", 0, 6, form, s.errors, f) || !Number(csv, i, "betriebsgroesse", 0, 2, groesse, s.errors, f) ||
            !Number(csv, i, "reingewinn", -5000, 5000, rg, s.errors, f) || !Number(csv, i, "pachtpreis", 1, 5000, pp, s.errors, f) ||
            !Number(csv, i, "besatzkapital", 1, 5000, bk, s.errors, f))
            continue;
        const std::string zeile = Cell(csv, i, "zeile");
        // Seven forms with three sizes each give the indices 0 to 20: form 2 with size 1 is 2 * 3
        // + 1 = 7, and form 6 with size 2 is 20.
        const int k = static_cast<int>(form) * 3 + static_cast<int>(groesse);
        // The column order net earnings, rent, stock capital is the one LaFoRegionsdaten reads
        // back as 0, 1 and 2.
        s.a14[zeile][static_cast<size_t>(k)] = {rg, pp, bk};
        seen[zeile][static_cast<size_t>(k)] = true;
    }
    for (const auto& [zeile, ok] : seen) {
        for (bool b : ok)
            if (!b) {
                // One message per row is enough, however many of its 21 cells are missing, hence
                // the break.
                s.errors.push_back(std::string(f) + ": " + zeile + " unvollständig");
                break;
            }
        // Net earnings rise from small to large farms in every form (Anlage 14).
        const auto& z = s.a14[zeile];
        // The rise must be strict: earnings of -50, 10, 10 for the three sizes fail at the second
        // step. Cells that were never loaded hold 0, so an incomplete row can be reported here a
        // second time.
        for (int form = 0; form < 7; ++form)
            if (!(z[form * 3][0] < z[form * 3 + 1][0] && z[form * 3 + 1][0] < z[form * 3 + 2][0]))
                s.errors.push_back(std::string(f) + ": " + zeile + " Reinertrag steigt nicht mit der Größenklasse");
    }
    // Each region must find its row; otherwise LaFoRegionsdaten could only answer that the rates
    // are missing.
    for (const auto& [key, r] : s.regionen)
        if (!s.a14.count(r.zeile)) s.errors.push_back(std::string(f) + ": keine Zeile " + r.zeile);
}

// Stores the margins by region name and member. Completeness is not checked here:
// LaFoStandarddeckungsbeitraege counts the missing members of a region when it is asked for them.
void LoadDeckungsbeitraege(Store& s) {
    Csv csv;
    const char* f = "lafo_deckungsbeitraege.csv";
    if (!Open(f, csv, s.errors)) return;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        double v = 0;
        if (!Number(csv, i, "wert", 0, 100000, v, s.errors, f)) continue;
        const std::string merkmal = Cell(csv, i, "merkmal");
        // A name outside kSdbMerkmale is reported with its line. Stored silently it would never be
        // looked up, and a misspelt member would show up merely as a missing one.
        bool known = false;
        for (const char* m : kSdbMerkmale) known = known || merkmal == m;
        if (!known) {
            s.errors.push_back(std::string(f) + " Zeile " + std::to_string(csv.lines[i]) + ": unbekanntes Merkmal " + merkmal);
            continue;
        }
        s.sdb[Cell(csv, i, "region")][merkmal] = v;
    }
}

// Reads one row per tree group and yield class, plus the row "uebrige" for the other forest area.
// A row is stored only after all its required cells have been read, and the checks for gaps and
// for the order of the classes follow at the end.
void LoadForst(Store& s) {
    Csv csv;
    const char* f = "lafo_forst.csv";
    if (!Open(f, csv, s.errors)) return;
    std::array<std::array<bool, 3>, 4> seen{};
    bool uebrige = false;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        LaFoForstKlasse k;
        double klasse = 0;
        bool ok = Number(csv, i, "ertragsklasse", 0, 2, klasse, s.errors, f) &&
                  Number(csv, i, "reingewinn", 0, 1000, k.reingewinn, s.errors, f) &&
                  Number(csv, i, "pachtpreis", 0, 1000, k.pachtpreis, s.errors, f);
        const std::string gruppe = Cell(csv, i, "gruppe");
        // Only the other forest area may lack its stock capital, and then in every age class.
        bool ohneBesatzkapital = gruppe == "uebrige";
        // One filled cell among the ten clears the flag, and then all ten must hold valid numbers.
        // For the four tree groups the flag is false from the start, so their empty cells are
        // errors.
        for (int a = 0; a < 10; ++a)
            ohneBesatzkapital = ohneBesatzkapital && Cell(csv, i, ("besatzkapital" + std::to_string(a + 1)).c_str()).empty();
        if (ohneBesatzkapital)
            k.besatzkapitalMissing = "Anlage 15a BewG nennt kein Besatzkapital für die übrige Fläche der forstwirtschaftlichen Nutzung.";
        // Having `ok` in the loop condition ends the reading at the first bad age class, so the
        // row adds one error and not up to ten.
        for (int a = 0; a < 10 && ok && !ohneBesatzkapital; ++a) {
            const std::string col = "besatzkapital" + std::to_string(a + 1);
            ok = Number(csv, i, col.c_str(), 0, 1000, k.besatzkapital[static_cast<size_t>(a)], s.errors, f);
        }
        if (!ok) continue;
        // This row has a single entry without yield classes; its "ertragsklasse" cell must still
        // hold a number from 0 to 2 but selects nothing.
        if (gruppe == "uebrige") {
            s.forstUebrige = k;
            uebrige = true;
            continue;
        }
        for (int g = 0; g < 4; ++g)
            if (gruppe == kGruppen[g]) {
                s.forst[static_cast<size_t>(g)][static_cast<size_t>(klasse)] = k;
                seen[static_cast<size_t>(g)][static_cast<size_t>(klasse)] = true;
            }
    }
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 3; ++k) {
            // A missing class gets this message alone, and its earnings are not compared. Class 0
            // is the best, so earnings may stay equal or fall towards class 2; a rise from one
            // class to the next is reported.
            if (!seen[static_cast<size_t>(g)][static_cast<size_t>(k)])
                s.errors.push_back(std::string(f) + ": " + kGruppen[g] + " Klasse " + std::to_string(k) + " fehlt");
            // A better yield class earns more (Anlage 15).
            else if (k > 0 && s.forst[static_cast<size_t>(g)][static_cast<size_t>(k)].reingewinn >
                                  s.forst[static_cast<size_t>(g)][static_cast<size_t>(k - 1)].reingewinn)
                s.errors.push_back(std::string(f) + ": " + kGruppen[g] + " Reinertrag fällt nicht mit der Ertragsklasse");
        }
    if (!uebrige) s.errors.push_back(std::string(f) + ": übrige Waldfläche fehlt");
}

// Net earnings may be negative, while rent and stock capital must be at least 1, so a zero in
// either is rejected as an error.
void LoadNutzungen(Store& s) {
    Csv csv;
    const char* f = "lafo_nutzungen.csv";
    if (!Open(f, csv, s.errors)) return;
    std::array<bool, 12> seen{};
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        LaFoSatz z;
        if (!Number(csv, i, "reingewinn", -10000, 10000, z.reingewinn, s.errors, f) ||
            !Number(csv, i, "pachtpreis", 1, 10000, z.pachtpreis, s.errors, f) ||
            !Number(csv, i, "besatzkapital", 1, 10000, z.besatzkapital, s.errors, f))
            continue;
        const std::string key = Cell(csv, i, "nutzung");
        for (size_t n = 0; n < 12; ++n)
            if (key == kNutzungen[n]) {
                s.nutzungen[n] = z;
                seen[n] = true;
            }
    }
    // Names each use that no valid row has filled; its entry in the store stays at the default.
    for (size_t n = 0; n < 12; ++n)
        if (!seen[n]) s.errors.push_back(std::string(f) + ": " + kNutzungen[n] + " fehlt");
}

// Fills the 39 livestock unit keys by their number 0 to 38. The lower bound of 0.0001 rejects a
// key of zero, and a number given twice keeps its later key.
void LoadVieheinheiten(Store& s) {
    Csv csv;
    const char* f = "lafo_vieheinheiten.csv";
    if (!Open(f, csv, s.errors)) return;
    std::array<bool, 39> seen{};
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        double nr = 0, key = 0;
        if (!Number(csv, i, "nr", 0, 38, nr, s.errors, f) || !Number(csv, i, "schluessel", 0.0001, 2, key, s.errors, f)) continue;
        s.ve[static_cast<size_t>(nr)] = key;
        seen[static_cast<size_t>(nr)] = true;
    }
    for (size_t n = 0; n < 39; ++n)
        if (!seen[n]) s.errors.push_back(std::string(f) + ": Schlüssel " + std::to_string(n) + " fehlt");
}

// The first call loads everything, and the language guarantees that concurrent first calls
// initialise the static once. A failed table does not stop the others: its errors are recorded and
// the rest remains usable.
const Store& TheStore() {
    static const Store store = [] {
        Store s;
        LoadRegionen(s);
        LoadAnlage14(s);
        LoadDeckungsbeitraege(s);
        LoadForst(s);
        LoadNutzungen(s);
        LoadVieheinheiten(s);
        return s;
    }();
    return store;
}

std::string RegionText(int land, int region) { return "Land " + std::to_string(land) + ", Regierungsbezirk " + std::to_string(region); }

}  // namespace

// Looks up in two steps: land and region give the Region, and its `zeile` gives the rates. `found`
// is set only when both succeed; otherwise `missing` holds the text that says which step failed.
LaFoRegion LaFoRegionsdaten(int land, int region) {
    const Store& s = TheStore();
    LaFoRegion r;
    const auto it = s.regionen.find({land, region});
    if (it == s.regionen.end()) {
        r.missing = "Für " + RegionText(land, region) + " gibt es keine Tabellen der Anlage 14 BewG.";
        return r;
    }
    const auto a = s.a14.find(it->second.zeile);
    if (a == s.a14.end()) {
        r.missing = "Die Sätze der Anlage 14 BewG für " + it->second.name + " fehlen.";
        return r;
    }
    r.found = true;
    r.name = it->second.name;
    r.sdbJeHa = it->second.sdbJeHa;
    // Splits the three columns of each cell into parallel arrays that keep the index form x 3 +
    // size, so index 7 is form 2, size 1 in all three.
    for (size_t k = 0; k < 21; ++k) {
        r.reingewinn[k] = a->second[k][0];
        r.pachtpreis[k] = a->second[k][1];
        r.besatzkapital[k] = a->second[k][2];
    }
    return r;
}

// Answers with all 51 margins or with none.
LaFoDeckungsbeitraege LaFoStandarddeckungsbeitraege(int land, int region) {
    const Store& s = TheStore();
    LaFoDeckungsbeitraege d;
    const auto it = s.regionen.find({land, region});
    if (it == s.regionen.end()) {
        d.missing = "Für " + RegionText(land, region) + " gibt es keine Standarddeckungsbeiträge.";
        return d;
    }
    // The margins are keyed by the region's name, not its number; a name without margins counts
    // all 51 members as missing below.
    const auto m = s.sdb.find(it->second.name);
    int fehlen = 0;
    for (size_t k = 0; k < 51; ++k) {
        double v = 0;
        // Presence decides, not the value: a stored margin of 0 is valid and does not count as
        // missing.
        if (m == s.sdb.end() || !m->second.count(kSdbMerkmale[k]))
            ++fehlen;
        else
            v = m->second.at(kSdbMerkmale[k]);
        // Maps the position in kSdbMerkmale to the three groups: k = 28 is acker[28], k = 30 is
        // gruen[1], k = 31 is vieh[0] and k = 50 is vieh[19].
        if (k < 29)
            d.acker[k] = v;
        else if (k < 31)
            d.gruen[k - 29] = v;
        else
            d.vieh[k - 31] = v;
    }
    if (fehlen > 0) {
        // Discards what the loop has copied, since the missing members stand there as 0 and would
        // otherwise pass for real margins.
        d = LaFoDeckungsbeitraege{};
        d.missing = "Die Standarddeckungsbeiträge für " + it->second.name + " (" + it->second.landName + ") liegen nicht vor (" +
                    std::to_string(fehlen) + " von 51 fehlen): Betriebsform und Betriebsgröße sind nicht bestimmbar.";
        return d;
    }
    d.found = true;
    return d;
}

// An index out of range gives an empty class that lives as long as the program, so the returned
// reference stays valid in either case.
const LaFoForstKlasse& LaFoForst(int gruppe, int klasse) {
    static const LaFoForstKlasse none{};
    if (gruppe < 0 || gruppe > 3 || klasse < 0 || klasse > 2) return none;
    return TheStore().forst[static_cast<size_t>(gruppe)][static_cast<size_t>(klasse)];
}

const LaFoForstKlasse& LaFoForstUebrige() { return TheStore().forstUebrige; }

// The enum value is used as the index without a check, so it must lie between 0 and 11.
const LaFoSatz& LaFoNutzungssatz(LaFoNutzung n) { return TheStore().nutzungen[static_cast<size_t>(n)]; }

const std::array<double, 39>& LaFoVieheinheitenSchluessel() { return TheStore().ve; }

// The map is ordered by land and then region, so the names come in ascending region number, region
// 0 first. An unknown land gives an empty list.
std::vector<std::string> LaFoRegionsnamen(int land) {
    std::vector<std::string> out;
    for (const auto& [key, r] : TheStore().regionen)
        if (key.first == land) out.push_back(r.name);
    return out;
}

// Calling this loads the tables if nothing has done so yet, so the list is complete even before
// the first lookup.
const std::vector<std::string>& LaFoTableErrors() { return TheStore().errors; }

}  // namespace law
