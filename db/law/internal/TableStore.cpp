// Loads and checks every valuation table once. Anlage 9a and the 5.5 % discount table come from
// their formulas and are checked against the published Anlage 9a; the published tables that no
// formula reproduces (§ 14 Abs. 1 BewG multipliers, capital-claim tables) come from data/law/.
#include "law/internal/TableStore.h"

#include <cmath>
#include <cstdio>

#include "law/Rounding.h"
#include "law/internal/Csv.h"
#include "law/internal/EmbeddedData.h"

namespace law::internal {

namespace {

constexpr double kRate = 0.055;    // § 13 Abs. 1, § 14 Abs. 1 BewG
constexpr int kAnnuityLast = 102;  // "more than 101 years"
constexpr int kDiscountLast = 100;
constexpr int kClaimTableLast = 100;
constexpr double kPerpetual = 18.6;  // § 13 Abs. 2 BewG: at most 18.6 times the yearly value
// Compared values are mostly rounded to three decimals, where a real difference is at least 0.001;
// this tolerance absorbs floating-point noise only.
constexpr double kEps = 1e-9;

double Round3(double x) { return ERBSNK_my_floor(x * 1000.0 + 0.5) / 1000.0; }

// Anlage 9a: mean of the in-advance and in-arrears annuity of 1 a year for n years at 5.5 %.
double AnnuityFactor(double years) { return (1.0 + kRate / 2.0) * (1.0 - std::pow(1.0 + kRate, -years)) / kRate; }

// Three decimals, like the rounded factors, so a message shows computed and printed value in the
// same form.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

// Fills the Store it is given and collects failures in its `errors`. A failed check does not end
// the run: the row or table concerned is skipped or kept, and loading goes on, so one start
// reports the problems of several tables together.
class Loader {
public:
    explicit Loader(Store& s) : m_s(s) {}

    void Run() {
        // The order matters: CheckAnlage9a compares with the annuity table built here,
        // LoadP14Values needs the periods to attach its rows to, and CheckPeriods needs the values
        // in place.
        BuildFormulaTables();
        CheckAnlage9a();
        LoadPeriods();
        LoadP14Values();
        CheckPeriods();
        LoadWholeYear();
        LoadTilgung();
        LoadRateTable("kapford_annuitaet_niedrig.csv", "Zinsdifferenz Annuitätentilgung (niedrig verzinst)", m_s.low,
                      /*fallsWithRate=*/true);
        LoadRateTable("kapford_annuitaet_hoch.csv", "Zinsdifferenz Annuitätentilgung (hoch verzinst)", m_s.high, /*fallsWithRate=*/false);
    }

private:
    void Fail(const std::string& what) { m_s.errors.push_back(what); }

    // The cells of `csv` are views into the embedded text. What the Store keeps of them is copied
    // into strings or numbers.
    bool Read(const char* file, Csv& csv) {
        const std::string_view text = EmbeddedFile(file);
        if (text.empty()) {
            Fail(std::string(file) + ": Tabelle fehlt");
            return false;
        }
        std::string error;
        if (!ParseCsv(text, csv, error)) {
            Fail(std::string(file) + " " + error);
            return false;
        }
        return true;
    }

    // Column indices for `names`; false (and an error) when one is absent.
    bool Columns(const char* file, const Csv& csv, std::initializer_list<const char*> names, std::vector<int>& out) {
        // Columns are looked up by name, so their order in the file is free. `out` follows the
        // order of `names`, which is what col[0], col[1] and so on in the loaders rely on.
        out.clear();
        for (const char* n : names) {
            out.push_back(csv.Column(n));
            if (out.back() < 0) {
                Fail(std::string(file) + ": Spalte " + n + " fehlt");
                return false;
            }
        }
        return true;
    }

    bool Number(const char* file, const Csv& csv, size_t row, int col, std::optional<double>& v) {
        // An empty cell also returns true, with `v` empty. Callers that need a value have to test
        // `v` as well.
        if (ParseNumber(csv.rows[row][col], v)) return true;
        Fail(std::string(file) + " Zeile " + std::to_string(csv.lines[row]) + ": '" + std::string(csv.rows[row][col]) + "' ist keine Zahl");
        return false;
    }

