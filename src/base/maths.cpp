#include "base/maths.h"

#include <glm/common.hpp>

namespace base {

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = (*this)(rect.Center());
    const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0f;
    return Rect::Between(center - reach, center + reach);
}

}  // namespace base
