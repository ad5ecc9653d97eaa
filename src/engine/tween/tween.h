// Tweens: values that the frame loop moves over time.
//
//     tween::Scale(panel, Vec3(1), 0.3f).From(Vec3(0)).With(Ease::OutBack).Unscaled().Then(BIND(this, Popup::Opened));
//
// A tween applies nothing when it is made, takes its start value after its delay, ends on exactly its end value and
// completes on a later update even at zero length. It runs on inactive objects and dies silently with destroyed ones.
#pragma once

#include <cstdint>
#include <functional>

#include "base/callback.h"
#include "base/maths.h"
#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/core/object.h"

namespace engine {

struct TweenRecord;

// Names a tween. Every call is harmless on an empty handle or once the tween has ended.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    Tween(std::uint32_t slot, std::int32_t id) : _slot(slot), _id(id) {}

    Tween Delay(float seconds) const;
    Tween With(Ease ease) const;
    // The curve replaces the ease; an empty one changes nothing.
    Tween With(Curve curve) const;
    // Runs on real time, so also while the game is paused.
    Tween Unscaled(bool unscaled = true) const;

    // Starts from here instead of the target's own value. For an alpha tween a colour gives its alpha.
    Tween From(float value) const;
    Tween From(base::Vec3 value) const;
    Tween From(base::Color value) const;

    // For Loop and PingPong a count of 0 or less is endless.
    Tween Once() const;
    Tween Loop(int passes = kEndless) const;
    Tween PingPong(int roundTrips = kEndless) const;
    // Sets the number of passes, looping a single-pass tween for kEndless or 2 and more. Delayed calls and number
    // and colour value tweens then complete at every pass.
    Tween Repeat(int passes) const;

    // When the delay has passed.
    Tween OnStart(base::Action started) const;
    // The value applied, at every update. Each is for tweens of that kind of value.
    Tween OnNumber(base::Callback<float> updated) const;
    Tween OnVector(base::Callback<base::Vec3> updated) const;
    Tween OnColor(base::Callback<base::Color> updated) const;
    // The completion; it replaces an earlier one.
    Tween Then(base::Action completed) const;
    Tween CompleteEveryPass(bool everyPass = true) const;

    // The component to animate, where it is of the kind needed; else one is looked up on the object.
    Tween Hint(Ref<Component> hint) const;
    // Added to the eased value over each pass. Vector tweens ignore it.
    Tween Adding(Curve curve) const;
    // Hooks from the eased value to the value applied, skipped while time stands still. An empty one removes the hook,
    // which a hook may do to itself. The planar hook serves a vector tween that has no vector hook; z becomes 0.
    Tween ReplaceNumber(std::function<float(float)> hook) const;
    Tween ReplaceVector(std::function<base::Vec3(base::Vec3)> hook) const;
    Tween ReplacePlanar(std::function<base::Vec2(base::Vec2)> hook) const;
    bool ReplacesNumber() const;

    void Pause() const;
    void Resume() const;
    void Cancel(bool complete = false) const;
    // Cancels the tween and empties this handle.
    void Clear(bool complete = false);

    // Whether the handle holds a tween, ended or not.
    explicit operator bool() const { return _id != 0; }
    // From its making to its end, delay and pauses included.
    bool IsRunning() const;
    // Never reused; 0 for an empty handle.
    std::int32_t Id() const { return _id; }

private:
    TweenRecord* Record() const;
    template <class Change>
    Tween Edit(Change change) const;

    std::uint32_t _slot = 0;
    std::int32_t _id = 0;
};

enum class Axis { X, Y, Z };

// A tween of an absent object is an empty handle.
namespace tween {

Tween Move(Ref<Object> object, base::Vec3 worldPosition, float seconds);
Tween Move(Ref<Object> object, Axis axis, float worldCoordinate, float seconds);
Tween MoveLocal(Ref<Object> object, base::Vec3 localPosition, float seconds);
Tween MoveLocal(Ref<Object> object, Axis axis, float localCoordinate, float seconds);
// Of Placement::position.
Tween MoveAnchored(Ref<Object> object, base::Vec2 position, float seconds);
Tween Scale(Ref<Object> object, base::Vec3 scale, float seconds);
Tween Scale(Ref<Object> object, Axis axis, float scale, float seconds);
// Both turn the short way.
Tween Rotate(Ref<Object> object, base::Vec3 worldAngles, float seconds);
Tween RotateLocal(Ref<Object> object, base::Vec3 localAngles, float seconds);
// Adds `degrees` about a local axis, such as (0, 0, -1) for clockwise.
Tween Spin(Ref<Object> object, base::Vec3 axis, float degrees, float seconds);

// Of the object's image, text, skeleton or sprite renderer.
Tween Tint(Ref<Object> object, base::Color color, float seconds);
Tween Fade(Ref<Object> object, float alpha, float seconds);
// Of the object's canvas group.
Tween FadeGroup(Ref<Object> object, float alpha, float seconds);

// Values that only their callback sees; they die with `owner`.
Tween Value(Ref<Object> owner, float from, float to, float seconds, base::Callback<float> updated = {});
Tween Value(Ref<Object> owner, base::Vec3 from, base::Vec3 to, float seconds, base::Callback<base::Vec3> updated = {});
Tween Value(Ref<Object> owner, base::Color from, base::Color to, float seconds,
            base::Callback<base::Color> updated = {});

// A delayed call: free, or dying with `owner`.
Tween After(float seconds, base::Action call);
Tween After(Ref<Object> owner, float seconds, base::Action call);

void Cancel(std::int32_t id);
void CancelAll(Ref<Object> object);
int RunningCount();
// Makes room ahead of time; the pool grows by itself when it must.
void Reserve(int tweens);

// The frame loop's phase.
void Step();

}  // namespace tween
}  // namespace engine
