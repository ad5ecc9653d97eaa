/*
 * Checks whether memory grows as songs are played. One song is played to warm up, resident memory
 * is read in the lobby, a hundred more songs follow, and the lobby is measured again. The counters
 * report the growth and the peak.
 */
#include <benchmark/benchmark.h>

#include "data/lookups/music_info_utility.h"
#include "engine/draw/screen/screen.h"
#include "frame/boot/game_manager.h"
#include "support/fixtures/play_test.h"
#include "support/pixels.h"
#include "support/resident_memory.h"

namespace {

// Clears one song after another, round and round the list, with a picture drawn now and then.
class Marathon : support::PlayTest {
public:
    Marathon() {
        StartWithPlayer();
        StepUntilScene("Lobby");
    }

    static const auto& Songs() { return SWUtility::MusicInfoUtility::MusicInfoTableData(); }

    void PlayNextSong() {
        // The remainder wraps the list: with 40 songs, the 41st play starts the first song again.
        StartRun(Songs()[_played++ % Songs().size()].Index);
        Player().PlayUntil([this] {
            // Drawing only every 300th frame keeps the long run short, yet still exercises the
            // renderer.
            if (Game().Frame() % kFramesBetweenPictures == 0) Draw();
            return Mode().MusicState() == SWUtility::BGMState::State_End;
        });
        Player().LiftAll();
        StepSeconds(2);
        Draw();
    }

    // Songs differ in what they hold, so memory is compared in the lobby.
    double MegabytesInTheLobby() {
        // Loads the lobby afresh, then draws each frame for one second, so both readings are taken
        // in the same state.
        SW::GameManager::SceneCtr()->LoadScene(SW::SceneType::Lobby);
        StepUntilScene("Lobby");
        for (int frame = 0; frame < platform::HeadlessHost::kFramesPerSecond; ++frame) {
            Step();
            Draw();
        }
        return bench::ResidentMegabytes();
    }

private:
    static constexpr int kFramesBetweenPictures = 300;

    void TestBody() override {}

    static void Draw() {
        engine::screen::Draw();
        bench::WaitForThePixels();
    }

    std::size_t _played = 0;
};

// The aim: under 5 MB.
void HundredSongsInARow(benchmark::State& state) {
    constexpr int kSongs = 100;
    Marathon marathon;
    // What the first song loads and keeps for good belongs to the baseline, not to the growth.
    marathon.PlayNextSong();
    const double before = marathon.MegabytesInTheLobby();
    for ([[maybe_unused]] const auto iteration : state) {
        for (int song = 0; song < kSongs; ++song) marathon.PlayNextSong();
    }
    state.counters["added_MB"] = marathon.MegabytesInTheLobby() - before;
    // The peak covers the whole process since its start, setup included.
    state.counters["peak_MB"] = bench::PeakResidentMegabytes();
}
BENCHMARK(HundredSongsInARow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
