// Loads the plot-valuation tables once from the embedded files and checks their shape: a table
// that fails answers "not available" with its name, never a default.
#include "law/GrundbesitzTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "law/LawPeriod.h"
#include "law/internal/Csv.h"
#include "law/internal/EmbeddedData.h"

namespace law {

namespace {

using internal::Csv;

// A table of values by (years, rate x 10): one sorted list instead of a tree node per value
// (2200 values, each an allocation, loaded by every computing process).
using RateList = std::vector<std::pair<std::pair<int, int>, double>>;

struct GrundTableSet {
    // Anlage 23: rows >=60, 40-59, 20-39, <20; three columns; the days the table serves.
    std::array<std::array<std::optional<double>, 3>, 4> bewirtschaftung{};
    Date bewirtschaftungAb, bewirtschaftungBis;
    // Anlage 25 part 1 by version (0: 2009, 1: 2016), row, column; the upper bound of each row
    // and column (the open last one: infinity).
    std::array<std::array<std::array<std::optional<double>, 10>, 8>, 2> wertzahl{};
    std::array<std::array<double, 8>, 2> sachwertBis{};
    std::array<std::array<double, 10>, 2> bodenwertBis{};
    // Anlage 25 part 2 by version: (upper bound, value ratio), ascending.
    std::array<std::vector<std::pair<double, double>>, 2> teil2;
    // § 148 Abs. 3: from years -> percent, descending.
    std::vector<std::pair<int, double>> p148;
    // Anlage 21 / 26: (years, rate x 10) -> value, ascending by key, each key once.
    RateList a21, a26;
    std::vector<std::string> errors;
};

bool GrundLoad(const char* file, Csv& csv, std::vector<std::string>& errors) {
    std::string error;
    const std::string_view text = internal::EmbeddedFile(file);
    if (text.empty()) {
        errors.push_back(std::string(file) + ": Tabelle fehlt");
        return false;
    }
    if (!internal::ParseCsv(text, csv, error)) {
        errors.push_back(std::string(file) + " " + error);
        return false;
    }
    return true;
}

std::optional<double> GrundNumber(std::string_view cell) {
    std::optional<double> v;
    if (!internal::ParseNumber(cell, v)) return std::nullopt;
    return v;
}

// An upper bound of a row or band: a number, or ">n" for the open last one (infinity).
std::optional<double> Grenze(std::string_view cell) {
    if (!cell.empty() && cell[0] == '>') return GrundNumber(cell.substr(1)) ? std::optional<double>(HUGE_VAL) : std::nullopt;
    return GrundNumber(cell);
}

int Fassung(double f) { return f == 2009 ? 0 : 1; }

// Whether the bounds rise strictly and end with the open one.
template <size_t N>
bool Steigend(const std::array<double, N>& bis) {
    for (size_t i = 1; i < N; ++i)
        if (!(bis[i - 1] < bis[i])) return false;
    return std::isinf(bis[N - 1]);
}

void LoadAnlage25(GrundTableSet& t) {
    Csv csv;
    const char* f25 = "bewg_anlage25_wertzahlen.csv";
    if (GrundLoad(f25, csv, t.errors) && csv.header.size() >= 6) {
        int count = 0;
        for (size_t k = 0; k < csv.rows.size(); ++k) {
            const auto& row = csv.rows[k];
            const auto f = GrundNumber(row[0]), x = Grenze(row[1]), b = Grenze(row[2]), i = GrundNumber(row[3]), j = GrundNumber(row[4]),
                       v = GrundNumber(row[5]);
            if (!f || !x || !b || !i || !j || !v || *i < 0 || *i > 7 || *j < 0 || *j > 9 || (*f != 2009 && *f != 2016)) {
                t.errors.push_back(std::string(f25) + " Zeile " + std::to_string(csv.lines[k]) + ": ungültig");
                continue;
            }
            const int fa = Fassung(*f), zi = static_cast<int>(*i), sp = static_cast<int>(*j);
            t.wertzahl[fa][zi][sp] = *v;
            t.sachwertBis[fa][zi] = *x;
            t.bodenwertBis[fa][sp] = *b;
            ++count;
        }
        if (count != 160) t.errors.push_back(std::string(f25) + ": 160 Werte erwartet");
        for (int fa = 0; fa < 2; ++fa)
            if (count == 160 && (!Steigend(t.sachwertBis[fa]) || !Steigend(t.bodenwertBis[fa])))
                t.errors.push_back(std::string(f25) + ": Grenzen nicht aufsteigend");
    } else if (!csv.header.empty()) {
        t.errors.push_back(std::string(f25) + ": 6 Spalten erwartet");
    }
    csv = {};
    const char* f2 = "bewg_anlage25_teil2_wertzahlen.csv";
    if (GrundLoad(f2, csv, t.errors) && csv.header.size() >= 3) {
        for (size_t k = 0; k < csv.rows.size(); ++k) {
            const auto f = GrundNumber(csv.rows[k][0]), x = Grenze(csv.rows[k][1]), v = GrundNumber(csv.rows[k][2]);
            auto* band = f && (*f == 2009 || *f == 2016) ? &t.teil2[Fassung(*f)] : nullptr;
            if (!band || !x || !v || (!band->empty() && !(band->back().first < *x))) {
                t.errors.push_back(std::string(f2) + " Zeile " + std::to_string(csv.lines[k]) + ": ungültig");
                continue;
            }
            band->emplace_back(*x, *v);
        }
        for (const auto& band : t.teil2)
            if (band.empty() || !std::isinf(band.back().first)) t.errors.push_back(std::string(f2) + ": offene letzte Stufe fehlt");
    } else if (!csv.header.empty()) {
        t.errors.push_back(std::string(f2) + ": 3 Spalten erwartet");
    }
}

// Whether every cell of the row from `first` on is empty or a number; else the line is named.
bool Zahlen(const char* file, const Csv& csv, size_t i, size_t first, std::vector<std::string>& errors) {
    for (size_t c = first; c < csv.rows[i].size(); ++c) {
        std::optional<double> v;
        if (!internal::ParseNumber(csv.rows[i][c], v)) {
            errors.push_back(std::string(file) + " Zeile " + std::to_string(csv.lines[i]) + ": '" + std::string(csv.rows[i][c]) +
                             "' ist keine Zahl");
            return false;
        }
    }
    return true;
}

void LoadRates(const char* file, RateList& out, std::vector<std::string>& errors) {
    Csv csv;
    if (!GrundLoad(file, csv, errors)) return;
    // "zins_5.5_pct": the rate of each column after the first.
    std::vector<double> rates(csv.header.size());
    for (size_t c = 1; c < csv.header.size(); ++c) {
        const std::string& h = csv.header[c];
        std::optional<double> rate;
        if (h.size() < 10 || h.rfind("zins_", 0) != 0 || !internal::ParseNumber(std::string_view(h).substr(5, h.size() - 9), rate) ||
            !rate) {
            errors.push_back(std::string(file) + ": Spalte '" + h + "' ist kein Zinssatz");
            return;
        }
        rates[c] = *rate;
    }
    const size_t vorher = errors.size();
    out.reserve(csv.rows.size() * (csv.header.size() - 1));
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& row = csv.rows[i];
        const auto n = GrundNumber(row[0]);
        if (!n || !Zahlen(file, csv, i, 1, errors)) {
            if (!n) errors.push_back(std::string(file) + " Zeile " + std::to_string(csv.lines[i]) + ": Laufzeit ungültig");
            continue;
        }
        for (size_t c = 1; c < csv.header.size(); ++c)
            if (const auto v = GrundNumber(row[c]))
                out.push_back({{static_cast<int>(*n), static_cast<int>(std::lround(rates[c] * 10))}, *v});
    }
    // A key given twice holds its last value, as it would when each value replaced the one before.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t einmal = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (einmal > 0 && out[einmal - 1].first == out[i].first)
            out[einmal - 1].second = out[i].second;
        else
            out[einmal++] = out[i];
    }
    out.resize(einmal);
    if (errors.size() == vorher && out.size() != 1100) errors.push_back(std::string(file) + ": unvollständig");
}

