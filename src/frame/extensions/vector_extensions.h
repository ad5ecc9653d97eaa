// Copies of a vector with some components edited.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include <glm/fwd.hpp>

#include "frame/vocabulary.h"

namespace VectorExtensions {

// Components nearer to zero than 0.001, 0.0001 or 0.00001 become zero.
Vec3 ZEROe3(Vec3 a);
Vec3 ZEROe4(Vec3 a);
Vec3 ZEROe5(Vec3 a);

// clang-format off
inline Vec3 SetX(Vec3 a, float x) { return {x, a.y, a.z}; }
inline Vec3 SetY(Vec3 a, float y) { return {a.x, y, a.z}; }
inline Vec3 SetZ(Vec3 a, float z) { return {a.x, a.y, z}; }
// The one-letter forms return an edited copy, just as the Set forms do; they do not read a
// component.
inline Vec3 X(Vec3 a, float x) { return SetX(a, x); }
inline Vec3 Y(Vec3 a, float y) { return SetY(a, y); }
inline Vec3 Z(Vec3 a, float z) { return SetZ(a, z); }
// One value goes to both components: SetXY({1, 2, 3}, 7) gives {7, 7, 3}.
inline Vec3 SetXY(Vec3 a, float xy) { return {xy, xy, a.z}; }
inline Vec3 SetYZ(Vec3 a, float yz) { return {a.x, yz, yz}; }
inline Vec2 SetX(Vec2 a, float x) { return {x, a.y}; }
inline Vec2 SetY(Vec2 a, float y) { return {a.x, y}; }
// Both components are replaced, so the vector passed in serves only to pick this overload.
inline Vec2 SetXY(Vec2, float xy) { return {xy, xy}; }

inline Vec3 ResetX(Vec3 a) { return SetX(a, 0); }
inline Vec3 ResetY(Vec3 a) { return SetY(a, 0); }
inline Vec3 ResetZ(Vec3 a) { return SetZ(a, 0); }
// Keeps y alone: {1, 2, 3} becomes {0, 2, 0}.
inline Vec3 ResetZX(Vec3 a) { return {0, a.y, 0}; }
inline void Reset(Vec3) {}
inline Vec3 Zero(Vec3) { return {0, 0, 0}; }
inline Vec3 One(Vec3) { return {1, 1, 1}; }

// Scales one component and keeps the others: {2, 3, 4} by 5 gives {10, 3, 4}.
inline Vec3 MultiX(Vec3 a, float by) { return SetX(a, a.x * by); }
inline Vec3 MultiY(Vec3 a, float by) { return SetY(a, a.y * by); }
inline Vec3 MultiZ(Vec3 a, float by) { return SetZ(a, a.z * by); }
inline Vec3 MultiYZ(Vec3 a, float by) { return {a.x, a.y * by, a.z * by}; }
inline Vec3 Multiply(Vec3 a, Vec3 b) { return a * b; }
inline Vec3 Divide(Vec3 a, Vec3 b) { return a / b; }

// Compares signed values, not magnitudes: for {-5, 4, 2} this gives 4 and MinValue gives -5.
inline float MaxValue(Vec3 a) { return std::max({a.x, a.y, a.z}); }
inline float MinValue(Vec3 a) { return std::min({a.x, a.y, a.z}); }
// The 1.0f matters: 1 / 3 in integers would be 0, and so would each average.
inline float Average(Vec3 a) { return (a.x + a.y + a.z) * (1.0f / 3); }

inline Vec2 ToVector2(Vec3 a) { return {a.x, a.y}; }
// z becomes 0, so a trip through ToVector2 and back loses the old z.
inline Vec3 ToVector3(Vec2 a) { return {a.x, a.y, 0}; }
// clang-format on

std::vector<Vec3> Add(std::span<const Vec3> source, Vec3 add);

// The rotation that turns +z toward `forward`, keeping +y up.
glm::quat ToQuaternion(Vec3 forward);
glm::quat ToQuaternion(const glm::vec4& xyzw);

}  // namespace VectorExtensions
