/*
 * Shows a count as text, with the pulse added to a remembered rest scale.
 */
#include "ui/numbers/text_count_animation.h"

#include "base/text/format.h"

namespace SW {

TextCountAnimation::TextCountAnimation() {
    _animationTime = 0.5f;
    _scaleRate = 1.2f;
}

void TextCountAnimation::SetCount(int count, bool isAnimation) {
    // The number already aimed at gets no new pulse; if its count is still running, it jumps to
    // the end.
    if (_animationText) CountTo(count, isAnimation && count != _currentValue, _valueChangeAnimation);
}

void TextCountAnimation::Initialize() {
    // In the middle of a pulse the text is not at rest.
    if (_animationText && !IsCounting()) _orgScale = _animationText->Owner().localScale;
    CountTo(0, false, false);
}

void TextCountAnimation::SetCountText(int count) const {
    if (!_animationText) return;
    const std::string sign = _usePlusMark && count > 0 ? "+" : "";
    // The plus goes before positive numbers, and 0 gives an empty text unless viewZero is set.
    _animationText->SetText(count == 0 && !viewZero ? "" : sign + base::ToString(count, _useComma ? "n0" : ""));
}

void TextCountAnimation::Draw(int value, float pulse) {
    if (!_animationText) return;
    SetCountText(value);
    // Added, not multiplied as in ScaleAt: at a rest scale of 2 and a rate of 1.2, the peak is
    // 3.2.
    _animationText->Owner().localScale = _orgScale + Vec3(pulse * _scaleRate, pulse * _scaleRate, 0);
}

}  // namespace SW
