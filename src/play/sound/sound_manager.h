// The sound service: it loads every sound by its id and plays it on the effects, music or ambient source, on a pooled
// source, or on a native track.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/instrument_type.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/native_audio.h"
#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "frame/behaviour/object_pool.h"
#include "frame/sound_ids/fx_sound.h"

namespace SW {

class SoundManager : public OnDemandObject<SoundManager> {
public:
    using SourcePool = ObjectPool<Ref<engine::AudioSource>>;
    // Current count, maximum count, rate, file name.
    using ProgressCallback = Signal<int, int, float, const std::string&>;

    // One native track.
    struct NativeAudioInfo {
        bool isPlaying = false;
        // The probe found the track usable.
        bool isValid = false;
        // Real seconds since start-up.
        float startTime = 0;
        float length = 0;
        FXSound soundType = FXSound::None;
        engine::NativeTrack nativeSource;
        engine::NativePlayOptions playOptions;
    };

    static constexpr std::string_view kObjectName = "SoundManager";
    static constexpr std::string_view SOUND_RESOUCE_PATH = "Sound";
    static constexpr int ANALYZE_COUNT_MAX = 30;

    void Initialize();

    // Loading. Every play call is ignored until the default sounds are loaded.
    void LoadDefaultSound();
    bool DefaultSoundLoadComplete() const { return _defaultSoundLoadComplete; }
    std::optional<std::string> GetSoundPath(FXSound sound) const;
    void LoadFxSound(FXSound sound);
    // Loads on demand; null when that fails.
    engine::AudioClipPtr GetAudioClip(FXSound sound);
    void UnLoadFxSound(FXSound sound) { _clips.erase(sound); }
    void ClaerAudioClip() { _clips.clear(); }
    // Decides the folder of the instrument samples at the moment they are loaded.
    SW::InstrumentType InstrumentType() const { return _instrumentType; }
    void SetInstrumentType(SW::InstrumentType instrument) { _instrumentType = instrument; }
    // Reads how the instrument's notes die away once let go; without it they ring as their samples do.
    void LoadInstrumentRelease();

    // An instrument sample, on a native track or the ambient source, let go after `heldSeconds` (none for a note
    // that has no written end) and then dying away with the instrument's release.
    void PlayNote(FXSound sample, float volume, std::optional<float> heldSeconds);

    // On the effects source: a one-shot, or with `loop` given, in place of the source's clip.
    void Play(FXSound entry, float volume = 1);
    void Play(const engine::AudioClipPtr& clip, float volume = 1);
    void Play(FXSound entry, float volume, bool loop);
    void Play(const engine::AudioClipPtr& clip, float volume, bool loop);
    // The same on the ambient source.
    void PlayAbm(FXSound entry, float volume = 1);
    void PlayAbm(const engine::AudioClipPtr& clip, float volume = 1);
    void PlayAbm(FXSound entry, float volume, bool loop);
    void PlayAbm(const engine::AudioClipPtr& clip, float volume, bool loop);
    void PlayPos(FXSound entry, Vec3 position, float volume = 1);
    void PlayPos(const engine::AudioClipPtr& clip, Vec3 position, float volume = 1);
    // On a pooled source, which the caller gives back. The handle is empty when nothing plays.
    SourcePool::Wrapper TakePlay(FXSound entry, float volume, float speed, float delay, bool repeat);
    SourcePool::Wrapper TakePlay(const engine::AudioClipPtr& clip, FXSound entry, float volume, float speed,
                                 float delay, bool repeat);

    void StopSound();
    void ClearBGMSound();
    void SoundMute(bool mute);
    void ChangeBGMVolume(float masterValue, float value);
    void ChangeSFXVolume(float masterValue, float value) { _sfxVolume = masterValue * value; }
    void ChangeMasterVolume(float bgmValue, float sfxValue, float value);

