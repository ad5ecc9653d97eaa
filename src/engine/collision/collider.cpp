/*
 * Finds the box under a point or along a ray by walking a list that colliders join in OnEnable and
 * leave in OnDisable. Both queries share one search, the point query being a ray without ends.
 */
#include "engine/collision/collider.h"

#include <limits>
#include <vector>

#include "engine/core/globals.h"

namespace engine {
namespace {

struct EnabledColliders {
    std::vector<Ref<Collider>> all;
};

Ref<Collider> NearestBetween(base::Vec2 point, float nearZ, float farZ, std::optional<int> layer) {
    Ref<Collider> nearest;
    for (const Ref<Collider>& collider : Global<EnabledColliders>().all) {
        if (!collider || (layer && collider->Owner().layer != *layer) || !collider->Contains(point)) continue;
        const float z = collider->Owner().WorldZ();
        // Both ends of the range count. After a hit farZ shrinks to its z, and an equal z no
        // longer replaces it: of 5, 3 and 3, the first 3 wins.
        if (z < nearZ || z > farZ || (nearest && z == farZ)) continue;
        nearest = collider;
        farZ = z;
    }
    return nearest;
}

}  // namespace

bool Collider::Contains(base::Vec2 worldPoint) const {
    const base::Affine toWorld = Owner().LocalToWorld();
    // The point is taken into the object's own space, so a turned box is tested exactly and not by
    // its wider bounds. A box scaled to nothing is ruled out before its transform is inverted.
    return !toWorld.Bounds(LocalBox()).IsEmpty() && LocalBox().Contains(toWorld.Inverse()(worldPoint));
}

void Collider::OnEnable() {
    Global<EnabledColliders>().all.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(Global<EnabledColliders>().all, Ref(this));
}

Ref<Collider> ColliderAt(base::Vec2 worldPoint, std::optional<int> layer) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    return NearestBetween(worldPoint, -kFar, kFar, layer);
}

Ref<Collider> ColliderAlongRay(base::Vec3 origin, float length, std::optional<int> layer) {
    return NearestBetween(origin, origin.z, origin.z + length, layer);
}

}  // namespace engine
