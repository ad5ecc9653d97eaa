// The sound manager as the service that every layer plays through, by way of SoundManagerEntryExtension. The play
// installs it.
#pragma once

#include "engine/audio/audio_source.h"
#include "frame/behaviour/object_pool.h"
#include "frame/sound_ids/fx_sound.h"
#include "frame/vocabulary.h"

namespace SW {

class SoundEffectPlayer {
public:
    using PooledSource = ObjectPoolWrapper<Ref<engine::AudioSource>>;

    virtual ~SoundEffectPlayer() = default;

    // A one-shot on the effects source.
    virtual void Play(FXSound sound, float volume) = 0;
    // In place of the effects source's clip.
    virtual void Play(FXSound sound, float volume, bool loop) = 0;
    // The same two on the ambient source.
    virtual void PlayAbm(FXSound sound, float volume) = 0;
    virtual void PlayAbm(FXSound sound, float volume, bool loop) = 0;
    virtual void PlayPos(FXSound sound, Vec3 position, float volume) = 0;
    // On a pooled source, which the caller gives back; empty when nothing plays.
    virtual PooledSource TakePlay(FXSound sound, float volume, float speed, float delay, bool repeat) = 0;
    // Loaded on demand; absent when that fails.
    virtual engine::AudioClipPtr GetAudioClip(FXSound sound) = 0;
};

}  // namespace SW
