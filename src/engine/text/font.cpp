/*
 * Resolves font paths through the FontLibrary, while Resources caches the results.
 */
#include "engine/text/font.h"

#include "engine/resources.h"
#include "engine/text/font_library.h"

namespace engine {

std::shared_ptr<Font> Font::LoadResource(std::string_view path) {
    constexpr std::string_view kFolder = "Font/";
    // The library knows fonts by bare file name, so the folder is cut off; a path outside it gives
    // null.
    const Font* font = path.starts_with(kFolder) ? Global<FontLibrary>().Find(path.substr(kFolder.size())) : nullptr;
    return font ? std::make_shared<Font>(*font) : nullptr;
}

FontRef LoadFont(std::string_view path) {
    return LoadResource<Font>(path);
}

FontRef BuiltInFont() {
    struct BuiltIn {
        FontRef font = std::make_shared<Font>(Font{.name = "NotoSans", .family = "Noto Sans"});
    };
    return Global<BuiltIn>().font;
}

void SetTextLanguage(std::string_view tag) {
    // Texts notice the new tag when they next check their cache.
    Global<TextLanguage>().tag = tag;
}

}  // namespace engine
