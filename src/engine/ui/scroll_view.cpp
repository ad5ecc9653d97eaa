/*
 * Moves a content object within a view by drag, wheel and fling. Measure gives the range of
 * positions between the two ends, which the other methods work with. A drag sets the position from
 * the grab point while OnLateFrame follows its speed; once the finger is gone, Coast carries the
 * content on or springs it back. OnLateFrame then reports what has changed.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/core/time.h"
#include "engine/draw/canvas/draw_list.h"

namespace engine {
namespace {

using base::Vec2;

// The share of the finger's way that the content follows just beyond an end.
constexpr float kStretch = 0.55f;
// How quickly the speed of a fling follows the finger's, per second.
constexpr float kFlingResponse = 20;
constexpr float kRestingSpeed = 2;
constexpr float kRestingDistance = 0.1f;

// Approaches the view's length, however far the finger goes.
float Stretched(float overshoot, float viewLength) {
    // 100 beyond the end of a view 1000 long gives 55000 / 1055, about 52; 10000 beyond gives
    // about 846.
    return viewLength > 0 ? overshoot * kStretch * viewLength / (std::abs(overshoot) * kStretch + viewLength) : 0;
}

}  // namespace

Vec2 ScrollView::Travel::Overshoot(Vec2 at) const {
    return at - glm::clamp(at, min, max);
}

ScrollView::Travel ScrollView::Measure() const {
    base::Affine viewToParent;
    // The view is measured in the space of the content's parent, where the content's position is
    // given; a direct child needs no conversion.
    if (const Ref<Object> parent = content->Parent(); parent.Get() != &View()) {
        viewToParent = (parent ? parent->LocalToWorld().Inverse() : base::Affine()) * View().LocalToWorld();
    }
    const base::Rect view = viewToParent.Bounds(View().LocalRect());
    const base::Rect box = content->LocalToParent().Bounds(content->LocalRect());
    // Content smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - box.Size(), Vec2(0));
    const Vec2 position = content->placement.position;
    const Vec2 max = position + view.Min() - box.Min() + spare * content->placement.pivot;
    // For larger content the low edges meet at max and the high ones at min: 300 in a view of 100
    // travels 200. For smaller content the spare room cancels the difference, so min equals max.
    return {position, max - (box.Size() + spare - view.Size()), max, box.Size(), view.Size()};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {0, 1};
    const Travel travel = Measure();
    const Vec2 range = travel.max - travel.min;
    // Counted from max, where the left and bottom edges meet, so (0, 1) is the top left.
    const Vec2 fromMax = travel.max - travel.position;
    // With nothing to scroll, the content is at its start.
    return {range.x > kRestingDistance ? fromMax.x / range.x : 0, range.y > kRestingDistance ? fromMax.y / range.y : 1};
}

void ScrollView::SetNormalized(int axis, float position) {
    if (!content) return;
    const Travel travel = Measure();
    content->placement.position[axis] = base::LerpUnclamped(travel.max[axis], travel.min[axis], position);
    _velocity[axis] = 0;
}

Vec2 ScrollView::InContentSpace(Vec2 screenPoint) const {
    const Ref<Object> parent = content->Parent();
    // Taken in the parent's space, which stays put while the content moves under the finger.
    return ScreenToLocal(parent ? *parent : View(), screenPoint);
}

void ScrollView::OnDragPossible(Pointer&) {
    Stop();
}

void ScrollView::OnDragBegin(Pointer& pointer) {
    if (!content || !IsActiveAndEnabled()) return;
    _dragger = pointer;
    _grabPoint = InContentSpace(pointer.position);
    _grabPosition = _lastPosition = content->placement.position;
}

void ScrollView::OnDrag(Pointer& pointer) {
    if (!content || _dragger.Get() != &pointer) return;
    const Travel travel = Measure();
    // Worked out from the grab, not from the last position, so stretching does not add up and a
    // finger that returns brings the content back.
    const Vec2 wanted = _grabPosition + InContentSpace(pointer.position) - _grabPoint;
    const Vec2 overshoot = limits == Limits::None ? Vec2(0) : travel.Overshoot(wanted);
    for (int axis = 0; axis < 2; ++axis) {
        const float stretch = limits == Limits::Elastic ? Stretched(overshoot[axis], travel.viewSize[axis]) : 0;
        // Without limits the overshoot is 0; hard limits take it off, and elastic ones put a
        // smaller part back.
        if (Scrolls(axis)) content->placement.position[axis] = wanted[axis] - overshoot[axis] + stretch;
    }
}

void ScrollView::OnDragEnd(Pointer& pointer) {
    if (_dragger.Get() == &pointer) _dragger = {};
}

void ScrollView::OnWheel(Vec2 notches) {
    if (!content || IsDragging()) return;
    // A plain wheel also moves a view that only scrolls sideways.
    const Vec2 step(vertical ? -notches.x : notches.y - notches.x, -notches.y);
    Vec2 wanted = content->placement.position + step * wheelStep;
    if (limits != Limits::None) wanted -= Measure().Overshoot(wanted);
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) content->placement.position[axis] = wanted[axis];
    }
    Stop();
}

void ScrollView::Coast(int axis, const Travel& travel, float seconds) {
    float& position = content->placement.position[axis];
    float& speed = _velocity[axis];
    const float overshoot = travel.Overshoot(travel.position)[axis];
    if (limits == Limits::Elastic && overshoot != 0) {
        // A critically damped spring, solved exactly.
        const float rate = 2 / std::max(springSeconds, seconds);
        // The rate reckons with at least the frame's length, so the exponent never goes below -2.
        // With 100 of overshoot at rest, a rate of 20 and 0.02 seconds, push is 40 and left is 140
        // * 0.67, about 94.
        const float decay = std::exp(-rate * seconds);
        const float push = (speed + rate * overshoot) * seconds;
        const float left = (overshoot + push) * decay;
        const bool isBack = std::abs(left) < kRestingDistance || left * overshoot < 0;
        speed = isBack ? 0 : (speed - rate * push) * decay;
        position = std::clamp(position, travel.min[axis], travel.max[axis]) + (isBack ? 0 : left);
        return;
    }
    // The power makes the slowing independent of the frame rate: with a glide of 0.25 the speed
    // halves in half a second.
    speed = inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(glide, seconds) : 0;
    position += speed * seconds;
    if (limits == Limits::Hard && (position < travel.min[axis] || position > travel.max[axis])) {
        position = std::clamp(position, travel.min[axis], travel.max[axis]);
        speed = 0;
    }
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    Travel travel = Measure();
    const float seconds = time::UnscaledDelta();
    if (seconds > 0 && IsDragging()) {
        _velocity = base::Lerp(_velocity, (travel.position - _lastPosition) / seconds, seconds * kFlingResponse);
    } else if (seconds > 0) {
        for (int axis = 0; axis < 2; ++axis) {
            if (Scrolls(axis)) Coast(axis, travel, seconds);
        }
    }
    // Read again, as Coast may have moved the content since Measure.
    _lastPosition = travel.position = content->placement.position;

    const bool isNews = !_reported || _reported->position != travel.position ||
                        _reported->contentSize != travel.contentSize || _reported->viewSize != travel.viewSize;
    // Stored before the signal, so a move made by a listener is reported in the next frame.
    _reported = travel;
    if (isNews) changed(NormalizedPosition());
}

// Climbs through nested views: an object beside a view's content is not scrolled by that view, but
// may be by an outer one.
bool IsScrolled(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        const Ref<ScrollView> view = at->GetInParents<ScrollView>();
        if (!view) return false;
        if (view->content.Get() == at) return true;
    }
    return false;
}

void ScrollView::OnDisable() {
    _dragger = {};
    // Makes the first late frame after enabling report again.
    _reported.reset();
    Stop();
}

}  // namespace engine
