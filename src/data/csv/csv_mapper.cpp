/*
 * Routes each line by its number: the header gives members their positions, the type row completes
 * those columns, and later lines go to Parsing.
 */
#include "data/csv/csv_mapper.h"

#include <algorithm>

namespace SWUtility {

CSVColumnMapper::CSVColumnMapper() {
    // The lambda holds `this`, so a copied mapper would feed its lines to the original.
    callback = [this](const CSVCells& cells) { OnLine(cells); };
}

void CSVColumnMapper::OnLine(const CSVCells& cells) {
    switch (_lineCount++) {
        case 0:
            return InitializeColumn(cells);
        case 1:
            return ColumnType(cells);
        default:
            return Parsing(cells);
    }
}

void CSVColumnMapper::InitializeColumn(const CSVCells& header) {
    _headerSize = header.size();
    for (CSVColumn& column : _column) {
        const auto cell = std::ranges::find(header, column._name);
        if (cell == header.end()) continue;
        // Of two members that name one column, the later has it.
        for (CSVColumn& earlier : _column) {
            // If two members are named "Id", the first gets the position and loses it again when
            // the second is bound.
            if (earlier._name == column._name) earlier.position.reset();
        }
        column.position = cell - header.begin();
    }
}

void CSVColumnMapper::ColumnType(const CSVCells& types) {
    // Positions come from the header and index the type row unchecked below, so the sizes must
    // agree.
    if (types.size() != _headerSize) throw DataParserException("Column 수가 일치하지 않음!");
    for (CSVColumn& column : _column) {
        if (column.position) column.SetColumnType(types[*column.position]);
    }
}

}  // namespace SWUtility
