/*
 * Passes each call on to the sound manager, which is looked up anew every time, so no reference to
 * it is kept here. Ids go through unchanged, and the manager decides on volume, caching and
 * whether anything sounds. Without a manager the play calls do nothing, and the two that return
 * something give an empty handle or null.
 */
#include "play/sound/sound_manager_effects.h"

#include "play/sound/sound_manager.h"

namespace SW {

void SoundManagerEffects::Play(FXSound sound, float volume) {
    if (const auto sounds = SoundManager::Instance()) sounds->Play(sound, volume);
}

void SoundManagerEffects::Play(FXSound sound, float volume, bool loop) {
    if (const auto sounds = SoundManager::Instance()) sounds->Play(sound, volume, loop);
}

void SoundManagerEffects::PlayAbm(FXSound sound, float volume) {
    if (const auto sounds = SoundManager::Instance()) sounds->PlayAbm(sound, volume);
}

void SoundManagerEffects::PlayAbm(FXSound sound, float volume, bool loop) {
    if (const auto sounds = SoundManager::Instance()) sounds->PlayAbm(sound, volume, loop);
}

void SoundManagerEffects::PlayPos(FXSound sound, Vec3 position, float volume) {
    if (const auto sounds = SoundManager::Instance()) sounds->PlayPos(sound, position, volume);
}

SoundEffectPlayer::PooledSource SoundManagerEffects::TakePlay(FXSound sound, float volume, float speed, float delay,
                                                              bool repeat) {
    const auto sounds = SoundManager::Instance();
    if (!sounds) return {};
    // The clip is loaded and cached here even before the default sounds are in, though the manager
    // then returns an empty handle.
    return sounds->TakePlay(sounds->GetAudioClip(sound), sound, volume, speed, delay, repeat);
}

engine::AudioClipPtr SoundManagerEffects::GetAudioClip(FXSound sound) {
    const auto sounds = SoundManager::Instance();
    return sounds ? sounds->GetAudioClip(sound) : nullptr;
}

}  // namespace SW
