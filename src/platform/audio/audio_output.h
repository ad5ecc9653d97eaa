// The sound card: while this lives, its callback pulls the mixer. Without a card it does nothing, which is no error.
#pragma once

#include <cstdint>

#include "platform/audio/mixer.h"

namespace platform {

class AudioOutput {
public:
    explicit AudioOutput(Mixer& mixer);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    bool IsOpen() const { return _device != 0; }

private:
    Mixer& _mixer;
    std::uint32_t _device = 0;
    bool _started = false;
};

}  // namespace platform
