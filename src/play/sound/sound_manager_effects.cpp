#include "play/sound/sound_manager_effects.h"

#include "play/sound/sound_manager_entry_extension.h"

namespace SW {

void SoundManagerEffects::Play(FXSound sound, float volume) {
    SoundManagerEntryExtension::Play(sound, volume);
}

void SoundManagerEffects::Play(FXSound sound, float volume, bool loop) {
    SoundManagerEntryExtension::PlayAdv(sound, volume, loop);
}

void SoundManagerEffects::PlayPos(FXSound sound, Vec3 position, float volume) {
    SoundManagerEntryExtension::PlayPos(sound, position, volume);
}

}  // namespace SW
