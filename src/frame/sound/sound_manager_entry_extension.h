// The play calls written on a sound id, the one way that code of any layer plays a sound. Each does nothing for None,
// and nothing plays before the default sounds have loaded.
#pragma once

#include "frame/sound/sound_effects.h"

namespace SW::SoundManagerEntryExtension {

void Play(FXSound entry, float volume = 1);
void PlayAdv(FXSound entry, float volume, bool loop);
void PlayAbm(FXSound entry, float volume = 1);
void PlayAbmAdv(FXSound entry, float volume, bool loop);
void PlayPos(FXSound entry, Vec3 position, float volume = 1);
void PlayPos(FXSound entry, const Object& object, float volume = 1);
void PlayPos(FXSound entry, const Component& component, float volume = 1);
SoundEffectPlayer::PooledSource TakePlay(FXSound entry, float volume, float speed, float delay, bool repeat);
engine::AudioClipPtr GetAudioClip(FXSound entry);

}  // namespace SW::SoundManagerEntryExtension
