// Vectors, colours, rectangles and the few formulas that everything shares.
#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace base {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersection(const Rect& o) const {
        return Between({std::max(x, o.x), std::max(y, o.y)},
                       {std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)});
    }
    bool Overlaps(const Rect& o) const { return !Intersection(o).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

// A map of the plane: point -> origin + xAxis * point.x + yAxis * point.y.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    // The map that applies `inner` first and this one after.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }
    // A map that collapses the plane has no inverse; everything then goes to zero.
    Affine Inverse() const;
    // The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace base
