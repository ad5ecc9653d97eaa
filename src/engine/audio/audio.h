// The engine's way to the mixer, and the clips that it plays.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/audio_device_info.h"
#include "platform/audio/mixer.h"

namespace engine {

// Held by shared_ptr; a clip that is let go while it sounds plays to its end.
using AudioClip = platform::Sound;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Reach it as Global<Audio>(). The engine installs one on its host's mixer; a bare World gets a mixer of its own.
class Audio {
public:
    Audio();
    Audio(platform::Mixer& mixer, platform::AudioDeviceInfo deviceInfo);

    platform::Mixer& Mixer() const { return _mixer; }

    platform::AudioDeviceInfo device;

private:
    std::unique_ptr<platform::Mixer> _ownMixer;
    platform::Mixer& _mixer;
};

}  // namespace engine
