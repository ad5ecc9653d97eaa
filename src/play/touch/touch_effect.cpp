/*
 * Shows touches with objects from two pools, driven by the input manager's touch callback. Each
 * finger id takes one particle emitter at its first touch and keeps it until this component is
 * destroyed, being hidden between touches. Each lift takes a separate effect that goes back to its
 * pool by itself. UpdateBeat restarts the emitters that are showing.
 */
#include "play/touch/touch_effect.h"

#include "engine/tween/tween.h"
#include "frame/boot/game_manager.h"
#include "play/touch/game_mode_input_manager.h"

namespace SW {
namespace {

constexpr int kEffectsAtFirst = 2;
constexpr float kLiftEffectSeconds = 0.5f;

bool IsLift(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled;
}

// Hidden at once, so that a new copy is not seen at its parent's place before it is moved to the
// touch.
Ref<Object> HiddenCopy(const engine::Template& prefab, Ref<Object> parent) {
    const Ref<Object> copy = engine::Instantiate(prefab, parent);
    copy->SetActive(false);
    return copy;
}

}  // namespace

void TouchEffect::OnWake() {
    GameModeInputManager::Instance()->AddTouchCallback(BIND(this, TouchEffect::TouchEvent));

    using Emitter = Ref<engine::ParticleEmitter>;
    _touchParticle.InitializeCreateCount = kEffectsAtFirst;
    _touchParticle.ExpandCreateCount = 1;
    // A taken one stays hidden until it is in its place, since it emits as soon as it shows.
    _touchParticle.OnRelease = [](Emitter particle) {
        if (particle) particle->Owner().SetActive(false);
    };
    _touchParticle.OnObjectDestroy = [](Emitter particle) { particle->Owner().Destroy(); };
    _touchParticle.SetOnCreate(
        [this] { return HiddenCopy(_particlePrefab, _particleParent)->Get<engine::ParticleEmitter>(); });

    _touchEndEffect.InitializeCreateCount = kEffectsAtFirst;
    _touchEndEffect.ExpandCreateCount = 1;
    _touchEndEffect.OnRelease = [](Ref<Object> effect) { effect->SetActive(false); };
    _touchEndEffect.OnObjectDestroy = [](Ref<Object> effect) { effect->Destroy(); };
    _touchEndEffect.SetOnCreate([this] { return HiddenCopy(_touchEndEffectPrefab, _touchEndEffectParent); });
}

void TouchEffect::OnDestroy() {
    if (const auto manager = GameModeInputManager::Instance()) {
        manager->RemoveTouchCallback(BIND(this, TouchEffect::TouchEvent));
    }
    for (const auto& [finger, particle] : _particlewrapper) particle.Release();
    _particlewrapper.clear();
}

void TouchEffect::TouchEvent(int index, engine::TouchPhase touchPhase, Vec2 pos) {
    ParticleEffect(index, touchPhase, pos);
    TouchEndEffect(index, touchPhase, pos);
}

// A touch that begins during a pause stays hidden for its whole length, since only Began shows the
// object. One that began earlier still follows its finger through the pause.
void TouchEffect::ParticleEffect(int index, engine::TouchPhase touchPhase, Vec2 pos) {
    auto& wrapper = _particlewrapper[index];
    if (!wrapper) wrapper = _touchParticle.Take();
    Object& object = wrapper.Value->Owner();

    const bool began = touchPhase == engine::TouchPhase::Began;
    if (IsLift(touchPhase)) {
        object.SetActive(false);
        wrapper.Value->Stop();
    } else if (!began || !GameManager::Instance()->IsPause()) {
        object.SetLocalPosition({pos, 0});
        if (began) object.SetActive(true);
    }
}

void TouchEffect::TouchEndEffect(int /*index*/, engine::TouchPhase touchPhase, Vec2 pos) {
    // Lifts are shown during a pause too.
    if (!IsLift(touchPhase)) return;
    const auto effect = _touchEndEffect.Take();
    effect.Value->SetLocalPosition({pos, 0});
    effect.Value->SetActive(true);
    // The callback holds its own copy of the wrapper, so two lifts within half a second each
    // release their own effect. Unscaled time keeps a slowed or stopped game clock from delaying
    // this.
    engine::tween::After(effect.Value, kLiftEffectSeconds, [effect] { effect.Release(); }).Unscaled();
}

void TouchEffect::UpdateBeat(float beat) {
    // Within a beat the value must not fall: 0.9 followed by 0.1 restarts the particles, while 0.1
    // followed by 0.5 does not.
    if (beat < _prevBeat) {
        for (const auto& [finger, particle] : _particlewrapper) {
            // Lifted fingers keep their entry in the map and are passed over here.
            if (particle.Value->Owner().IsActive()) particle.Value->Play();
        }
    }
    _prevBeat = beat;
}

}  // namespace SW
