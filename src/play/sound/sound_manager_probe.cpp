// The probe that finds out how many native tracks really play on this device.

#include <algorithm>

#include "data/language/language_utility.h"
#include "engine/core/time.h"
#include "frame/resources/resource_load.h"
#include "play/sound/sound_manager.h"

namespace SW {
namespace {

constexpr std::string_view kProbeClipPath = "Sound/Analyze_MuteSound";
// The usable tracks that a device needs.
constexpr int _MaxStandardTrackCount = 6;
constexpr float kInitialisationLimitSeconds = 5;
constexpr float kProbeSeconds = 0.5f;
constexpr float kProbeVolume = 0.0001f;
// The probe's part of the title's progress gauge.
constexpr float kProbeProgressShare = 0.25f;

}  // namespace

// A probe that is still running is stopped before the new one starts, since both would fill and
// mark the same _naCtrl.
void SoundManager::StartAnalyzeAudioTrack() {
    _bCompleteNativeSoundAnalyze = false;
    _standardMaxTrackCount = _MaxStandardTrackCount;
    StopAnalyzeCoroutine();
    _analyzeRoutine = StartRoutine(AnalyzeAudioTrack());
}

// Waits for native audio, then repeats the probe pass until one pass finds enough usable tracks or
// ANALYZE_COUNT_MAX passes are spent.
Routine SoundManager::AnalyzeAudioTrack() {
    OnAnalyzeStart();
    const engine::NativeAudio& native = Global<engine::NativeAudio>();
    const float deadline = engine::time::Real() + kInitialisationLimitSeconds;
    while (!native.IsInitialized() && engine::time::Real() < deadline) co_await NextFrame();
    // A null clip, from a missed deadline or a failed load, skips the loop below and so ends in
    // the failure branch.
    _naPtr = native.IsInitialized() ? SWUtility::ResourceLoad::Load<engine::AudioClip>(kProbeClipPath) : nullptr;
    co_await NextFrame();

    for (int pass = 1; _naPtr && pass <= ANALYZE_COUNT_MAX && !_bCompleteNativeSoundAnalyze; ++pass) {
        co_await RunProbePass();
        _bCompleteNativeSoundAnalyze = GetRealNativeAudioTrackMaxCount() >= _standardMaxTrackCount;
        // The cast keeps the fraction; integer division would give 0 until the last pass.
        ReportProbeProgress(static_cast<float>(pass) / ANALYZE_COUNT_MAX);
    }
    if (!_bCompleteNativeSoundAnalyze) {
        InitPlayFlag();
        OnAnalyzeFailed();
        co_return;
    }

    co_await NextFrame();
    InitPlayFlag();
    co_await NextFrame();
    ReportProbeProgress(1);
    LogUsableTracks();
}

// Tracks are started one per frame, so they are at different places when the loop ends.
Routine SoundManager::RunProbePass() {
    ClearNativeAudioCtrl();
    co_await NextFrame();
    for (int index = 0; index < Global<engine::NativeAudio>().TrackCount(); ++index) {
        const engine::NativeTrack track(index);
        track.Play(_naPtr, {.volume = kProbeVolume});
        if (!GetNativeAudioInfo(index)) _naCtrl.push_back({.nativeSource = track});
        co_await NextFrame();
    }
    // Sends them all back to 0 together, so that tracks that really play can be compared for an
    // equal position afterwards.
    for (const NativeAudioInfo& track : _naCtrl) track.nativeSource.SetPlaybackTime(0);
    co_await Seconds(kProbeSeconds);
    // A track must be past the mark, and one that the frames drive stands exactly on it by now.
    co_await NextFrame();
    MarkUsableTracks();
}

// Pausing comes first, so that no track moves on between the two readings. With positions 0.52,
// 0.52 and 0, the furthest is 0.52 and only the first two are valid. If the furthest is exactly
// 0.5, none is.
void SoundManager::MarkUsableTracks() {
    for (const NativeAudioInfo& track : _naCtrl) track.nativeSource.Pause();
    float furthest = 0;
    for (const NativeAudioInfo& track : _naCtrl) furthest = std::max(furthest, track.nativeSource.PlaybackTime());
    CommonDebug::Logf("MaxPlayBackTime: {0}", furthest);
    for (NativeAudioInfo& track : _naCtrl) {
        track.isValid = furthest > kProbeSeconds && track.nativeSource.PlaybackTime() == furthest;
    }
}

// Takes every track as valid without playing any, and so needs neither the clip nor a pass.
Routine SoundManager::AnalyzeAudioTrackForiOS() {
    ClearNativeAudioCtrl();
    for (int index = 0; index < Global<engine::NativeAudio>().TrackCount(); ++index) {
        _naCtrl.push_back({.isValid = true, .nativeSource = engine::NativeTrack(index)});
        co_await NextFrame();
    }
    ReportProbeProgress(1);
    _bCompleteNativeSoundAnalyze = true;
    LogUsableTracks();
}

void SoundManager::AnalyzeMessage(const std::string& msg, bool languageKey) const {
    OnAnalyzeMessage(languageKey ? SWUtility::LanguageUtility::GetDescription(msg) : msg);
}

// Scales a share of the probe to its part of the gauge: 0.5 is reported as 0.125, and 1 as 0.25.
void SoundManager::ReportProbeProgress(float share) const {
    OnAnalyzeProgress(1, 1, share * kProbeProgressShare, "");
}

void SoundManager::LogUsableTracks() const {
    CommonDebug::Logf("Valid TrackMaxCount: {0}", GetRealNativeAudioTrackMaxCount());
}

}  // namespace SW
