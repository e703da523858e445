// Minimal reader for the embedded table files: UTF-8, comma separated, one header row, '.' as
// decimal separator, double quotes around cells that hold commas, empty cell = value not given.
#pragma once

#include <cstddef>
#include <forward_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace law::internal {

struct Csv;
bool ParseCsv(std::string_view text, Csv& out, std::string& error);

// The rows of a table, each `breite` cells of one flat list: a row is a view of its cells. One
// list for the table instead of one per row: under the address checker each allocation costs
// as much as parsing a row.
class CsvZeilen {
public:
    using Zeile = std::span<const std::string_view>;
    class Iterator {
    public:
        Iterator(const std::string_view* p, size_t breite) : m_p(p), m_breite(breite) {}
        Zeile operator*() const { return {m_p, m_breite}; }
        Iterator& operator++() {
            m_p += m_breite;
            return *this;
        }
        bool operator==(const Iterator& o) const { return m_p == o.m_p; }

    private:
        const std::string_view* m_p;
        size_t m_breite;
    };

    size_t size() const { return m_breite ? m_zellen.size() / m_breite : 0; }
    bool empty() const { return m_zellen.empty(); }
    Zeile operator[](size_t i) const { return {m_zellen.data() + i * m_breite, m_breite}; }
    Iterator begin() const { return {m_zellen.data(), m_breite}; }
    Iterator end() const { return {m_zellen.data() + m_zellen.size(), m_breite}; }

private:
    friend bool ParseCsv(std::string_view text, Csv& out, std::string& error);
    size_t m_breite = 0;
    std::vector<std::string_view> m_zellen;
};

// The cells are views of the parsed text (which outlives the Csv: the embedded tables, or the
// text of a reading function's caller) or, for a cell read a character at a time (doubled quotes,
// a quote inside a cell, and the cells after it in its row), of `unquoted`.
// Every computing process reads all tables, and the test programs start many such processes: a
// view per cell instead of a string per cell. Moved, never copied (the views would point into the
// copied-from table's cells).
struct Csv {
    std::vector<std::string> header;
    CsvZeilen rows;                           // each row has header.size() cells
    std::vector<int> lines;                   // source line of each row, for messages
    std::forward_list<std::string> unquoted;  // cells read a character at a time

    Csv() = default;
    Csv(Csv&&) = default;
    Csv& operator=(Csv&&) = default;
    Csv(const Csv&) = delete;
    Csv& operator=(const Csv&) = delete;

    // Index of the named column, -1 when absent.
    int Column(std::string_view name) const;
};

// Parses `text`, which must outlive `out`; on a malformed row returns false with `error` naming the line ("Zeile 7: ...",
// put after the table's name).
bool ParseCsv(std::string_view text, Csv& out, std::string& error);

// Parses the embedded table file `name`; on failure appends a message naming the file to
// `errors` and returns false.
bool OpenEmbeddedCsv(const char* name, Csv& out, std::vector<std::string>& errors);

// A cell as a number: nullopt for an empty cell; false when the cell is not a plain decimal.
bool ParseNumber(std::string_view cell, std::optional<double>& out);

}  // namespace law::internal
