/*
 * Cuts a text into lines and each line into cells without copying, so the cells are valid only
 * while the text is.
 */
#include "data/csv/csv_lines.h"

#include <algorithm>

namespace SWUtility {
namespace {

// `rest` starts with the opening quote.
std::size_t FindClosingQuote(std::string_view rest) {
    // A quote closes the cell only before a ',' or at the line's end: "a"b",c gives the cells a"b
    // and c.
    auto at = rest.find(rest.front(), 1);
    while (at != std::string_view::npos && at + 1 < rest.size() && rest[at + 1] != ',') {
        at = rest.find(rest.front(), at + 1);
    }
    return at;
}

}  // namespace

void CollectLineData(std::string_view line, CSVCells& cells) {
    while (!line.empty()) {
        const bool quoted = line.front() == '"' || line.front() == '\'';
        const auto end = quoted ? FindClosingQuote(line) : line.find(',');
        if (quoted && end == std::string_view::npos) return;
        cells.push_back(quoted ? line.substr(1, end - 1) : line.substr(0, end));
        // Besides the cell, this drops two quotes and a comma, or just the comma; the last cell
        // has no comma, hence the min.
        line.remove_prefix(std::min(line.size(), cells.back().size() + (quoted ? 3 : 1)));
    }
}

void ForEachCSVLine(std::string_view text, const std::function<void(const CSVCells&)>& onLine) {
    CSVCells cells;
    while (!text.empty()) {
        // A "\r\n" ending leaves an empty line between its two characters, which is skipped below.
        const auto line = text.substr(0, text.find_first_of("\r\n"));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.empty()) continue;
        cells.clear();
        CollectLineData(line, cells);
        onLine(cells);
    }
}

}  // namespace SWUtility
