// Copies of a colour with some channels replaced.
#pragma once

#include "frame/vocabulary.h"

namespace SW::ColorExtension {

// clang-format off
constexpr Color SetAlpha(Color c, float a) { return c.WithAlpha(a); }
constexpr Color SetR(Color c, float r) { return {r, c.g, c.b, c.a}; }
constexpr Color SetG(Color c, float g) { return {c.r, g, c.b, c.a}; }
constexpr Color SetB(Color c, float b) { return {c.r, c.g, b, c.a}; }
constexpr Color SetRGB(Color c, float r, float g, float b) { return {r, g, b, c.a}; }
constexpr Color SetRGBWithAlpha1(Color, float r, float g, float b) { return {r, g, b, 1}; }
constexpr Color Set(Color, float r, float g, float b, float a) { return {r, g, b, a}; }
// clang-format on

}  // namespace SW::ColorExtension
