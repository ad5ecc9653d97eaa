#include "lobby/roulette/wheel_angle.h"

#include <algorithm>
#include <cmath>

namespace SW {

float WithinTurn(float degrees) {
    return degrees - kFullTurn * std::floor(degrees / kFullTurn);
}

float SectorSpan(float min, float max) {
    return WithinTurn(max - min);
}

float StopAngle(float turned, float min, float max) {
    const float angle = WithinTurn(turned);
    if (min <= max) return std::clamp(angle, min, max);
    if (angle >= min || angle <= max) return angle;
    // Spins last an even number of turns, so an odd count of whole ones means that this one fell short.
    const bool fellShort = std::fmod(turned, 2 * kFullTurn) > kFullTurn;
    return fellShort ? min : max;
}

}  // namespace SW
