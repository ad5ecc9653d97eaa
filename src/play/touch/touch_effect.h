// Particles that follow each finger, and a short effect where one lifts.
#pragma once

#include <map>

#include "engine/core/build.h"
#include "engine/draw/particles/particles.h"
#include "engine/input/input.h"
#include "frame/behaviour/common_behaviour.h"
#include "frame/behaviour/object_pool.h"

namespace SW {

// It must wake after the scene's input manager.
class TouchEffect : public CommonBehaviour {
public:
    void TouchEvent(int index, engine::TouchPhase touchPhase, Vec2 pos);
    void ParticleEffect(int index, engine::TouchPhase touchPhase, Vec2 pos);
    void TouchEndEffect(int index, engine::TouchPhase touchPhase, Vec2 pos);
    // Restarts the particles of the fingers that are down whenever `beat` wraps round.
    void UpdateBeat(float beat);

    void OnWake() override;
    void OnDestroy() override;

    // The first has a particle emitter on its top object. Both parents lie at the world's origin.
    engine::Template _particlePrefab, _touchEndEffectPrefab;
    Ref<Object> _particleParent, _touchEndEffectParent;

private:
    using ParticlePool = ObjectPool<Ref<engine::ParticleEmitter>>;

    ParticlePool _touchParticle;
    ObjectPool<Ref<Object>> _touchEndEffect;
    // By finger.
    std::map<int, ParticlePool::Wrapper> _particlewrapper;
    float _prevBeat = 0;
};

}  // namespace SW
