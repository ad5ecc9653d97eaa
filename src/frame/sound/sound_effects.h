// The sound effects that code below the play asks for, as engine::Service<SoundEffectPlayer>(). The play's sound
// manager makes them.
#pragma once

#include "frame/sound_ids/fx_sound.h"
#include "frame/vocabulary.h"

namespace SW {

class SoundEffectPlayer {
public:
    virtual ~SoundEffectPlayer() = default;

    // A one-shot on the effects source.
    virtual void Play(FXSound sound, float volume = 1) = 0;
    // In place of the effects source's clip.
    virtual void Play(FXSound sound, float volume, bool loop) = 0;
    virtual void PlayPos(FXSound sound, Vec3 position, float volume = 1) = 0;
};

}  // namespace SW
