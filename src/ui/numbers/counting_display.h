// What the number displays share: counting from the old value to the new one while the display pulses.
#pragma once

#include "engine/animation/curve.h"
#include "engine/tween/tween.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

// Rises quickly to 1 and sinks back to 0.
engine::Curve PulseCurve();

class CountingDisplay : public CommonBehaviour {
public:
    // The target, and the value that is counted from.
    int CurrentValue() const { return _currentValue; }
    int PrevValue() const { return _prevValue; }

    // The pulse over the count, and how much a pulse of 1 adds to the scale.
    engine::Curve _sclaeCurve;
    float _scaleRate = 0;
    float _animationTime = 0;

protected:
    // A running count is finished first. Unless it `counts`, the number jumps and only the pulse runs.
    void CountTo(int target, bool animate, bool counts);
    void FinishCount();
    bool IsCounting() const { return _updateTween.IsRunning(); }
    float ScaleAt(float pulse) const { return 1 + pulse * _scaleRate; }

    int _currentValue = 0;
    int _prevValue = 0;

private:
    virtual void Draw(int value, float pulse) = 0;

    engine::Tween _updateTween;
};

}  // namespace SW
