// The shortest way round from one angle to another.
#pragma once

#include <cmath>
#include <initializer_list>

namespace NumberExtensions {

// Of `to`, `to` - 360 and `to` + 360 degrees, the one nearest to `from`; on a tie the later one.
inline float closestRot(float from, float to) {
    float closest = to;
    for (const float candidate : {to - 360, to + 360}) {
        if (std::abs(candidate - from) <= std::abs(closest - from)) closest = candidate;
    }
    return closest;
}

}  // namespace NumberExtensions
