// Maps the lines of a table to rows: the header binds columns to members by name, and the type row follows it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/csv/csv_cells.h"
#include "data/csv/csv_lines.h"

namespace SWUtility {

// What does not depend on the row type. Members are known by the order in which they were declared.
class CSVMapperBase {
public:
    void Declare(std::string_view name, const CSVColumnAttribute& attribute);
    // Calls `onRow` for each data row.
    void Read(std::string_view text, const std::function<void(const CSVCells&)>& onRow);
    // Nothing when the row has no cell for the member. Flag names come back as the number they add up to.
    std::optional<std::string> CellOf(std::size_t member, const CSVCells& row) const;

private:
    struct Binding {
        std::string name;
        bool bitEnum = false;
        bool displaced = false;
        std::optional<std::size_t> position;
        std::vector<std::string> flagNames;
    };

    void InitializeColumn(const CSVCells& header);
    void ColumnType(const CSVCells& types);

    std::vector<Binding> _bindings;
    std::size_t _columnCount = 0;
};

template <class Row>
void MapCSVRows(std::string_view text, const std::function<void(Row)>& onRow) {
    CSVMapperBase mapper;
    auto declare = [&mapper](std::string_view name, auto& /*member*/, const CSVColumnAttribute& attribute = {}) {
        mapper.Declare(name, attribute);
    };
    Row().Members(declare);

    mapper.Read(text, [&](const CSVCells& cells) {
        std::size_t next = 0;
        auto fill = [&](std::string_view /*name*/, auto& member, const CSVColumnAttribute& attribute = {}) {
            if (const auto cell = mapper.CellOf(next++, cells)) ParseCell(*cell, attribute, member);
        };
        Row row;
        row.Members(fill);
        onRow(std::move(row));
    });
}

}  // namespace SWUtility