// A day "YYYY-MM-DD" of a validity column; the empty cell is the empty date.
bool GrundDatum(std::string_view cellText, Date& out) {
    // sscanf reads up to a terminating zero, which a cell of the table text has not.
    const std::string cell(cellText);
    out = Date{};
    if (cell.empty()) return true;
    int y = 0, m = 0, d = 0;
    char rest = 0;
    if (std::sscanf(cell.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) != 3 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    out = Date{y, m, d};
    return true;
}

// Anlage 23 as of the ErbStRG: four rows of three percentages, each valid from the first day of
// the 2009 law to the last before the amounts of 2023 replace it.
void LoadAnlage23(const char* f23, const Csv& csv, GrundTableSet& t) {
    const int cab = csv.Column("gilt_ab"), cbis = csv.Column("gilt_bis");
    if (csv.rows.size() != 4 || csv.header.size() < 5 || cab < 0 || cbis < 0) {
        t.errors.push_back(std::string(f23) + ": 4 Zeilen mit 3 Werten, gilt_ab und gilt_bis erwartet");
        return;
    }
    t.bewirtschaftungAb = ErsterTag(Periode::Recht2009);
    t.bewirtschaftungBis = LetzterTagVor(Periode::Bewertung2023);
    for (size_t i = 0; i < 4; ++i) {
        Date ab, bis;
        if (!GrundDatum(csv.rows[i][cab], ab) || !GrundDatum(csv.rows[i][cbis], bis) || ab != t.bewirtschaftungAb ||
            bis != t.bewirtschaftungBis) {
            t.errors.push_back(std::string(f23) + " Zeile " + std::to_string(csv.lines[i]) + ": gilt nicht vom 01.01.2009 bis 31.12.2022");
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            const auto v = GrundNumber(csv.rows[i][2 + c]);
            if (!v)
                t.errors.push_back(std::string(f23) + " Zeile " + std::to_string(csv.lines[i]) + ": '" + std::string(csv.rows[i][2 + c]) +
                                   "' ist keine Zahl");
            t.bewirtschaftung[i][c] = v;
        }
    }
}

GrundTableSet LoadAll() {
    GrundTableSet t;
    Csv csv;
    const char* f23 = "bewg_anlage23_bewirtschaftungskosten.csv";
    if (GrundLoad(f23, csv, t.errors)) LoadAnlage23(f23, csv, t);
    LoadAnlage25(t);
    csv = {};
    const char* f148 = "bewg_p148_gebaeudeanteil.csv";
    if (GrundLoad(f148, csv, t.errors) && csv.header.size() >= 2) {
        for (size_t k = 0; k < csv.rows.size(); ++k) {
            const auto n = GrundNumber(csv.rows[k][0]), p = GrundNumber(csv.rows[k][1]);
            if (n && p)
                t.p148.emplace_back(static_cast<int>(*n), *p);
            else
                t.errors.push_back(std::string(f148) + " Zeile " + std::to_string(csv.lines[k]) + ": ungültig");
        }
        if (t.p148.empty() || t.p148.back().first != 0) t.errors.push_back(std::string(f148) + ": Zeile für 0 Jahre fehlt");
    }
    LoadRates("bewg_anlage21_vervielfaeltiger.csv", t.a21, t.errors);
    LoadRates("bewg_anlage26_abzinsungsfaktoren.csv", t.a26, t.errors);
    return t;
}

const GrundTableSet& TheGrund() {
    static const GrundTableSet t = LoadAll();
    return t;
}

TableValue GrundFound(double v) { return TableValue{true, v, {}}; }
TableValue GrundMissing(std::string what) { return TableValue{false, 0.0, std::move(what)}; }

TableValue GrundRate(const RateList& m, const char* name, int jahre, double zins) {
    const std::pair<int, int> schluessel{jahre, static_cast<int>(std::lround(zins * 10))};
    const auto it = std::lower_bound(m.begin(), m.end(), schluessel, [](const auto& e, const auto& k) { return e.first < k; });
    if (it == m.end() || it->first != schluessel)
        return GrundMissing(std::string(name) + ": kein Wert für " + std::to_string(jahre) + " Jahre");
    return GrundFound(it->second);
}

}  // namespace

