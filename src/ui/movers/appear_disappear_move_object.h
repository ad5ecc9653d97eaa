// Slides a panel between its place and a hidden one, and is known to the scene while it is shown.
#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/draw/meshes/graphic.h"
#include "frame/behaviour/common_behaviour.h"
#include "frame/scenes/pop_up.h"

namespace SW {

enum class MoveObjectState { None, Appear, Disappear };
enum class AlphaObjectState { None, FadeIn, FadeOut };

// The state changes at the start of a slide, so a second call in the same direction is ignored, callback and all.
class AppearDisappearMoveObject : public CommonBehaviour, public IAppearDisappearObject {
public:
    // As an action time, it stands for _defaultMoveTime.
    static constexpr float kDefaultTime = -1;

    // From the place where the object wakes to the hidden one.
    Vec3 _disAppearPosition{0};
    engine::Ease _tweenType = engine::Ease::Linear;
    float _defaultMoveTime = 0.2f;
    bool _startDisAppear = false;
    std::vector<Ref<engine::Graphic>> _fadeImage;
    // Switched at the start of a slide.
    std::vector<Ref<Object>> _directOnOffObj;
    bool _ignoreTimeScale = false;

    void AppearAction(float actionTime = kDefaultTime, float delayTime = 0, Action doneCallback = {},
                      AlphaObjectState objAlphaState = AlphaObjectState::None);
    void DisAppearAction(float actionTime = kDefaultTime, float delayTime = 0, Action doneCallback = {},
                         AlphaObjectState objAlphaState = AlphaObjectState::None);
    void DisAppear(bool /*isUnconditional*/) override { DisAppearAction(); }
    // Without moving.
    void SetState(MoveObjectState state);

    void AddInterface() override;
    void RemoveInterface() override;

    bool IsAppear() const { return _state == MoveObjectState::Appear; }
    bool IsAction() const { return _isAction; }
    float DurationTime() const override { return _defaultMoveTime; }
    float DuRationTime() const { return _defaultMoveTime; }
    engine::Ease TweenType() const { return _tweenType; }

    void OnWake() override;

private:
    struct Slide {
        MoveObjectState to;
        float seconds;
        Action done;
        AlphaObjectState fade;
    };

    Vec3 PositionWhen(bool shown) const { return shown ? _originePos : _originePos + _disAppearPosition; }
    void TweenAction(Slide slide, float delayTime);
    void StartTweens(const Slide& slide);

    Vec3 _originePos{0};
    bool _isAction = false;
    MoveObjectState _state = MoveObjectState::None;
};

}  // namespace SW