    bool WholeIndex(const char* file, const Csv& csv, size_t row, int col, int last, int& out) {
        std::optional<double> v;
        if (!Number(file, csv, row, col, v)) return false;
        // Unlike in Number, an empty cell is an error here. The cell is read as a double, so 5.5
        // is refused instead of being cut to 5, and the range test comes before the cast because
        // callers use the result directly as a vector index.
        if (!v || *v != std::floor(*v) || *v < 0 || *v > last) {
            Fail(std::string(file) + " Zeile " + std::to_string(csv.lines[row]) + ": Index '" + std::string(csv.rows[row][col]) +
                 "' außerhalb von 0 bis " + std::to_string(last));
            return false;
        }
        out = static_cast<int>(*v);
        return true;
    }

    void BuildFormulaTables() {
        // The index is the term itself, so 103 entries cover 0 to 102.
        m_s.annuity.resize(kAnnuityLast + 1);
        // Anlage 9a prints the formula value for 1..101 years and 18.6 for more than 101 years.
        for (int n = 0; n <= 101; ++n) m_s.annuity[n] = Round3(AnnuityFactor(n));
        // Without the cap the formula would go on rising: it gives 18.598 for 101 years, 18.602
        // for 102 and tends towards 18.682, above the statutory 18.6.
        m_s.annuity[102] = kPerpetual;
        m_s.discount.resize(kDiscountLast + 1);
        for (int n = 0; n <= kDiscountLast; ++n) m_s.discount[n] = Round3(std::pow(1.0 + kRate, -n));
        // The annuity has to rise strictly, while the discount below may repeat a value: 99 and
        // 100 years both round to 0.005. The negated comparisons also report a NaN.
        for (size_t n = 1; n < m_s.annuity.size(); ++n)
            if (!(m_s.annuity[n] > m_s.annuity[n - 1]) || m_s.annuity[n] > kPerpetual)
                Fail("Anlage 9a: steigt nicht bis 18,6 bei Laufzeit " + std::to_string(n));
        for (size_t n = 1; n < m_s.discount.size(); ++n)
            if (m_s.discount[n] > m_s.discount[n - 1] || !(m_s.discount[n] > 0))
                Fail("Abzinsung 5,5 %: fällt nicht bei Jahr " + std::to_string(n));
    }

    // The formula table must equal the published Anlage 9a row by row.
    void CheckAnlage9a() {
        const char* file = "bewg_anlage09a.csv";
        Csv csv;
        std::vector<int> col;
        if (!Read(file, csv) || !Columns(file, csv, {"laufzeit_jahre", "kapitalwert"}, col)) return;
        int checked = 0;
        for (size_t r = 0; r < csv.rows.size(); ++r) {
            const std::string term(csv.rows[r][col[0]]);
            std::optional<double> printed;
            if (!Number(file, csv, r, col[1], printed) || !printed) continue;
            // Index 102 holds the value for more than 101 years. For the term ">101" the condition
            // below stops before WholeIndex, so this start value stays; other terms must be whole
            // numbers up to 101.
            int n = kAnnuityLast;  // ">101"
            if (term != ">101" && !WholeIndex(file, csv, r, col[0], 101, n)) continue;
            if (std::fabs(m_s.annuity[n] - *printed) > kEps)
                Fail("bewg_anlage09a.csv Zeile " + std::to_string(csv.lines[r]) + ": Laufzeit " + term + " berechnet " +
                     Num(m_s.annuity[n]) + ", gedruckt " + Num(*printed));
            ++checked;
        }
        // Comparing row by row would not notice a table that was cut short. The count does: 101
        // single years and the row ">101" make 102.
        if (checked != 102) Fail("bewg_anlage09a.csv: " + std::to_string(checked) + " gedruckte Zeilen verglichen, 102 erwartet");
    }

