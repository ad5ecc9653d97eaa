// A 2D source of sound: one clip that it starts and stops, and any number of one-shots that overlap it.
#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource final : public Component {
public:
    const AudioClipPtr& Clip() const { return _clip; }
    // Another clip ends the one that is playing.
    void SetClip(AudioClipPtr clip);

    bool Loop() const { return _settings.loop; }
    void SetLoop(bool loop);
    // Volume (0 to 1), pitch and mute also act on the one-shots that are sounding. Pitch 0 holds the sound.
    float Volume() const { return _settings.volume; }
    void SetVolume(float volume);
    float Pitch() const { return _settings.pitch; }
    void SetPitch(float pitch);
    void SetMuted(bool muted);

    // Starts the clip from its beginning and leaves the one-shots alone.
    void Play();
    void PlayDelayed(float seconds);
    // Sounds at the source's volume times the scale, until its note has died away.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1, const platform::NoteEnd& end = {});
    // Cuts the clip and the one-shots.
    void Stop();

    // Whether the clip or a one-shot sounds, or a delayed start is waiting.
    bool IsPlaying() const;
    // Seconds into the clip; 0 when it is not playing.
    float Time() const;

    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        platform::VoiceId voice;
        float volumeScale;
        platform::NoteEnd end;
    };

    Routine PlayAfter(float seconds);
    void StopClip();
    void ApplySettings() const;
    platform::VoiceSettings SettingsFor(float volumeScale, bool loop, const platform::NoteEnd& end = {}) const;

    AudioClipPtr _clip;
    platform::VoiceSettings _settings;
    bool _muted = false;
    platform::VoiceId _clipVoice = platform::VoiceId::None;
    std::vector<OneShot> _oneShots;
    RoutineHandle _delayedStart;
};

// Plays a clip once, panned toward a world position.
void PlayClipAt(const AudioClipPtr& clip, base::Vec3 position, float volume);

}  // namespace engine
