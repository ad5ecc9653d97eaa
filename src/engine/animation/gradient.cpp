/*
 * Picks a colour by clamping the time to 0 to 1, then blending the two neighbouring keys; keys
 * sharing a time make a hard edge, without a division by zero.
 */
#include "engine/animation/gradient.h"

#include <algorithm>

namespace engine {

base::Color Gradient::At(float time) const {
    if (keys.empty()) return base::kWhite;
    time = base::Clamp01(time);
    const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const GradientKey& last = *(next - 1);
    return base::Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}

}  // namespace engine
