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

// The cells of one row, as views of `line`; from the first cell that holds a double quote on,
// each cell is made without its quotes in `unquoted` (rare: a name with a comma).
std::vector<std::string_view> SplitRow(std::string_view line, std::deque<std::string>& unquoted) {
    size_t n = 1;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            ++n;
    }
    std::vector<std::string_view> cells;
    cells.reserve(n);
    size_t start = 0;
    for (;;) {
        if (start < line.size() && line[start] == '"') break;
        const size_t end = line.find_first_of(",\"", start);
        if (end != std::string_view::npos && line[end] == '"') break;
        cells.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
    // From the first cell that holds a double quote on, a character at a time.
    std::string cell;
    quoted = false;
    auto fertig = [&] {
        cells.push_back(unquoted.emplace_back(std::move(cell)));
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
    fertig();
    return cells;
}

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
    const size_t zeilen = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    out.rows.reserve(zeilen);
    out.lines.reserve(zeilen);
    int lineNo = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        auto cells = SplitRow(line, out.unquoted);
        if (out.header.empty()) {
            out.header.assign(cells.begin(), cells.end());
            continue;
        }
        if (cells.size() != out.header.size()) {
            error = "Zeile " + std::to_string(lineNo) + ": " + std::to_string(cells.size()) + " Spalten statt " +
                    std::to_string(out.header.size()) + " wie in der Kopfzeile";
            return false;
        }
        out.rows.push_back(std::move(cells));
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
