// Loading, checks and lookup of the § 13 Abs. 2 BewG multipliers.
#include "law/DauerTables.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "law/LawPeriod.h"
#include "law/internal/Csv.h"

namespace law {

namespace {

using internal::Csv;

constexpr Date kDauerLaw2009 = ErsterTag(Periode::Recht2009);
constexpr Date kOptionFrom = ErsterTag(Periode::Recht2007);  // Art. 3 ErbStRG: acquisitions after 31.12.2006

struct Row {
    Date from;  // empty: the oldest law held
    double value = 0;
};

struct DauerTableSet {
    std::vector<Row> rows[2];  // by Dauer, ascending by first day
    std::string error;
};

bool ParseDate(std::string_view cellText, Date& out) {
    // sscanf reads up to a terminating zero, which a cell of the table text has not.
    const std::string cell(cellText);
    if (cell.empty()) {
        out = Date{};
        return true;
    }
    int y = 0, m = 0, d = 0;
    char rest = 0;
    if (std::sscanf(cell.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) != 3 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    out = Date{y, m, d};
    return true;
}

DauerTableSet DauerLoad() {
    DauerTableSet t;
    std::vector<std::string> errors;
    Csv csv;
    const char* file = "bewg_p13_abs2.csv";
    if (internal::OpenEmbeddedCsv(file, csv, errors)) {
        const int ca = csv.Column("art"), cv = csv.Column("wert"), cd = csv.Column("gilt_ab");
        if (ca < 0 || cv < 0 || cd < 0) errors.push_back(std::string(file) + ": Spalten art, wert und gilt_ab erwartet");
        for (size_t i = 0; errors.empty() && i < csv.rows.size(); ++i) {
            const auto& r = csv.rows[i];
            const std::string where = std::string(file) + " Zeile " + std::to_string(csv.lines[i]);
            int art = -1;
            if (r[ca] == "immerwaehrend") art = static_cast<int>(Dauer::Immerwaehrend);
            if (r[ca] == "unbestimmt") art = static_cast<int>(Dauer::Unbestimmt);
            std::optional<double> v;
            Row row;
            // Both multipliers lie within Anlage 9a's range: no term is worth more than 18.6.
            if (art < 0 || !internal::ParseNumber(r[cv], v) || !v || !(*v > 0 && *v <= 18.6) || !ParseDate(r[cd], row.from)) {
                errors.push_back(where + ": Art immerwaehrend oder unbestimmt, ein Vielfaches über 0 bis 18,6 und ein Datum erwartet");
                break;
            }
            std::vector<Row>& rows = t.rows[art];
            // The first row of each kind holds the oldest law (no date), every later one a later day.
            if (rows.empty() != row.from.IsEmpty() || (!rows.empty() && row.from <= rows.back().from)) {
                errors.push_back(where + ": die erste Zeile einer Art ohne Datum, spätere Zeilen nach aufsteigendem Datum");
                break;
            }
            row.value = *v;
            rows.push_back(row);
        }
        if (errors.empty() && (t.rows[0].empty() || t.rows[1].empty()))
            errors.push_back(std::string(file) + ": Zeilen für immerwaehrend und unbestimmt erwartet");
    }
    if (!errors.empty()) {
        t = DauerTableSet{};
        t.error = errors.front();
    }
    return t;
}

const DauerTableSet& TheDauer() {
    static const DauerTableSet t = DauerLoad();
    return t;
}

}  // namespace

TableValue DauerVervielfaeltiger(Dauer dauer, const Date& valuationDate, bool newLawOption) {
    TableValue r;
    if (!TheDauer().error.empty()) {
        r.missing = "§ 13 Abs. 2 BewG: Gesetzestabelle nicht geladen: " + TheDauer().error;
        return r;
    }
    Date day = valuationDate;
    if (newLawOption && day >= kOptionFrom && day < kDauerLaw2009) day = kDauerLaw2009;
    const std::vector<Row>& rows = TheDauer().rows[static_cast<int>(dauer)];
    const Row* found = &rows.back();  // the empty date: the newest law
    if (!day.IsEmpty())
        for (const Row& row : rows)
            if (row.from <= day) found = &row;
    r.found = true;
    r.value = found->value;
    return r;
}

const std::string& DauerTablesError() { return TheDauer().error; }

}  // namespace law
