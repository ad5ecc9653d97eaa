// The engine's way to the mixer, and the clips that it plays.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_device_info.h"
#include "platform/audio/mixer.h"

namespace engine {

// A resource, decoded when it is loaded. A clip that is let go while it sounds plays to its end.
struct AudioClip {
    std::string path;
    std::shared_ptr<const platform::Sound> sound;

    // Seconds.
    float Length() const { return sound->Length(); }

    static std::shared_ptr<AudioClip> LoadResource(std::string_view path);
};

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
