#include "base/random.h"

#include <random>

#include "base/maths.h"

namespace base {

struct Random::Engine {
    std::mt19937_64 bits{std::random_device()()};
};

Random::Random() : engine_(std::make_unique<Engine>()) {}

Random::~Random() = default;

void Random::Seed(std::uint64_t seed) {
    engine_->bits.seed(seed);
}

int Random::Range(int min, int end) {
    return min < end ? std::uniform_int_distribution(min, end - 1)(engine_->bits) : min;
}

float Random::Range(float min, float max) {
    return Lerp(min, max, std::uniform_real_distribution<float>()(engine_->bits));
}

}  // namespace base
