// What the device says about its sound output.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/mixer.h"

namespace platform {

enum class AudioDeviceType { Speaker = 2, BluetoothSco = 7, BluetoothA2dp = 8 };

struct AudioDeviceInfo {
    bool lowLatency = true;
    bool proAudio = true;
    int sampleRate = Mixer::kSampleRate;
    int optimalBufferFrames = Mixer::kBlockFrames;
    std::vector<AudioDeviceType> devices{AudioDeviceType::Speaker};

    std::string ToString() const;
};

}  // namespace platform
