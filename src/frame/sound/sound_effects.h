// The sound effects that code below the play asks for. The play's sound manager makes them, once app/ installs it.
#pragma once

#include "frame/sound_ids/fx_sound.h"
#include "frame/vocabulary.h"

namespace SW {

class SoundEffectPlayer {
public:
    virtual ~SoundEffectPlayer() = default;

    // A one-shot on the effects source.
    virtual void Play(FXSound sound, float volume) = 0;
    // In place of the effects source's clip.
    virtual void Play(FXSound sound, float volume, bool loop) = 0;
    virtual void PlayPos(FXSound sound, Vec3 position, float volume) = 0;
};

// Each does nothing while no player is installed, as in a test of the frame alone.
namespace SoundEffect {

void Play(FXSound sound, float volume = 1);
void Play(FXSound sound, float volume, bool loop);
void PlayPos(FXSound sound, Vec3 position, float volume = 1);

}  // namespace SoundEffect
}  // namespace SW
