// A short shake of some objects about the places where they woke.
#pragma once

#include <vector>

#include "frame/behaviour/common_behaviour.h"

namespace SW {

struct ShakeObjectInfo {
    Ref<Object> transform;
    // On a canvas, where a world unit is 100 pixels.
    bool isUI = false;
};

class ShakeObject : public CommonBehaviour {
public:
    std::vector<ShakeObjectInfo> _shakeObjectList;
    // In world units, either way.
    float _shakeDistance = 0;
    float _shakeMoveTime = 0;

    void StartShake();

    void OnWake() override;

private:
    void Scatter(float distance) const;

    std::vector<Vec3> _restPositions;
};

}  // namespace SW
