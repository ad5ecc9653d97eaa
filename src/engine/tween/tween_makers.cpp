// The kinds of tween: what each reads and writes.
#include <algorithm>
#include <cmath>

#include "engine/core/globals.h"
#include "engine/draw/canvas/canvas.h"
#include "engine/draw/images/image.h"
#include "engine/tween/sprite_frames.h"
#include "engine/tween/tween_record.h"

namespace engine::tween {
namespace {

using base::Vec3;
using Kind = TweenProperty::Kind;

// The vectors of an object that can be tweened.
struct InWorld {
    static Vec3 Get(const Object& object) { return object.WorldPosition(); }
    static void Set(Object& object, Vec3 value) { object.SetWorldPosition(value); }
};
struct InParent {
    static Vec3 Get(const Object& object) { return object.LocalPosition(); }
    static void Set(Object& object, Vec3 value) { object.SetLocalPosition(value); }
};
// Placement is planar: z is read as 0 and dropped on writing.
struct FromAnchors {
    static Vec3 Get(const Object& object) { return {object.placement.position, 0}; }
    static void Set(Object& object, Vec3 value) { object.placement.position = value; }
};
struct WorldTurn {
    static Vec3 Get(const Object& object) { return object.WorldAngles(); }
    static void Set(Object& object, Vec3 value) { object.SetWorldAngles(value); }
};
// For vectors that are plain members of the object; the member is fixed at compile time, so the
// property carries no state.
template <Vec3 Object::* Member>
struct Field {
    static Vec3 Get(const Object& object) { return object.*Member; }
    static void Set(Object& object, Vec3 value) { object.*Member = value; }
};
using LocalScale = Field<&Object::localScale>;
using LocalTurn = Field<&Object::localAngles>;

template <class Vector>
constexpr TweenProperty Whole(void (*aim)(TweenRecord&) = nullptr) {
    return {Kind::Vector, [](TweenRecord& tween) { return ToTweenValue(Vector::Get(*tween.object)); },
            [](TweenRecord& tween, TweenValue value) { Vector::Set(*tween.object, value); }, aim};
}

// A number tween, so it takes From(float), OnNumber and ReplaceNumber, not their vector forms.
template <class Vector>
constexpr TweenProperty OneAxis() {
    return {Kind::Number,
            [](TweenRecord& tween) { return ToTweenValue(Vector::Get(*tween.object)[static_cast<int>(tween.axis)]); },
            [](TweenRecord& tween, TweenValue value) {
                // The vector is read afresh at each write and only one coordinate replaced, so
                // tweens on different axes of one object can run side by side.
                Vec3 vector = Vector::Get(*tween.object);
                vector[static_cast<int>(tween.axis)] = value.x;
                Vector::Set(*tween.object, vector);
            }};
}

// Angles add up without bound here, so whole turns are dropped; half a turn goes clockwise.
void AimTheShortWay(TweenRecord& tween) {
    // From 350 to 10 is -0.94 turns, which rounds to -1, so the target becomes 370 and the turn is
    // 20 degrees forward. The difference ends up from -180 up to but not including 180, so half a
    // turn is always -180.
    const TweenValue turns = (tween.to - tween.from) / 360.0f;
    for (int axis = 0; axis < 3; ++axis) tween.to[axis] -= 360 * std::floor(turns[axis] + 0.5f);
}

// Here `to` holds an amount, not a target: 90 from a start of 30 becomes 120. It needs the start
// value to be known and must run just once, or the start would be added again.
void AimFromStart(TweenRecord& tween) {
    tween.to += tween.from;
}

// The hint when it is a T, else the object's own T; null when there is neither.
template <class T>
T* Animated(TweenRecord& tween) {
    // Found once and kept in the record; while there is none, each call looks again.
    if (!tween.component) {
        const Ref<T> hinted = tween.hint.As<T>();
        tween.component = hinted ? hinted : tween.object->Get<T>();
    }
    // The cast holds because a tween has one property, and that property asks for the same T in
    // reading and writing.
    return static_cast<T*>(tween.component.Get());
}

template <class T>
constexpr TweenProperty AlphaOf() {
    return {Kind::Number,
            [](TweenRecord& tween) {
                // Without a target the alpha reads as 1 and writes go nowhere, so the tween still
                // runs its time and can complete.
                const T* target = Animated<T>(tween);
                return ToTweenValue(target ? target->GetAlpha() : 1.0f);
            },
            [](TweenRecord& tween, TweenValue value) {
                if (T* target = Animated<T>(tween)) target->SetAlpha(value.x);
            }};
}

// Writes the whole colour, alpha included, so a Tint overrides what a Fade on the same graphic has
// set.
constexpr TweenProperty kGraphicColor{Kind::Color,
                                      [](TweenRecord& tween) {
                                          const Graphic* target = Animated<Graphic>(tween);
                                          return ToTweenValue(target ? target->GetColor() : base::kWhite);
                                      },
                                      [](TweenRecord& tween, TweenValue value) {
                                          if (auto* target = Animated<Graphic>(tween)) target->SetColor(ToColor(value));
                                      }};

template <class T>
Tween Start(Ref<Object> object, const TweenProperty& property, T to, float seconds, Axis axis = Axis::X) {
    // Calls chained onto the empty handle do nothing, so makers need no check of their own.
    if (!object) return {};
    // `tiedToObject` tells a tween whose object has since been destroyed from one that never had
    // any, such as a free delayed call. The axis matters to OneAxis properties alone.
    return Global<TweenPool>().Add({.property = property,
                                    .object = object,
                                    .tiedToObject = true,
                                    .axis = axis,
                                    .to = ToTweenValue(to),
                                    .seconds = seconds});
}

}  // namespace

Tween Move(Ref<Object> object, Vec3 worldPosition, float seconds) {
    return Start(object, Whole<InWorld>(), worldPosition, seconds);
}

Tween Move(Ref<Object> object, Axis axis, float worldCoordinate, float seconds) {
    return Start(object, OneAxis<InWorld>(), worldCoordinate, seconds, axis);
}

Tween MoveLocal(Ref<Object> object, Vec3 localPosition, float seconds) {
    return Start(object, Whole<InParent>(), localPosition, seconds);
}

Tween MoveLocal(Ref<Object> object, Axis axis, float localCoordinate, float seconds) {
    return Start(object, OneAxis<InParent>(), localCoordinate, seconds, axis);
}

Tween MoveAnchored(Ref<Object> object, base::Vec2 position, float seconds) {
    return Start(object, Whole<FromAnchors>(), Vec3(position, 0), seconds);
}

Tween Scale(Ref<Object> object, Vec3 scale, float seconds) {
    return Start(object, Whole<LocalScale>(), scale, seconds);
}

Tween Scale(Ref<Object> object, Axis axis, float scale, float seconds) {
    return Start(object, OneAxis<LocalScale>(), scale, seconds, axis);
}

Tween Rotate(Ref<Object> object, Vec3 worldAngles, float seconds) {
    return Start(object, Whole<WorldTurn>(AimTheShortWay), worldAngles, seconds);
}

Tween RotateLocal(Ref<Object> object, Vec3 localAngles, float seconds) {
    return Start(object, Whole<LocalTurn>(AimTheShortWay), localAngles, seconds);
}

// Whole turns are kept, unlike in Rotate: 720 degrees about (0, 0, -1) takes 720 off the local z
// angle, two full turns.
Tween Spin(Ref<Object> object, Vec3 axis, float degrees, float seconds) {
    return Start(object, Whole<LocalTurn>(AimFromStart), axis * degrees, seconds);
}

Tween Tint(Ref<Object> object, base::Color color, float seconds) {
    return Start(object, kGraphicColor, color, seconds);
}

Tween Fade(Ref<Object> object, float alpha, float seconds) {
    return Start(object, AlphaOf<Graphic>(), alpha, seconds);
}

Tween FadeGroup(Ref<Object> object, float alpha, float seconds) {
    return Start(object, AlphaOf<CanvasGroup>(), alpha, seconds);
}

// The property has a kind but nothing to read or write, so the start must be given through From
// and the value goes only to callbacks.
Tween Value(Ref<Object> owner, float from, float to, float seconds, base::Callback<float> updated) {
    return Start(owner, {Kind::Number}, to, seconds).From(from).OnNumber(std::move(updated));
}

Tween Value(Ref<Object> owner, Vec3 from, Vec3 to, float seconds, base::Callback<Vec3> updated) {
    return Start(owner, {Kind::Vector}, to, seconds).From(from).OnVector(std::move(updated));
}

Tween Value(Ref<Object> owner, base::Color from, base::Color to, float seconds, base::Callback<base::Color> updated) {
    return Start(owner, {Kind::Color}, to, seconds).From(from).OnColor(std::move(updated));
}

Tween Frames(Ref<Object> object, std::vector<SpriteRef> sprites, float seconds) {
    const Ref<Image> image = object ? object->Get<Image>() : Ref<Image>();
    // An empty list has to stop here: the clamp below needs `count - 1` to be at least 0.
    if (!image || sprites.empty()) return {};
    const auto count = static_cast<float>(sprites.size());
    return Value(object, 0, count, seconds, base::Tie(image, [image, count, sprites = std::move(sprites)](float frame) {
                     // With four sprites the value runs from 0 to 4: 2.9 shows index 2, and the
                     // final 4 is clamped to 3, the last sprite. The lower bound catches an ease
                     // that dips below 0.
                     image->sprite = sprites[static_cast<std::size_t>(std::clamp(frame, 0.0f, count - 1))];
                 }));
}

// With neither property nor object the tween only counts time. The call is its completion, so a
// later Then() replaces it.
Tween After(float seconds, base::Action call) {
    return Global<TweenPool>().Add({.seconds = seconds, .onComplete = std::move(call)});
}

// A number tween from 0 to 1 that nothing observes. With a null owner the handle is empty and the
// call is dropped, never run.
Tween After(Ref<Object> owner, float seconds, base::Action call) {
    return Value(owner, 0, 1, seconds).Then(std::move(call));
}

}  // namespace engine::tween
