// § 14 Abs. 1 BewG tables: period selection by valuation date and lookups by sex and age. Each year
// the BMF publishes a new table; a new period is a new dated row in data/law/p14_perioden.csv.
#include "law/LifeTables.h"

#include "law/LawPeriod.h"
#include "law/internal/TableStore.h"

namespace law {

namespace {

using internal::kMaxAge;
using internal::kMaxWholeYearAge;
using internal::Period;

// Taken from the table of law changes (01.01.2009), so the date tests below follow that table.
constexpr Date kLaw2009 = ErsterTag(Periode::Recht2009);
constexpr int kFirstWholeYearAge = 20;

// The empty date sorts before every real date and would pass the comparison with kLaw2009, so it
// is excluded explicitly.
bool OptionApplies(const Date& d, bool option) { return option && !d.IsEmpty() && d < kLaw2009; }

// The last matching row wins in both passes, so the result is the latest period only if the store
// holds its rows in ascending order of validFrom. The pointer refers into the store.
const Period* SelectPeriod(const Date& d, bool option) {
    const auto& periods = internal::TheStore().periods;
    const Period* found = nullptr;
    // the option table of the valuation year, where the option reaches that year
    if (OptionApplies(d, option))
        for (const Period& p : periods)
            if (p.optionOnly && p.validFrom <= d) found = &p;
    // Without an option row that reaches the date, the choice falls through to the regular
    // periods.
    if (found) return found;
    for (const Period& p : periods) {
        if (p.optionOnly) continue;
        // The first regular row is taken whatever its date, so an empty or very early date still
        // gets a period. Null remains only when there is no regular row.
        if (!found || p.validFrom <= d) found = &p;
    }
    return found;
}

// A negative age also reads the row of kMaxAge, not that of age 0.
int ClampAge(int age) { return (age < 0 || age > kMaxAge) ? kMaxAge : age; }

std::string Describe(const char* table, const Period& p, bool male, int age) {
    std::string s = std::string(table) + ", Zeitraum " + p.id;
    if (p.optionOnly)
        s += " (Bewertungsstichtage ab " + internal::FormatDate(p.validFrom) + ", Recht 2009 nach Art. 3 ErbStRG gewählt)";
    else if (!p.validFrom.IsEmpty())
        s += " (Bewertungsstichtage ab " + internal::FormatDate(p.validFrom) + ")";
    else
        s += " (Bewertungsstichtage vor dem 01.01.2009)";
    return s + ", " + (male ? "Männer" : "Frauen") + ", Alter " + std::to_string(age) + ": Wert nicht verfügbar";
}

std::string LoadFailure() {
    const auto& errors = internal::TheStore().errors;
    return errors.empty() ? std::string{} : "Gesetzestabelle nicht geladen: " + errors.front();
}

// A load error takes precedence over a value that is present: one entry in the error list makes
// every lookup here report not found.
TableValue Read(const internal::Entries& e, int age, std::string missing) {
    TableValue v;
    if (std::string failure = LoadFailure(); !failure.empty()) {
        v.missing = std::move(failure);
    } else if (age >= 0 && age < static_cast<int>(e.size()) && e[age]) {
        v.found = true;
        v.value = *e[age];
    } else {
        v.missing = std::move(missing);
    }
    return v;
}

}  // namespace

std::vector<LifelongPeriod> LifelongPeriods() {
    std::vector<LifelongPeriod> out;
    for (const Period& p : internal::TheStore().periods) out.push_back({p.id, p.validFrom, p.optionOnly, p.lifeTable, p.source});
    return out;
}

LifelongPeriod SelectLifelongPeriod(const Date& valuationDate, bool newLawOption) {
    const Period* p = SelectPeriod(valuationDate, newLawOption);
    if (!p) return {};
    return {p->id, p->validFrom, p->optionOnly, p->lifeTable, p->source};
}

int CompletedAge(const Date& birthday, const Date& day) {
    // Stops a negative age, which ClampAge would turn into kMaxAge.
    if (day < birthday) return 0;
    int age = day.year - birthday.year;
    // Born 15.06.1950, on 14.06.2010: 60 by the years, less one as the birthday is still ahead,
    // gives 59.
    if (day.month < birthday.month || (day.month == birthday.month && day.day < birthday.day)) --age;
    return age;
}

TableValue LifelongMultiplier(const Date& valuationDate, bool sexIsMale, int age, bool newLawOption) {
    const Period* p = SelectPeriod(valuationDate, newLawOption);
    if (!p) return Read({}, 0, "§ 14 Abs. 1 BewG Vervielfältiger: no table loaded");
    // Clamped before Describe, so that the message names the age actually read.
    age = ClampAge(age);
    const int sex = sexIsMale ? internal::kMen : internal::kWomen;
    return Read(p->factor[sex], age, Describe("§ 14 Abs. 1 BewG Vervielfältiger", *p, sexIsMale, age));
}

TableValue LifeExpectancy(const Date& valuationDate, bool sexIsMale, int age, bool newLawOption) {
    const Period* p = SelectPeriod(valuationDate, newLawOption);
    // SelectPeriod can return a regular row for a date before 2009, so that case is refused here;
    // only an option row may serve such a date. The empty date is refused too.
    if (!p || (valuationDate < kLaw2009 && !p->optionOnly))
        return Read({}, 0,
                    "Lebenserwartung: kein Zeitraum für den Bewertungsstichtag " + internal::FormatDate(valuationDate) +
                        " (vor dem 01.01.2009 gilt die Tabelle in ganzen Jahren)");
    age = ClampAge(age);
    const int sex = sexIsMale ? internal::kMen : internal::kWomen;
    return Read(p->expectancy[sex], age, Describe("Lebenserwartung (§ 14 Abs. 1 BewG)", *p, sexIsMale, age));
}

TableValue WholeYearLifeExpectancy(bool sexIsMale, int age) {
    // Too low and negative ages part here: 12 reads the row of 20, -1 the row of kMaxWholeYearAge.
    if (age < 0 || age > kMaxWholeYearAge)
        age = kMaxWholeYearAge;
    else if (age < kFirstWholeYearAge)
        age = kFirstWholeYearAge;
    const int sex = sexIsMale ? internal::kMen : internal::kWomen;
    return Read(internal::TheStore().wholeYear[sex], age,
                std::string("Lebenserwartung in ganzen Jahren (Bewertungsstichtage vor dem 01.01.2009), ") +
                    (sexIsMale ? "Männer" : "Frauen") + ", Alter " + std::to_string(age) + ": Wert nicht verfügbar");
}

}  // namespace law
