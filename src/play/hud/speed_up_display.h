// The badge that swells to show a new speed-up step.
#pragma once

#include <vector>

#include "engine/draw/images/image.h"
#include "play/notes/flip_book.h"
#include "ui/numbers/text_count_animation.h"

namespace SW {

// It animates its group but never activates it.
class SpeedUpDisplay : public CommonBehaviour {
public:
    void Init();
    void Show(int step);
    void PlaySpeedIdleAnimation();

    // Taken before a pulse can change the scale. Each pulse starts from this value, so an
    // interrupted one does not shift the next.
    void OnWake() override { _speedUpValueOrgScale = _speedUpStepText->Owner().localScale; }

    Ref<Object> _speedUpGroup;
    Ref<engine::Image> _speedUpImage;
    FlipBook _speedUpFrames;
    std::vector<Ref<engine::Graphic>> _speedUpGraphics;
    Ref<TextCountAnimation> _speedUpStepText;

    float _speedUpGroupMinScale = 0.4f;
    float _speedUpGroupMaxScale = 1.2f;
    float _speedUpGroupStartScaleTime = 0.1f;
    // Counted from the start of the growth, not from its end. If it is shorter than the start
    // scale time, the number changes while the group is still growing.
    float _speedUpGroupScaleWaitTime = 0.1f;
    float _speedUpGroupEndScaleTime = 0.1f;
    // The part above 1 is added to the original scale; 1 gives no pulse.
    float _speedUpValueMaxScale = 1.2f;
    float _speedUpValueScaleTime = 0.1f;

private:
    Routine StepCountAnimation(int value);
    Routine SpeedUpIdleSpriteAnimation() const { return _speedUpFrames.Loop(_speedUpImage); }
    void ScaleGroup(float from, float to, float seconds) const;
    void PulseCounter(float progress) const;

    Vec3 _speedUpValueOrgScale{0.5f};
    // The step last asked for, stored before the text shows it.
    int _speedUpPreValue = 1;
    RoutineHandle _stepRoutine, _idleRoutine;
};

}  // namespace SW
