// Reader for the embedded CSV tables; no locale, no exceptions.
#include "law/internal/Csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "law/internal/EmbeddedData.h"

namespace law::internal {

namespace {

// Appends the cells of one row to `cells` and returns how many: views of `line`, also for a cell
// in double quotes that holds no other quote (the usual quoted cell: a name with a comma). From
// the first cell that is neither on, each cell is made a character at a time in `unquoted`
// (rare: doubled quotes, or a quote inside a cell).
size_t SplitRow(std::string_view line, std::vector<std::string_view>& cells, std::forward_list<std::string>& unquoted) {
    // `cells` may already hold the rows read before, so the number of cells in this row is the
    // growth since here.
    const size_t vorher = cells.size();
    size_t start = 0;
    for (;;) {
        if (start < line.size() && line[start] == '"') {
            const size_t zu = line.find('"', start + 1);
            // A view will do only when the closing quote ends the line or stands before a comma.
            // With "a ""b""" the next quote is followed by another one, so the loop stops with
            // `start` still on the opening quote and the slow part reads that cell from its
            // beginning.
            if (zu == std::string_view::npos || (zu + 1 < line.size() && line[zu + 1] != ',')) break;
            cells.push_back(line.substr(start + 1, zu - start - 1));
            if (zu + 1 == line.size()) return cells.size() - vorher;
            start = zu + 2;
            continue;
        }
        // After a trailing comma `start` equals the line length; nothing is found and an empty
        // view is added, so "a," counts two cells.
        const size_t end = line.find_first_of(",\"", start);
        if (end != std::string_view::npos && line[end] == '"') break;
        cells.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return cells.size() - vorher;
        start = end + 1;
    }
    // From the first such cell on, a character at a time.
    std::string cell;
    bool quoted = false;
    auto fertig = [&] {
        // The nodes of a forward_list stay where they are when more are added or the list is
        // moved, so the view stored in `cells` remains valid. A vector of strings would break it
        // on growth.
        cells.push_back(unquoted.emplace_front(std::move(cell)));
        cell.clear();
    };
    for (size_t i = start; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fertig();
        } else {
            cell += c;
        }
    }
    // The last cell has no comma behind it and is closed here.
    fertig();
    return cells.size() - vorher;
}

// A local static exists from the first call on, whatever the order of static initialisation;
// std::less<> allows the search by string_view without building a string.
std::map<std::string, std::string, std::less<>>& Ersatz() {
    static std::map<std::string, std::string, std::less<>> ersatz;
    return ersatz;
}

}  // namespace

void ErsetzeTabelleFuerTest(std::string_view name, std::string text) { Ersatz()[std::string(name)] = std::move(text); }

const std::string* TabellenErsatz(std::string_view name) {
    const auto& e = Ersatz();
    if (e.empty()) return nullptr;
    const auto it = e.find(name);
    return it == e.end() ? nullptr : &it->second;
}

int Csv::Column(std::string_view name) const {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return static_cast<int>(i);
    return -1;
}

bool ParseCsv(std::string_view text, Csv& out, std::string& error) {
    out = Csv{};
    // Upper bound for the rows: comment and blank lines are counted too. It only serves the
    // reservations.
    const size_t zeilen = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    out.lines.reserve(zeilen);
    std::vector<std::string_view>& zellen = out.rows.m_zellen;
    int lineNo = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so messages give the line as an
        // editor shows it.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const size_t vorher = zellen.size();
        const size_t n = SplitRow(line, zellen, out.unquoted);
        if (out.header.empty()) {
            // The header goes through the same cell list, is copied into strings and then removed,
            // so that row 0 starts at cell 0.
            out.header.assign(zellen.begin() + static_cast<std::ptrdiff_t>(vorher), zellen.end());
            zellen.clear();
            out.rows.m_breite = n;
            zellen.reserve(n * zeilen);
            continue;
        }
        if (n != out.header.size()) {
            // Rows are found by index times width, so a row of another length would shift the ones
            // behind it. Its cells are taken out again before the error is returned.
            zellen.resize(vorher);
            error = "Zeile " + std::to_string(lineNo) + ": " + std::to_string(n) + " Spalten statt " + std::to_string(out.header.size()) +
                    " wie in der Kopfzeile";
            return false;
        }
        out.lines.push_back(lineNo);
    }
    if (out.header.empty()) {
        error = "ohne Kopfzeile";
        return false;
    }
    return true;
}

bool ParseNumber(std::string_view cell, std::optional<double>& out) {
    out.reset();
    if (cell.empty()) return true;
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    // from_chars stops at the first character that does not fit, so "5,5" ends at the comma and is
    // refused. It does accept "inf" and "nan", hence the test for a finite value.
    if (ec != std::errc{} || ptr != cell.data() + cell.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool OpenEmbeddedCsv(const char* name, Csv& out, std::vector<std::string>& errors) {
    const std::string_view text = EmbeddedFile(name);
    if (text.empty()) {
        errors.push_back(std::string(name) + ": Tabelle fehlt");
        return false;
    }
    std::string err;
    if (!ParseCsv(text, out, err)) {
        errors.push_back(std::string(name) + " " + err);
        return false;
    }
    return true;
}

}  // namespace law::internal
