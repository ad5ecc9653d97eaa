// Turns a cell into a member's value. A malformed scalar gives zero; a malformed enum or array element throws.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "base/text/enum_names.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "data/csv/csv_column.h"

namespace SWUtility {

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour's name; all zeros for anything else.
base::Color ParserColor(std::string_view cell);

template <class T>
void ParseCell(std::string_view cell, const CSVColumnAttribute& column, T& member) {
    if constexpr (std::same_as<T, bool>) {
        member = base::EqualsIgnoringCase(cell, "true");
    } else if constexpr (std::is_arithmetic_v<T>) {
        member = base::TryParse<T>(cell).value_or(0);
    } else if constexpr (base::Enum<T>) {
        const auto value =
            column.byNumber ? static_cast<T>(base::TryParse<int>(cell).value_or(0)) : base::ParseEnum<T>(cell);
        if (!value) throw base::FormatError('"' + std::string(cell) + "\" is no member of its enumeration");
        member = *value;
    } else if constexpr (std::same_as<T, base::Color>) {
        member = ParserColor(cell);
    } else {
        member = std::string(cell);
    }
}

template <class T>
void ParseCell(std::string_view cell, const CSVColumnAttribute& column, std::vector<T>& member) {
    member.clear();
    for (auto& piece : base::Split(base::Trim(cell, column.excludeBracket), ',')) {
        if constexpr (std::is_arithmetic_v<T>) {
            member.push_back(base::Parse<T>(piece));
        } else {
            member.push_back(std::move(piece));
        }
    }
}

}  // namespace SWUtility
