// Boxes in the world that a point or a ray can hit.
#pragma once

#include <optional>

#include "base/maths.h"
#include "engine/core/object.h"

namespace engine {

// It counts while it is enabled on an active object, and follows the object's position, turn and scale.
class Collider : public Component {
public:
    Collider() = default;
    explicit Collider(base::Vec2 boxSize, base::Vec2 boxOffset = {0, 0}) : size(boxSize), offset(boxOffset) {}

    // In the object's own space; the offset is of the box's centre.
    base::Vec2 size{1, 1};
    base::Vec2 offset{0, 0};

    base::Rect LocalBox() const { return base::Rect::Between(offset - size / 2.0f, offset + size / 2.0f); }
    base::Rect WorldBounds() const { return Owner().LocalToWorld().Bounds(LocalBox()); }
    bool Contains(base::Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

// Of the colliders over the point, the one with the lowest z. With a layer, only the objects on it count.
Ref<Collider> ColliderAt(base::Vec2 worldPoint, std::optional<int> layer = {});

// The first collider on a ray that runs from `origin` into the screen (towards higher z) for `length` units.
Ref<Collider> ColliderAlongRay(base::Vec3 origin, float length, std::optional<int> layer = {});

}  // namespace engine
