// The standard easing equations.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// None, and the values from Once on, ease linearly.
enum class Ease {
    None,
    Linear,
    OutQuad,
    InQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Spring,
    // These two swing out and come back: they end where they began.
    Shake,
    Punch,
    Once,
    Clamp,
    PingPong,
    Curve,
};

// How far along a move is at the ratio `t` of its time; exact at 0 and 1.
float Eased(Ease ease, float t);

// "linear", "outQuad", "inOutSine", "spring" and so on, as content files write them.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
