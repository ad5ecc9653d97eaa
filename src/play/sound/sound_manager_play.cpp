// The sound service's sources, and playing on them.

#include "frame/boot/game_manager.h"
#include "play/sound/sound_manager.h"

namespace SW {
namespace {

using engine::AudioClipPtr;
using engine::AudioSource;

constexpr int kPooledSourcesAtATime = 5;

void StartClip(AudioSource& source, const AudioClipPtr& clip, float volume, bool loop) {
    source.SetVolume(volume);
    source.SetLoop(loop);
    source.SetClip(clip);
    source.Play();
}

}  // namespace

void SoundManager::Initialize() {
    InitializeNativeAudio();
    _globalAudioObj = GameManager::Instance()->Owner().AddChild("GlobalAudio");
    _globalAudioSource = _globalAudioObj->Add<AudioSource>();
    _globalBGMAudioSource = _globalAudioObj->Add<AudioSource>();
    _abmAudioSource = _globalAudioObj->Add<AudioSource>();
    // Comes last because the pool's sources are added to the object created above.
    InitializeSourcePool();
}

void SoundManager::InitializeSourcePool() {
    _audio2DPool.InitializeCreateCount = kPooledSourcesAtATime;
    _audio2DPool.ExpandCreateCount = kPooledSourcesAtATime;
    _audio2DPool.OnTake = [this](Ref<AudioSource> source) {
        // A source given back while playing was left at volume 0.
        source->SetVolume(1);
        _maxSoundCount = std::max(_maxSoundCount, ++_currentSoundCount);
    };
    _audio2DPool.OnRelease = [this](Ref<AudioSource> source) {
        if (!source) return;
        if (source->IsPlaying()) source->SetVolume(0);
        source->SetClip(nullptr);
        --_currentSoundCount;
    };
    _audio2DPool.OnObjectDestroy = [this](Ref<AudioSource> source) {
        // The source leaves the list, so stopping and muting no longer reach it.
        std::erase(_2dAudioList, source);
        if (source) source->Remove();
    };
    // Every pooled source is also listed here, which is how StopSound and SoundMute find it.
    _audio2DPool.SetOnCreate([this] { return _2dAudioList.emplace_back(_globalAudioObj->Add<AudioSource>()); });
}

AudioClipPtr SoundManager::ClipToPlay(FXSound entry) {
    // The test comes before GetAudioClip, so an early call does not load anything.
    return entry != FXSound::None && _defaultSoundLoadComplete ? GetAudioClip(entry) : nullptr;
}

void SoundManager::Play(FXSound entry, float volume) {
    Play(ClipToPlay(entry), volume);
}

void SoundManager::Play(const AudioClipPtr& clip, float volume) {
    if (CanPlay(clip)) _globalAudioSource->PlayOneShot(clip, _sfxVolume * volume);
}

void SoundManager::Play(FXSound entry, float volume, bool loop) {
    // The effects volume is applied here, as the clip overload uses its volume unchanged: 0.8 at
    // an effects volume of 0.5 gives 0.4.
    Play(ClipToPlay(entry), _sfxVolume * volume, loop);
}

void SoundManager::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (CanPlay(clip)) StartClip(*_globalAudioSource, clip, volume, loop);
}

void SoundManager::PlayAbm(FXSound entry, float volume) {
    // Both volumes count, the effects volume here and the music volume in the clip overload: 1 at
    // 0.5 and 0.8 gives 0.4.
    PlayAbm(ClipToPlay(entry), _sfxVolume * volume);
}

void SoundManager::PlayAbm(const AudioClipPtr& clip, float volume) {
    if (CanPlay(clip)) _abmAudioSource->PlayOneShot(clip, _bgmVolume * volume);
}

void SoundManager::PlayAbm(FXSound entry, float volume, bool loop) {
    PlayAbm(ClipToPlay(entry), _sfxVolume * volume, loop);
}

void SoundManager::PlayAbm(const AudioClipPtr& clip, float volume, bool loop) {
    if (CanPlay(clip)) StartClip(*_abmAudioSource, clip, volume, loop);
}

