// A highlight that sweeps along a gauge without end, on real time.
#pragma once

#include "engine/animation/curve.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

// When it wakes, the highlight's rectangle is as wide as the gauge.
class LevelupGaugeAnimation : public CommonBehaviour {
public:
    void OnWake() override;
    void OnFrame() override;

    // The highlight; the own object when absent.
    Ref<Object> _rectTransform;
    // Their x is set from the width.
    Vec3 _startPos{0, 0, 0};
    Vec3 _endPos{0, 0, 0};
    // Sweeps a second.
    float _speed = 1.1f;

private:
    engine::Curve _positionCurve;
    engine::Curve _WidthCurve;
    float _endWidth = 100;
};

}  // namespace SW
