#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.h"

namespace platform {

void Limiter::Process(std::span<float> samples) {
    // Longer than a period of the lowest notes, whose waves the gain would otherwise follow.
    constexpr int kHoldFrames = Mixer::kSampleRate / 40;
    constexpr float kRisePerFrame = 2.5f / Mixer::kSampleRate;

    Frame* const delayed = _delayed.data();
    for (float *frame = samples.data(), *end = frame + samples.size(); frame != end; frame += 2) {
        const float peak = std::max(fabsf(frame[0]), fabsf(frame[1]));
        if (peak * _target > kCeiling) {
            _target = kCeiling / peak;
            _fall = std::max(_fall, (_gain - _target) / kLookAheadFrames);
            _holdFrames = kHoldFrames;
        }
        if (_gain > _target) {
            _gain = std::max(_target, _gain - _fall);
        } else if (_holdFrames > 0) {
            --_holdFrames;
            _fall = 0;
        } else if (_gain < 1) {
            // A peak that the gain of its arrival let pass still fits: the rise over the delay is within the headroom.
            _gain = _target = std::min(1.0f, _gain * (1 + kRisePerFrame));
        }

        const Frame leaving = delayed[_next];
        delayed[_next] = {frame[0], frame[1]};
        _next = (_next + 1) % kLookAheadFrames;
        frame[0] = leaving.left * _gain;
        frame[1] = leaving.right * _gain;
    }
}

}  // namespace platform
