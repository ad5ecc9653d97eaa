// The sound manager as the player of the sound effects that code below the play asks for.
#pragma once

#include "frame/sound/sound_effects.h"

namespace SW {

class SoundManagerEffects final : public SoundEffectPlayer {
public:
    void Play(FXSound sound, float volume) override;
    void Play(FXSound sound, float volume, bool loop) override;
    void PlayPos(FXSound sound, Vec3 position, float volume) override;
};

}  // namespace SW
