// Splits a table in its own dialect of CSV: either kind of quote, no escapes, and no cell that spans two lines.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/callback.h"

namespace SWUtility {

// A table that cannot be found or makes no sense.
class DataParserException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Views into the table's text.
using CSVCells = std::vector<std::string_view>;
using CSVParserCallback = std::function<void(const CSVCells&)>;

class CSVLoaderBase {
public:
    // Gets the cells of each line that is not empty.
    CSVParserCallback callback;

    void Load(std::string_view text, const base::Action& loadedCallback = {});

private:
    // A ',' that ends the line adds no cell, and a quoted cell that is never closed is dropped.
    void CollectLineData(std::string_view line);

    CSVCells _lineList;
};

}  // namespace SWUtility
