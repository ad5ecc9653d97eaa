/*
 * Shows a text given by code or looked up by key, wrapped or cut to its box and drawn in the
 * language's font. SetText keeps the whole text in _originalText and hands the laid-out version to
 * the base class. On waking, Localise waits for the tables and the font, then lays the text out
 * again from the original, so wraps never pile up on one another.
 */
#include "ui/text/common_text.h"

#include "data/language/language_utility.h"
#include "data/options/option_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "frame/utility/wait_second.h"
#include "ui/text/font_utility.h"
#include "ui/text/line_rules.h"

namespace SW::UI {
namespace {

constexpr float kLoadPollSeconds = 0.1f;

}  // namespace

using SWUtility::FontUtility;

CommonText::CommonText(std::string text, engine::TextStyle initialStyle, Color shade, std::string language)
    : Text(text, std::move(initialStyle), shade), _language(std::move(language)), _originalText(std::move(text)) {}

void CommonText::SetText(std::string value) {
    _originalText = std::move(value);
    std::string shown = TextChangedOption(_originalText).value_or(_originalText);
    // A wrap only breaks lines, and drops the spaces where it breaks them.
    const auto letters = [](std::string text) {
        std::erase_if(text, [](char character) { return character == '\n' || character == ' '; });
        return text;
    };
    // "ab cd" wrapped to "ab\ncd" leaves "abcd" on both sides and is not cut short; "ab..."
    // against "abcd" is.
    _cutShort = letters(shown) != letters(_originalText);
    Text::SetText(std::move(shown));
}

void CommonText::RefreshFontData() {
    // Without this check, GetFontResource would load a font here and settle it for every later
    // caller.
    if (!FontUtility::LoadedDone()) return;
    const LanguageType language = OptionDataManager::Instance().LanguageType();
    style.font = FontUtility::Instance().GetFontResource(language);
    // The packaged fonts are bold already.
    style.bold = !FontUtility::GetFontResourceFilePath(language);
}

std::optional<std::string> CommonText::TextChangedOption(const std::string& value) {
    if (_ellipsisMode) return WordEllipsis(value);
    return _wrapMode ? WordWrap(value) : std::nullopt;
}

std::optional<std::string> CommonText::WordWrap(const std::string& text) {
    // In a box without width each visible character would go on a line of its own, so the text is
    // left as it is until there is a width.
    if (text.empty() || Owner().Size().x <= 0) return std::nullopt;
    return WrapByCharacter(text, BoxFor(text));
}

std::optional<std::string> CommonText::WordEllipsis(const std::string& text) {
    if (text.empty() || Owner().Size().x <= 0) return std::nullopt;
    return CutWithEllipsis(text, BoxFor(text));
}

// Measures at the size to which the whole text shrinks.
TextBox CommonText::BoxFor(const std::string& text) {
    // Fitting works on the text being shown, so the whole text is put in for the measurement and
    // the old one put back. The calls name the base class because the override would lead back
    // here through TextChangedOption.
    const std::string shown = GetText();
    Text::SetText(text);
    engine::TextStyle fixed = style;
    fixed.size = FittedSize();
    Text::SetText(shown);
    return {Owner().Size(), style.lineSpacing,
            [fixed](std::string_view piece) { return engine::MeasureText(piece, fixed); }};
}

Routine CommonText::Localise() {
    if (!_language.empty()) {
        // The default tables are enough to go on with; the wait ends at whichever set is ready
        // first.
        const CSVDataManager& tables = CSVDataManager::Instance();
        while (!tables.LoadedDone() && !tables.DefaultLoadedDone()) co_await WaitSecond::Get(kLoadPollSeconds);
        SetText(SWUtility::LanguageUtility::GetDescription(_language));
    }
    // Nothing in this routine loads the font: the wait lasts until some other code has called
    // GetFontResource. The text set above was measured in the earlier font, which is why it is
    // laid out once more afterwards.
    if (!_useCurrentFont) {
        while (!FontUtility::LoadedDone()) co_await WaitSecond::Get(kLoadPollSeconds);
        RefreshFontData();
    }
    // Laid out anew in the language's font, from the whole text.
    if (_wrapMode || _ellipsisMode) SetText(_originalText);
}

}  // namespace SW::UI
