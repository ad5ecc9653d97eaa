// What the tween pool keeps of one tween. Only this folder uses it.
#pragma once

#include <deque>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/tween/tween.h"

namespace engine {

// A number, a vector or a colour, in the leading components.
using TweenValue = glm::vec4;

inline TweenValue ToTweenValue(float number) {
    return {number, 0, 0, 0};
}
inline TweenValue ToTweenValue(base::Vec3 vector) {
    return {vector, 0};
}
inline TweenValue ToTweenValue(base::Color color) {
    return {color.r, color.g, color.b, color.a};
}
inline base::Color ToColor(TweenValue value) {
    return {value.r, value.g, value.b, value.a};
}

// The thing that a tween moves.
struct TweenProperty {
    enum class Kind { Number, Vector, Color };

    Kind kind = Kind::Number;
    // Both are null for a value that only a callback sees.
    TweenValue (*read)(TweenRecord&) = nullptr;
    void (*write)(TweenRecord&, TweenValue) = nullptr;
    // Settles the end value once the start is known.
    void (*aim)(TweenRecord&) = nullptr;
};

struct TweenRecord {
    enum class Looping { Once, Restart, PingPong };

    // 0 once the tween has ended.
    std::int32_t id = 0;
    TweenProperty property;
    Ref<Object> object;
    bool tiedToObject = false;
    Ref<Component> hint;
    // The component animated, kept from the first look-up.
    Ref<Component> component;
    Axis axis = Axis::X;

    TweenValue from{0}, to{0};
    bool hasFrom = false;
    float delay = 0;
    float seconds = 0;
    Ease ease = Ease::Linear;
    Curve easeCurve, addedCurve;
    Looping looping = Looping::Once;
    // Passes or legs still to run, this one included; 0 or less is endless.
    int passes = 0;
    bool completesEveryPass = false;
    bool unscaled = false;

    bool started = false;
    bool paused = false;
    bool backwards = false;
    float elapsed = 0;

    base::Action onStart, onComplete;
    base::Callback<float> onNumber;
    base::Callback<base::Vec3> onVector;
    base::Callback<base::Color> onColor;
    // Callbacks, as these outlive their own removal while they run.
    base::Callback<float&> replaceNumber;
    base::Callback<base::Vec3&> replaceVector, replacePlanar;

    bool IsLive() const { return id != 0 && (!tiedToObject || object); }
};

// Records never move, and a slot is reused only after the step in which its tween ended, so callbacks may start and
// cancel tweens freely.
class TweenPool {
public:
    TweenPool();

    // The handle of a new tween that takes the record's settings.
    Tween Add(TweenRecord record);
    TweenRecord* Find(std::uint32_t slot, std::int32_t id);
    void Reserve(std::size_t count);
    void Step();

    template <class Visit>
    void ForEachLive(Visit visit) {
        for (const std::uint32_t slot : _running) {
            if (_records[slot].IsLive()) visit(_records[slot]);
        }
    }

private:
    void Recycle();

    std::deque<TweenRecord> _records;
    // In the order of making, which is the order of applying.
    std::vector<std::uint32_t> _running;
    std::vector<std::uint32_t> _free;
    std::int32_t _lastId = 0;
};

}  // namespace engine
