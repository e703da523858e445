// Minimal reader for the embedded table files: UTF-8, comma separated, one header row, '.' as
// decimal separator, double quotes around cells that hold commas, empty cell = value not given.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace law::internal {

// The cells are views of the parsed text (which outlives the Csv: the embedded tables, or the
// text of a reading function's caller) or, for a cell whose quotes are taken out, of `unquoted`.
// Every computing process reads all tables, and the test programs start many such processes: a
// view per cell instead of a string per cell. Moved, never copied (the views would point into the
// copied-from table's cells).
struct Csv {
    std::vector<std::string> header;
    std::vector<std::vector<std::string_view>> rows;  // each row has header.size() cells
    std::vector<int> lines;                           // source line of each row, for messages
    std::deque<std::string> unquoted;                 // cells that held double quotes, without them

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
