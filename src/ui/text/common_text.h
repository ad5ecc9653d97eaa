// The text of every screen: it looks its key up, and takes the current language's font, when it wakes.
#pragma once

#include <optional>
#include <string>

#include "engine/text/text.h"
#include "frame/vocabulary.h"

namespace SW::UI {

struct TextBox;

class CommonText : public engine::Text {
public:
    explicit CommonText(std::string text = {}, engine::TextStyle initialStyle = {}, Color shade = base::kWhite,
                        std::string language = {});

    void SetText(std::string value) override;
    // The last text given, before any wrap or ellipsis.
    const std::string& OriginalText() const { return _originalText; }
    // Its ellipsis left out part of the text.
    bool IsCutShort() const { return _cutShort; }

    const std::string& Language() const { return _language; }
    // Changes nothing that a woken text shows.
    void SetLanguage(std::string key) { _language = std::move(key); }

    // Does nothing until a font has been loaded.
    void RefreshFontData();

    // Each gives nothing when there is nothing to lay out, or no mode is set. With both modes, the ellipsis counts.
    std::optional<std::string> TextChangedOption(const std::string& value);
    std::optional<std::string> WordWrap(const std::string& text);
    std::optional<std::string> WordEllipsis(const std::string& text);

    void OnWake() override { StartRoutine(Localise()); }

    // Keeps the font of its style instead of the language's.
    bool _useCurrentFont = false;
    // The key in the language table; empty when code gives the text.
    std::string _language;
    bool _wrapMode = false;
    bool _ellipsisMode = false;

private:
    Routine Localise();
    TextBox BoxFor(const std::string& text);

    std::string _originalText;
    bool _cutShort = false;
};

}  // namespace SW::UI