TableValue Bewirtschaftungskosten(int restnutzungsdauer, int spalte, const Date& stichtag) {
    const int zeile = restnutzungsdauer >= 60 ? 0 : restnutzungsdauer >= 40 ? 1 : restnutzungsdauer >= 20 ? 2 : 3;
    if (spalte < 0 || spalte > 2) return GrundMissing("Anlage 23 BewG: keine Spalte " + std::to_string(spalte));
    const GrundTableSet& t = TheGrund();
    if (!stichtag.IsEmpty() && (stichtag < t.bewirtschaftungAb || t.bewirtschaftungBis < stichtag)) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "%02d.%02d.%04d", stichtag.day, stichtag.month, stichtag.year);
        return GrundMissing(std::string("Anlage 23 BewG (Fassung 2009, Bewertungsstichtage 2009 bis 2022): nicht für den ") + tag);
    }
    const auto& v = TheGrund().bewirtschaftung[zeile][spalte];
    if (!v) return GrundMissing("Anlage 23 BewG: Wert fehlt");
    return GrundFound(*v);
}

TableValue Wertzahl(int fassung, double vorlaeufigerSachwert, double bodenwertJeQm) {
    if (fassung != 2009 && fassung != 2016) return GrundMissing("Anlage 25 BewG: keine Fassung " + std::to_string(fassung));
    const GrundTableSet& t = TheGrund();
    const int fa = Fassung(fassung);
    // The first row (column) whose bound the value does not pass.
    int zeile = 0, spalte = 0;
    while (zeile < 7 && vorlaeufigerSachwert > t.sachwertBis[fa][zeile]) ++zeile;
    while (spalte < 9 && bodenwertJeQm > t.bodenwertBis[fa][spalte]) ++spalte;
    const auto& v = t.wertzahl[fa][zeile][spalte];
    if (!v) return GrundMissing("Anlage 25 BewG (" + std::to_string(fassung) + "): Wert fehlt");
    return GrundFound(*v);
}

