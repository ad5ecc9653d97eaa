#include "ui/controls/click_sound.h"

#include "engine/core/service.h"
#include "frame/sound/sound_effects.h"

namespace SW::UI {

FXSound DefaultClickSound() {
    return FXSound::Btn_Click;
}

void PlayControlSound(FXSound sound, float volume) {
    engine::Service<SoundEffectPlayer>().Play(sound, volume);
}

}  // namespace SW::UI
