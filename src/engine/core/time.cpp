/*
 * Gives access to the clock of the current World, which BeginFrame advances; without a World these
 * calls throw std::logic_error.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine::time {

float Delta() {
    return World::Current().clock.delta;
}

float UnscaledDelta() {
    return World::Current().clock.unscaledDelta;
}

float Scaled() {
    return static_cast<float>(World::Current().clock.scaled);
}

float Real() {
    return static_cast<float>(World::Current().clock.real);
}

std::int64_t Frame() {
    return World::Current().clock.frame;
}

float Scale() {
    return World::Current().clock.scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0: scaled time can stand still but not run backwards.
    World::Current().clock.scale = std::max(scale, 0.0f);
}

}  // namespace engine::time
