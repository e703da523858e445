// Lists the gaps of the loaded tables from the data itself, so the list cannot fall out of step.
#include "law/IncompleteTables.h"

#include "law/Bebaut2023Tables.h"
#include "law/Bewertungsschluessel.h"
#include "law/BuildingTables.h"
#include "law/DauerTables.h"
#include "law/ErbStBetraege.h"
#include "law/ErtragswertTables.h"
#include "law/GrundbesitzTables.h"
#include "law/LaFoTables.h"
#include "law/LawPeriod.h"
#include "law/StBVV.h"
#include "law/Zinssaetze.h"
#include "law/internal/TableStore.h"

namespace law {

namespace {

using internal::Entries;

// "3-5, 9" for the missing indices of `e`; empty when none is missing.
std::string MissingRanges(const Entries& e, int from = 0) {
    // The test on each entry asks whether a value is present, not whether it is nonzero, so a
    // published 0 is no gap. An empty table gives an empty string.
    std::string out;
    const int n = static_cast<int>(e.size());
    for (int i = from; i < n; ++i) {
        if (e[i]) continue;
        // Extends j to the end of the run of gaps that starts at i. With 3, 4, 5 and 9 missing, i
        // = 3 takes j to 5 and writes "3-5"; a run of one, such as 9, is written without a dash.
        int j = i;
        while (j + 1 < n && !e[j + 1]) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(i);
        if (j > i) {
            out += '-';
            out += std::to_string(j);
        }
        // Resumes behind the run; without this the run 3-5 would be followed by 4-5 and 5.
        i = j;
    }
    return out;
}

// Joins the gaps of both sexes into one entry, e.g. "men: ages 3-5; women: ages 9". A sex without
// gaps is left out, and a table complete for both adds no entry. Indices below `from` are not
// examined.
void AddBySex(std::vector<IncompleteTable>& out, const std::string& name, const std::array<Entries, 2>& e, const char* unit, int from = 0) {
    std::string text;
    for (int sex : {internal::kMen, internal::kWomen}) {
        const std::string gaps = MissingRanges(e[sex], from);
        if (gaps.empty()) continue;
        if (!text.empty()) text += "; ";
        text += std::string(sex == internal::kMen ? "men" : "women") + ": " + unit + " " + gaps;
    }
    if (!text.empty()) out.push_back({name, text});
}

// Reduces the table to one entry per row so that MissingRanges can be reused: a row with a single
// missing rate counts as a missing year. The 0.0 is a mere marker for "present"; its value is
// never read. The row's position in the table is what gets printed as the year.
void AddRateTable(std::vector<IncompleteTable>& out, const internal::RateTable& t) {
    Entries complete;
    for (const auto& row : t.rows) {
        bool all = true;
        for (const auto& v : row) all = all && v.has_value();
        complete.push_back(all ? std::optional<double>(0.0) : std::nullopt);
    }
    const std::string gaps = MissingRanges(complete);
    if (!gaps.empty()) out.push_back({t.name, "years " + gaps});
}

}  // namespace

// Builds the list anew on each call, in a fixed order: the factor and life expectancy of each
// period, the whole-year expectancy, the repayment table, the two rate tables and the index years.
// Complete tables leave no trace, so an empty result means that none of these has a gap.
std::vector<IncompleteTable> IncompleteTables() {
    const auto& s = internal::TheStore();
    std::vector<IncompleteTable> out;
    for (const auto& p : s.periods) {
        std::string span =
            p.validFrom.IsEmpty() ? std::string(" (before 2009-01-01)") : " (from " + internal::FormatDate(p.validFrom) + ")";
        if (p.optionOnly) span += " (2009 law chosen under Art. 3 ErbStRG)";
        AddBySex(out, "§ 14 Abs. 1 BewG Vervielfältiger " + p.id + span, p.factor, "ages");
        // Expectancy gaps are listed for periods that are optional or begin on or after the first
        // day of the 2009 law. Earlier periods are passed over here; the whole-year table below is
        // the one reported for that time.
        if (p.optionOnly || (!p.validFrom.IsEmpty() && p.validFrom >= ErsterTag(Periode::Recht2009)))
            AddBySex(out, "Lebenserwartung " + p.id + span, p.expectancy, "ages");
    }
    // ages below 20 are read as 20
    AddBySex(out, "Lebenserwartung in ganzen Jahren (before 2009-01-01)", s.wholeYear, "ages", 20);
    const std::string tilgung = MissingRanges(s.tilgung);
    if (!tilgung.empty()) out.push_back({"Vervielfältiger Zinsdifferenz bei Ratentilgung", "years " + tilgung});
    AddRateTable(out, s.low);
    AddRateTable(out, s.high);
    std::string jahre;
    for (int jahr : Anlage23OhneAmtlichenIndex()) jahre += (jahre.empty() ? "" : ", ") + std::to_string(jahr);
    if (!jahre.empty()) out.push_back({"Verbraucherpreisindex für Anlage 23 BewG (§ 187 Abs. 3 BewG)", "years " + jahre});
    return out;
}

// Works on a copy of the store's errors, so appending leaves the store itself unchanged. Sources
// with a single error string add it when it is not empty; sources with a list are appended whole.
// A new table module has to be added here for its failures to show up.
std::vector<std::string> LoadErrors() {
    std::vector<std::string> errors = internal::TheStore().errors;
    if (!ErtragswertTablesError().empty()) errors.push_back(ErtragswertTablesError());
    if (!DauerTablesError().empty()) errors.push_back(DauerTablesError());
    if (!ErbStBetraegeFehler().empty()) errors.push_back(ErbStBetraegeFehler());
    if (!BewertungsschluesselFehler().empty()) errors.push_back(BewertungsschluesselFehler());
    if (!StBVVFehler().empty()) errors.push_back(StBVVFehler());
    for (const auto* liste :
         {&BuildingTableErrors(), &GrundbesitzTableErrors(), &LaFoTableErrors(), &Bebaut2023Fehler(), &ZinssatzFehler()})
        errors.insert(errors.end(), liste->begin(), liste->end());
    return errors;
}

}  // namespace law
