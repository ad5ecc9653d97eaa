/*
 * Builds the consent popup: an introduction, a card with three consents, and the two buttons
 * below. AddConsent makes each line, and the toggles it returns are stored in the popup, because
 * PublisherPolicyUI resets them whenever it opens. The builder sets no starting state; Open does
 * that.
 */
#include "lobby/policy/publisher_policy_ui.h"
#include "ui/layout/layout.h"

namespace SW {
namespace {

using namespace ui;

ToggleRef AddConsent(const Column& card, const Caption& caption, Callback<bool> changed, Action details) {
    const Row row(card, {.gap = theme::kSmallGap, .height = 88});
    // The checkbox grows to fill the line, so the 96-wide details buttons line up at the end of
    // each row.
    const ToggleRef toggle = row.AddGrowing(CheckBox(caption, std::move(changed)));
    row.Add(QuietButton("POLICY_CONSENT_DETAILS", std::move(details), {.width = 96, .height = 56}));
    return toggle;
}

}  // namespace

Ref<PublisherPolicyUI> BuildPublisherPolicyUI() {
    const auto [popup, panel] = PopupFrame<PublisherPolicyUI>({.width = 680, .title = "POLICY_CONSENT_TITLE"});
    const Column body(panel, {.gap = theme::kMargin});
    body.Add(LocalisedParagraph("POLICY_CONSENT_INTRO", theme::kDetail));

    // The privacy box comes last, since it closes the popup.
    const Column card(body, {.gap = 0, .padding = Sides(theme::kGap, theme::kSmallGap)});
    CardBehind(card);
    popup->_tosMergeToggle = AddConsent(card, "POLICY_CONSENT_TERMS", BIND(popup, PublisherPolicyUI::OnClickTosMerge),
                                        BIND(popup, PublisherPolicyUI::OnClickTosMergeDetails));
    popup->_nightPushToggle =
        AddConsent(card, "POLICY_CONSENT_NIGHT_PUSH", BIND(popup, PublisherPolicyUI::OnClickNightPush),
                   BIND(popup, PublisherPolicyUI::OnClickNightPushDetails));
    popup->_privacySummaryToggle =
        AddConsent(card, "POLICY_CONSENT_PRIVACY", BIND(popup, PublisherPolicyUI::OnClickPrivacySummary),
                   BIND(popup, PublisherPolicyUI::OnClickPrivacySummaryDetails));

    const Row buttons(body, {});
    // Refusing is bound to OnClickClose, which shows an explanation and leaves the popup open.
    buttons.Add(QuietButton("POLICY_CONSENT_REFUSE", BIND(popup, PublisherPolicyUI::OnClickClose)));
    const ButtonParts confirm =
        buttons.Add(PrimaryButton("POLICY_CONSENT_AGREE", BIND(popup, PublisherPolicyUI::OnClickConfirm)));
    // The button and its face are kept apart because UpdateConfirmButton disables the one and
    // tints the other.
    popup->_confirmButton = confirm.button;
    popup->_confirmImage = confirm.face;
    // Enabled first, then disabled, as UpdateConfirmButton indexes them.
    popup->_confirmColors = {theme::kTeal, theme::kDisabled};
    return popup;
}

}  // namespace SW
