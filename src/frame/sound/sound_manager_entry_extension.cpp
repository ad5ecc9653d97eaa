/*
 * Puts a check for None in front of the installed SoundEffectPlayer. Every call gets its player
 * from PlayerFor, directly or through another overload, and a null player ends the call quietly.
 */
#include "frame/sound/sound_manager_entry_extension.h"

#include "engine/core/service.h"

namespace SW::SoundManagerEntryExtension {
namespace {

SoundEffectPlayer* PlayerFor(FXSound entry) {
    // None is sorted out before the service is asked for, so a None id needs no installed player.
    return entry == FXSound::None ? nullptr : &engine::Service<SoundEffectPlayer>();
}

}  // namespace

void Play(FXSound entry, float volume) {
    if (SoundEffectPlayer* sounds = PlayerFor(entry)) sounds->Play(entry, volume);
}

void PlayAdv(FXSound entry, float volume, bool loop) {
    if (SoundEffectPlayer* sounds = PlayerFor(entry)) sounds->Play(entry, volume, loop);
}

void PlayAbm(FXSound entry, float volume) {
    if (SoundEffectPlayer* sounds = PlayerFor(entry)) sounds->PlayAbm(entry, volume);
}

void PlayAbmAdv(FXSound entry, float volume, bool loop) {
    if (SoundEffectPlayer* sounds = PlayerFor(entry)) sounds->PlayAbm(entry, volume, loop);
}

void PlayPos(FXSound entry, Vec3 position, float volume) {
    if (SoundEffectPlayer* sounds = PlayerFor(entry)) sounds->PlayPos(entry, position, volume);
}

void PlayPos(FXSound entry, const Object& object, float volume) {
    // Goes through the Vec3 overload, which does the None check; the position is read once, at the
    // time of the call.
    PlayPos(entry, object.WorldPosition(), volume);
}

void PlayPos(FXSound entry, const Component& component, float volume) {
    PlayPos(entry, component.Owner(), volume);
}

SoundEffectPlayer::PooledSource TakePlay(FXSound entry, float volume, float speed, float delay, bool repeat) {
    SoundEffectPlayer* sounds = PlayerFor(entry);
    // For None the caller gets an empty wrapper, the same answer as when nothing plays.
    return sounds ? sounds->TakePlay(entry, volume, speed, delay, repeat) : SoundEffectPlayer::PooledSource{};
}

engine::AudioClipPtr GetAudioClip(FXSound entry) {
    SoundEffectPlayer* sounds = PlayerFor(entry);
    return sounds ? sounds->GetAudioClip(entry) : nullptr;
}

}  // namespace SW::SoundManagerEntryExtension
