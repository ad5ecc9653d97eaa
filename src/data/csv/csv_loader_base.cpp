/*
 * Walks the text line by line, refills one shared list with the cells of each line and passes it
 * to `callback`. The list is cleared for the next line, so a callback must copy what it wants to
 * keep.
 */
#include "data/csv/csv_loader_base.h"

#include <algorithm>

namespace SWUtility {
namespace {

// `rest` starts with the opening quote.
std::size_t FindClosingQuote(std::string_view rest) {
    auto at = rest.find(rest.front(), 1);
    while (at != std::string_view::npos && at + 1 < rest.size() && rest[at + 1] != ',') {
        at = rest.find(rest.front(), at + 1);
    }
    return at;
}

}  // namespace

void CSVLoaderBase::Load(std::string_view text, const base::Action& loadedCallback) {
    // With no `callback` set nothing is split, and the load goes straight to `loadedCallback`. An
    // exception from `callback` leaves before that call.
    while (callback && !text.empty()) {
        const auto line = text.substr(0, text.find_first_of("\r\n"));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.empty()) continue;
        _lineList.clear();
        CollectLineData(line);
        callback(_lineList);
    }
    loadedCallback();
}

void CSVLoaderBase::CollectLineData(std::string_view line) {
    while (!line.empty()) {
        const bool quoted = line.front() == '"' || line.front() == '\'';
        const auto end = quoted ? FindClosingQuote(line) : line.find(',');
        if (quoted && end == std::string_view::npos) return;
        // A quoted cell may contain commas, and an empty one ("") still adds an empty cell.
        _lineList.push_back(quoted ? line.substr(1, end - 1) : line.substr(0, end));
        line.remove_prefix(std::min(line.size(), _lineList.back().size() + (quoted ? 3 : 1)));
    }
}

}  // namespace SWUtility
