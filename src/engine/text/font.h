// The packaged typefaces. Whatever a font lacks is taken, glyph by glyph, from the others.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Font {
    // The last part of its resource path.
    std::string name;
    std::string family;
    bool bold = false;

    static std::shared_ptr<Font> LoadResource(std::string_view path);
};

using FontRef = std::shared_ptr<const Font>;

// Such as "Font/NanumBarunGothicBold"; null when there is none.
FontRef LoadFont(std::string_view path);
// Noto Sans, which a text without a font uses too.
FontRef BuiltInFont();

// A language tag such as "ja", "zh-CN" or "zh-TW". It picks the regional forms of Han characters for all texts.
void SetTextLanguage(std::string_view tag);

}  // namespace engine
