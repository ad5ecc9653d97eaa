/*
 * Configures and ends tweens through handles that hold only a slot and an id. The setters go
 * through Edit, which looks the record up in the global pool, changes it in place and hands back
 * the handle so that calls chain. When the pool or the tween is gone, they do nothing. No value
 * moves here: records are only set up, paused or marked as ended.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/core/globals.h"
#include "engine/tween/tween_record.h"

namespace engine {
namespace {

template <class T>
base::Callback<T&> InPlace(std::function<T(T)> hook) {
    // An empty hook must stay empty: wrapped, it would count as a hook and throw when called.
    if (!hook) return {};
    return [hook = std::move(hook)](T& value) { value = hook(value); };
}

void StartFrom(TweenRecord& tween, TweenValue value) {
    tween.from = value;
    tween.hasFrom = true;
}

}  // namespace

TweenRecord* Tween::Record() const {
    auto* pool = FindGlobal<TweenPool>();
    return pool ? pool->Find(_slot, _id) : nullptr;
}

// `change` runs at once or not at all, so the setters' lambdas may capture their arguments by
// reference and move out of them.
template <class Change>
Tween Tween::Edit(Change change) const {
    if (TweenRecord* record = Record()) change(*record);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    return Edit([&](TweenRecord& tween) { tween.delay = seconds; });
}

Tween Tween::With(Ease ease) const {
    return Edit([&](TweenRecord& tween) { tween.ease = ease; });
}

// Stored beside the ease, so a later With(Ease) does not clear the curve.
Tween Tween::With(Curve curve) const {
    return Edit([&](TweenRecord& tween) { tween.easeCurve = std::move(curve); });
}

Tween Tween::Unscaled(bool unscaled) const {
    return Edit([&](TweenRecord& tween) { tween.unscaled = unscaled; });
}

Tween Tween::From(float value) const {
    return Edit([&](TweenRecord& tween) { StartFrom(tween, TweenValue(value)); });
}

Tween Tween::From(base::Vec3 value) const {
    return Edit([&](TweenRecord& tween) { StartFrom(tween, ToTweenValue(value)); });
}

Tween Tween::From(base::Color value) const {
    return Edit([&](TweenRecord& tween) {
        // A fade is a number tween, so a colour with alpha 0.25 starts it at 0.25.
        const bool isAlpha = tween.property.kind == TweenProperty::Kind::Number;
        StartFrom(tween, isAlpha ? ToTweenValue(value.a) : ToTweenValue(value));
    });
}

Tween Tween::Once() const {
    return Edit([](TweenRecord& tween) { tween.looping = TweenRecord::Looping::Once; });
}

Tween Tween::Loop(int passes) const {
    return Edit([&](TweenRecord& tween) {
        tween.looping = TweenRecord::Looping::Restart;
        tween.passes = passes;
    });
}

Tween Tween::PingPong(int roundTrips) const {
    return Edit([&](TweenRecord& tween) {
        tween.looping = TweenRecord::Looping::PingPong;
        // A pass goes one way, so 3 round trips are 6 passes. kEndless becomes -2, which is still
        // endless, as is any count of 0 or less.
        tween.passes = 2 * roundTrips;
    });
}

Tween Tween::Repeat(int passes) const {
    return Edit([&](TweenRecord& tween) {
        tween.passes = passes;
        // A ping-pong tween keeps its mode, so Repeat(3) gives it three one-way passes, not three
        // round trips.
        if (tween.looping == TweenRecord::Looping::Once && (passes == kEndless || passes >= 2)) {
            tween.looping = TweenRecord::Looping::Restart;
        }
        // Without a `write` the value reaches nothing but callbacks. The `|=` keeps an earlier
        // CompleteEveryPass(); a later CompleteEveryPass(false) still turns this off.
        tween.completesEveryPass |= !tween.property.write && tween.property.kind != TweenProperty::Kind::Vector;
    });
}

Tween Tween::OnStart(base::Action started) const {
    return Edit([&](TweenRecord& tween) { tween.onStart = std::move(started); });
}

Tween Tween::OnNumber(base::Callback<float> updated) const {
    return Edit([&](TweenRecord& tween) { tween.onNumber = std::move(updated); });
}

Tween Tween::OnVector(base::Callback<base::Vec3> updated) const {
    return Edit([&](TweenRecord& tween) { tween.onVector = std::move(updated); });
}

Tween Tween::OnColor(base::Callback<base::Color> updated) const {
    return Edit([&](TweenRecord& tween) { tween.onColor = std::move(updated); });
}

Tween Tween::Then(base::Action completed) const {
    return Edit([&](TweenRecord& tween) { tween.onComplete = std::move(completed); });
}

Tween Tween::CompleteEveryPass(bool everyPass) const {
    return Edit([&](TweenRecord& tween) { tween.completesEveryPass = everyPass; });
}

Tween Tween::Hint(Ref<Component> hint) const {
    // Read only while the component is being looked up, so a hint given after one was found
    // changes nothing.
    return Edit([&](TweenRecord& tween) { tween.hint = hint; });
}

Tween Tween::Adding(Curve curve) const {
    return Edit([&](TweenRecord& tween) { tween.addedCurve = std::move(curve); });
}

Tween Tween::ReplaceNumber(std::function<float(float)> hook) const {
    return Edit([&](TweenRecord& tween) { tween.replaceNumber = InPlace(std::move(hook)); });
}

Tween Tween::ReplaceVector(std::function<base::Vec3(base::Vec3)> hook) const {
    return Edit([&](TweenRecord& tween) { tween.replaceVector = InPlace(std::move(hook)); });
}

Tween Tween::ReplacePlanar(std::function<base::Vec2(base::Vec2)> hook) const {
    return Edit([&](TweenRecord& tween) {
        // Cleared first, so that an empty hook leaves none. InPlace does not serve here, as the
        // hook takes a Vec2 and the record a Vec3.
        tween.replacePlanar = nullptr;
        if (hook) tween.replacePlanar = [hook = std::move(hook)](base::Vec3& value) { value = {hook(value), 0}; };
    });
}

bool Tween::ReplacesNumber() const {
    const TweenRecord* tween = Record();
    return tween && tween->replaceNumber;
}

void Tween::Pause() const {
    Edit([](TweenRecord& tween) { tween.paused = true; });
}

void Tween::Resume() const {
    Edit([](TweenRecord& tween) { tween.paused = false; });
}

void Tween::Cancel(bool complete) const {
    TweenRecord* tween = Record();
    if (!tween) return;
    // Marked as ended before the completion runs, so that a Cancel() from inside it does not
    // complete the tween again.
    tween->id = 0;
    if (complete) tween->onComplete();
}

void Tween::Clear(bool complete) {
    // Emptied first: the completion may store a new tween in this handle.
    std::exchange(*this, {}).Cancel(complete);
}

bool Tween::IsRunning() const {
    return Record() != nullptr;
}

}  // namespace engine
