// The popup that announces a newly opened speed-up challenge and its bonus.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "ui/popup/popup.h"

namespace SW {

// Open is the way in, and both the button and ClosePopUp go out through Close. The builder fills
// the widget fields, which Init already uses.
class SpeedUpChallengeUnlockPopupUI : public CreatedPopup<SpeedUpChallengeUnlockPopupUI> {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/SpeedUpChallengeUnlockPopup/SpeedUpChallengeUnlockPopupUI";

    void Open(int rewardBonus, Action onCloseCallback);
    void Init();
    void Close();
    void OnClickClose() { Close(); }
    void ClosePopUp(bool isUnconditional) override;

    Ref<Object> _closeBtnObject;
    Ref<engine::Skeleton> _speedUpSkeleton;
    Ref<engine::Image> _speedUpNewImage;
    // In playing order; one pass through all of them takes _speedUpNewAniTime, however many there
    // are.
    std::vector<engine::SpriteRef> _speedUpSprites;
    Ref<Object> _bonusRewardGroup;
    Ref<Object> _bonusRewardScaleGroup;
    std::vector<Ref<engine::Graphic>> _bonusRewardAlphaGraphics;
    Ref<UI::CommonText> _bonusRewardText;
    Ref<engine::Skeleton> _bonusRewardSkeleton;

    engine::Ease _speedUpNewTweenType = engine::Ease::OutQuad;
    // One pass of the frames.
    float _speedUpNewAniTime = 0.2f;
    float _bonusRewardDelay = 0.5f;
    // Also the wait before the close button appears, so a longer growth holds the player longer.
    float _bonusRewardScaleTime = 0.2f;
    engine::Ease _bonusRewardScaleTweenType = engine::Ease::InCubic;

private:
    Routine OpenAnimation(int rewardBonus);
    void SetBonusProgress(float progress) const;

    // Set at the end of OpenAnimation. Before that only an unconditional request or a direct Close
    // gets through.
    bool _isValidClose = false;
    engine::Tween _frameTween;
    // Replaced at each Open and run as the last step of Close.
    Action _closeCallback;
};

Ref<SpeedUpChallengeUnlockPopupUI> BuildSpeedUpChallengeUnlockPopup();

}  // namespace SW