void SoundManager::PlayNote(FXSound sample, float volume, std::optional<float> heldSeconds) {
    // Without a held time the default end is passed on; a missing release counts as 0.
    const platform::NoteEnd end =
        heldSeconds ? platform::NoteEnd::After(*heldSeconds, _releaseSeconds.value_or(0)) : platform::NoteEnd{};
    // The native path takes its sample from those given to LoadNativeAudio, not from the clip
    // cache, and plays at `volume` alone.
    if (UseNativeSound()) return PlayNativeAudio(sample, volume, end);
    if (const AudioClipPtr clip = ClipToPlay(sample); CanPlay(clip))
        _abmAudioSource->PlayOneShot(clip, _sfxVolume * _bgmVolume * volume, end);
}

void SoundManager::PlayPos(FXSound entry, Vec3 position, float volume) {
    PlayPos(ClipToPlay(entry), position, volume);
}

void SoundManager::PlayPos(const AudioClipPtr& clip, Vec3 position, float volume) {
    if (CanPlay(clip)) engine::PlayClipAt(clip, position, _sfxVolume * volume);
}

SoundManager::SourcePool::Wrapper SoundManager::TakePlay(FXSound entry, float volume, float speed, float delay,
                                                         bool repeat) {
    return TakePlay(ClipToPlay(entry), entry, volume, speed, delay, repeat);
}

SoundManager::SourcePool::Wrapper SoundManager::TakePlay(const AudioClipPtr& clip, FXSound entry, float volume,
                                                         float speed, float delay, bool repeat) {
    // Checked before a source is taken, so an empty handle leaves nothing to give back.
    if (entry == FXSound::None || !CanPlay(clip)) return {};
    const SourcePool::Wrapper taken = _audio2DPool.Take();
    AudioSource& source = *taken.Value;
    source.SetClip(clip);
    // Taking resets the volume alone, so loop and pitch must be set on each use or the last user's
    // would remain.
    source.SetLoop(repeat);
    source.SetVolume(_sfxVolume * volume);
    source.SetPitch(speed);
    if (delay > 0) {
        source.PlayDelayed(delay);
    } else {
        source.Play();
    }
    return taken;
}

// At the end of the program the sources may go before those who stop them.
std::vector<Ref<AudioSource>> SoundManager::FixedSources() const {
    if (!_globalAudioObj) return {};
    return {_globalAudioSource, _globalBGMAudioSource, _abmAudioSource};
}

std::vector<Ref<AudioSource>> SoundManager::FixedAndPlayingSources() const {
    std::vector<Ref<AudioSource>> sources = FixedSources();
    for (const Ref<AudioSource>& source : _2dAudioList) {
        // Idle pooled sources are left out, as are those already gone.
        if (source && source->IsPlaying()) sources.push_back(source);
    }
    return sources;
}

void SoundManager::StopSound() {
    // Clips and loop flags stay as they are, unlike in ClearBGMSound.
    for (const Ref<AudioSource>& source : FixedAndPlayingSources()) source->Stop();
}

void SoundManager::ClearBGMSound() {
    // All three fixed sources are emptied, not just the music one; pooled ones play on.
    for (const Ref<AudioSource>& source : FixedSources()) {
        source->SetLoop(false);
        source->Stop();
        source->SetClip(nullptr);
    }
}

void SoundManager::SoundMute(bool mute) {
    for (const Ref<AudioSource>& source : FixedAndPlayingSources()) source->SetMuted(mute);
}

void SoundManager::ChangeBGMVolume(float masterValue, float value) {
    _bgmVolume = masterValue * value;
    // Master 0.5 and music 0.6 set all three fixed sources to 0.3, sounding or not.
    for (const Ref<AudioSource>& source : FixedSources()) source->SetVolume(_bgmVolume);
}

void SoundManager::ChangeMasterVolume(float bgmValue, float sfxValue, float value) {
    ChangeBGMVolume(value, bgmValue);
    // The effects volume touches no source itself: it is read when a sound starts, so it counts
    // from the next sound on.
    ChangeSFXVolume(value, sfxValue);
}

}  // namespace SW
