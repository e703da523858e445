// Loading, checks and lookups of the capitalised-earnings figures.
#include "law/ErtragswertTables.h"

#include <cmath>
#include <map>
#include <optional>

#include "law/internal/Csv.h"

namespace law {

namespace {

using internal::Csv;

// Reads yearly base rates and two capitalisation constants from two embedded CSV files and serves
// them as table values. The() builds the set on first use and keeps it; one failed check in either
// file empties it and leaves only the first message. The public lookups pass an optional to Value,
// which turns it into a result or a reason for its absence.
struct Tables {
    std::map<int, double> basiszins;  // year -> percent points
    std::optional<double> zuschlag, faktor2016;
    std::string error;  // first failed check
};

Tables Load() {
    Tables t;
    std::vector<std::string> errors;
    Csv rates, constants;
    if (internal::OpenEmbeddedCsv("bewg_p203_basiszins.csv", rates, errors)) {
        const int cy = rates.Column("jahr"), cr = rates.Column("basiszins");
        if (cy < 0 || cr < 0) errors.push_back("bewg_p203_basiszins.csv: Spalten jahr und basiszins erwartet");
        for (size_t i = 0; errors.empty() && i < rates.rows.size(); ++i) {
            std::optional<double> year, rate;
            // The year must be whole because it becomes an int key. Comparing it with the highest
            // key so far refuses duplicates and steps back: 2016 after 2016 fails. Negative rates
            // are allowed down to the limit.
            if (!internal::ParseNumber(rates.rows[i][cy], year) || !internal::ParseNumber(rates.rows[i][cr], rate) || !year || !rate ||
                *year != std::floor(*year) || *rate <= -4.5 || *rate > 20 ||
                (!t.basiszins.empty() && *year <= t.basiszins.rbegin()->first)) {
                errors.push_back("bewg_p203_basiszins.csv Zeile " + std::to_string(rates.lines[i]) +
                                 ": Jahr und Zinssatz erwartet, Jahre aufsteigend, Zinssatz über -4,5 und höchstens 20");
                break;
            }
            t.basiszins[static_cast<int>(*year)] = *rate;
        }
    }
    if (internal::OpenEmbeddedCsv("bewg_p203_kapitalisierung.csv", constants, errors)) {
        const int ck = constants.Column("groesse"), cv = constants.Column("wert");
        if (ck < 0 || cv < 0) errors.push_back("bewg_p203_kapitalisierung.csv: Spalten groesse und wert erwartet");
        // Skipped when the rates already failed, so the first message stays the one reported. Each
        // row needs a positive value, but names other than the two below are ignored, and a
        // repeated name overwrites the earlier value.
        for (size_t i = 0; errors.empty() && i < constants.rows.size(); ++i) {
            std::optional<double> v;
            if (!internal::ParseNumber(constants.rows[i][cv], v) || !v || *v <= 0) {
                errors.push_back("bewg_p203_kapitalisierung.csv Zeile " + std::to_string(constants.lines[i]) + ": positiver Wert erwartet");
                break;
            }
            if (constants.rows[i][ck] == "zuschlag") t.zuschlag = v;
            if (constants.rows[i][ck] == "faktor_2016") t.faktor2016 = v;
        }
    }
    if (errors.empty() && (!t.zuschlag || !t.faktor2016))
        errors.push_back("bewg_p203_kapitalisierung.csv: Zeilen zuschlag und faktor_2016 erwartet");
    if (!errors.empty()) {
        // Rates and constants stand or fall together: a bad constant also withdraws the rates.
        t = Tables{};
        t.error = errors.front();
    }
    return t;
}

const Tables& The() {
    static const Tables t = Load();
    return t;
}

TableValue Value(const std::optional<double>& v, const char* what) {
    TableValue r;
    // Tested before `v`, since after a failed load `v` is empty too and `what` would give the
    // wrong reason.
    if (!The().error.empty()) {
        r.missing = "Gesetzestabelle nicht geladen: " + The().error;
    } else if (v) {
        r.found = true;
        r.value = *v;
    } else {
        r.missing = what;
    }
    return r;
}

}  // namespace

TableValue Basiszins(int year) {
    const auto& rates = The().basiszins;
    const auto it = rates.find(year);
    std::optional<double> v;
    if (it != rates.end()) v = it->second;
    // The temporary string lives until the call has returned, and Value copies the text into the
    // result, so the pointer is not kept.
    return Value(v, ("Basiszins (§ 203 Abs. 2 BewG) für " + std::to_string(year) + ": kein veröffentlichter Wert").c_str());
}

// The map is ordered by year, so its last key is the latest one. 0 stands for no rates at all,
// which includes a failed load.
int LetztesBasiszinsJahr() { return The().basiszins.empty() ? 0 : The().basiszins.rbegin()->first; }

TableValue KapitalisierungsZuschlag() { return Value(The().zuschlag, "Zuschlag (§ 203 Abs. 1 BewG 2009) nicht verfügbar"); }

TableValue Kapitalisierungsfaktor2016() {
    return Value(The().faktor2016, "Kapitalisierungsfaktor (§ 203 Abs. 1 BewG 2016) nicht verfügbar");
}

const std::string& ErtragswertTablesError() { return The().error; }

}  // namespace law
