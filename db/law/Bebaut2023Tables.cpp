// Loading and lookups of the 2023 tables of the built-plot valuation.
#include "law/Bebaut2023Tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "benvar/CTBetrag.h"
#include "law/LawPeriod.h"
#include "law/internal/Csv.h"

namespace law {

namespace {

using internal::Csv;

// One year's row of Anlage 23. LadeAnlage23 stores it only when every cell has passed its check,
// so a stored row is always complete.
struct Zeile23 {
    // Only quoted in the message for a derived index; no amount is computed from it here.
    double vpi = 0;
    // Same order as kSpalten in LadeAnlage23; Bewirtschaftungskosten2023 reads the amounts by
    // position, so both must change together.
    std::array<double, 4> betraege{};
    // False when the row rests on a derived index: its amounts are still used, but the result
    // names the index in `missing`.
    bool gehalten = false;
};

struct Tabellen2023 {
    std::map<int, int> gnd;
    // Anlage 25 by part: grid points (asset value, land value) -> value ratio
    std::map<std::pair<double, double>, double> wertzahl[2];
    // The two axes of each grid, index 0 for Teil 1. Being sorted, they let Einordnen find the
    // neighbours of a value.
    std::set<double> sachwerte[2], bodenwerte[2];
    std::map<int, Zeile23> anlage23;
    std::vector<std::string> errors;
};

// Gives nullopt for a missing column as well as for a cell that yields no number, so callers test
// the result before dereferencing it.
std::optional<double> Zahl(const Csv& csv, size_t i, const char* spalte) {
    const int c = csv.Column(spalte);
    std::optional<double> v;
    if (c < 0 || !internal::ParseNumber(csv.rows[i][c], v)) return std::nullopt;
    return v;
}

std::string Zeilenfehler(const char* datei, const Csv& csv, size_t i) {
    return std::string(datei) + " Zeile " + std::to_string(csv.lines[i]) + ": ungültig";
}

// A bad row is skipped, yet its error stays in `errors` and makes Geladen block the table lookups.
// Of two rows for the same kind the later one wins.
void LadeGnd(Tabellen2023& t) {
    Csv csv;
    const char* f = "bewg_anlage22_2023.csv";
    if (!internal::OpenEmbeddedCsv(f, csv, t.errors)) return;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto art = Zahl(csv, i, "art"), jahre = Zahl(csv, i, "jahre");
        if (!art || !jahre || *jahre <= 0) {
            t.errors.push_back(Zeilenfehler(f, csv, i));
            continue;
        }
        t.gnd[static_cast<int>(*art)] = static_cast<int>(*jahre);
    }
}

void LadeWertzahlen(Tabellen2023& t) {
    Csv csv;
    const char* f = "bewg_anlage25_2023.csv";
    if (!internal::OpenEmbeddedCsv(f, csv, t.errors)) return;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto teil = Zahl(csv, i, "teil"), s = Zahl(csv, i, "sachwert"), b = Zahl(csv, i, "bodenrichtwert"),
                   w = Zahl(csv, i, "wertzahl");
        if (!teil || (*teil != 1 && *teil != 2) || !s || !b || !w || *w <= 0) {
            t.errors.push_back(Zeilenfehler(f, csv, i));
            continue;
        }
        const int k = static_cast<int>(*teil) - 1;
        t.wertzahl[k][{*s, *b}] = *w;
        t.sachwerte[k].insert(*s);
        t.bodenwerte[k].insert(*b);
    }
    // Each key's coordinates are in the two sets, so equal counts prove that every combination
    // exists: 3 asset values and 4 land values need 12 ratios. Wertzahl2023 relies on this for its
    // `at`. The test for empty is separate because 0 == 0 * 0 would pass, and Einordnen needs at
    // least one point.
    for (int k = 0; k < 2; ++k)
        if (t.wertzahl[k].empty() || t.wertzahl[k].size() != t.sachwerte[k].size() * t.bodenwerte[k].size())
            t.errors.push_back(std::string(f) + ": Raster von Teil " + std::to_string(k + 1) + " unvollständig");
}

