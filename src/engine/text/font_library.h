// Pango's view of the packaged fonts, and of no others. Private to this folder; reach it as Global<FontLibrary>().
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <pango/pangocairo.h>

#include "engine/text/font.h"

namespace engine {

template <class T>
using GObjectPtr = std::unique_ptr<T, decltype(&g_object_unref)>;

// Every text is shaped at this one size and then scaled, so a new size opens no font and shrinking shapes little.
inline constexpr float kLayoutFontSize = 64;

// The tag given to SetTextLanguage.
struct TextLanguage {
    std::string tag = "en";
};

class FontLibrary {
public:
    FontLibrary();

    // By file name without extension; null when there is none.
    const Font* Find(std::string_view name) const;
    // An empty layout that uses the font, and after it the fallbacks for the present language.
    GObjectPtr<PangoLayout> NewLayout(const Font& font, bool bold);

private:
    std::map<std::string, Font, std::less<>> _fonts;
    GObjectPtr<PangoFontMap> _fontMap{nullptr, g_object_unref};
    std::map<std::string, GObjectPtr<PangoContext>> _contextsByLanguage;
};

}  // namespace engine
