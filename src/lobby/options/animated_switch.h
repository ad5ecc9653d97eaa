// A switch that its screen throws: a tap only tells the screen, which may ask first or refuse.
#pragma once

#include "engine/animation/skeleton.h"
#include "frame/vocabulary.h"

namespace SW {

class AnimatedSwitch : public Component {
public:
    // At once.
    void Show(bool on);
    // Slides there; taps are to be ignored meanwhile.
    void Throw(bool on);
    bool IsMoving() const { return _isMoving; }

    Ref<engine::Skeleton> _skeleton;

private:
    // Gives the animation's length.
    float Animate(bool on);

    bool _isMoving = false;
};

Ref<AnimatedSwitch> BuildAnimatedSwitch();

}  // namespace SW
