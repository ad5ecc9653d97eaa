/*
 * Forwards each call to the SoundEffectPlayer global, looked up anew every time, so a sound asked
 * for while none is installed is dropped without an error.
 */
#include "frame/sound/sound_effects.h"

#include "engine/core/globals.h"

namespace SW::SoundEffect {

void Play(FXSound sound, float volume) {
    if (SoundEffectPlayer* player = engine::FindGlobal<SoundEffectPlayer>()) player->Play(sound, volume);
}

void Play(FXSound sound, float volume, bool loop) {
    if (SoundEffectPlayer* player = engine::FindGlobal<SoundEffectPlayer>()) player->Play(sound, volume, loop);
}

void PlayPos(FXSound sound, Vec3 position, float volume) {
    if (SoundEffectPlayer* player = engine::FindGlobal<SoundEffectPlayer>()) player->PlayPos(sound, position, volume);
}

}  // namespace SW::SoundEffect
