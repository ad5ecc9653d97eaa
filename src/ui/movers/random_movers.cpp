/*
 * Keeps one random tween following another. StartCycle takes a timing from the derived class, has
 * it build a tween of that length, adds the ease and hooks itself to the end, so the next draw is
 * made when this tween finishes. Clearing the tween in OnDisable breaks that chain, and OnEnable
 * starts a new one.
 */
#include "ui/movers/random_movers.h"

#include <cmath>
#include <numbers>

#include "base/random.h"
#include "frame/utility/common_utility.h"

namespace SW {
namespace {

float DrawBetween(float min, float max) {
    return Global<base::Random>().Range(min, max);
}

}  // namespace

RandomMover::Timing RandomMover::DrawTiming(float minSeconds, float maxSeconds,
                                            const std::vector<engine::Ease>& eases) {
    const float seconds = DrawBetween(minSeconds, maxSeconds);
    if (eases.empty()) return {seconds, engine::Ease::Linear};
    return {seconds, eases[Global<base::Random>().Range(0, static_cast<int>(eases.size()))]};
}

void RandomMover::StartCycle() {
    const Timing timing = NextTiming();
    _tween = NextTween(timing.seconds).With(timing.ease).Then(BIND(this, RandomMover::StartCycle));
}

engine::Tween RandomFade::NextTween(float seconds) {
    return engine::tween::Value(Owner(), _minAlpha, _maxAlpha, seconds, BIND(this, RandomFade::Show));
}

// With _isPingpong, a value of 0 gives alpha 0, 0.5 gives 1 and 1 gives 0 again. Empty entries in
// the list are passed over.
void RandomFade::Show(float value) const {
    for (const Ref<engine::Graphic>& graphic : Faded()) {
        if (graphic) graphic->SetAlpha(_isPingpong ? std::sin(value * std::numbers::pi_v<float>) : value);
    }
}

engine::Tween RandomRotate::NextTween(float seconds) {
    Vec3 angles{0};
    for (int axis = 0; axis < 3; ++axis) angles[axis] = DrawBetween(_minRotate[axis], _maxRotate[axis]);
    return engine::tween::RotateLocal(Owner(), angles, seconds);
}

engine::Tween RandomColorObject::NextTween(float seconds) {
    Color color;
    for (float Color::* channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        color.*channel = DrawBetween(_minColor.*channel, _maxColor.*channel);
    }
    return engine::tween::Tint(Owner(), color, seconds);
}

engine::Tween RandomScaleObject::NextTween(float seconds) {
    // The draw is a share of the way, so the proportions stay on the line between both scales:
    // 0.25 between 1 and 3 gives 1.5.
    return engine::tween::Scale(Owner(), base::Lerp(_minScale, _maxScale, DrawBetween(0, 1)), seconds);
}

void RandomMoveObject::OnWake() {
    const Vec2 centre = Owner().LocalPosition();
    // Fixed at waking, because a box taken anew from the current place would drift. A distance of
    // (4, 2) around (10, 0) gives x from 8 to 12 and y from -1 to 1.
    _bound = Rect::Between(centre - _moveDistance / 2.0f, centre + _moveDistance / 2.0f);
}

Vec3 RandomMoveObject::DrawPoint() const {
    return Vec3{DrawBetween(_bound.x, _bound.Max().x), DrawBetween(_bound.y, _bound.Max().y), 0};
}

engine::Tween RandomMoveObject::NextTween(float seconds) {
    if (!_isSpline) return engine::tween::MoveLocal(Owner(), DrawPoint(), seconds);
    // Captured by value: the tween moves the object, while the curve needs the place where it
    // began.
    const Vec3 start = Owner().LocalPosition();
    const Vec3 bend = DrawPoint();
    const Vec3 end = DrawPoint();
    return engine::tween::Value(
        Owner(), 0, 1, 2 * seconds, Tie(this, [=, this](float t) {
            Owner().SetLocalPosition(SWUtility::CommonUtility::BezierCurve(t, start, bend, end));
        }));
}

}  // namespace SW
