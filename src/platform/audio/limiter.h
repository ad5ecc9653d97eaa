// Keeps a stereo mix under full scale by turning it down ahead of a peak, and leaves a quieter mix untouched.
#pragma once

#include <array>
#include <span>

namespace platform {

class Limiter {
public:
    static constexpr float kCeiling = 0.95f;
    // The delay that it adds: two thirds of a millisecond.
    static constexpr int kLookAheadFrames = 32;

    // In place, on interleaved frames.
    void Process(std::span<float> samples);

private:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    std::array<Frame, kLookAheadFrames> _delayed{};
    int _next = 0;
    float _gain = 1;
    float _target = 1;
    // How far the gain falls each frame, so that it reaches the target as the peak leaves the delay.
    float _fall = 0;
    int _holdFrames = 0;
};

}  // namespace platform
