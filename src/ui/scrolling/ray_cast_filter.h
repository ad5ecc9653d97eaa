// Restricts where a UI element can be touched to the collider on its object.
#pragma once

#include "engine/collision/collider.h"
#include "engine/draw/canvas/draw_list.h"
#include "engine/ui/pointer.h"
#include "frame/vocabulary.h"

namespace SW {

class RayCastFilter : public Component, public engine::HitFilter {
public:
    // The collider's offset counts from the rectangle's centre. Without a collider every touch passes.
    bool IsRaycastLocationValid(Vec2 screenPosition) const {
        if (!_collider2D) return true;
        const Vec2 fromCentre = engine::ScreenToLocal(Owner(), screenPosition) - Owner().LocalRect().Center();
        return _collider2D->LocalBox().Contains(fromCentre);
    }

    void OnWake() override { _collider2D = Owner().Get<engine::Collider>(); }
    bool AcceptsHit(Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }

private:
    Ref<engine::Collider> _collider2D;
};

}  // namespace SW
