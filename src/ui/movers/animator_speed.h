// Sets the playback speed of the skeleton on its object.
#pragma once

#include "engine/animation/skeleton.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

class AnimatorSpeed : public CommonBehaviour {
public:
    float _speed = 1;

    void OnWake() override {
        if (const auto animator = Owner().Get<engine::Skeleton>()) animator->timeScale = _speed;
    }
};

}  // namespace SW
