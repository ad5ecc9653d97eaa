/*
 * Switches the centre between the score, rank animations and messages, and the right side between
 * two bonus counters. Centre changes go through ChangeCenterState, which keeps the current type
 * and at most one timed return to the score; SetScore can also bring the score back. The right
 * side runs on a countdown that each bonus change refills and a single routine works off.
 */
#include "play/hud/play_score_ui.h"

#include "base/text/format.h"
#include "engine/core/time.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "play/hud/speed_up_display.h"

namespace SW {
namespace {

// The placeholder takes the value given to SetPoint, so a star value of 2 plays "Star_2_Get".
constexpr std::string_view kStarAnimation = "Star_{0}_Get";
constexpr std::string_view kCrownAnimation = "Crown_{0}_Get";
// The score comes back by itself after the first, and with a hit after the second.
constexpr float kScoreAwaySeconds = 2;
constexpr float kScoreAwayAtLeastSeconds = 1.4f;

}  // namespace

void PlayScoreUI::Init() {
    _rankSkeleton->Owner().SetActive(false);
    // This also drops a timed return left over from the previous run.
    ChangeCenterState(CenterTextType::Score, false);
    ActiveRightGroup(RightTextType::None);
    for (const auto& counter : {_scoreTextCountAnimation, _bonusTextCountAnimation, _bonusBoxTextCountAnimation}) {
        counter->Initialize();
    }
    _bravoEffectObject->SetActive(false);
    _speedUpDisplay->Init();
}

void PlayScoreUI::ChangeCenterState(CenterTextType type, bool isAutoScoreChange) {
    _centerTextType = type;
    _playMsgText->Owner().SetActive(type == CenterTextType::Message);
    _scoreTextCountAnimation->Owner().SetActive(type == CenterTextType::Score);
    // The old return goes before a new one is set, or it would cut the newer content short. A
    // message at 0 s followed by another at 1.5 s brings the score back at 3.5 s, not at 2 s.
    _returnToScore.Clear();
    if (type == CenterTextType::Score) return;

    _lastScoreInActiveTime = engine::time::Scaled();
    // With None or without the flag no return is scheduled, and the centre stays as it is until a
    // later call changes it.
    if (type == CenterTextType::None || !isAutoScoreChange) return;
    _returnToScore = engine::tween::After(Owner(), kScoreAwaySeconds,
                                          BIND(this, PlayScoreUI::ChangeCenterState, CenterTextType::Score, true));
}

void PlayScoreUI::SetScore(int score, bool isAnimation) {
    const float away = engine::time::Scaled() - _lastScoreInActiveTime;
    // A hit 1 s after the score left keeps the animation up, while one after 1.5 s brings the
    // score back. The switch comes before SetCount so that this same hit can already animate.
    if (_centerTextType != CenterTextType::Score && away > kScoreAwayAtLeastSeconds) {
        ChangeCenterState(CenterTextType::Score, true);
    }
    // A hidden score is still updated, but without animation, so that the right number is there
    // when it returns.
    _scoreTextCountAnimation->SetCount(score, isAnimation && _centerTextType == CenterTextType::Score);
}

void PlayScoreUI::SetPoint(PointType type, int value, bool isAutoScoreChange) {
    ChangeCenterState(CenterTextType::StarPoint, isAutoScoreChange);
    // The speed-up badge takes the centre like a star does, so the score is hidden for it too, but
    // the rank skeleton plays nothing.
    if (type == PointType::SpeedUpStep) return _speedUpDisplay->Show(value);
    _rankSkeleton->Play(base::Format(type == PointType::Star ? kStarAnimation : kCrownAnimation, value));
}

void PlayScoreUI::SetMessage(const std::string& msg, bool isAutoScoreChange) {
    ChangeCenterState(CenterTextType::Message, isAutoScoreChange);
    _playMsgText->SetText(msg);
}

void PlayScoreUI::PointAppearAction() {
    // Init hides the skeleton, so rank animations cannot be seen until this has run. Modes other
    // than the two below show it without starting an animation.
    _rankSkeleton->Owner().SetActive(true);
    if (_gameMode == Mode::Guitar::GameModeType::ClearMode) _rankSkeleton->Play("Star_Appear");
    if (_gameMode == Mode::Guitar::GameModeType::EndlessTileMode) _rankSkeleton->Play("Crown_Appear");
}

void PlayScoreUI::StartEncoreBonusAction() {
    // No return is scheduled here; the first SetScore more than 1.4 s later brings the score back.
    ChangeCenterState(CenterTextType::None, false);
    SoundManagerEntryExtension::Play(FXSound::BravoEncore);
    _rankSkeleton->Play("Change_Bonus");
    engine::tween::After(_bravoEffectObject, _bravoEffectDelay, [bravo = _bravoEffectObject] {
        CommonDebug::Log("Bravo!");
        bravo->SetActive(true);
    });
}

void PlayScoreUI::StartChangePhaseAction() {
    ChangeCenterState(CenterTextType::None, false);
    SoundManagerEntryExtension::Play(FXSound::ChangePhase);
    _rankSkeleton->Play("Change_Phase");
}

void PlayScoreUI::ActiveRightGroup(RightTextType type) {
    _bonusGroup->SetActive(type == RightTextType::BonusPoint);
    _bonusBoxGroup->SetActive(type == RightTextType::BonusBox);
}

void PlayScoreUI::ShowRightGroupForAWhile(RightTextType type) {
    ActiveRightGroup(type);
    _bonusActiveCheckTime = _bonusActiveTime;
    // A running routine reads the same countdown, so refilling it is enough and a second routine
    // would make it run down twice as fast. With 2 s to show, a change at 1.5 s moves the hiding
    // to about 3.5 s.
    if (!_bonusCheck.IsRunning()) _bonusCheck = StartRoutine(CheckBonusActive());
}

Routine PlayScoreUI::CheckBonusActive() {
    while (_bonusActiveCheckTime > 0) {
        co_await NextFrame();
        _bonusActiveCheckTime -= engine::time::Delta();
    }
    ActiveRightGroup(RightTextType::None);
}

void PlayScoreUI::AddBonusPoint(int getPoint, bool isAnimation) {
    SoundManagerEntryExtension::Play(FXSound::BonusTime_Get_Gold);
    // Adds to the stored total rather than to the number on screen, which may still be counting
    // up.
    SetBonusPoint(_bonusPoint + getPoint, isAnimation);
}

void PlayScoreUI::SetBonusPoint(int point, bool isAnimation) {
    ShowRightGroupForAWhile(RightTextType::BonusPoint);
    _bonusPoint = point;
    _bonusTextCountAnimation->SetCount(point, isAnimation);
}

void PlayScoreUI::SetBonusBox(int count, bool isAnimation) {
    ShowRightGroupForAWhile(RightTextType::BonusBox);
    _bonusBoxCount = count;
    _bonusBoxTextCountAnimation->SetCount(count, isAnimation);
}

}  // namespace SW
