// The frame clocks, in seconds.
#pragma once

#include <cstdint>

namespace engine::time {

inline constexpr float kFixedStep = 0.02f;
// A longer frame counts as this long, so a stall does not throw the game forward.
inline constexpr float kLongestFrame = 0.1f;

// This frame's length, times the scale. It is also the smoothed frame time: its sum never drifts from the clock.
float Delta();
float UnscaledDelta();
// Since start; neither counts time spent in the background.
float Scaled();
float Real();
std::int64_t Frame();

float Scale();
// Takes effect from the next frame.
void SetScale(float scale);

}  // namespace engine::time
