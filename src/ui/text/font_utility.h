// The one font of the current language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/globals.h"
#include "engine/text/font.h"

namespace SW {
enum class LanguageType;
}

namespace SWUtility {

class FontUtility {
public:
    static constexpr std::string_view FONT_RESOUCE_PATH = "Font";

    static FontUtility& Instance() { return engine::Global<FontUtility>(); }
    static bool LoadedDone() { return Instance()._curFont != nullptr; }

    // The first call decides: the same font comes back for any language until ClearFont.
    engine::FontRef GetFontResource(SW::LanguageType type);
    // Nothing for a language that uses the built-in font.
    static std::optional<std::string> GetFontResourceFilePath(SW::LanguageType type);
    void ClearFont() { _curFont = nullptr; }

private:
    engine::FontRef _curFont;
};

}  // namespace SWUtility
