// The engine's way to the mixer, and the clips that it plays.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio_device_info.h"
#include "platform/audio/audio_output.h"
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

// Reach it as Global<Audio>().
class Audio {
public:
    // Until this is called, and when there is no sound card, the frames pull the mix.
    void OpenOutput() { _output.emplace(_mixer); }
    platform::Mixer& Mixer() { return _mixer; }

    platform::AudioDeviceInfo device;

private:
    platform::Mixer _mixer;
    std::optional<platform::AudioOutput> _output;
};

}  // namespace engine
