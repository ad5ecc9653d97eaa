// The ways in which a row is found in a table.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace SW {

// The first row whose `column` equals `value`, or null.
template <class Row, class Column, class Value>
const Row* FindRow(const std::vector<Row>& table, Column Row::* column, const Value& value) {
    const auto row = std::ranges::find(table, value, column);
    return row != table.end() ? &*row : nullptr;
}

template <class Row>
const Row* FindRowByIndex(const std::vector<Row>& table, int index) {
    return FindRow(table, &Row::Index, index);
}

// Positions count from 1. Null outside the table.
template <class Row>
const Row* RowAtPosition(const std::vector<Row>& table, int position) {
    return position >= 1 && position <= std::ssize(table) ? &table[position - 1] : nullptr;
}

// In table order.
template <class Row>
std::vector<const Row*> RowsWhere(const std::vector<Row>& table, auto matches) {
    std::vector<const Row*> rows;
    for (const Row& row : table) {
        if (matches(row)) rows.push_back(&row);
    }
    return rows;
}

}  // namespace SW
