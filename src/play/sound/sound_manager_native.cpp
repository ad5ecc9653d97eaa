// The sound service's native tracks: their set-up, their samples, and the choice of a track for each note.

#include <algorithm>

#include "engine/core/time.h"
#include "play/sound/sound_manager.h"

namespace SW {
namespace {

constexpr int _androidMaxTrackCount = 15;
constexpr int kSmallestNativeBuffer = 256;

using NativeAudioInfo = SoundManager::NativeAudioInfo;

bool IsWireless(platform::AudioDeviceType type) {
    return type == platform::AudioDeviceType::BluetoothSco || type == platform::AudioDeviceType::BluetoothA2dp;
}

// A track that has not played yet has a length of 0, so any time from 0 on counts as finished.
bool HasFinished(const NativeAudioInfo& track) {
    return track.nativeSource.PlaybackTime() >= track.length;
}

void StopTrack(NativeAudioInfo& track) {
    track.isPlaying = false;
    track.nativeSource.Stop();
}

// These low notes are dropped rather than cut another sound short.
bool GivesWay(FXSound sound) {
    return sound >= FXSound::F0 && sound <= FXSound::B0;
}

}  // namespace

void SoundManager::InitializeNativeAudio() {
    const platform::AudioDeviceInfo& device = Global<engine::Audio>().device;
    // Must be set before UseNativeSound is asked, which returns its opposite.
    _isProAudio = device.lowLatency && device.proAudio;
    CommonDebug::Log("Audio information : " + device.ToString());
    if (UseNativeSound()) {
        // An optimal size of 192 frames is raised to 256, while one of 480 keeps the device's own
        // buffer.
        const bool ownBufferServes = device.optimalBufferFrames >= kSmallestNativeBuffer;
        Global<engine::NativeAudio>().Initialize(
            {.trackCount = _androidMaxTrackCount,
             .bufferFrames = ownBufferServes ? engine::NativeAudio::kDeviceBuffer : kSmallestNativeBuffer,
             .keepInBackground = true});
    }
    _isWirelessAudioOut = std::ranges::any_of(device.devices, IsWireless);
}

void SoundManager::LoadNativeAudio(FXSound sound, const engine::AudioClipPtr& clip) {
    // The first clip for an id stays: try_emplace ignores a second one until the entry has been
    // removed.
    if (clip && FXSoundPath(sound)) _naPointer.try_emplace(sound, clip);
}

void SoundManager::PlayNativeAudio(FXSound sound, float volume, const platform::NoteEnd& end) {
    NativeAudioInfo* track = GetEmptyNativeAudioSource(sound);
    if (!track) return;
    const auto sample = _naPointer.find(sound);
    if (sample == _naPointer.end()) return CommonDebug::Logf("PlayNativeAudio Error : {0}", FXSoundName(sound));

    track->playOptions = {.volume = volume, .end = end};
    track->nativeSource.Play(sample->second, track->playOptions);
    track->isPlaying = true;
    // The choice of a track later goes by start time and length: the one ranks tracks by age, the
    // other tells when a sound has run out.
    track->startTime = engine::time::Real();
    track->length = sample->second->Length();
    track->soundType = sound;
}

// Prefers a free track, then one whose sound has run out but is still marked as playing, and last
// the one started longest ago. With starts at 3.0, 1.5 and 2.0 and none finished, the track from
// 1.5 is stopped and reused. The pointer leads into the vector and holds until entries are added
// or removed.
NativeAudioInfo* SoundManager::GetEmptyNativeAudioSource(FXSound sound) {
    for (NativeAudioInfo& track : _naCtrl) {
        if (track.isValid && !track.isPlaying) return &track;
    }
    NativeAudioInfo* oldest = nullptr;
    for (NativeAudioInfo& track : _naCtrl) {
        if (!track.isValid) continue;
        if (HasFinished(track)) return &track;
        if (!oldest || track.startTime <= oldest->startTime) oldest = &track;
    }
    // Reached with every usable track busy, or with none usable at all, when `oldest` is still
    // null.
    if (!oldest || GivesWay(sound)) return nullptr;
    StopTrack(*oldest);
    return oldest;
}

void SoundManager::InitPlayFlag() {
    std::ranges::for_each(_naCtrl, StopTrack);
}

void SoundManager::NativeAudioCtrlStop(int index) {
    if (NativeAudioInfo* track = GetNativeAudioInfo(index)) StopTrack(*track);
}

void SoundManager::CheckValidNativeAudioSource() {
    for (NativeAudioInfo& track : _naCtrl) {
        if (track.isValid && HasFinished(track)) track.isPlaying = false;
    }
}

void SoundManager::ClearNativeAudioCtrl() {
    // Once the entries are gone no index leads back to the tracks, so they are stopped before
    // that.
    InitPlayFlag();
    _naCtrl.clear();
}

void SoundManager::ClearAllNativeAudio() {
    // Tracks first, then samples, then the engine, so that the tracks have been stopped when their
    // samples are let go.
    ClearNativeAudioCtrl();
    UnloadNativeAudio();
    DisPoseNativeSound();
    CommonDebug::Log("Clear All Native Audio Resource");
}

void SoundManager::DisPoseNativeSound() {
    Global<engine::NativeAudio>().ShutDown();
}

int SoundManager::GetRealNativeAudioTrackMaxCount() const {
    return static_cast<int>(std::ranges::count_if(_naCtrl, &NativeAudioInfo::isValid));
}

NativeAudioInfo* SoundManager::GetNativeAudioInfo(int index) {
    for (NativeAudioInfo& track : _naCtrl) {
        // Matches the track's own index, which need not be its place in the vector.
        if (track.nativeSource.Index() == index) return &track;
    }
    return nullptr;
}

}  // namespace SW
