/*
 * Plays a speed-up step as a short sequence: the group grows, the number changes and pulses once,
 * and the group shrinks again. Show starts the step routine, which in turn restarts the idle
 * sprite loop; Init stops both and puts the number back to 1.
 */
#include "play/hud/speed_up_display.h"

#include <cmath>
#include <numbers>

#include "engine/tween/tween.h"

namespace SW {

void SpeedUpDisplay::Init() {
    _speedUpGroup->SetActive(false);
    for (const Ref<engine::Graphic>& graphic : _speedUpGraphics) graphic->SetAlpha(0);
    _speedUpPreValue = 1;
    _speedUpStepText->SetCount(_speedUpPreValue, false);
    _stepRoutine.Stop();
    _idleRoutine.Stop();
}

void SpeedUpDisplay::Show(int step) {
    // The interrupted routine may not have reached its own number yet, so that number is set here
    // first. Show(3) during the sequence for 2 puts up 2, then starts the one for 3.
    if (_stepRoutine.IsRunning()) {
        _stepRoutine.Stop();
        _speedUpStepText->SetCount(_speedUpPreValue, false);
    }
    _speedUpPreValue = step;
    _stepRoutine = StartRoutine(StepCountAnimation(step));
}

void SpeedUpDisplay::PlaySpeedIdleAnimation() {
    _idleRoutine.Stop();
    _idleRoutine = StartRoutine(SpeedUpIdleSpriteAnimation());
}

Routine SpeedUpDisplay::StepCountAnimation(int value) {
    co_await NextFrame();
    PlaySpeedIdleAnimation();
    ScaleGroup(_speedUpGroupMinScale, _speedUpGroupMaxScale, _speedUpGroupStartScaleTime);
    co_await Seconds(_speedUpGroupScaleWaitTime);

    _speedUpStepText->SetCount(value, false);
    engine::tween::Value(Owner(), 0, 1, _speedUpValueScaleTime, BIND(this, SpeedUpDisplay::PulseCounter));
    co_await Seconds(_speedUpValueScaleTime);

    ScaleGroup(_speedUpGroupMaxScale, _speedUpGroupMinScale, _speedUpGroupEndScaleTime);
}

void SpeedUpDisplay::ScaleGroup(float from, float to, float seconds) const {
    engine::tween::Scale(_speedUpGroup, Vec3(to), seconds).From(Vec3(from)).With(engine::Ease::OutQuad);
}

void SpeedUpDisplay::PulseCounter(float progress) const {
    // Half a sine wave, 0 at both ends and highest at progress 0.5. A maximum of 1.2 adds up to
    // 0.2 to each axis, so an original scale of 0.5 peaks at 0.7.
    const float swell = (_speedUpValueMaxScale - 1) * std::sin(std::numbers::pi_v<float> * progress);
    _speedUpStepText->Owner().localScale = _speedUpValueOrgScale + Vec3(swell);
}

}  // namespace SW
