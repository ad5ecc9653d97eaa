// A run of colours over the span from 0 to 1.
#pragma once

#include <vector>

#include "base/maths.h"

namespace engine {

struct GradientKey {
    base::Color color;
    float time = 0;
};

struct Gradient {
    // In rising time.
    std::vector<GradientKey> keys;

    // The first and last colours hold beyond their keys. Without keys it is white.
    base::Color At(float time) const;
};

}  // namespace engine