    // The music source, on which previews play. Absent before Initialize.
    Ref<engine::AudioSource> GlobalBGM() const { return _globalBGMAudioSource; }
    SourcePool& AudioPool2D() { return _audio2DPool; }
    float BGMVolume() const { return _bgmVolume; }
    int ActiveSoundCount() const { return _currentSoundCount; }
    int MaxActiveSoundCount() const { return _maxSoundCount; }

    // The native tracks.
    bool UseNativeSound() const { return !_isProAudio; }
    bool IsWirelessAudioOut() const { return _isWirelessAudioOut; }
    void LoadNativeAudio(FXSound sound, const engine::AudioClipPtr& clip);
    void RemoveNativeAudio(FXSound sound) { _naPointer.erase(sound); }
    void UnloadNativeAudio() { _naPointer.clear(); }
    void PlayNativeAudio(FXSound sound, float volume, const platform::NoteEnd& end = {});
    void InitPlayFlag();
    void NativeAudioCtrlStop(int index);
    void CheckValidNativeAudioSource();
    void ClearNativeAudioCtrl();
    void ClearAllNativeAudio();
    void DisPoseNativeSound();
    int GetRealNativeAudioTrackMaxCount() const;
    // Null when no entry has that track.
    NativeAudioInfo* GetNativeAudioInfo(int index);
    static bool NotRealDevice() { return false; }

    // The probe of which tracks really play. It first waits for the native path to be initialised, and ends either
    // complete or by raising OnAnalyzeFailed once, so whoever starts it needs no time limit of their own.
    void StartAnalyzeAudioTrack();
    void StopAnalyzeCoroutine() { _analyzeRoutine.Stop(); }
    // Takes every track as usable without trying it.
    Routine AnalyzeAudioTrackForiOS();
    void AnalyzeMessage(const std::string& msg, bool languageKey) const;
    bool CompleteNativeSoundAnalyze() const { return _bCompleteNativeSoundAnalyze; }
    int StandardMaxTrackCount() const { return _standardMaxTrackCount; }

    Signal<> OnAnalyzeStart;
    ProgressCallback OnAnalyzeProgress;
    Signal<const std::string&> OnAnalyzeMessage;
    Signal<> OnAnalyzeCompleted;
    Signal<> OnAnalyzeFailed;

private:
    void InitializeNativeAudio();
    void InitializeSourcePool();
    // Null for None, and until the default sounds are loaded.
    engine::AudioClipPtr ClipToPlay(FXSound entry);
    std::string_view InstrumentFolder() const;
    bool CanPlay(const engine::AudioClipPtr& clip) const { return clip && _defaultSoundLoadComplete; }
    std::vector<Ref<engine::AudioSource>> FixedSources() const;
    std::vector<Ref<engine::AudioSource>> FixedAndPlayingSources() const;

    // Null when the note is to be dropped.
    NativeAudioInfo* GetEmptyNativeAudioSource(FXSound sound);
    Routine AnalyzeAudioTrack();
    Routine RunProbePass();
    void MarkUsableTracks();
    void ReportProbeProgress(float share) const;
    void LogUsableTracks() const;

    Ref<Object> _globalAudioObj;
    Ref<engine::AudioSource> _globalAudioSource, _globalBGMAudioSource, _abmAudioSource;
    SourcePool _audio2DPool;
    std::vector<Ref<engine::AudioSource>> _2dAudioList;
    int _currentSoundCount = 0;
    int _maxSoundCount = 0;
    float _bgmVolume = 1;
    float _sfxVolume = 1;

    std::map<FXSound, engine::AudioClipPtr> _clips;
    bool _defaultSoundLoadComplete = false;
    SW::InstrumentType _instrumentType{};
    std::optional<float> _releaseSeconds;

    bool _isProAudio = false;
    bool _isWirelessAudioOut = false;
    std::map<FXSound, engine::AudioClipPtr> _naPointer;
    std::vector<NativeAudioInfo> _naCtrl;
    engine::AudioClipPtr _naPtr;
    bool _bCompleteNativeSoundAnalyze = false;
    int _standardMaxTrackCount = 0;
    RoutineHandle _analyzeRoutine;
};

}  // namespace SW
