#include "lobby/policy/publisher_policy_ui.h"

#include <utility>

#include "data/options/option_data_manager.h"

namespace SW {

void PublisherPolicyUI::Open(Callback<bool> onConfirm) {
    _onConfirm = std::move(onConfirm);
    _IsPrivacySummary = false;
    Show();
    _privacySummaryToggle->SetOnQuietly(false);
}

void PublisherPolicyUI::OnClickPrivacySummary(bool active) {
    _IsPrivacySummary = active;
    if (!active) return;
    OptionDataManager::Instance().SetCheckPolicy(true);
    Close();
}

void PublisherPolicyUI::ClosePopUp(bool isUnconditional) {
    if (isUnconditional) Close();
}

void PublisherPolicyUI::Close() {
    Hide();
    std::exchange(_onConfirm, {})(_IsPrivacySummary);
}

}  // namespace SW
