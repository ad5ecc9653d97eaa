// The tables' own dialect of CSV: either kind of quote, no escapes, and no cell that spans two lines.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace SWUtility {

// A table that cannot be found or makes no sense.
class DataParserException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Views into the table's text.
using CSVCells = std::vector<std::string_view>;

// Appends the cells of one line. A ',' that ends the line adds no cell, and a quoted cell that is never closed is
// dropped.
void CollectLineData(std::string_view line, CSVCells& cells);

// Empty lines are skipped.
void ForEachCSVLine(std::string_view text, const std::function<void(const CSVCells&)>& onLine);

}  // namespace SWUtility
