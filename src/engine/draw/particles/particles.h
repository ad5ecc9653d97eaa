// Simple particles: copies of one sprite that fly out, turn, shrink and fade.
#pragma once

#include <random>
#include <vector>

#include "engine/draw/canvas/sorting.h"
#include "engine/draw/meshes/graphic.h"

namespace engine {

// Lengths are in the object's own units: pixels under a canvas, world units elsewhere.
struct ParticleSettings {
    // A value is picked evenly between the two.
    struct Range {
        float min = 0, max = 0;
    };

    SpriteRef sprite;
    // Emitted at once by Play.
    int burst = 0;
    float perSecond = 0;
    // How long emission lasts; 0 is until it is stopped.
    float duration = 0;
    bool playOnEnable = true;
    bool unscaledTime = false;
    // Particles stay behind when the object moves.
    bool leavesTrail = false;

    // The box around the object in which they start.
    base::Vec2 area{0, 0};
    Range lifetime{1, 1};
    Range speed{0, 0};
    // Degrees, counter-clockwise from the right.
    Range direction{0, 360};
    Range width{1, 1};
    // Degrees a second.
    Range spin{0, 0};
    base::Vec2 gravity{0, 0};
    // What the width and the colour have been multiplied by at the end of a life.
    float endScale = 1;
    base::Color endTint{1, 1, 1, 0};
};

// Under a canvas it is drawn in tree order, unless `overrideSorting` is set. Disabling it clears it.
class ParticleEmitter : public Graphic, public Sorted {
public:
    explicit ParticleEmitter(ParticleSettings initial = {});

    ParticleSettings settings;
    bool overrideSorting = false;
    // Of new particles, in radians, clockwise.
    float startRotation = 0;

    // Starts the emission over.
    void Play();
    // Ends the emission; the particles that there are live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    int Count() const { return static_cast<int>(_particles.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void BuildMesh(Mesh& mesh) override;
    const Sorted* OwnSorting(bool onCanvas) const override { return overrideSorting || !onCanvas ? this : nullptr; }

private:
    // Its path is worked out from these only when it is drawn.
    struct Particle {
        base::Vec2 worldOrigin, start, velocity;
        float age, lifetime, width, rotation, spin;
    };

    void Emit(int count);
    float Pick(ParticleSettings::Range range);

    std::vector<Particle> _particles;
    // Its own, so that a change of looks never shifts the game's random numbers.
    std::minstd_rand _random;
    float _elapsed = 0;
    float _owed = 0;
    bool _emitting = false;
};

}  // namespace engine
