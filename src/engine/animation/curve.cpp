/*
 * Evaluates a keyed curve. At folds the time into the keys' span by the wrap mode, finds the two
 * keys around it by binary search, which needs them in rising order, and blends between them with
 * their tangents.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Wrapped(float offset, float span, Curve::Wrap wrap) {
    // Both ends of the span stay as they are, so a looping curve still reaches its last key's
    // value.
    if (wrap == Curve::Wrap::Clamp || span <= 0 || (offset >= 0 && offset <= span)) return offset;
    const float period = wrap == Curve::Wrap::Loop ? span : 2 * span;
    // floor also brings negative offsets into range: with a span of 2, both 3.5 and -0.5 give 1.5
    // under Loop, while PingPong gives 0.5.
    const float inPeriod = offset - period * std::floor(offset / period);
    return inPeriod > span ? period - inPeriod : inPeriod;
}

}  // namespace

Curve Curve::Line(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time;
    time = start + Wrapped(time - start, EndTime() - start, wrap);
    // The first key later than the time, so last.time <= time < next->time and the span divided by
    // is above zero even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite segment.
    const CurveKey& last = *(next - 1);
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float slopes = (1 - t) * last.outTangent - t * next->inTangent;
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) + span * t * (1 - t) * slopes;
}

}  // namespace engine