    void LoadPeriods() {
        const char* file = "p14_perioden.csv";
        Csv csv;
        std::vector<int> col;
        if (!Read(file, csv) || !Columns(file, csv, {"periode", "gueltig_ab", "sterbetafel", "quelle", "nur_mit_option"}, col)) return;
        // start of the last period read, per kind (ordinary, option only)
        std::optional<Date> lastFrom[2];
        for (size_t r = 0; r < csv.rows.size(); ++r) {
            Period p;
            p.id = csv.rows[r][col[0]];
            const std::string_view option = csv.rows[r][col[4]];
            // An unexpected mark is refused and the period left out, because it decides which of
            // the two sequences the period belongs to.
            if (!option.empty() && option != "1") {
                Fail(std::string(file) + " Zeile " + std::to_string(csv.lines[r]) + ": nur_mit_option von " + p.id +
                     " muss leer oder 1 sein");
                continue;
            }
            p.optionOnly = option == "1";
            const std::string from(csv.rows[r][col[1]]);
            if (!from.empty() && (std::sscanf(from.c_str(), "%d-%d-%d", &p.validFrom.year, &p.validFrom.month, &p.validFrom.day) != 3 ||
                                  p.validFrom.month < 1 || p.validFrom.month > 12 || p.validFrom.day < 1 || p.validFrom.day > 31)) {
                Fail(std::string(file) + " Zeile " + std::to_string(csv.lines[r]) + ": Datum '" + from + "' ungültig");
                continue;
            }
            // Each kind has its own sequence of dates, so an option period may start earlier than
            // the ordinary period read before it. Within a kind the start must be later than the
            // previous one; an equal date is reported too. These two checks only report, the
            // period is still added.
            std::optional<Date>& prev = lastFrom[p.optionOnly ? 1 : 0];
            if (prev && !(p.validFrom > *prev))
                Fail(std::string(file) + " Zeile " + std::to_string(csv.lines[r]) + ": Zeiträume nicht nach aufsteigendem Datum bei " +
                     p.id);
            // the first ordinary period is open to the past; an option period always has a start
            if ((!prev && !p.optionOnly) != from.empty())
                Fail(std::string(file) + " Zeile " + std::to_string(csv.lines[r]) + ": nur der erste Zeitraum ist zur Vergangenheit offen");
            prev = p.validFrom;
            p.lifeTable = csv.rows[r][col[2]];
            p.source = csv.rows[r][col[3]];
            // Gives each sex 101 empty entries, so the value loader can index by age directly and
            // an age without a row stays "not given".
            for (auto* e : {&p.factor, &p.expectancy})
                for (auto& bySex : *e) bySex.assign(kMaxAge + 1, std::nullopt);
            m_s.periods.push_back(std::move(p));
        }
    }

    // The pointer leads into the vector of periods and holds only as long as none is added;
    // LoadPeriods has finished before the first call.
    Period* FindPeriod(std::string_view id) {
        for (auto& p : m_s.periods)
            if (p.id == id) return &p;
        return nullptr;
    }

    void LoadP14Values() {
        const char* file = "p14_vervielfaeltiger.csv";
        Csv csv;
        std::vector<int> col;
        if (!Read(file, csv) || !Columns(file, csv,
                                         {"periode", "alter", "lebenserwartung_maenner", "vervielfaeltiger_maenner",
                                          "lebenserwartung_frauen", "vervielfaeltiger_frauen"},
                                         col))
            return;
        for (size_t r = 0; r < csv.rows.size(); ++r) {
            Period* p = FindPeriod(csv.rows[r][col[0]]);
            int age = 0;
            if (!p) {
                Fail(std::string(file) + " Zeile " + std::to_string(csv.lines[r]) + ": unbekannter Zeitraum");
                continue;
            }
            if (!WholeIndex(file, csv, r, col[1], kMaxAge, age)) continue;
            // The sex number picks the columns: 2 and 3 for men (0), 4 and 5 for women (1). The
            // order of the names passed to Columns and the values of kMen and kWomen therefore
            // belong together.
            for (int sex : {kMen, kWomen}) {
                // Either cell may be empty; each check applies only to what is given. With both
                // present the factor must follow from the expectancy: 10 years give 7.7449,
                // rounded 7.745, so 7.745 passes and 7.746 is reported.
                std::optional<double> e, v;
                if (!Number(file, csv, r, col[2 + 2 * sex], e) || !Number(file, csv, r, col[3 + 2 * sex], v)) continue;
                // Made for a failure only: every row of every period passes in a sound table.
                const auto where = [&] {
                    return "§ 14 table " + p->id + (sex == kMen ? " men" : " women") + " age " + std::to_string(age);
                };
                if (p->factor[sex][age] || p->expectancy[sex][age]) Fail(where() + ": doppelt angegeben");
                if (v && !(*v > 0 && *v <= kPerpetual)) Fail(where() + ": Vervielfältiger " + Num(*v) + " nicht über 0 bis 18,6");
                if (e && !(*e > 0 && *e < 120)) Fail(where() + ": Lebenserwartung nicht zwischen 0 und 120");
                // a factor beside its life expectancy is the annuity over it (BMF method)
                if (e && v && std::fabs(Round3(AnnuityFactor(*e)) - *v) > kEps)
                    Fail(where() + ": Vervielfältiger " + Num(*v) + " ist nicht der Kapitalwert für " + Num(*e) + " Jahre");
                // Stored even after a failed check, so CheckPeriods sees the value as well; the
                // message in `errors` marks the table as unsound.
                p->factor[sex][age] = v;
                p->expectancy[sex][age] = e;
            }
        }
    }