TableValue WertzahlTeil2(int fassung, double vorlaeufigerSachwert) {
    if (fassung != 2009 && fassung != 2016) return GrundMissing("Anlage 25 BewG: keine Fassung " + std::to_string(fassung));
    for (const auto& [bis, wertzahl] : TheGrund().teil2[Fassung(fassung)])
        if (vorlaeufigerSachwert <= bis) return GrundFound(wertzahl);
    return GrundMissing("Anlage 25 BewG Teil II (" + std::to_string(fassung) + "): Wert fehlt");
}

TableValue GebaeudeanteilErbbaurecht(int restlaufzeit) {
    for (const auto& [ab, prozent] : TheGrund().p148)
        if (restlaufzeit >= ab) return GrundFound(prozent);
    return GrundMissing("§ 148 Abs. 3 BewG: kein Wert für " + std::to_string(restlaufzeit) + " Jahre");
}

TableValue Anlage21(int jahre, double zinsProzent) { return GrundRate(TheGrund().a21, "Anlage 21 BewG", jahre, zinsProzent); }
TableValue Anlage26(int jahre, double zinsProzent) { return GrundRate(TheGrund().a26, "Anlage 26 BewG", jahre, zinsProzent); }

const std::vector<std::string>& GrundbesitzTableErrors() { return TheGrund().errors; }

}  // namespace law
