/*
 * Builds the two language popups: a grid of toggles that needs confirming, and a scrolling list
 * whose rows are buttons. Both leave the language names empty, to be written when the popup opens
 * or a row is bound.
 */
#include "lobby/language/language_change_popup_ui.h"
#include "lobby/language/language_select_pop.h"
#include "ui/layout/layout.h"
#include "ui/lists/list_layout.h"

namespace SW {

using namespace ui;

Ref<LanguageChangePopupUI> BuildLanguageChangePopup() {
    constexpr std::size_t kColumns = 2;
    const auto [popup, panel] = PopupFrame<LanguageChangePopupUI>({.width = 660, .title = "OPTION_LANGUAGE"});
    CloseButtonOn(popup->_mainUIGroup, BIND(popup, LanguageChangePopupUI::OnClickClose));
    const Column grid(panel, {.gap = 12});
    auto& group = grid.object->Add<engine::ToggleGroup>();
    // Rows start at 0, 2, 4 and so on, and the inner loop fills both columns without checking the
    // end, so `kLanguageCount` must be a multiple of `kColumns`.
    for (std::size_t first = 0; first < kLanguageCount; first += kColumns) {
        const Row row(grid, {.gap = 12});
        for (std::size_t index = first; index < first + kColumns; ++index) {
            const auto language = static_cast<LanguageType>(index);
            // The language is bound in front, so the toggle itself only has to supply its on or
            // off state. Sharing `group` makes the choices exclude each other.
            const ChoiceParts choice =
                row.Add(Choice(Plain(), group, BIND(popup, LanguageChangePopupUI::ToggleValueChanged, language)));
            popup->_toggleGroup.push_back({language, choice.toggle, InAnyScript(choice.caption)});
        }
    }
    const Column footer(panel, {.padding = {0, 0, theme::kSmallGap, 0}});
    footer.Add(PrimaryButton("CONFIRM", BIND(popup, LanguageChangePopupUI::OnClickConfirm)));
    return popup;
}

Ref<LanguageSelectPop> BuildLanguageSelectPop() {
    const auto [popup, panel] =
        PopupFrame<LanguageSelectPop>({.width = 560, .height = 570, .title = "OPTION_LANGUAGE"});
    CloseButtonOn(popup->_mainUIGroup, BIND(popup, LanguageSelectPop::OnClickClose));
    const auto list = popup->scrollController = Put(panel, Stretch(), ListArea<LanguageScrollController>());
    list->visibleRectPadding = All(list->_baseheight);
    // Makes one row. It holds `list` by value, since it can run after this function has returned.
    list->_cellBase = [list] {
        auto& cell = NewListCell<LanguageScrollItem>();
        cell._list = list;
        cell._selectColor = theme::kTeal;
        cell._defaultColor = theme::kInk;
        const CardParts card = Put(cell, Stretch(6), Card({.radius = theme::kSmallRadius, .lift = 0.25f}));
        MakeButton(card, BIND(cell, LanguageScrollItem::OnClickLanguage));
        cell._languageText = Put(card, AtCentre(), InAnyScript(Label("", theme::kHeading)));
        return ObjectOf(cell);
    };
    return popup;
}

}  // namespace SW
