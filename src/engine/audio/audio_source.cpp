/*
 * Plays sounds through the shared mixer and keeps only the voice ids: one for the clip and a list
 * for the one-shots. Volume, pitch, loop and mute are stored in the source, and a change to them
 * is pushed to the voices through ApplySettings. Whatever starts or replaces the clip goes through
 * StopClip first, so a source holds at most one clip voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/globals.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again returns before StopClip, so it does not cut the sound.
    if (clip == _clip) return;
    StopClip();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    _settings.loop = loop;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    _settings.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    if (pitch == _settings.pitch) return;
    _settings.pitch = pitch;
    ApplySettings();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    ApplySettings();
}

void AudioSource::Play() {
    StopClip();
    // On a disabled source the old voice has been stopped by now, but no new one starts.
    if (_clip && IsActiveAndEnabled()) _clipVoice = Global<Audio>().Mixer().Play(_clip->sound, SettingsFor(1, Loop()));
}

void AudioSource::PlayDelayed(float seconds) {
    StopClip();
    // StartRoutine needs only an active object. Whether the source is enabled is tested by Play,
    // once the wait is over.
    _delayedStart = StartRoutine(PlayAfter(seconds));
}

Routine AudioSource::PlayAfter(float seconds) {
    co_await RealSeconds(seconds);
    Play();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale, const platform::NoteEnd& end) {
    if (!clip || !IsActiveAndEnabled()) return;
    platform::Mixer& mixer = Global<Audio>().Mixer();
    // Voices that have ended no longer report a position. Their entries are dropped here, before
    // each new shot, so that the list does not grow with every sound played.
    std::erase_if(_oneShots, [&](const OneShot& shot) { return !mixer.Position(shot.voice); });
    // The scale and the note end are kept with the voice because ApplySettings has to rebuild the
    // full settings later.
    _oneShots.push_back({mixer.Play(clip->sound, SettingsFor(volumeScale, false, end)), volumeScale, end});
}

void AudioSource::Stop() {
    StopClip();
    for (const OneShot& shot : _oneShots) Global<Audio>().Mixer().Stop(shot.voice);
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    platform::Mixer& mixer = Global<Audio>().Mixer();
    return _delayedStart.IsRunning() || mixer.Position(_clipVoice) ||
           std::ranges::any_of(_oneShots, [&](const OneShot& shot) { return mixer.Position(shot.voice).has_value(); });
}

float AudioSource::Time() const {
    return Global<Audio>().Mixer().Position(_clipVoice).value_or(0);
}

void AudioSource::StopClip() {
    _delayedStart.Stop();
    if (_clipVoice != platform::VoiceId::None) Global<Audio>().Mixer().Stop(std::exchange(_clipVoice, {}));
}

void AudioSource::ApplySettings() const {
    platform::Mixer& mixer = Global<Audio>().Mixer();
    mixer.Change(_clipVoice, SettingsFor(1, Loop()));
    for (const OneShot& shot : _oneShots) mixer.Change(shot.voice, SettingsFor(shot.volumeScale, false, shot.end));
}

// Muting leaves the stored volume alone, so unmuting brings it back. A volume of 0.5 with a scale
// of 0.4 gives 0.2, or 0 while muted.
platform::VoiceSettings AudioSource::SettingsFor(float volumeScale, bool loop, const platform::NoteEnd& end) const {
    return {.volume = _muted ? 0 : Volume() * volumeScale, .pitch = Pitch(), .loop = loop, .end = end};
}

void PlayClipAt(const AudioClipPtr& clip, base::Vec3 position, float volume) {
    // World units from the middle at which a sound is wholly on one side: a screen's width.
    constexpr float kFullPanDistance = 7.2f;
    // Only x matters: 3.6 gives a pan of 0.5, and -7.2 gives -1.
    if (clip) Global<Audio>().Mixer().Play(clip->sound, {.volume = volume, .pan = position.x / kFullPanDistance});
}

}  // namespace engine
