// A seedable source of random numbers. The program has one: Global<base::Random>().
#pragma once

#include <cstdint>
#include <memory>

namespace base {

class Random {
public:
    // Starts from a seed that differs on every run.
    Random();
    ~Random();

    void Seed(std::uint64_t seed);
    // From `min` up to but not including `end`; `min` when the range is empty.
    int Range(int min, int end);
    float Range(float min, float max);
    // From 0 to 1.
    float Value() { return Range(0.0f, 1.0f); }
    // One of `items`, which must not be empty.
    const auto& Pick(const auto& items) { return items.at(Range(0, static_cast<int>(items.size()))); }

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace base
