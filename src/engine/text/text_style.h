// How a text is set in its box, and measuring one without showing it.
#pragma once

#include <string_view>

#include "base/maths.h"
#include "engine/text/font.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// A line is this many font sizes high in every script, so that a layout holds in every language.
inline constexpr float kLineHeight = 1.25f;

struct TextStyle {
    // Null is the built-in font.
    FontRef font;
    // In screen pixels.
    float size = 28;
    // When above 0, the text shrinks as far as this to fit its box.
    float minSize = 0;
    bool bold = false;
    // Breaks lines at the box's width: between words where it can. A box without a width never wraps.
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    // Multiplies the distance between lines.
    float lineSpacing = 1;
    // How far the outline reaches beyond the glyphs.
    float outlineWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

// The size of UTF-8 text at `style.size`, wrapped at `width` when that is above 0 and the style wraps.
base::Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 0);

}  // namespace engine