    // Factors and life expectancies never rise with age (from age 1: the pre-2009 statutory
    // table rises from 0 to 1); women's factors are never below men's.
    void CheckPeriods() {
        for (const Period& p : m_s.periods) {
            for (int sex : {kMen, kWomen}) {
                for (const Entries* e : {&p.factor[sex], &p.expectancy[sex]}) {
                    // The last value given, not that of the age before: if age 61 is empty, 62 is
                    // compared with 60.
                    std::optional<double> prev;
                    for (int age = 1; age <= kMaxAge; ++age) {
                        const auto& cur = (*e)[age];
                        if (!cur) continue;
                        if (prev && *cur > *prev + kEps)
                            Fail("§ 14 table " + p.id + (sex == kMen ? " Männer" : " Frauen") + ": steigt beim Alter " +
                                 std::to_string(age));
                        prev = cur;
                    }
                }
            }
            // Starts at 0, unlike the loop above, since it compares the sexes at one age and not
            // neighbouring ages.
            for (int age = 0; age <= kMaxAge; ++age) {
                const auto& m = p.factor[kMen][age];
                const auto& w = p.factor[kWomen][age];
                if (m && w && *w + kEps < *m) Fail("§ 14 table " + p.id + ": Frauen unter Männern beim Alter " + std::to_string(age));
            }
        }
    }

    void LoadWholeYear() {
        const char* file = "p14_lebenserwartung_vor2009.csv";
        Csv csv;
        std::vector<int> col;
        // Sized before the file is read, so the lists have their full length, with empty entries,
        // even when the file is missing.
        for (auto& e : m_s.wholeYear) e.assign(kMaxWholeYearAge + 1, std::nullopt);
        if (!Read(file, csv) || !Columns(file, csv, {"alter", "jahre_maenner", "jahre_frauen"}, col)) return;
        for (size_t r = 0; r < csv.rows.size(); ++r) {
            int age = 0;
            if (!WholeIndex(file, csv, r, col[0], kMaxWholeYearAge, age)) continue;
            for (int sex : {kMen, kWomen}) {
                std::optional<double> v;
                if (!Number(file, csv, r, col[1 + sex], v) || !v) continue;
                if (*v != std::floor(*v) || *v < 0 || *v > 120)
                    Fail(std::string(file) + ": Alter " + std::to_string(age) + " keine ganze Zahl von Jahren");
                m_s.wholeYear[sex][age] = v;
            }
        }
        // Runs after loading and by age, so the order of the rows in the file does not matter.
        // Equal neighbours pass, as whole years can repeat from one age to the next.
        for (const auto& e : m_s.wholeYear) {
            std::optional<double> prev;
            for (int age = 0; age <= kMaxWholeYearAge; ++age) {
                if (!e[age]) continue;
                if (prev && *e[age] > *prev) Fail(std::string(file) + ": steigt beim Alter " + std::to_string(age));
                prev = e[age];
            }
        }
    }

    void LoadTilgung() {
        const char* file = "kapford_tilgung.csv";
        Csv csv;
        std::vector<int> col;
        m_s.tilgung.assign(kClaimTableLast + 1, std::nullopt);
        if (!Read(file, csv) || !Columns(file, csv, {"jahre", "vervielfaeltiger"}, col)) return;
        for (size_t r = 0; r < csv.rows.size(); ++r) {
            int n = 0;
            std::optional<double> v;
            // WholeIndex has to come first because it sets `n`. A row with an empty value is
            // passed over and its year stays "not given".
            if (!WholeIndex(file, csv, r, col[0], kClaimTableLast, n) || !Number(file, csv, r, col[1], v) || !v) continue;
            if (*v < 0 || *v > kPerpetual) Fail(std::string(file) + ": Jahr " + std::to_string(n) + " nicht zwischen 0 und 18,6");
            m_s.tilgung[n] = v;
        }
        std::optional<double> prev;
        for (const auto& v : m_s.tilgung) {
            if (v && prev && *v < *prev) Fail(std::string(file) + ": fällt mit der Laufzeit");
            if (v) prev = v;
        }
    }

