// The sound service's paths and its cache of clips.

#include <fmt/format.h>

#include "base/files.h"
#include "engine/resources.h"
#include "frame/resources/resource_load.h"
#include "frame/sound_ids/instrument_release.h"
#include "frame/sound_ids/instrument_samples.h"
#include "play/sound/sound_manager.h"
#include "ui/message/message_box_utility.h"

namespace SW {

void SoundManager::LoadDefaultSound() {
    if (_defaultSoundLoadComplete) return;
    LoadFxSound(FXSound::Btn_Click);
    LoadFxSound(FXSound::MissNote);
    // Takes in every id from MissNote_Out up to, but not including, Max, so an id's place in the
    // enum decides whether it is loaded here.
    for (FXSound sound = FXSound::MissNote_Out; sound != FXSound::Max; sound = sound + 1) LoadFxSound(sound);
    _defaultSoundLoadComplete = true;
}

std::string_view SoundManager::InstrumentFolder() const {
    return _instrumentType == SW::InstrumentType::PIANO ? "Piano" : "ClassicGuitar";
}

std::optional<std::string> SoundManager::GetSoundPath(FXSound sound) const {
    if (!IsInstrumentSample(sound)) return FXSoundPath(sound);
    return fmt::format("{}/Midi/{}/{}", SOUND_RESOUCE_PATH, InstrumentFolder(), *FXSoundPath(sound));
}

void SoundManager::LoadInstrumentRelease() {
    // The name is cut at its first dot because the extension is handed to the search separately.
    const std::string name(kReleaseFileName.substr(0, kReleaseFileName.find('.')));
    const auto file = engine::Global<engine::Resources>().FindFile(
        fmt::format("{}/Midi/{}/{}", SOUND_RESOUCE_PATH, InstrumentFolder(), name), {".json"});
    const auto text = file ? base::ReadFile(*file) : std::nullopt;
    // A missing or unreadable file empties the value, so the release of the previous instrument is
    // not carried over.
    _releaseSeconds = text ? ReadRelease(*text) : std::nullopt;
    if (!_releaseSeconds) CommonDebug::Logf("No release of {0}: its notes ring on", std::string(InstrumentFolder()));
}

void SoundManager::LoadFxSound(FXSound sound) {
    // Clips are keyed by id alone: after a change of instrument a cached sample stays the old one
    // until it is unloaded.
    if (_clips.contains(sound)) return;
    const std::optional<std::string> path = GetSoundPath(sound);
    if (!path) return CommonDebug::Logf("Sound Key Value Error - {0}", FXSoundName(sound));

    // Drops everything from the first dot: "a/b.wav" is loaded as "a/b", and a path without a dot
    // is used whole.
    if (auto clip = SWUtility::ResourceLoad::Load<engine::AudioClip>(path->substr(0, path->find('.')))) {
        _clips[sound] = std::move(clip);
    } else {
        // A failure is not remembered, so the next request tries again and shows the message
        // again.
        SWUtility::MessageBoxUtility::MessageBoxConfirm("File Not Found! - " + *path);
    }
}

engine::AudioClipPtr SoundManager::GetAudioClip(FXSound sound) {
    LoadFxSound(sound);
    const auto cached = _clips.find(sound);
    return cached == _clips.end() ? nullptr : cached->second;
}

}  // namespace SW
