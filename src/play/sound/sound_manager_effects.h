// The sound manager as the service that SoundManagerEntryExtension plays through.
#pragma once

#include "frame/sound/sound_effects.h"

namespace SW {

// While the program is being torn down, when there is no sound manager any more, nothing plays.
class SoundManagerEffects final : public SoundEffectPlayer {
public:
    void Play(FXSound sound, float volume) override;
    void Play(FXSound sound, float volume, bool loop) override;
    void PlayAbm(FXSound sound, float volume) override;
    void PlayAbm(FXSound sound, float volume, bool loop) override;
    void PlayPos(FXSound sound, Vec3 position, float volume) override;
    PooledSource TakePlay(FXSound sound, float volume, float speed, float delay, bool repeat) override;
    engine::AudioClipPtr GetAudioClip(FXSound sound) override;
};

}  // namespace SW
