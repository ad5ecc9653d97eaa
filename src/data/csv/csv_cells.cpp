#include "data/csv/csv_cells.h"

#include <charconv>
#include <utility>

namespace SWUtility {

base::Color ParserColor(std::string_view cell) {
    constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
        {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},  {"green", 0x008000},
        {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}};
    for (const auto& [name, rgb] : kNamedColors) {
        if (base::EqualsIgnoringCase(cell, name)) return base::Color::Hex(rgb);
    }
    if (!cell.starts_with('#')) return base::kClear;

    const bool shortForm = cell.size() <= 5;
    std::string digits;
    for (const char digit : cell.substr(1)) digits.append(shortForm ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return base::kClear;
    return base::Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace SWUtility
