/*
 * Lets callers play a sound straight from its id. Calls reach the manager through one helper,
 * which filters out None and a missing manager, so the functions need no checks of their own.
 * Those taking an object or a component are reduced to the one taking a position.
 */
#include "play/sound/sound_manager_entry_extension.h"

#include "play/sound/sound_manager.h"

namespace SW::SoundManagerEntryExtension {
namespace {

// Absent for None, and while the program is being torn down.
Ref<SoundManager> ServiceFor(FXSound entry) {
    return entry == FXSound::None ? nullptr : SoundManager::Instance();
}

}  // namespace

void Play(FXSound entry, float volume) {
    if (const auto service = ServiceFor(entry)) service->Play(entry, volume);
}

void PlayAdv(FXSound entry, float volume, bool loop) {
    if (const auto service = ServiceFor(entry)) service->Play(entry, volume, loop);
}

void PlayAbm(FXSound entry, float volume) {
    if (const auto service = ServiceFor(entry)) service->PlayAbm(entry, volume);
}

void PlayAbmAdv(FXSound entry, float volume, bool loop) {
    if (const auto service = ServiceFor(entry)) service->PlayAbm(entry, volume, loop);
}

void PlayPos(FXSound entry, Vec3 position, float volume) {
    if (const auto service = ServiceFor(entry)) service->PlayPos(entry, position, volume);
}

void PlayPos(FXSound entry, const Object& object, float volume) {
    // The position is read once, at the call: the sound does not follow an object that moves on.
    PlayPos(entry, object.WorldPosition(), volume);
}

void PlayPos(FXSound entry, const Component& component, float volume) {
    PlayPos(entry, component.Owner(), volume);
}

SoundManager::SourcePool::Wrapper TakePlay(FXSound entry, float volume, float speed, float delay, bool repeat) {
    const auto service = ServiceFor(entry);
    if (!service) return {};
    // The handle is also empty while the default sounds are not loaded or when the clip cannot be
    // loaded.
    return service->TakePlay(service->GetAudioClip(entry), entry, volume, speed, delay, repeat);
}

engine::AudioClipPtr GetAudioClip(FXSound entry) {
    const auto service = ServiceFor(entry);
    return service ? service->GetAudioClip(entry) : nullptr;
}

}  // namespace SW::SoundManagerEntryExtension
