// The popup that asks for consent to the privacy policy before the game may start.
#pragma once

#include "ui/controls/common_toggle.h"
#include "ui/popup/popup.h"

namespace SW {

class PublisherPolicyUI : public Popup {
public:
    // `onConfirm` is called once, as the popup closes, with whether consent was given.
    void Open(Callback<bool> onConfirm);
    void OnClickPrivacySummary(bool active);
    // The back key does nothing.
    void ClosePopUp(bool isUnconditional) override;

    Ref<UI::CommonToggle> _privacySummaryToggle;

private:
    void Close();

    Callback<bool> _onConfirm;
    bool _IsPrivacySummary = false;
};

Ref<PublisherPolicyUI> BuildPublisherPolicyUI();

}  // namespace SW
