/*
 * Runs the consent popup and reports its outcome through an Answer. Open clears the choices and
 * returns the answer; the toggles then record each choice, and Close gives the privacy choice to
 * whoever waits. Accepting stores the consent in OptionDataManager before closing, so it is
 * already there when the answer arrives.
 */
#include "lobby/policy/publisher_policy_ui.h"

#include "data/language/language_utility.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/options/option_data_manager.h"
#include "engine/application.h"
#include "ui/message/message_box_utility.h"

namespace SW {
namespace {

void OpenPolicyPage(std::string_view key) {
    engine::application::OpenAddress(SWUtility::KeyValueInfoUtility::GetValue<std::string>(key));
}

void Explain(std::string_view textKey) {
    SWUtility::MessageBoxUtility::MessageBoxConfirm(SWUtility::LanguageUtility::GetDescription(textKey));
}

}  // namespace

engine::Answer<bool> PublisherPolicyUI::Open() {
    // A new answer for each opening, so a result given earlier is not handed out again.
    _confirmed = {};
    _IsPrivacySummary = _IsTosMerge = _IsNightPush = false;
    Show();
    // The flags were cleared above, and the toggles are set to match without going through their
    // handlers.
    for (const auto& toggle : {_privacySummaryToggle, _tosMergeToggle, _nightPushToggle}) toggle->SetOnQuietly(false);
    UpdateConfirmButton();
    return _confirmed;
}

void PublisherPolicyUI::UpdateConfirmButton() {
    // The button's state and its colour both follow IsValid: true enables it with colour 0, false
    // disables it with colour 1.
    _confirmButton->interactable = IsValid();
    _confirmImage->color = _confirmColors[IsValid() ? 0 : 1];
}

void PublisherPolicyUI::OnClickPrivacySummary(bool active) {
    // Has to be set before Close, which gives this very flag as the answer.
    _IsPrivacySummary = active;
    if (!active) return;
    OptionDataManager::Instance().SetCheckPolicy(true);
    Close();
}

void PublisherPolicyUI::OnClickTosMerge(bool active) {
    _IsTosMerge = active;
    UpdateConfirmButton();
}

void PublisherPolicyUI::OnClickPrivacySummaryDetails() {
    OpenPolicyPage("PRIVACY_POLICY");
}

void PublisherPolicyUI::OnClickTosMergeDetails() {
    OpenPolicyPage("TERMS_OF_SERVICE");
}

void PublisherPolicyUI::OnClickNightPushDetails() {
    Explain("PUBLISHERPOLICY_NIGHTPUSH_DETAIL_MSG");
}

void PublisherPolicyUI::OnClickConfirm() {
    if (!IsValid()) return;
    OptionDataManager::Instance().SetCheckPolicy(true);
    OptionDataManager::Instance().SetNightPush(_IsNightPush);
    Close();
}

void PublisherPolicyUI::OnClickClose() {
    Explain("PUBLISHERPOLICY_ERROR_MSG");
}

void PublisherPolicyUI::ClosePopUp(bool isUnconditional) {
    if (isUnconditional) Close();
}

void PublisherPolicyUI::Close() {
    // An unconditional close before the privacy box is ticked gives false. The answer comes before
    // hiding because OnDestroy closes it.
    _confirmed.Give(_IsPrivacySummary);
    Hide();
}

}  // namespace SW
