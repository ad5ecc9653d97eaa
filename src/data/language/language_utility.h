// The texts of the game by key, from the Language table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text/format.h"
#include "data/language/language_type.h"

namespace SW {
struct LanguageCSVData;
}

namespace SWUtility::LanguageUtility {

// In the language of the options. A key without a text comes back itself; an empty cell does not fall back.
std::string GetDescription(std::string_view key);
std::string GetDescription(std::string_view key, SW::LanguageType type);
const std::optional<std::string>& GetDescription(const SW::LanguageCSVData& row, SW::LanguageType type);

// Throws base::FormatError when the text has an item for which there is no argument.
template <class... Args>
std::string GetDescriptionFormat(std::string_view key, const Args&... args) {
    return base::Format(GetDescription(key), args...);
}

// The language for the device's system language.
SW::LanguageType GetDefaultLanguage();

// A cell cannot span lines, so tables write a line break as a backslash and an n.
std::string UnescapeLineBreaks(std::string_view cell);

}  // namespace SWUtility::LanguageUtility
