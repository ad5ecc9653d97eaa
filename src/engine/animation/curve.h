// A smooth function of time through keys with tangents.
#pragma once

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    // Slopes, in value per unit of time.
    float inTangent = 0;
    float outTangent = 0;
};

struct Curve {
    // What happens outside the keys' span.
    enum class Wrap { Clamp, Loop, PingPong };

    // In rising time.
    std::vector<CurveKey> keys;
    Wrap wrap = Wrap::Clamp;

    static Curve Line(float startTime, float startValue, float endTime, float endValue);

    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    // An empty curve is 0 everywhere.
    float At(float time) const;
};

}  // namespace engine
