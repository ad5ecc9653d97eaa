/*
 * Turns a ratio of elapsed time into a ratio of progress. Each curve is a plain function, and the
 * Out and InOut templates derive the other two forms from an "in" shape at compile time. The
 * kEases table joins these functions to their names and, by position, to the Ease values, so Eased
 * indexes it directly and EaseNamed searches it.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// Each family is written once, as its "in" form.
using Shape = float (*)(float);

template <int Exponent>
float Power(float t) {
    return t * Power<Exponent - 1>(t);
}
template <>
float Power<1>(float t) {
    return t;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    // Gives about 0.001 at 0, not 0; Eased answers for t <= 0 itself, which hides that.
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Bounce(float t) {
    // Runs backwards from the landing: t = 1 gives u = 0, the top of the largest arc, and each arc
    // meets the next at 0, as at u = 1, where 0.25 + 0.75 = 1.
    const float u = (1 - t) * 2.75f;
    const auto arc = [u](float centre, float floor) { return 1 - ((u - centre) * (u - centre) + floor); };
    if (u < 1) return arc(0, 0);
    if (u < 2) return arc(1.5f, 0.75f);
    if (u < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

template <bool Wide>
float Back(float t) {
    const float overshoot = Wide ? kOvershoot * 1.525f : kOvershoot;
    // Negative until t passes overshoot / (overshoot + 1), about 0.63 for the narrow form, and
    // dips to about -0.1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

template <bool Wide>
float Elastic(float t) {
    const float period = Wide ? 0.45f : 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / period);
}

template <Shape In>
float Out(float t) {
    // The shape turned by half a circle: Out<Power<2>> at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - In(1 - t);
}

template <Shape In>
float InOut(float t) {
    // Each half runs the whole shape at double speed and half height, so the halves meet at 0.5
    // where In(1) is 1.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

float Spring(float t) {
    return 1 - (1 - t) * (1 - t) * std::exp(-3 * t) * std::cos(4.5f * kPi * t);
}

float Shake(float t) {
    return (1 - t) * std::sin(4 * kPi * t);
}

float Punch(float t) {
    return 1.9f * (1 - t) * std::exp(-4 * t) * std::sin(4 * kPi * t);
}

struct NamedEase {
    std::string_view name;
    Shape shape;
};

// In the order of Ease.
constexpr std::array kEases = std::to_array<NamedEase>({
    {"none", Power<1>},
    {"linear", Power<1>},
    {"outQuad", Out<Power<2>>},
    {"inQuad", Power<2>},
    {"inOutQuad", InOut<Power<2>>},
    {"inCubic", Power<3>},
    {"outCubic", Out<Power<3>>},
    {"inOutCubic", InOut<Power<3>>},
    {"inQuart", Power<4>},
    {"outQuart", Out<Power<4>>},
    {"inOutQuart", InOut<Power<4>>},
    {"inQuint", Power<5>},
    {"outQuint", Out<Power<5>>},
    {"inOutQuint", InOut<Power<5>>},
    {"inSine", Sine},
    {"outSine", Out<Sine>},
    {"inOutSine", InOut<Sine>},
    {"inExpo", Expo},
    {"outExpo", Out<Expo>},
    {"inOutExpo", InOut<Expo>},
    {"inCirc", Circ},
    {"outCirc", Out<Circ>},
    {"inOutCirc", InOut<Circ>},
    {"inBounce", Bounce},
    {"outBounce", Out<Bounce>},
    {"inOutBounce", InOut<Bounce>},
    {"inBack", Back<false>},
    {"outBack", Out<Back<false>>},
    {"inOutBack", InOut<Back<true>>},
    {"inElastic", Elastic<false>},
    {"outElastic", Out<Elastic<false>>},
    {"inOutElastic", InOut<Elastic<true>>},
    {"spring", Spring},
    {"shake", Shake},
    {"punch", Punch},
});
// Catches a missing or extra row, but not two rows swapped; the order must be kept by hand.
static_assert(kEases.size() == static_cast<std::size_t>(Ease::Once));

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Shake || ease == Ease::Punch ? 0 : 1;
    const auto index = static_cast<std::size_t>(ease);
    // Values from Once on have no row and fall back to t.
    return index < kEases.size() ? kEases[index].shape(t) : t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    for (std::size_t i = 0; i < kEases.size(); ++i) {
        if (kEases[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
