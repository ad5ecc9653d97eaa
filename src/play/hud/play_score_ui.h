// The score of a run, which gives way to its star and crown animations, and the counters of its gold and boxes.
#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"
#include "frame/utility/global_value_utility.h"
#include "ui/numbers/text_count_animation.h"

namespace SW {

class SpeedUpDisplay;

class PlayScoreUI : public CommonBehaviour {
public:
    enum class CenterTextType { None, Score, StarPoint, Message };
    enum class RightTextType { None, BonusPoint, BonusBox };
    enum class PointType { Star, Crown, SpeedUpStep };

    // For a new run.
    void Init();
    void SetGameMode(Mode::Guitar::GameModeType gameMode) { _gameMode = gameMode; }

    // With `isAutoScoreChange` the score comes back by itself two seconds after a rank animation or a message.
    void ChangeCenterState(CenterTextType type, bool isAutoScoreChange);
    void SetScore(int score, bool isAnimation);
    void SetPoint(PointType type, int value, bool isAutoScoreChange);
    void SetMessage(const std::string& msg, bool isAutoScoreChange);
    // Brings in the empty stars or crowns.
    void PointAppearAction();

    // Bonus time begins; the endless mode's encore begins; the pause before either ends.
    void StartEncoreBonusAction();
    void StartChangePhaseAction();
    void StopEncoreAction() { _bravoEffectObject->SetActive(false); }

    // A counter shows until a while after its last change, or until the other one changes.
    void ActiveRightGroup(RightTextType type);
    void AddBonusPoint(int getPoint, bool isAnimation);
    void SetBonusPoint(int point, bool isAnimation);
    void AddBonusBox(int getCount, bool isAnimation) { SetBonusBox(_bonusBoxCount + getCount, isAnimation); }
    void SetBonusBox(int count, bool isAnimation);

    void OnFirstFrame() override { Init(); }

    Mode::Guitar::GameModeType _gameMode = Mode::Guitar::GameModeType::None;

    Ref<engine::Skeleton> _rankSkeleton;
    Ref<engine::Text> _playMsgText;
    Ref<TextCountAnimation> _scoreTextCountAnimation, _bonusTextCountAnimation, _bonusBoxTextCountAnimation;
    Ref<Object> _bonusGroup, _bonusBoxGroup, _bravoEffectObject;
    Ref<SpeedUpDisplay> _speedUpDisplay;
    float _bravoEffectDelay = 0.8f;
    float _bonusActiveTime = 2;

private:
    void ShowRightGroupForAWhile(RightTextType type);
    Routine CheckBonusActive();

    CenterTextType _centerTextType = CenterTextType::Score;
    // When the centre last left the score.
    float _lastScoreInActiveTime = 0;
    int _bonusPoint = 0;
    int _bonusBoxCount = 0;
    // Seconds until the right-hand counter hides.
    float _bonusActiveCheckTime = 0;
    RoutineHandle _bonusCheck;
    engine::Tween _returnToScore;
};

}  // namespace SW
