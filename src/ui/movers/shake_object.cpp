/*
 * Throws the listed objects to random offsets while a tween runs, then puts them back.
 */
#include "ui/movers/shake_object.h"

#include "base/random.h"
#include "engine/draw/screen/screen.h"
#include "engine/tween/tween.h"

namespace SW {

void ShakeObject::OnWake() {
    for (const ShakeObjectInfo& shaken : _shakeObjectList) {
        // An entry without an object still takes a place, so that both lists share their indices.
        _restPositions.push_back(shaken.transform ? shaken.transform->LocalPosition() : Vec3(0));
    }
}

void ShakeObject::StartShake() {
    // The closing scatter over a distance of 0 lands exactly on the rest positions.
    engine::tween::Value(Owner(), 0, 1, _shakeMoveTime, Tie(this, [this](float) { Scatter(_shakeDistance); }))
        .Then(BIND(this, ShakeObject::Scatter, 0.0f));
}

void ShakeObject::Scatter(float distance) const {
    auto& random = Global<base::Random>();
    for (std::size_t i = 0; i < _restPositions.size(); ++i) {
        const auto& [transform, isUI] = _shakeObjectList.at(i);
        // Added to the rest position, not the current one, so offsets don't build up. On a canvas
        // 0.1 becomes 10 pixels.
        const Vec3 offset{random.Range(-distance, distance), random.Range(-distance, distance), 0};
        if (transform)
            transform->SetLocalPosition(_restPositions[i] + offset * (isUI ? engine::screen::kPixelsPerUnit : 1));
    }
}

}  // namespace SW
