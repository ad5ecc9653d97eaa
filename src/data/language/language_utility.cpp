/*
 * Turns a text key into the text for one language and maps the device's system language to a
 * language of the game. The overload without a language reads the current one from the options and
 * passes it on. The lookup goes through the loaded tables, chooses the cell through the row's own
 * fallback rule, and unescapes line breaks last.
 */
#include "data/language/language_utility.h"

#include "base/text/strings.h"
#include "data/options/option_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/application.h"

namespace SWUtility::LanguageUtility {

using SW::LanguageType;

std::string GetDescription(std::string_view key) {
    return GetDescription(key, SW::OptionDataManager::Instance().LanguageType());
}

std::string GetDescription(std::string_view key, LanguageType type) {
    const auto& tables = SW::CSVDataManager::Instance();
    // LANGUAGE comes first, so its row hides a row of the same key in DEFAULT_LANGUAGE. The first
    // row found decides, even when its cell is absent.
    for (const auto* table : {&tables.LANGUAGE, &tables.DEFAULT_LANGUAGE}) {
        const auto row = table->find(key);
        if (row == table->end()) continue;
        const auto& text = GetDescription(row->second, type);
        return text ? UnescapeLineBreaks(*text) : std::string(key);
    }
    return UnescapeLineBreaks(key);
}

// The reference points into the row, so it is good only as long as the row is.
const std::optional<std::string>& GetDescription(const SW::LanguageCSVData& row, LanguageType type) {
    return row.Texts.In(type);
}

LanguageType GetDefaultLanguage() {
    using enum platform::SystemLanguage;
    switch (engine::application::SystemLanguage()) {
        case Arabic:
            return LanguageType::Arabic;
        // Languages that the game lacks share the case of one it has; those not listed get
        // English.
        case Basque:
        case Catalan:
        case Spanish:
            return LanguageType::Spanish;
        case Belarusian:
        case Latvian:
        case Lithuanian:
        case Russian:
            return LanguageType::Russian;
        // Plain Chinese does not tell the script, and counts as Simplified.
        case Chinese:
        case ChineseSimplified:
            return LanguageType::ChineseSimplified;
        case ChineseTraditional:
            return LanguageType::ChineseTraditional;
        case French:
            return LanguageType::French;
        case German:
            return LanguageType::German;
        case Indonesian:
            return LanguageType::Indonesian;
        case Italian:
            return LanguageType::Italian;
        case Japanese:
            return LanguageType::Japanese;
        case Korean:
            return LanguageType::Korean;
        case Portuguese:
            return LanguageType::Portuguese;
        case Thai:
            return LanguageType::Thai;
        case Turkish:
            return LanguageType::Turkish;
        case Vietnamese:
            return LanguageType::Vietnamese;
        default:
            return LanguageType::English;
    }
}

std::string UnescapeLineBreaks(std::string_view cell) {
    // The first literal is two characters, a backslash and an n; the second is one real line
    // break.
    return base::Replace(cell, "\\n", "\n");
}

}  // namespace SWUtility::LanguageUtility
