/*
 * Builds the rating popup from the top down: a titled frame with its close button, then a column
 * with the character's figure, the message and the button that leads to the store.
 */
#include "lobby/rating/rate_app_popup_ui.h"
#include "ui/layout/layout.h"

namespace SW {

Ref<RateAppPopupUI> BuildRateAppPopup() {
    using namespace ui;
    const auto [popup, panel] = PopupFrame<RateAppPopupUI>({.title = "RATE_APP_TITLE"});
    CloseButtonOn(popup->_mainUIGroup, BIND(popup, RateAppPopupUI::OnClickClose));
    const Column body(panel, {.gap = theme::kLargeGap});
    popup->_character = body.Add(Figure("options/rating", {440, 290}));
    body.Add(LocalisedParagraph("RATE_APP_MSG"));
    body.Add(PrimaryButton("RATE_APP_OK", BIND(popup, RateAppPopupUI::OnClickRateApp)));
    return popup;
}

}  // namespace SW
