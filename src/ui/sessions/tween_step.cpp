/*
 * Turns the settings of a step into an engine tween on a target. The type is first split into a
 * vector type and an optional single axis; StartOn uses these to choose the engine call, and
 * BlendIn to choose the current value to lead in from. Rotations and material colours go through
 * value tweens that write to the target themselves, and toggles become a timer that flips a state
 * on every pass. BlendIn and ApplyEaseAndLoops work on a tween that already exists.
 */
#include "ui/sessions/tween_step.h"

#include <algorithm>
#include <optional>

#include "engine/core/time.h"
#include "engine/draw/images/sprite_renderer.h"
#include "engine/draw/meshes/material.h"

namespace {

namespace tween = engine::tween;
using engine::Tween;
using TweenType = TweenStep::TweenType;

// Each type that tweens a vector is followed by its three single-axis types.
struct VectorType {
    // For a type that is not a vector this is the type itself, and axis is empty.
    TweenType whole;
    std::optional<engine::Axis> axis;
};

// Relies on the order of the enum: the second type after Move gives 2 - 0 - 1 = 1, the middle
// axis. Move itself gives -1, matches nothing and is returned whole. Inserting a type between a
// vector type and its axes would break this.
VectorType AsVectorType(TweenType type) {
    using enum TweenType;
    for (const TweenType whole : {Move, LocalMove, Rotate, LocalRotate, Scale}) {
        const int axis = static_cast<int>(type) - static_cast<int>(whole) - 1;
        if (axis >= 0 && axis < 3) return {whole, static_cast<engine::Axis>(axis)};
    }
    return {type};
}

Vec3 AnglesOf(const Object& object, TweenType whole) {
    return whole == TweenType::Rotate ? object.WorldAngles() : object.localAngles;
}

Tween StartRotation(const TweenStep& step, Object& target, VectorType kind) {
    // The cast to void gives both branches of the conditional the same type, since an assignment
    // would otherwise yield a value.
    const auto turn = [&target, kind](Vec3 angles) {
        kind.whole == TweenType::Rotate ? target.SetWorldAngles(angles) : void(target.localAngles = angles);
    };
    if (!kind.axis) return tween::Value(target, step.from, step.to, step.duration, turn);
    return tween::Value(target, step.from.x, step.to.x, step.duration, [&target, kind, turn](float increment) {
        Vec3 angles = AnglesOf(target, kind.whole);
        angles[static_cast<int>(*kind.axis)] += increment;
        turn(angles);
    });
}

// A single-axis step keeps its numbers in the x of from and to, whichever axis it moves: a move
// along y from 0 to 5 has from.x = 0 and to.x = 5.
Tween StartVector(const TweenStep& step, Object& target, std::optional<engine::Axis> axis,
                  Tween (*whole)(Ref<Object>, Vec3, float), Tween (*single)(Ref<Object>, engine::Axis, float, float)) {
    return axis ? single(target, *axis, step.to.x, step.duration).From(step.from.x)
                : whole(target, step.to, step.duration).From(step.from);
}

// The id is copied into the callback because the tween outlives this call, while step is only a
// reference. Nothing is written unless the target has a sprite renderer; the surface that holds
// the override is added when needed.
Tween StartMaterialColor(const TweenStep& step, Object& target) {
    return tween::Value(target, step.fromColor, step.toColor, step.duration,
                        [&target, id = step.typeTarget](Color color) {
                            if (target.Get<engine::SpriteRenderer>())
                                target.GetOrAdd<engine::Surface>().overrides.colors[id] = color;
                        });
}

// A hook that leads from `current` into the tween's own values, and then has itself removed.
template <class T, class Remove>
std::function<T(T)> BlendFrom(T current, float seconds, Remove remove) {
    // The clock starts when the hook is made. A quarter of the way through, the result is a
    // quarter of the way from the captured value to the eased one, so the target does not jump.
    // The duration must not be 0, which BlendIn rules out.
    return [=, start = engine::time::Scaled()](T eased) {
        const float t = (engine::time::Scaled() - start) / seconds;
        if (t < 1) return base::Lerp(current, eased, t);
        remove();
        return eased;
    };
}

std::optional<Vec3> BlendedVector(const Object& target, VectorType kind) {
    if (kind.whole == TweenType::Move) return target.WorldPosition();
    if (kind.whole == TweenType::LocalMove) return target.LocalPosition();
    // The order of these checks matters: both kinds of move have returned already, so their
    // single-axis types blend too, while scales and rotations blend only as a whole.
    if (kind.axis) return std::nullopt;
    if (kind.whole == TweenType::Scale) return target.localScale;
    if (kind.whole == TweenType::Rotate || kind.whole == TweenType::LocalRotate) return AnglesOf(target, kind.whole);
    return std::nullopt;
}

}  // namespace