    // Rows 0..100, one column per rate (header cells after "jahre" are the rates in percent).
    // The interest difference grows with the term; it falls with the rate in the low-rate table
    // (difference to 3 %) and grows with it in the high-rate table (difference to 9 %).
    void LoadRateTable(const char* file, const char* name, RateTable& t, bool fallsWithRate) {
        t.name = name;
        Csv csv;
        if (!Read(file, csv)) return;
        // This loader works by position: column 0 is read as the year and each later column as a
        // rate. The position of "jahre" is therefore checked, not just its presence.
        if (csv.Column("jahre") != 0 || csv.header.size() < 2) {
            Fail(std::string(file) + ": erste Spalte jahre, dann eine Spalte je Zinssatz erwartet");
            return;
        }
        for (size_t c = 1; c < csv.header.size(); ++c) {
            std::optional<double> rate;
            if (!ParseNumber(csv.header[c], rate) || !rate || !(*rate > 0 && *rate < 100) ||
                (!t.rates.empty() && !(*rate > t.rates.back()))) {
                Fail(std::string(file) + ": Zinsspalten müssen aufsteigende Prozentsätze sein");
                // Drops the rates taken so far. The rows are not yet laid out at this point, so a
                // bad header leaves an empty table and not half of one.
                t.rates.clear();
                return;
            }
            t.rates.push_back(*rate);
        }
        t.rows.assign(kClaimTableLast + 1, Entries(t.rates.size()));
        for (size_t r = 0; r < csv.rows.size(); ++r) {
            int n = 0;
            if (!WholeIndex(file, csv, r, 0, kClaimTableLast, n)) continue;
            for (size_t c = 0; c < t.rates.size(); ++c) {
                std::optional<double> v;
                // Shifted by one because column 0 is the year: rates[0] belongs to column 1.
                if (!Number(file, csv, r, static_cast<int>(c + 1), v) || !v) continue;
                if (*v < 0 || *v > 100) Fail(std::string(file) + ": Jahr " + std::to_string(n) + " nicht zwischen 0 und 100");
                t.rows[n][c] = v;
            }
        }
        // First down each rate over the years, then across the rates within each year. Both passes
        // skip empty entries and accept equal neighbours.
        for (size_t c = 0; c < t.rates.size(); ++c) {
            std::optional<double> prev;
            for (int n = 0; n <= kClaimTableLast; ++n) {
                const auto& v = t.rows[n][c];
                if (v && prev && *v < *prev) Fail(std::string(file) + ": fällt mit der Laufzeit bei Jahr " + std::to_string(n));
                if (v) prev = v;
            }
        }
        for (int n = 0; n <= kClaimTableLast; ++n) {
            for (size_t c = 1; c < t.rates.size(); ++c) {
                const auto& a = t.rows[n][c - 1];
                const auto& b = t.rows[n][c];
                // `a` belongs to the lower rate, `b` to the next higher one. In the low-rate table
                // a larger `b` is the error, in the high-rate table a smaller one.
                if (a && b && (fallsWithRate ? *b > *a : *b < *a))
                    Fail(std::string(file) + ": falsche Reihenfolge über die Zinssätze bei Jahr " + std::to_string(n));
            }
        }
    }

    // A reference: the Store must outlive the Loader, which Build ensures by owning the one and
    // using the other as a temporary.
    Store& m_s;
};

Store Build() {
    Store s;
    Loader(s).Run();
    return s;
}

}  // namespace

const Store& TheStore() {
    // The loading code must not call TheStore or DiscountEntry, since entering this initialisation
    // again from within itself is undefined; the Loader works on its own `m_s` instead.
    static const Store store = Build();
    return store;
}

double DiscountEntry(int n) {
    const auto& t = TheStore().discount;
    if (n >= 0 && n < static_cast<int>(t.size())) return t[n];
    // Years past the table use the same formula and rounding, so the series goes on without a
    // break: 101 years give 0.00448, rounded 0.004. A negative count is not discounted and gives
    // 1, like year 0.
    return n < 0 ? 1.0 : Round3(std::pow(1.0 + kRate, -static_cast<double>(n)));
}

std::string FormatDate(const Date& d) {
    if (d.IsEmpty()) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

}  // namespace law::internal
