/*
 * Picks one language's cell out of a text's array of cells, and builds the column names that tie
 * those cells to a table.
 */
#include "data/language/language_type.h"

#include "base/text/enum_names.h"
#include "data/options/option_data_manager.h"

namespace SW {

const std::optional<std::string>& LocalisedCells::In(LanguageType language) const {
    // Max and negative numbers fail this test, as a negative one becomes a huge size_t, so the
    // index stays inside the array.
    const bool named = static_cast<std::size_t>(language) < kLanguageCount;
    return cells[static_cast<std::size_t>(named ? language : LanguageType::English)];
}

std::string LocalisedCells::Current() const {
    return In(OptionDataManager::Instance().LanguageType()).value_or("");
}

std::string LocalisedCells::ColumnName(std::string_view prefix, std::size_t language) {
    return std::string(prefix) + base::EnumName(static_cast<LanguageType>(language));
}

}  // namespace SW
