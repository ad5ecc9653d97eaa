// The play calls written on a sound id. Each does nothing for None.
#pragma once

#include "engine/audio/audio_source.h"
#include "frame/behaviour/object_pool.h"
#include "frame/sound_ids/fx_sound.h"

namespace SW::SoundManagerEntryExtension {

void Play(FXSound entry, float volume = 1);
// Takes over the effects source's clip, even with `loop` false, where Play adds a one-shot.
void PlayAdv(FXSound entry, float volume, bool loop);
void PlayAbm(FXSound entry, float volume = 1);
void PlayAbmAdv(FXSound entry, float volume, bool loop);
void PlayPos(FXSound entry, Vec3 position, float volume = 1);
void PlayPos(FXSound entry, const Object& object, float volume = 1);
void PlayPos(FXSound entry, const Component& component, float volume = 1);
// `speed` becomes the source's pitch; a `delay` of 0 or less starts at once. Test the handle
// before use, since None gives an empty one.
ObjectPoolWrapper<Ref<engine::AudioSource>> TakePlay(FXSound entry, float volume, float speed, float delay,
                                                     bool repeat);
engine::AudioClipPtr GetAudioClip(FXSound entry);

}  // namespace SW::SoundManagerEntryExtension
