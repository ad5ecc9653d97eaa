// The languages of the game, and a text in all of them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace SW {

// The numbers are stored in the preferences, and the names head the tables' columns.
// clang-format off
enum class LanguageType {
    Korean, English, Indonesian, ChineseSimplified, ChineseTraditional, Portuguese, Spanish, Russian, German, French,
    Turkish, Italian, Japanese, Thai, Vietnamese, Arabic, Max
};
// clang-format on

inline constexpr std::size_t kLanguageCount = static_cast<std::size_t>(LanguageType::Max);

// One cell for each language; a cell is absent when the table has no such column.
struct LocalisedCells {
    std::array<std::optional<std::string>, kLanguageCount> cells;

    // English for any value that names no language.
    const std::optional<std::string>& In(LanguageType language) const;
    // In the language of the options; empty when absent.
    std::string Current() const;

    // The columns are `prefix` followed by each language's name.
    void Columns(std::string_view prefix, auto& visit) {
        for (std::size_t i = 0; i < cells.size(); ++i) visit(ColumnName(prefix, i), cells[i]);
    }

private:
    static std::string ColumnName(std::string_view prefix, std::size_t language);
};

}  // namespace SW
