/*
 * Emits copies of a sprite and draws each one from its starting values and its age, so no position
 * is carried from frame to frame. OnLateFrame ages the particles, removes those whose life is over
 * and emits what is due. BuildMesh then turns the survivors into quads. Play only resets the
 * counters; the particles themselves appear in the next OnLateFrame.
 */
#include "engine/draw/particles/particles.h"

#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/core/globals.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

using base::Vec2;

namespace {

// Emitters differ from each other, and yet every run looks the same.
struct EmitterSeeds {
    // Left at the default seed, which is fixed, so emitters created in the same order get the same
    // seeds in every run.
    std::mt19937 next;
};

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings initial)
    : settings(std::move(initial)), _random(Global<EmitterSeeds>().next()) {
    hitTarget = false;
}

void ParticleEmitter::Play() {
    _emitting = true;
    _elapsed = 0;
    // The burst is booked as a debt that the next OnLateFrame pays. Particles from an earlier Play
    // stay.
    _owed = static_cast<float>(settings.burst);
}

void ParticleEmitter::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::OnLateFrame() {
    if (!_emitting && _particles.empty()) return;
    const float delta = settings.unscaledTime ? time::UnscaledDelta() : time::Delta();
    // Ageing comes before emission, so new particles are first drawn at age 0.
    for (Particle& particle : _particles) particle.age += delta;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting) return;

    _owed += settings.perSecond * delta;
    // Only whole particles leave and the fraction stays owed. At 20 a second and 0.016 seconds a
    // frame, 0.32 is added each time; the fourth frame reaches 1.28, emits one and keeps 0.28.
    const int due = static_cast<int>(_owed);
    _owed -= due;
    if (due > 0) Emit(due);
    _elapsed += delta;
    // With no rate there is only the burst, so emission ends after one frame.
    _emitting = settings.perSecond > 0 && (settings.duration <= 0 || _elapsed < settings.duration);
}

float ParticleEmitter::Pick(ParticleSettings::Range range) {
    return base::Lerp(range.min, range.max,
                      static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleEmitter::Emit(int count) {
    const Vec2 origin = Owner().LocalToWorld().origin;
    for (int i = 0; i < count; ++i) {
        const Vec2 heading = Heading(glm::radians(Pick(settings.direction)));
        // Values in braces are evaluated in order, which fixes the order of the random picks. The
        // rotation is negated because startRotation is clockwise and Heading turns
        // counter-clockwise.
        _particles.push_back({.worldOrigin = origin,
                              .start = settings.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                              .velocity = heading * Pick(settings.speed),
                              .age = 0,
                              .lifetime = Pick(settings.lifetime),
                              .width = Pick(settings.width),
                              .rotation = -startRotation,
                              .spin = glm::radians(Pick(settings.spin))});
    }
}

void ParticleEmitter::BuildMesh(Mesh& mesh) {
    if (!settings.sprite) return;
    const base::Affine toLocal = Owner().LocalToWorld().Inverse();
    for (const Particle& particle : _particles) {
        const float age = particle.age, progress = age / particle.lifetime;
        // A trail brings the birthplace in the world into the object's present space, so it stays
        // put as the object moves; otherwise the particle moves along with the object.
        const Vec2 origin = settings.leavesTrail ? toLocal(particle.worldOrigin) : Vec2(0);
        // Velocity 10 and gravity -4 at age 2 give (10 - 4) * 2 = 12.
        const Vec2 position = origin + particle.start + (particle.velocity + settings.gravity * (age / 2)) * age;
        // A sprite 50 wide shown at width 10 has scale 0.2; halfway to an endScale of 0 that is
        // 0.1. The height follows in proportion.
        const float scale = particle.width / settings.sprite->size.x * base::Lerp(1.0f, settings.endScale, progress);
        const Vec2 right = Heading(particle.rotation + particle.spin * age) * scale;
        mesh.AddSprite(*settings.sprite, {right, {-right.y, right.x}, position},
                       color * base::Lerp(base::kWhite, settings.endTint, progress));
    }
}

}  // namespace engine
