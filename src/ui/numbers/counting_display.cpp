/*
 * Runs a count as a tween over 0 to 1 that calls the derived Draw, and ends it in FinishCount,
 * which also serves for jumps.
 */
#include "ui/numbers/counting_display.h"

namespace SW {

engine::Curve PulseCurve() {
    return {{{0, 0, 0, 6}, {0.25f, 1, 0, 0}, {1, 0, 0, 0}}};
}

void CountingDisplay::CountTo(int target, bool animate, bool counts) {
    // Makes the old target the new starting value, even when its count was cut short.
    if (IsCounting()) FinishCount();
    _currentValue = target;
    if (!animate || _animationTime <= 0) return FinishCount();

    // A double holds every int exactly, and the difference can't overflow as it could between two
    // ints.
    const double from = counts ? _prevValue : target;
    const auto step = [this, from, target](float t) {
        Draw(static_cast<int>(from + (target - from) * t), _sclaeCurve.At(t));
    };
    _updateTween = engine::tween::Value(Owner(), 0, 1, _animationTime, Tie(this, step))
                       .Then(BIND(this, CountingDisplay::FinishCount));
}

void CountingDisplay::FinishCount() {
    _updateTween.Clear();
    _prevValue = _currentValue;
    Draw(_currentValue, 0);
}

}  // namespace SW
