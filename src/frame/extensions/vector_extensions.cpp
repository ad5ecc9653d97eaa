#include "frame/extensions/vector_extensions.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace VectorExtensions {
namespace {

Vec3 ZeroBelow(Vec3 a, double limit) {
    const auto snap = [limit](float value) { return std::abs(static_cast<double>(value)) < limit ? 0.0f : value; };
    return {snap(a.x), snap(a.y), snap(a.z)};
}

}  // namespace

Vec3 ZEROe3(Vec3 a) {
    return ZeroBelow(a, 1e-3);
}

Vec3 ZEROe4(Vec3 a) {
    return ZeroBelow(a, 1e-4);
}

Vec3 ZEROe5(Vec3 a) {
    return ZeroBelow(a, 1e-5);
}

std::vector<Vec3> Add(std::span<const Vec3> source, Vec3 add) {
    std::vector<Vec3> moved(source.begin(), source.end());
    for (Vec3& point : moved) point += add;
    return moved;
}

glm::quat ToQuaternion(Vec3 forward) {
    // By angles rather than by axes, so that a zero or a vertical direction is no special case.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    const float yaw = std::atan2(forward.x, forward.z);
    return glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0));
}

glm::quat ToQuaternion(const glm::vec4& xyzw) {
    return {xyzw.w, xyzw.x, xyzw.y, xyzw.z};
}

}  // namespace VectorExtensions
