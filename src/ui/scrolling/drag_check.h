// Turns a drag along one axis into the rate and the distance of each of its movements.
#pragma once

#include "engine/ui/pointer.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

class DragCheck : public CommonBehaviour, public engine::DragHandler {
public:
    enum class DragEvent { Horizontal, Vertical };

    DragEvent _checkEvent = DragEvent::Horizontal;
    // The pixels of a rate of 1. On waking it is scaled by the screen's width, on either axis.
    float _distance = 100;
    Callback<float> _rateCallback;
    // With the movement divided by _canvasDistance.
    Callback<float> _posCallback;
    Action _dragdoneCallback;
    float _canvasDistance = 100;
    Vec2 _defaultResolution{720, 1280};

    // Reports the movement since the last position taken.
    void CheckEvent(Vec3 checkPos);

    void OnWake() override;
    void OnDragBegin(engine::Pointer& pointer) override { _beginPos = {pointer.position, 0}; }
    void OnDrag(engine::Pointer& pointer) override { CheckEvent({pointer.position, 0}); }
    void OnDragEnd(engine::Pointer& pointer) override;

private:
    int Axis() const { return _checkEvent == DragEvent::Horizontal ? 0 : 1; }

    Vec3 _beginPos{0};
};

}  // namespace SW