// Covers one pass, without loops. With several delays the longest one counts: 0.2 and 0.5 with a
// duration of 1 give 1.5.
float TweenStep::TotalDuration() const {
    if (!isMultiDelay) return delay + duration;
    return (delays.empty() ? 0 : std::ranges::max(delays)) + duration;
}

// A missing, zero or negative entry falls back to the common delay: with delays of 0 and 0.5 and a
// delay of 0.3, the first three targets wait 0.3, 0.5 and 0.3.
float TweenStep::DelayOf(std::size_t targetIndex) const {
    return isMultiDelay && targetIndex < delays.size() && delays[targetIndex] > 0 ? delays[targetIndex] : delay;
}

// Works on a copy and exchanges only the end values and the two flags; easing, curves, delays and
// loops stay as they are.
TweenStep TweenStep::Reversed() const {
    TweenStep reversed = *this;
    std::swap(reversed.from, reversed.to);
    std::swap(reversed.fromColor, reversed.toColor);
    std::swap(reversed.enableStart, reversed.disableEnd);
    return reversed;
}

Tween TweenStep::StartOn(Object& target) const {
    const VectorType kind = AsVectorType(type);
    switch (kind.whole) {
        case TweenType::Move:
            // The function is named twice because the parameter types of StartVector pick a
            // different overload for each: the whole vector, then the single axis.
            return StartVector(*this, target, kind.axis, tween::Move, tween::Move);
        case TweenType::LocalMove:
            return StartVector(*this, target, kind.axis, tween::MoveLocal, tween::MoveLocal);
        case TweenType::Scale:
            return StartVector(*this, target, kind.axis, tween::Scale, tween::Scale);
        case TweenType::Rotate:
        case TweenType::LocalRotate:
            return StartRotation(*this, target, kind);
        case TweenType::Color:
            return tween::Tint(target, toColor, duration).Hint(hint).From(fromColor);
        case TweenType::ColorTarget:
            return StartMaterialColor(*this, target);
        case TweenType::ColorAlpha:
            // Fades take only the alpha of the two colours.
            return tween::Fade(target, toColor.a, duration).Hint(hint).From(fromColor.a);
        case TweenType::CanvasGroupAlpha:
            return tween::FadeGroup(target, toColor.a, duration).Hint(hint).From(fromColor.a);
        default: {
            const Action flip = FlipFor(target);
            // Without a flip, as when the renderer to toggle is absent, the result is an empty
            // tween.
            return flip ? tween::After(target, duration, flip).CompleteEveryPass() : Tween();
        }
    }
}

// The state is read once, here, and then kept in the action, so each pass inverts that record and
// not what the object shows by then. An object that starts active goes off, on, off.
Action TweenStep::FlipFor(Object& target) const {
    if (type == TweenType::ToggleActive) {
        return Tie(target, [&target, on = target.IsActive()]() mutable { target.SetActive(on = !on); });
    }
    const auto renderer = target.Get<engine::SpriteRenderer>();
    if (type != TweenType::ToggleRenderer || !renderer) return {};
    return Tie(renderer, [renderer, on = renderer->IsEnabled()]() mutable { renderer->SetEnabled(on = !on); });
}

void TweenStep::BlendIn(const Object& target, Tween tween) const {
    const VectorType kind = AsVectorType(type);
    const std::optional<Vec3> current = BlendedVector(target, kind);
    if (blendTime == 0 || !current) return;
    if (kind.axis) {
        // The current value comes from the real axis of the target, although the step stores its
        // own numbers in x.
        const float coordinate = (*current)[static_cast<int>(*kind.axis)];
        // The hook holds its own copy of the tween handle, through which it clears itself once the
        // blend is over.
        tween.ReplaceNumber(BlendFrom(coordinate, blendTime, [tween] { tween.ReplaceNumber({}); }));
    } else {
        tween.ReplaceVector(BlendFrom(*current, blendTime, [tween] { tween.ReplaceVector({}); }));
    }
}

void TweenStep::ApplyEaseAndLoops(Tween tween) const {
    // Ease::Curve is a marker that selects the step's own curve in place of a named easing.
    easing == engine::Ease::Curve ? tween.With(curve) : tween.With(easing);
    if (loopType == LoopType::Clamp) tween.Loop(loopCount);
    if (loopType == LoopType::PingPong) tween.PingPong(loopCount);
    tween.Adding(additiveCurve);
}