void LadeAnlage23(Tabellen2023& t) {
    Csv csv;
    const char* f = "bewg_anlage23_indexiert.csv";
    if (!internal::OpenEmbeddedCsv(f, csv, t.errors)) return;
    static const char* kSpalten[] = {"verwaltung_wohnung", "verwaltung_garage", "instandhaltung_qm", "instandhaltung_garage"};
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto jahr = Zahl(csv, i, "jahr"), vpi = Zahl(csv, i, "vpi_oktober_vorjahr"), gehalten = Zahl(csv, i, "gehalten");
        Zeile23 z;
        bool ok = jahr && vpi && gehalten && (*gehalten == 0 || *gehalten == 1);
        // Stops at the first bad amount; the half-filled `z` is then dropped below.
        for (int k = 0; ok && k < 4; ++k) {
            const auto v = Zahl(csv, i, kSpalten[k]);
            ok = v && *v > 0;
            if (ok) z.betraege[k] = *v;
        }
        if (!ok) {
            t.errors.push_back(Zeilenfehler(f, csv, i));
            continue;
        }
        z.vpi = *vpi;
        z.gehalten = *gehalten == 1;
        t.anlage23[static_cast<int>(*jahr)] = z;
    }
}

// The first call loads all three files, later calls share the same object. Failures are kept too:
// nothing is read a second time.
const Tabellen2023& Die() {
    static const Tabellen2023 t = [] {
        Tabellen2023 s;
        LadeGnd(s);
        LadeWertzahlen(s);
        LadeAnlage23(s);
        return s;
    }();
    return t;
}

TableValue Gefunden(double v) { return TableValue{true, v, {}}; }
TableValue Fehlt(std::string was) { return TableValue{false, 0.0, std::move(was)}; }
// Empty when everything loaded. One error in any of the three files is enough to block the lookups
// of all of them, and only the first is quoted.
std::string Geladen() { return Die().errors.empty() ? std::string() : "Tabellen 2023 nicht geladen: " + Die().errors.front(); }

// The two grid points around `x` (equal at and beyond the ends) and the weight of the upper one.
struct Stuetze {
    double unten, oben, anteil;
};
// With points 100 and 200, x = 150 gives {100, 200, 0.5}. The end checks come first, so
// `upper_bound` finds a point that has a predecessor, and o - u is above 0. An x on an inner point
// becomes the lower point with weight 0.
Stuetze Einordnen(const std::set<double>& punkte, double x) {
    if (x <= *punkte.begin()) return {*punkte.begin(), *punkte.begin(), 0};
    if (x >= *punkte.rbegin()) return {*punkte.rbegin(), *punkte.rbegin(), 0};
    const auto oben = punkte.upper_bound(x);
    const double u = *std::prev(oben), o = *oben;
    return {u, o, (x - u) / (o - u)};
}

// Cuts off, does not round: 117.85 with one place becomes "117,8". Meant for message text, not for
// calculation.
std::string Komma(double v, int stellen) {
    std::string s = std::to_string(v);
    s = s.substr(0, s.find('.') + 1 + stellen);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Commercial rounding to `stellen` places.
double Runden(double v, int stellen) {
    // Shifts the places before the point, rounds to a whole number and shifts back: 0.67556 to 4
    // places goes through 6755.6 and 6756 to 0.6756.
    const double f = std::pow(10.0, stellen);
    return CTBetrag(v * f).dKaufmaennischRunden(0) / f;
}

bool Ab2025(const Date& stichtag) { return Ab(Periode::Ab2025, stichtag, LeeresDatum::NeuesRecht); }

}  // namespace

TableValue Gesamtnutzungsdauer2023(int art) {
    if (!Geladen().empty()) return Fehlt(Geladen());
    const auto it = Die().gnd.find(art);
    if (it == Die().gnd.end())
        return Fehlt("Gesamtnutzungsdauer (Anlage 22 BewG, ab 2023) für Gebäudeart " + std::to_string(art) + " nicht verfügbar");
    return Gefunden(it->second);
}

// Interpolates along the land value at both asset values, then between those two results. Ratios
// 1.0 and 1.2 below, 0.8 and 1.0 above, with weights 0.5 (land) and 0.25 (asset), give 1.1 and
// 0.9, then 1.05. At or beyond an edge both points coincide and the weight is 0.
TableValue Wertzahl2023(int teil, double sachwert, double boden) {
    if (!Geladen().empty()) return Fehlt(Geladen());
    if (teil != 1 && teil != 2) return Fehlt("Anlage 25 BewG (2023): kein Teil " + std::to_string(teil));
    const int k = teil - 1;
    const Tabellen2023& t = Die();
    const Stuetze s = Einordnen(t.sachwerte[k], sachwert), b = Einordnen(t.bodenwerte[k], boden);
    auto w = [&](double x, double y) { return t.wertzahl[k].at({x, y}); };
    const double unten = w(s.unten, b.unten) + b.anteil * (w(s.unten, b.oben) - w(s.unten, b.unten));
    const double oben = w(s.oben, b.unten) + b.anteil * (w(s.oben, b.oben) - w(s.oben, b.unten));
    // The law gives no rounding for the interpolated ratio: it is used as computed.
    return Gefunden(unten + s.anteil * (oben - unten));
}

