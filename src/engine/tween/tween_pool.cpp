/*
 * Plays tweens from records kept in reusable slots. Step visits the running slots in order, and
 * Advance takes a record through its delay, Begin, Apply and, when a pass is over, EndPass. Ending
 * or cancelling only sets the id to 0; Recycle, run after the loop, clears such slots and frees
 * them. Callbacks run in the middle of this and may cancel their own tween, so IsLive is tested
 * again after them.
 */
#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/globals.h"
#include "engine/core/time.h"
#include "engine/tween/tween_record.h"

namespace engine {
namespace {

constexpr std::size_t kUsualTweens = 1000;
// Sums of frame times fall a hair short of round durations; that must not cost a frame.
constexpr float kTimeSlack = 1e-5f;

void Begin(TweenRecord& tween) {
    tween.started = true;
    Guarded(tween.onStart);
    if (!tween.IsLive()) return;
    if (!tween.hasFrom && tween.property.read) tween.from = tween.property.read(tween);
    if (tween.property.aim) tween.property.aim(tween);
}

// The added curve shifts the ratio of a colour, but is added to a number after the blend; a vector
// ignores it. From 10 to 20 with linear ease, ratio 0.5 and 0.5 added, a number gives 15.5.
TweenValue ValueAt(const TweenRecord& tween, float ratio) {
    float along = tween.easeCurve.IsEmpty() ? Eased(tween.ease, ratio) : tween.easeCurve.At(ratio);
    const float added = tween.addedCurve.At(ratio);
    if (tween.property.kind == TweenProperty::Kind::Color) along += added;
    // An exact 1 skips the blend, so rounding can't leave the tween beside its end value.
    TweenValue value = along == 1 ? tween.to : base::LerpUnclamped(tween.from, tween.to, along);
    if (tween.property.kind == TweenProperty::Kind::Number) value.x += added;
    return value;
}

void Apply(TweenRecord& tween, float ratio, bool withHooks) {
    using Kind = TweenProperty::Kind;
    const Kind kind = tween.property.kind;
    TweenValue value = ValueAt(tween, ratio);
    if (withHooks && kind == Kind::Number) tween.replaceNumber(value.x);
    if (withHooks && kind == Kind::Vector) {
        base::Vec3 vector(value);
        (tween.replaceVector ? tween.replaceVector : tween.replacePlanar)(vector);
        value = ToTweenValue(vector);
    }
    if (tween.property.write) tween.property.write(tween, value);
    if (kind == Kind::Number) tween.onNumber(value.x);
    if (kind == Kind::Vector) tween.onVector(base::Vec3(value));
    if (kind == Kind::Color) tween.onColor(ToColor(value));
}

void EndPass(TweenRecord& tween) {
    const bool isLast = tween.looping == TweenRecord::Looping::Once || tween.passes == 1;
    if (tween.passes > 0) --tween.passes;
    if (isLast) {
        // Zeroed before onComplete, so the callback already finds the tween ended.
        tween.id = 0;
    } else {
        // Carries the surplus into the next pass: 1.03 of 1 second leaves 0.03. The lower bound
        // catches a pass that the slack ended early, and the upper one drops more than a pass's
        // worth.
        tween.elapsed = std::clamp(tween.elapsed - tween.seconds, 0.0f, std::max(tween.seconds, 0.0f));
        if (tween.looping == TweenRecord::Looping::PingPong) tween.backwards = !tween.backwards;
    }
    if (isLast || tween.completesEveryPass) Guarded(tween.onComplete);
}

void Advance(TweenRecord& tween, float step) {
    const bool timeMoves = step > 0;
    if (tween.delay > 0) {
        tween.delay -= step;
        if (tween.delay > kTimeSlack) return;
        // What the delay did not use counts for the tween: 0.01 left and a step of 0.016 give
        // 0.006.
        step = std::max(-tween.delay, 0.0f);
        tween.delay = 0;
    }
    if (!tween.started) Begin(tween);
    if (!tween.IsLive()) return;

    tween.elapsed += step;
    // Also true at once for a length of 0, which keeps the next line from dividing by zero.
    const bool passEnds = tween.elapsed >= tween.seconds - kTimeSlack;
    const float ratio = passEnds ? 1 : tween.elapsed / tween.seconds;
    // A callback that fails must not keep its tween from ending.
    Guarded([&] { Apply(tween, tween.backwards ? 1 - ratio : ratio, timeMoves); });
    if (passEnds && tween.IsLive()) EndPass(tween);
}

}  // namespace

TweenPool::TweenPool() {
    Reserve(kUsualTweens);
}

void TweenPool::Reserve(std::size_t count) {
    _running.reserve(count);
    _free.reserve(count);
}

Tween TweenPool::Add(TweenRecord record) {
    if (_free.empty()) {
        _free.push_back(static_cast<std::uint32_t>(_records.size()));
        _records.emplace_back();
    }
    const std::uint32_t slot = _free.back();
    _free.pop_back();
    _running.push_back(slot);
    // Room for every slot to be free at once, so that push_back in Recycle need not allocate.
    _free.reserve(_running.capacity());
    record.id = ++_lastId;
    _records[slot] = std::move(record);
    return {slot, _lastId};
}

TweenRecord* TweenPool::Find(std::uint32_t slot, std::int32_t id) {
    return slot < _records.size() && _records[slot].id == id && _records[slot].IsLive() ? &_records[slot] : nullptr;
}

void TweenPool::Step() {
    const float scaled = time::Delta();
    const float unscaled = time::UnscaledDelta();
    bool anyEnded = false;
    // Tweens made by a callback wait for the next step.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        // Stays valid when a callback adds tweens, as a deque grows at its end without moving
        // elements; _running may reallocate, hence the index.
        TweenRecord& tween = _records[_running[i]];
        if (tween.IsLive() && !tween.paused) Advance(tween, tween.unscaled ? unscaled : scaled);
        anyEnded |= !tween.IsLive();
    }
    if (anyEnded) Recycle();
}

void TweenPool::Recycle() {
    std::erase_if(_running, [this](std::uint32_t slot) {
        if (_records[slot].IsLive()) return false;
        _records[slot] = {};
        _free.push_back(slot);
        return true;
    });
}

void tween::Cancel(std::int32_t id) {
    Global<TweenPool>().ForEachLive([id](TweenRecord& record) {
        // The slot stays in _running until the next Recycle, and onComplete is not called.
        if (record.id == id) record.id = 0;
    });
}

void tween::CancelAll(Ref<Object> object) {
    Global<TweenPool>().ForEachLive([object](TweenRecord& record) {
        if (record.tiedToObject && record.object == object) record.id = 0;
    });
}

int tween::RunningCount() {
    int count = 0;
    Global<TweenPool>().ForEachLive([&count](const TweenRecord&) { ++count; });
    return count;
}

void tween::Reserve(int tweens) {
    Global<TweenPool>().Reserve(static_cast<std::size_t>(std::max(tweens, 0)));
}

void tween::Step() {
    Global<TweenPool>().Step();
}

}  // namespace engine
