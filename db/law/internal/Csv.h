// Minimal reader for the embedded table files: UTF-8, comma separated, one header row, '.' as
// decimal separator, double quotes around cells that hold commas, empty cell = value not given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace law::internal {

struct Csv {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;  // each row has header.size() cells
    std::vector<int> lines;                      // source line of each row, for messages

    // Index of the named column, -1 when absent.
    int Column(std::string_view name) const;
};

// Parses `text`; on a malformed row returns false with `error` naming the line ("Zeile 7: ...",
// put after the table's name).
bool ParseCsv(std::string_view text, Csv& out, std::string& error);

// Parses the embedded table file `name`; on failure appends a message naming the file to
// `errors` and returns false.
bool OpenEmbeddedCsv(const char* name, Csv& out, std::vector<std::string>& errors);

// A cell as a number: nullopt for an empty cell; false when the cell is not a plain decimal.
bool ParseNumber(std::string_view cell, std::optional<double>& out);

}  // namespace law::internal
