/*
 * Holds the column logic that needs a table's type row, and the parser for colours. SetColumnType
 * gives each declared flag a bit, and CombineFlags looks the names up there, so the type row has
 * to be read before any cell of flags.
 */
#include "data/csv/csv_cells.h"

#include <charconv>
#include <utility>

#include "base/type_name.h"
#include "data/csv/csv_loader_base.h"

namespace SWUtility {

std::string CSVColumn::VariableType() const {
    return _variableType.empty() ? base::ShortTypeName(*memberType) : std::string(_variableType);
}

void CSVColumn::SetColumnType(std::string_view typeCell) {
    constexpr std::size_t kBits = 32;
    _columnType = typeCell;
    if (!_bitEnum) return;
    // Bits follow the order of declaration: "Enum(A,B,C)" gives A 1, B 2 and C 4. The modulo keeps
    // the shift below 32, beyond which it would be undefined.
    for (auto& name : base::Split(base::Replace(base::Replace(_columnType, "Enum(", ""), ")", ""), ',')) {
        const std::uint32_t bit = 1U << _bitEnumNameList.size() % kBits;
        if (!_bitEnumNameList.emplace(std::move(name), bit).second) throw DataParserException("bitEnum 중복 키");
    }
}

std::int32_t CSVColumn::CombineFlags(std::string_view cell) const {
    std::uint32_t flags = 0;
    for (const auto& name : base::Split(cell, ',')) {
        const auto flag = _bitEnumNameList.find(name);
        if (flag == _bitEnumNameList.end()) {
            throw DataParserException(" BitEnum 등록된 키가 없음! ColumnType 확인해볼 것 key : " + name);
        }
        // With A 1 and C 4, the cell "A,C" gives 5.
        flags |= flag->second;
    }
    return static_cast<std::int32_t>(flags);
}

base::Color ParserColor(std::string_view cell, const CSVColumn& /*column*/) {
    constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
        {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},  {"green", 0x008000},
        {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}};
    for (const auto& [name, rgb] : kNamedColors) {
        if (base::EqualsIgnoringCase(cell, name)) return base::Color::Hex(rgb);
    }
    if (!cell.starts_with('#')) return base::kClear;

    // At most four digits after the '#' is the short form, in which each digit counts twice:
    // "#F80" becomes "FF8800", and then "FF8800FF" with the opaque alpha added.
    const bool shortForm = cell.size() <= 5;
    std::string digits;
    for (const char digit : cell.substr(1)) digits.append(shortForm ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a hex digit, so the end must be compared
    // too, or "#12G456" would pass as a number.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return base::kClear;
    return base::Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace SWUtility
