/*
 * Makes the theme's texts. Label, Paragraph and LocalisedParagraph all end in LocalisedLabel,
 * which turns a look into a style, a box and a shadow; plain strings get there wrapped by Plain,
 * as a caption without a key.
 */
#include "ui/widgets/labels.h"

#include <algorithm>
#include <cmath>

#include "ui/layout/place.h"

namespace ui {
namespace {

constexpr float kSmallestShare = 0.45f;
constexpr float kSmallestText = 13;
constexpr float kParagraphSpacing = 1.1f;

}  // namespace

Caption Plain(std::string text) {
    Caption caption;
    caption.text = std::move(text);
    return caption;
}

TextRef LocalisedLabel(const Caption& caption, const theme::TextLook& look) {
    // The text may shrink to 45% of its size but not below 13: a size of 50 goes down to 22.5,
    // while 27 would give 12.15 and stops at 13.
    const engine::TextStyle style{
        .size = look.size, .minSize = std::max(kSmallestText, look.size * kSmallestShare), .align = look.align};
    const Ref<Object> object = Named("Text", Box(0, std::ceil(look.size * engine::kLineHeight) + 2));
    auto& text = object->Add<SW::UI::CommonText>(caption.text, style, look.color, caption.key);
    if (look.shadow) {
        text.shadowColor = theme::kInk.WithAlpha(0.3f);
        // The shadow falls by 2 up to a size of 52 and grows from there, to 3 at 78.
        text.shadowOffset = {0, -std::max(2.0f, look.size / 26)};
    }
    return text;
}

TextRef Label(std::string text, const theme::TextLook& look) {
    return LocalisedLabel(Plain(std::move(text)), look);
}

TextRef LocalisedParagraph(const Caption& caption, const theme::TextLook& look) {
    // Clears the one-line height that LocalisedLabel set, so that the text can wrap and take the
    // height of its lines.
    const TextRef text = Sized(0, 0, LocalisedLabel(caption, look));
    text->style.lineSpacing = kParagraphSpacing;
    return text;
}

TextRef Paragraph(std::string text, const theme::TextLook& look) {
    return LocalisedParagraph(Plain(std::move(text)), look);
}

TextRef InAnyScript(TextRef text) {
    // Changes the given text itself and returns it for chaining.
    text->_useCurrentFont = true;
    text->style.bold = true;
    return text;
}

}  // namespace ui