// `found` and `missing` can both be set: the amounts are then usable but provisional, so a caller
// has to look at both.
Bewirtschaftungsbetraege Bewirtschaftungskosten2023(int jahr) {
    Bewirtschaftungsbetraege b;
    if (!Geladen().empty() || Die().anlage23.empty()) {
        b.missing = Geladen().empty() ? "Anlage 23 BewG (2023): keine indexierten Beträge hinterlegt" : Geladen();
        return b;
    }
    const auto& zeilen = Die().anlage23;
    // `lower_bound` gives the first year not before `jahr`. With rows 2023 to 2025, 2027 ends at
    // `end` and steps back to 2025, while 2022 stays on 2023. Year 0 starts at `end` and so takes
    // the newest row; the map is known not to be empty here.
    auto it = jahr == 0 ? zeilen.end() : zeilen.lower_bound(jahr);
    if (it == zeilen.end() || it->first != jahr) {
        // the nearest earlier year, else the first: named as a stand-in
        it = it == zeilen.begin() ? it : std::prev(it);
        b.missing = "Verbraucherpreisindex für Anlage 23 BewG (" +
                    (jahr == 0 ? std::string("leerer Bewertungsstichtag") : "Bewertungsstichtage " + std::to_string(jahr)) +
                    ") nicht hinterlegt; die Beträge von " + std::to_string(it->first) + " wurden angesetzt";
    } else if (!it->second.gehalten) {
        // The index belongs to October of the year before the valuation year, hence jahr - 1.
        b.missing = "Verbraucherpreisindex Oktober " + std::to_string(jahr - 1) + " für Anlage 23 BewG (Bewertungsstichtage " +
                    std::to_string(jahr) + ") nicht amtlich hinterlegt; abgeleiteter Index " + Komma(it->second.vpi, 1) + " angesetzt";
    }
    b.found = true;
    b.jahr = it->first;
    b.verwaltungWohnung = it->second.betraege[0];
    b.verwaltungGarage = it->second.betraege[1];
    b.instandhaltungQm = it->second.betraege[2];
    b.instandhaltungGarage = it->second.betraege[3];
    return b;
}

double InstandhaltungsanteilNichtwohnen(int gruppe) {
    if (gruppe == 13) return 0.5;
    if (gruppe == 15 || gruppe == 16 || gruppe == 18) return 0.3;
    return 1.0;
}

// At 5 % over 2 years q^n is 1.1025 and the quotient 1.85941: 1.86 before 2025, 1.8594 from then
// on. No remaining years give 0.
double Vervielfaeltiger(double zinsProzent, int jahre, const Date& stichtag) {
    if (jahre <= 0) return 0;
    const double q = 1 + zinsProzent / 100;
    // At a rate of 0 the formula would divide 0 by 0; its limit is the number of years.
    if (q == 1) return jahre;
    const double qn = std::pow(q, jahre);
    const double v = (qn - 1) / (qn * (q - 1));
    return Runden(v, Ab2025(stichtag) ? 4 : 2);
}

// 5 % over 2 years gives 1 / 1.1025, rounded 0.9070. Without remaining years nothing is
// discounted. The date stays unnamed because four places apply in both periods.
double Abzinsungsfaktor(double zinsProzent, int jahre, const Date&) {
    if (jahre <= 0) return 1;
    return Runden(1 / std::pow(1 + zinsProzent / 100, jahre), 4);
}

// Ascending, as the map is sorted by year. Rows rejected on loading do not appear here but in
// Bebaut2023Fehler.
std::vector<int> Anlage23OhneAmtlichenIndex() {
    std::vector<int> jahre;
    for (const auto& [jahr, zeile] : Die().anlage23)
        if (!zeile.gehalten) jahre.push_back(jahr);
    return jahre;
}

const std::vector<std::string>& Bebaut2023Fehler() { return Die().errors; }

}  // namespace law
