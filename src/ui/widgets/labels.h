// Texts in the theme's styles. All shrink to fit their box, since they come in sixteen languages.
#pragma once

#include <string>

#include "ui/text/common_text.h"
#include "ui/theme/theme.h"

namespace ui {

using TextRef = Ref<SW::UI::CommonText>;

// What a widget says: a key of the language table, or Plain("x 3").
struct Caption {
    Caption() = default;
    Caption(const char* languageKey) : key(languageKey) {}
    Caption(std::string languageKey) : key(std::move(languageKey)) {}

    bool IsEmpty() const { return key.empty() && text.empty(); }

    std::string key;
    std::string text;
};

// Shown as it stands; without a text, for one that code sets later.
Caption Plain(std::string text = {});

// One line high, of automatic width.
TextRef Label(std::string text, const theme::TextLook& look = theme::kBody);
TextRef LocalisedLabel(const Caption& caption, const theme::TextLook& look = theme::kBody);

// Wrapped, with both sides automatic: in a column it is as high as its lines.
TextRef Paragraph(std::string text, const theme::TextLook& look = theme::kBody);
TextRef LocalisedParagraph(const Caption& caption, const theme::TextLook& look = theme::kBody);

// Keeps the built-in font, for a text that is not in the player's language, such as the name of another. The Korean and
// English font has wide Cyrillic letters and only some Vietnamese ones.
TextRef InAnyScript(TextRef text);

}  // namespace ui
