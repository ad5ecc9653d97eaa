/*
 * Supplies the default click effect and passes a control's effect and volume to the sound manager.
 */
#include "ui/controls/click_sound.h"

#include "frame/sound/sound_manager_entry_extension.h"

namespace SW::UI {

FXSound DefaultClickSound() {
    return FXSound::Btn_Click;
}

void PlayControlSound(FXSound sound, float volume) {
    SoundManagerEntryExtension::Play(sound, volume);
}

}  // namespace SW::UI
