/*
 * Lays text out by adding up the widths of its characters, each measured alone. Both functions
 * feed a Lines, which holds the text so far, the width of its last line and the number of breaks.
 * Cutting follows the same path as wrapping, but first checks whether the dots have to go in
 * before the next character.
 */
#include "ui/text/line_rules.h"

#include "engine/text/characters.h"

namespace SW::UI {
namespace {

constexpr int kEllipsisDots = 3;

struct Lines {
    std::string text;
    float lastWidth = 0;
    int breaks = 0;

    void Break() {
        text += '\n';
        lastWidth = 0;
        ++breaks;
    }
    void Append(std::string_view character, float width, float room) {
        // A character that fills the line exactly still fits: with a room of 100 and 95 used, a
        // width of 5 stays and 6 breaks.
        const bool overflows = lastWidth + width > room;
        if (overflows) Break();
        lastWidth += width;
        if (!overflows || character != " ") text += character;
    }
};

bool IsLineBreak(std::string_view character) {
    return character.ends_with('\n');
}

}  // namespace

std::string WrapByCharacter(std::string_view text, const TextBox& box) {
    Lines lines;
    for (const std::string_view character : engine::SplitCharacters(text)) {
        IsLineBreak(character) ? lines.Break() : lines.Append(character, box.measure(character).x, box.size.x);
    }
    return lines.text;
}

std::string CutWithEllipsis(std::string_view text, const TextBox& box) {
    const base::Vec2 dot = box.measure(".");
    Lines lines;
    for (const std::string_view character : engine::SplitCharacters(text)) {
        if (IsLineBreak(character)) {
            lines.Break();
            continue;
        }
        const float width = box.measure(character).x;
        const float room = box.size.x - lines.lastWidth;
        // Asks whether one more line would be too tall, taking the dot's height as the line's.
        // With a height of 20, a spacing of 5 and a box of 60, the first line gives 45 and is not
        // the last; the second gives 70 and is.
        const bool onLastLine = dot.y + (lines.breaks + 1) * (dot.y + box.lineSpacing) > box.size.y;
        // The characters must be views into `text` itself for this subtraction to hold.
        const std::string_view rest = text.substr(character.data() - text.data());
        // The rest is measured so that an ending which just fits is not cut: with a room of 40 and
        // dots of 5, a final character of 38 is kept whole.
        if (width + kEllipsisDots * dot.x > room && onLastLine && box.measure(rest).x > room) {
            // Gives as many dots as there is room for: 12 pixels take two dots of 5.
            for (int dots = 1; dots <= kEllipsisDots && dots * dot.x <= room; ++dots) lines.text += '.';
            break;
        }
        lines.Append(character, width, box.size.x);
    }
    return lines.text;
}

}  // namespace SW::UI
