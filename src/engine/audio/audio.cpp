/*
 * Turns a resource path into a playable clip, giving null when no file is found or the mixer
 * yields no sound for it.
 */
#include "engine/audio/audio.h"

#include "engine/resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadResource(std::string_view path) {
    const auto file = Global<Resources>().FindFile(path, {".wav", ".flac", ".ogg"});
    auto sound = file ? Global<Audio>().Mixer().Load(*file) : nullptr;
    return sound ? std::make_shared<AudioClip>(AudioClip{std::string(path), std::move(sound)}) : nullptr;
}

}  // namespace engine
