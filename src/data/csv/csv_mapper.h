// Maps the lines of a table to rows: the header binds columns to members by name, and the type row follows it.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "data/csv/csv_asset_loader.h"
#include "data/csv/csv_cells.h"

namespace SWUtility {

// What does not depend on the row type. A mapper reads one text.
class CSVColumnMapper : public CSVParser {
public:
    CSVColumnMapper();
    CSVColumnMapper(const CSVColumnMapper&) = delete;
    CSVColumnMapper& operator=(const CSVColumnMapper&) = delete;

protected:
    virtual void Parsing(const CSVCells& cells) = 0;

    // In the order in which the row type declares its members.
    std::vector<CSVColumn> _column;

private:
    void OnLine(const CSVCells& cells);
    void InitializeColumn(const CSVCells& header);
    void ColumnType(const CSVCells& types);

    std::size_t _headerSize = 0;
    int _lineCount = 0;
};

template <class Row>
class CSVMapperBase : public CSVColumnMapper {
public:
    using DataMappingCallback = std::function<void(Row)>;

    CSVMapperBase() {
        auto declare = [this](std::string_view name, auto& member, const CSVColumnAttribute& attribute = {}) {
            _column.push_back({attribute, std::string(name), &typeid(member)});
        };
        Row().Members(declare);
    }

    // Gets each finished row.
    DataMappingCallback Callback;

protected:
    // A member for which the row has no cell keeps its initial value.
    void Parsing(const CSVCells& cells) override {
        auto next = _column.begin();
        auto fill = [&]<class T>(std::string_view /*name*/, T& member, const CSVColumnAttribute& /*attribute*/ = {}) {
            const CSVColumn& column = *next++;
            if (column.position && *column.position < cells.size()) {
                member = GetParser<T>(column)(cells[*column.position], column);
            }
        };
        Row row;
        row.Members(fill);
        if (Callback) Callback(std::move(row));
    }
};

// The parsers are chosen by the members' types, so plain rows and rows with colours need no mappers of their own.
template <class Row>
using CSVBasicMapper = CSVMapperBase<Row>;
template <class Row>
using CSVAssetMapper = CSVMapperBase<Row>;

}  // namespace SWUtility
