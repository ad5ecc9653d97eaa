/*
 * Chooses one font for the current language and keeps it in _curFont. GetFontResource tries the
 * packaged font, then the built-in one, then a generic family, so its callers receive a font in
 * any case. LoadedDone tests the same field, so the first call is also what releases the texts
 * waiting for a font.
 */
#include "ui/text/font_utility.h"

#include "base/text/enum_names.h"
#include "data/language/language_type.h"
#include "frame/logging/common_debug.h"

namespace SWUtility {
namespace {

using SW::LanguageType;

// CommonText turns its bold style off for the languages listed here, so a font added to the table
// should be bold itself.
constexpr std::pair<LanguageType, std::string_view> FontDataPath[] = {
    {LanguageType::Korean, "Font/NanumBarunGothicBold"},
    {LanguageType::English, "Font/NanumBarunGothicBold"},
    {LanguageType::Thai, "Font/NotoSerifThai-Bold"},
};

// These languages draw the same Han characters differently.
std::string_view HanForms(LanguageType type) {
    switch (type) {
        case LanguageType::Japanese:
            return "ja";
        case LanguageType::Korean:
            return "ko";
        case LanguageType::ChineseTraditional:
            return "zh-TW";
        // English and Thai end here too.
        default:
            return "zh-CN";
    }
}

}  // namespace

std::optional<std::string> FontUtility::GetFontResourceFilePath(LanguageType type) {
    for (const auto& [language, path] : FontDataPath) {
        if (language == type) return std::string(path);
    }
    return std::nullopt;
}

engine::FontRef FontUtility::GetFontResource(LanguageType type) {
    // This return also skips SetTextLanguage, so a change of language needs ClearFont first for
    // both the font and the Han forms.
    if (_curFont) return _curFont;
    engine::SetTextLanguage(HanForms(type));
    if (const auto path = GetFontResourceFilePath(type)) _curFont = engine::LoadFont(*path);
    // Reached by a language with no packaged font as well as by a packaged font that did not load.
    if (!_curFont) {
        _curFont = engine::BuiltInFont();
        SW::CommonDebug::Logf("Arial Font Resource NotFound");
    }
    if (!_curFont) {
        // A generic family, which the text engine fills from whatever fonts it has.
        _curFont = std::make_shared<engine::Font>("sans-serif", "sans-serif");
        SW::CommonDebug::Logf("Font Resource NotFound, Language : {0}, FontName : {1}", base::EnumName(type),
                              _curFont->name);
    }
    return _curFont;
}

}  // namespace SWUtility
