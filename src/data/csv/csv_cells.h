// Turns a cell into a member's value. A malformed scalar gives zero; a malformed enum or array element throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "base/maths.h"
#include "base/text/enum_names.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "data/csv/csv_column.h"

namespace SWUtility {

// A member's declaration, and what the header and the type row of one table add to it.
struct CSVColumn : CSVColumnAttribute {
    std::string _name;
    const std::type_info* memberType = nullptr;
    // In the header. None when the header lacks the name, or a later member has taken the column.
    std::optional<std::size_t> position;
    std::string _columnType;
    std::map<std::string, std::uint32_t> _bitEnumNameList;

    // The declared label, or else the name of the member's type.
    std::string VariableType() const;
    // Throws for a flag that is declared twice.
    void SetColumnType(std::string_view typeCell);
    // Throws for a flag that is not declared.
    std::int32_t CombineFlags(std::string_view cell) const;
};

template <class T>
using CSVCellParser = T (*)(std::string_view cell, const CSVColumn& column);

template <class T>
T ParserScalar(std::string_view cell, const CSVColumn& /*column*/) {
    return base::TryParse<T>(cell).value_or(0);
}

template <class T>
std::vector<T> ParserArray(std::string_view cell, const CSVColumn& column) {
    auto pieces = base::Split(base::Trim(cell, column._excludeBracket), ',');
    if constexpr (std::is_arithmetic_v<T>) {
        std::vector<T> numbers;
        for (const auto& piece : pieces) numbers.push_back(base::Parse<T>(piece));
        return numbers;
    } else {
        return pieces;
    }
}

template <base::Enum T>
T ParserEnum(std::string_view cell, const CSVColumn& column) {
    if (column.byNumber) return static_cast<T>(ParserScalar<int>(cell, column));
    if (const auto value = base::ParseEnum<T>(cell)) return *value;
    throw base::FormatError('"' + std::string(cell) + "\" is no member of " + column.VariableType());
}

inline bool ParserBool(std::string_view cell, const CSVColumn& /*column*/) {
    return base::EqualsIgnoringCase(cell, "true");
}

template <class Text = std::string>
Text ParserString(std::string_view cell, const CSVColumn& /*column*/) {
    return std::string(cell);
}

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour's name; all zeros for anything else.
base::Color ParserColor(std::string_view cell, const CSVColumn& column);

inline constexpr auto ParserByte = ParserScalar<std::uint8_t>;
inline constexpr auto ParserShort = ParserScalar<std::int16_t>;
inline constexpr auto ParserUShort = ParserScalar<std::uint16_t>;
inline constexpr auto ParserInt = ParserScalar<std::int32_t>;
inline constexpr auto ParserUInt = ParserScalar<std::uint32_t>;
inline constexpr auto ParserLong = ParserScalar<std::int64_t>;
inline constexpr auto ParserULong = ParserScalar<std::uint64_t>;
inline constexpr auto ParserFloat = ParserScalar<float>;
inline constexpr auto ParserDouble = ParserScalar<double>;
inline constexpr auto ParserStringArray = ParserArray<std::string>;
inline constexpr auto ParserIntArray = ParserArray<std::int32_t>;
inline constexpr auto ParserUIntArray = ParserArray<std::uint32_t>;
inline constexpr auto ParserFloatArray = ParserArray<float>;

// A member of a type that has no parser does not compile.
template <class T>
constexpr CSVCellParser<T> GetParser() {
    if constexpr (base::Enum<T>) {
        return ParserEnum<T>;
    } else {
        return std::get<CSVCellParser<T>>(std::make_tuple(
            ParserBool, ParserByte, ParserShort, ParserUShort, ParserInt, ParserUInt, ParserLong, ParserULong,
            ParserFloat, ParserDouble, &ParserString<>, &ParserString<std::optional<std::string>>, ParserStringArray,
            ParserIntArray, ParserUIntArray, ParserFloatArray, ParserColor));
    }
}

// The member's own parser gets the number that the flags add up to.
template <class T>
T ParserBitEnum(std::string_view cell, const CSVColumn& column) {
    return GetParser<T>()(std::to_string(column.CombineFlags(cell)), column);
}

template <class T>
CSVCellParser<T> GetParser(const CSVColumn& column) {
    return column._bitEnum ? ParserBitEnum<T> : GetParser<T>();
}

}  // namespace SWUtility
