// The popup that asks for consent to the privacy policy before the game may start. It cannot be refused.
#pragma once

#include <array>

#include "engine/core/answer.h"
#include "ui/controls/common_button.h"
#include "ui/controls/common_toggle.h"
#include "ui/popup/popup.h"

namespace SW {

class PublisherPolicyUI : public Popup {
public:
    // Whether consent was given, as the popup closes; closed without an answer when it goes otherwise.
    engine::Answer<bool> Open();
    // The back key does nothing.
    void ClosePopUp(bool isUnconditional) override;
    bool IsValid() const { return _IsPrivacySummary; }

    // Switched on, it accepts at once.
    void OnClickPrivacySummary(bool active);
    void OnClickTosMerge(bool active);
    void OnClickNightPush(bool active) { _IsNightPush = active; }
    void OnClickPrivacySummaryDetails();
    void OnClickTosMergeDetails();
    void OnClickNightPushDetails();
    void OnClickConfirm();
    // Only explains that the game needs the consent.
    void OnClickClose();
    void OnDestroy() override { _confirmed.Close(); }

    Ref<UI::CommonToggle> _privacySummaryToggle, _tosMergeToggle, _nightPushToggle;
    Ref<UI::CommonButton> _confirmButton;
    Ref<engine::Image> _confirmImage;
    // Enabled, and disabled.
    std::array<Color, 2> _confirmColors;

private:
    void UpdateConfirmButton();
    void Close();

    engine::Answer<bool> _confirmed;
    bool _IsPrivacySummary = false;
    bool _IsTosMerge = false;
    bool _IsNightPush = false;
};

Ref<PublisherPolicyUI> BuildPublisherPolicyUI();

}  // namespace SW
