#include "engine/audio/audio.h"

#include "engine/resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadResource(std::string_view path) {
    const auto file = Global<Resources>().FindFile(path, {".wav", ".flac", ".ogg"});
    auto sound = file ? Global<Audio>().Mixer().Load(*file) : nullptr;
    return sound ? std::make_shared<AudioClip>(AudioClip{std::string(path), std::move(sound)}) : nullptr;
}

Audio::Audio() : _ownMixer(std::make_unique<platform::Mixer>()), _mixer(*_ownMixer) {}

Audio::Audio(platform::Mixer& mixer, platform::AudioDeviceInfo deviceInfo)
    : device(std::move(deviceInfo)), _mixer(mixer) {}

}  // namespace engine
