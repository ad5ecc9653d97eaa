// A fixture with the booted frame object and its sound service.
#pragma once

#include "app/wiring.h"
#include "engine/resources.h"
#include "frame/boot/game_manager.h"
#include "play/sound/sound_manager.h"
#include "support/fixtures/engine_test.h"
#include "support/reading/sound_measures.h"

namespace SW {

class SoundTest : public support::EngineTest {
protected:
    // Change the device first where needed.
    void Boot() {
        app::InstallServices();
        GameManager::Instance();
        sound = SoundManager::Instance();
    }
    static platform::AudioDeviceInfo& Device() { return Global<engine::Audio>().device; }
    static float Level() { return support::SettledPeak(Global<engine::Audio>().Mixer()); }

    // Puts a steady tone in place of a packaged sound.
    void UseTone(std::string_view path, float seconds, float amplitude) {
        support::WriteTone(dataFolder / "tone.wav", seconds, amplitude);
        const engine::AudioClip clip{std::string(path), Global<engine::Audio>().Mixer().Load(dataFolder / "tone.wav")};
        Global<engine::Resources>().Override(path, std::make_shared<engine::AudioClip>(clip));
    }

    Ref<SoundManager> sound;
};

}  // namespace SW
