/*
 * Drives three text effects. The marquee decides anew on each frame: a text narrower than its box
 * rests at 0 without a copy, a changed text or width lays both copies out again, and otherwise
 * both move on. The underline takes its text's width on the first frame and whenever SetLine is
 * called. The loading caption runs as a routine from enabling to disabling.
 */
#include "ui/text/text_effects.h"

#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "frame/utility/wait_second.h"

namespace SW {

namespace UI {

void TextScrollAnimation::OnFirstFrame() {
    if (!_currentRectTransform) _currentRectTransform = Owner();
    _originText = _originObject->Get<engine::Text>();
}

void TextScrollAnimation::OnFrame() {
    const Vec2 box = _currentRectTransform->Size();
    const Vec2 text = _originObject->Size();
    if (box.x > text.x) {
        _originObject->placement.position.x = 0;
        // The reference is cleared along with the object, so isCreateClone turns false and a text
        // that grows again gets a new copy.
        if (const auto clone = std::exchange(_cloneText, nullptr)) clone->Owner().Destroy();
    } else if (!isCreateClone() || box.x != preMaskRectSize.x || text.x != preTextRectSize.x ||
               _cloneText->GetText() != _originText->GetText()) {
        // Stored before Reset, which works out the distance from them. They also keep the next
        // frame from resetting again.
        preMaskRectSize = box;
        preTextRectSize = text;
        if (!isCreateClone()) CreateClone();
        Reset();
    } else {
        Move(*_originObject);
        Move(_cloneText->Owner());
    }
}

void TextScrollAnimation::CreateClone() {
    Object& clone = Owner().AddChild(_originObject->name);
    clone.localScale = _originObject->localScale;
    clone.localAngles = _originObject->localAngles;
    _cloneText = clone.Add<engine::Text>();
}

void TextScrollAnimation::Reset() {
    // A box of 200 with a ratio of 0.5 and a text of 300 at scale 1 give 100 + 300 = 400. The copy
    // starts that far behind, which leaves a gap of 100.
    limitPositionX = preMaskRectSize.x * _spacingRatio + preTextRectSize.x * _originObject->localScale.x;
    _originObject->placement.position.x = 0;

    _cloneText->SetText(_originText->GetText());
    _cloneText->style = _originText->style;
    _cloneText->color = _originText->color;
    _cloneText->shadowColor = _originText->shadowColor;
    _cloneText->outlineColor = _originText->outlineColor;
    _cloneText->Owner().placement = _originObject->placement;
    _cloneText->Owner().placement.position.x = -Direction() * limitPositionX;
}

void TextScrollAnimation::Move(Object& copy) const {
    float& x = copy.placement.position.x;
    x += engine::time::Delta() * _moveSpeed * Direction();
    // Moving left with a limit of 400, a copy that passes -400 goes to 400, behind the other one,
    // which is then near 0.
    if (std::abs(x) > limitPositionX) x = -Direction() * limitPositionX;
}

}  // namespace UI

void UnderLineText::SetLine() {
    // A later change of text does not reach the line by itself; whoever makes it has to call
    // UpdateLine.
    if (_text && _rt) _rt->SetSize({_text->PreferredWidth(), _heightOffset});
}

Routine LoadingTextCtrl::Animate() {
    static constexpr std::array _textContainor{"Loading", "Loading.", "Loading..", "Loading..."};
    const Ref<engine::Text> text = Owner().Get<engine::Text>();
    // Has no end of its own: OnDisable stops it, and the next OnEnable begins again at the first
    // caption.
    for (std::size_t next = 0;; next = (next + 1) % _textContainor.size()) {
        text->SetText(_textContainor[next]);
        // The last caption stays for a second and the other three for a tenth each, so a round
        // takes about 1.3 seconds.
        co_await WaitSecond::Get(next + 1 == _textContainor.size() ? 1 : 0.1f);
    }
}

}  // namespace SW
