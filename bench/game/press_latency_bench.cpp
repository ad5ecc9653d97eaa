/*
 * Measures the time from a mouse press to the first mixed block that holds sound. One thread
 * presses the button and waits for the result, a second pulls audio blocks as a sound card would,
 * and the main thread runs the game. A component in the scene plays a blip for each new touch,
 * which ties the two ends together. The presser ends the run by queueing a quit event, and only
 * then are its sorted latencies read.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "frame/boot/game_manager.h"
#include "platform/audio/sound_file.h"
#include "platform/desktop/desktop_host.h"
#include "play/song_panel/ingame_music_info.h"
#include "support/display_mouse.h"
#include "support/driving/prepared_player.h"
#include "support/surroundings/temp_folder.h"
#include "support/surroundings/virtual_display.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using platform::Mixer;

class SoundOnPress : public engine::Component {
public:
    explicit SoundOnPress(engine::AudioClipPtr clip) : _clip(std::move(clip)) {}

    void OnFrame() override {
        for (const engine::Touch& touch : engine::Global<engine::Input>().Touches()) {
            // Only the frame in which a touch begins plays the blip, so holding the button adds no
            // sound.
            if (touch.phase == engine::TouchPhase::Began) Owner().GetOrAdd<engine::AudioSource>().PlayOneShot(_clip);
        }
    }

private:
    engine::AudioClipPtr _clip;
};

engine::AudioClipPtr MakeBlip(Mixer& mixer, const std::filesystem::path& file) {
    // One block's worth of mono samples at 0.5, well over the 0.05 that ListeningCard counts as
    // sound.
    platform::WavWriter::Create(file, Mixer::kSampleRate, 1)->Write(std::vector(Mixer::kBlockFrames, 0.5f));
    return std::make_shared<engine::AudioClip>(engine::AudioClip{"blip", mixer.Load(file)});
}

// Pulls blocks at a sound card's pace, and notes when one first holds sound.
class ListeningCard {
public:
    explicit ListeningCard(Mixer& mixer) {
        // Set before the thread starts, so the mixer already expects to be pulled when the first
        // block is rendered.
        mixer.SetPulledByOutput(true);
        _thread = std::jthread([this, &mixer](const std::stop_token& stop) {
            std::array<float, Mixer::kBlockFrames * Mixer::kChannels> block{};
            // Each due time is reckoned from the one before and not from the clock, so a late
            // wake-up does not slow the overall pace.
            for (auto due = Clock::now(); !stop.stop_requested(); due += kBlockLength) {
                std::this_thread::sleep_until(due);
                mixer.Render(block);
                const bool sounds = std::ranges::any_of(block, [](float sample) { return std::abs(sample) > 0.05f; });
                // Only a change from silence to sound moves the onset. A blip that spreads over
                // two blocks is noted once, at the first. The exchange runs only for a block that
                // sounds; the line below resets the flag after a silent one.
                if (sounds && !std::exchange(_wasSounding, true)) _onset = Clock::now();
                _wasSounding = sounds;
            }
        });
    }

    // Polls every millisecond for an onset no earlier than the given moment. Polling does not
    // coarsen the result, as the onset carries its own time. If nothing sounds within a second,
    // the answer is one second, so a missed press shows up as a very slow one.
    Clock::duration TimeToOnsetAfter(Clock::time_point moment) const {
        while (_onset.load() < moment && Clock::now() < moment + 1s) std::this_thread::sleep_for(1ms);
        return _onset.load() < moment ? 1s : _onset.load() - moment;
    }

private:
    static constexpr auto kBlockLength = Clock::duration(1s) * Mixer::kBlockFrames / Mixer::kSampleRate;

    bool _wasSounding = false;
    std::atomic<Clock::time_point> _onset{};
    // Declared last, so it is stopped and joined before the fields that it writes are destroyed.
    std::jthread _thread;
};

// Presses at uneven moments, then quits the game. Sorted, in milliseconds.
std::vector<double> MeasurePresses(const ListeningCard& card) {
    bench::DisplayMouse mouse;
    constexpr int kPresses = 300;
    // The default seed gives the same sequence of pauses on every run.
    std::minstd_rand random;
    std::vector<double> latencies;
    for (int press = 0; press < kPresses; ++press) {
        // The pause is 30 ms plus up to 16.999 ms: a random 20,500 leaves 3,500 microseconds, so
        // 33.5 ms in all. The spread lets presses fall at different points within a frame.
        std::this_thread::sleep_for(30ms + random() % 17'000 * 1us);
        const auto pressed = Clock::now();
        mouse.Press(true);
        latencies.push_back(std::chrono::duration<double, std::milli>(card.TimeToOnsetAfter(pressed)).count());
        // Released only after the sound was heard or given up on, so the next press begins a new
        // touch.
        mouse.Press(false);
    }
    SDL_Event quit{SDL_QUIT};
    // Ends game.Run() on the main thread, which otherwise would not return.
    SDL_PushEvent(&quit);
    std::ranges::sort(latencies);
    return latencies;
}

// The play field ahead of a run: it is silent, and has the same layers to draw.
void OpenTheFirstSong(app::Game& game) {
    const auto awaitScene = [&game](std::string_view name) {
        while (engine::Global<engine::Scenes>().ActiveName() != name) game.Step();
    };
    awaitScene("Lobby");
    SW::GameManager::SceneCtr()->LoadScene(SW::SceneType::Ingame);
    awaitScene("Ingame");
    for (const auto settled = Clock::now() + 2s; Clock::now() < settled;) game.Step();
    engine::SceneRoot().GetInChildren<SW::IngameMusicInfo>()->Owner().SetActive(false);
}

// The game in a real window, pressed through the display server.
// The aim: under 10 ms at the 99th percentile.
void PressToSoundInTheOutputBuffer(benchmark::State& state) {
    // Declared first, so it outlives the host and the game that use it.
    const support::VirtualDisplay display(support::VirtualDisplay::kFullSize);
    // SDL reads this when it starts audio, so it has to be set before the host is made.
    setenv("SDL_AUDIODRIVER", "none", 1);
    const support::TempFolder folder;
    const auto host = platform::CreateDesktopHost("Strumwell", platform::NetworkMode::Off);
    app::Game game(*host, {.dataFolder = folder.Path()}, {.prepare = [] { support::PreparePlayer([](auto&) {}); }});
    game.drawsEveryFrame = state.range(0) != 0;
    OpenTheFirstSong(game);
    Mixer& mixer = engine::Global<engine::Audio>().Mixer();
    engine::NewObject("tile").Add<SoundOnPress>(MakeBlip(mixer, folder / "blip.wav"));
    const ListeningCard card(mixer);
    game.Step();

    std::vector<double> latencies;
    for ([[maybe_unused]] const auto iteration : state) {
        // Joined at the end of the iteration, after Run has returned, so the latencies are
        // complete when the counters read them.
        const std::jthread player([&] { latencies = MeasurePresses(card); });
        game.Run();
    }
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    // Of 300 sorted values this is index 297, with two slower ones above it.
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
}
BENCHMARK(PressToSoundInTheOutputBuffer)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
