// Components that keep up with another object: in position, or in the turn of new particles.
#pragma once

#include "engine/draw/particles/particles.h"
#include "frame/vocabulary.h"

class ObjectPositionTracker : public Component {
public:
    void OnFrame() override;

    Ref<Object> target;
    // A frozen axis is left alone, offset and all.
    bool freezeX = false;
    bool freezeY = false;
    bool freezeZ = false;
    Vec3 offSet{0, 0, 0};
};

// It deactivates its object when it lacks either part.
class ParticleFollowRotate : public Component {
public:
    void OnWake() override;
    void OnFrame() override;

    // The own object's when absent.
    Ref<engine::ParticleEmitter> _particleSystem;
    Ref<Object> _followObject;
};
