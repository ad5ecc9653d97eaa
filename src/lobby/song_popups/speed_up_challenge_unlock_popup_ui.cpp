/*
 * Plays the announcement as a timed routine. Open resets the popup, stores the callback and starts
 * the routine, which reveals the bonus and then allows closing. Close ends the routine and the
 * frame loop, hides the popup and runs the callback.
 */
#include "lobby/song_popups/speed_up_challenge_unlock_popup_ui.h"

#include "base/text/format.h"
#include "engine/tween/sprite_frames.h"
#include "frame/sound/sound_manager_entry_extension.h"

namespace SW {

void SpeedUpChallengeUnlockPopupUI::Open(int rewardBonus, Action onCloseCallback) {
    // Init empties the stored callback, so it has to come before the new one is stored.
    Init();
    _closeCallback = std::move(onCloseCallback);
    Show(Tie(this, [this, rewardBonus] {
        SoundManagerEntryExtension::Play(FXSound::RankUp);
        StartRoutine(OpenAnimation(rewardBonus));
    }));
}

void SpeedUpChallengeUnlockPopupUI::Init() {
    _closeBtnObject->SetActive(false);
    _isValidClose = false;
    _closeCallback = {};
    _bonusRewardGroup->SetActive(false);
}

Routine SpeedUpChallengeUnlockPopupUI::OpenAnimation(int rewardBonus) {
    _speedUpSkeleton->Play("idle", {.loop = true});
    _frameTween = engine::tween::Frames(_speedUpNewImage->Owner(), _speedUpSprites, _speedUpNewAniTime)
                      .With(_speedUpNewTweenType)
                      .Loop();
    co_await Seconds(_bonusRewardDelay);

    _bonusRewardGroup->SetActive(true);
    _bonusRewardSkeleton->Play("idle", {.loop = true});
    _bonusRewardText->SetText(base::Format("X {0}", rewardBonus));
    // Sets scale and alpha to zero at once, so the bonus does not flash at full size before the
    // tween's first step.
    SetBonusProgress(0);
    engine::tween::Value(Owner(), 0, 1, _bonusRewardScaleTime,
                         BIND(this, SpeedUpChallengeUnlockPopupUI::SetBonusProgress))
        .With(_bonusRewardScaleTweenType);
    // The tween is not awaited itself; this waits for the same length. With the defaults the
    // button appears 0.5 + 0.2 = 0.7 seconds into the routine.
    co_await Seconds(_bonusRewardScaleTime);

    _closeBtnObject->SetActive(true);
    _isValidClose = true;
}

void SpeedUpChallengeUnlockPopupUI::SetBonusProgress(float progress) const {
    _bonusRewardScaleGroup->localScale = Vec3(progress);
    for (const Ref<engine::Graphic>& graphic : _bonusRewardAlphaGraphics) graphic->SetAlpha(progress);
}

void SpeedUpChallengeUnlockPopupUI::ClosePopUp(bool isUnconditional) {
    // An unconditional request may come in the middle of the animation, which is why Close stops
    // the routines.
    if (isUnconditional || _isValidClose) Close();
}

void SpeedUpChallengeUnlockPopupUI::Close() {
    if (!IsShown()) return;
    StopAllRoutines();
    _frameTween.Clear();
    Hide();
    _closeCallback();
}

}  // namespace SW
