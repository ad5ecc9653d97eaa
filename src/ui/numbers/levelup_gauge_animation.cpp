/*
 * Moves the highlight from one end of the gauge to the other while its width swells and shrinks,
 * both read from looping curves.
 */
#include "ui/numbers/levelup_gauge_animation.h"

#include "engine/core/time.h"

namespace SW {

void LevelupGaugeAnimation::OnWake() {
    if (!_rectTransform) _rectTransform = Owner();
    // A gauge 200 wide gives a highlight of at most 100, travelling from -100 to 100.
    _endWidth = _rectTransform->Size().x / 2;
    _startPos.x = -_endWidth;
    _endPos.x = _endWidth;
    _positionCurve = engine::Curve::Line(0, 0, 1, 1);
    // The width is 0 at both ends of the loop, which hides the jump back to the start.
    _WidthCurve.keys = {{0, 0, -0.01961319f, 2.5f}, {0.4f, 1, 2.5f, -1.66667f}, {1, 0, -1.66667f, 0}};
    _positionCurve.wrap = _WidthCurve.wrap = engine::Curve::Wrap::Loop;
}

void LevelupGaugeAnimation::OnFrame() {
    const float sweeps = engine::time::Real() * _speed;
    _rectTransform->SetLocalPosition(base::Lerp(_startPos, _endPos, _positionCurve.At(sweeps)));
    _rectTransform->SetSize({_endWidth * base::Clamp01(_WidthCurve.At(sweeps)), _rectTransform->Size().y});
}

}  // namespace SW
