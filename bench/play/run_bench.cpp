/*
 * Times frames of the densest song as a bot plays it, without and with drawing, and sets beside
 * them a bare scene sent straight to the renderer. DensestSong picks the song, starts the run and
 * plays it frame by frame, timing only the engine's step. The first two benchmarks report these
 * times by hand, so the bot's moves and the sound mixing stay out of them. All three run for the
 * same number of frames.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/lookups/music_info_utility.h"
#include "engine/audio/audio.h"
#include "engine/draw/screen/screen.h"
#include "engine/input/input.h"
#include "platform/video/renderer.h"
#include "play/notes/guitar_note_base.h"
#include "support/allocation_counter.h"
#include "support/fixtures/play_test.h"
#include "support/pixels.h"

namespace {

using BenchClock = std::chrono::steady_clock;

template <class Work>
double SecondsOf(Work work) {
    const auto start = BenchClock::now();
    work();
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// The bot playing the song with the most tiles a second.
class DensestSong : support::PlayTest {
public:
    struct Frame {
        double seconds = 0;
        std::uint64_t allocations = 0;
        // No finger is down, and nothing is spawned.
        bool isQuiet = false;
    };

    DensestSong() {
        StartWithPlayer();
        StepUntilScene("Lobby");
        const auto& songs = SWUtility::MusicInfoUtility::MusicInfoTableData();
        // Reads the chart of every song to compare them, which happens once, before any timing.
        StartRun(std::ranges::max(songs, {}, [this](const auto& song) { return TilesPerSecond(song); }).Index);
        // As on the desktop, where the sound card's thread does the mixing.
        Mixer().SetPulledByOutput(true);
    }

    bool IsOver() const { return !Mode().IsPlaying(); }

    // Moves the bot, steps the engine, then mixes the frame's sound. Only the step is timed and
    // has its allocations counted.
    Frame PlayFrame() {
        Player().Move();
        const int newestBefore = NewestTick();
        const std::uint64_t allocationsBefore = bench::Allocations();
        // Braces evaluate their contents from left to right, so the step has finished before the
        // allocations are read again. In a plain function call that order would not be certain.
        Frame frame{SecondsOf([this] { Step(); }), bench::Allocations() - allocationsBefore};
        // A spawned note raises the newest tick, while a removed one can only lower it or leave
        // it, hence the comparison by at most.
        frame.isQuiet = Global<engine::Input>().Touches().empty() && NewestTick() <= newestBefore && !IsOver();
        // Takes one frame's worth of sound out of the mixer, as nothing else pulls it here.
        Mixer().Render(_sound);
        return frame;
    }

private:
    void TestBody() override {}

    static platform::Mixer& Mixer() { return Global<engine::Audio>().Mixer(); }

    static int NewestTick() {
        // Stays 0 for an empty field, so the first note with a later tick counts as spawned.
        int newest = 0;
        for (const auto& note : Mode().Field().Notes()) newest = std::max(newest, note.NoteStartTick());
        return newest;
    }

    double TilesPerSecond(const SW::MusicInfoCSVData& song) {
        const auto entries = ChartOfSong(song.Index).GuitarNoteList;
        const auto tiles = static_cast<double>(std::ranges::count_if(entries, &SW::GuitarNoteInfo::IsTile));
        // Good for ranking only, since the ticks in a beat are left out. With 48,000 ticks each,
        // 400 tiles at 120 BPM give 1.0 and 300 tiles at 180 BPM give 1.125, so the second song is
        // denser. The chart must not be empty, as its last entry is read.
        return tiles * song.StartBpm() / entries.back().EndTick;
    }

    // Counts single samples, not sample frames: two channels at 48,000 Hz and 60 frames a second
    // would make 1,600.
    static constexpr int kSamplesInFrame =
        platform::Mixer::kChannels * platform::Mixer::kSampleRate / platform::HeadlessHost::kFramesPerSecond;
    std::array<float, kSamplesInFrame> _sound{};
};

// Short of the end of the densest song.
constexpr int kPlayedFrames = 2000;

// The aim: under 50 microseconds, and no allocation in a quiet frame.
void PlayFrameWithoutDrawing(benchmark::State& state) {
    DensestSong run;
    double quietFrames = 0, quietFramesThatAllocate = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const DensestSong::Frame frame = run.PlayFrame();
        state.SetIterationTime(frame.seconds);
        quietFrames += frame.isQuiet ? 1 : 0;
        quietFramesThatAllocate += frame.isQuiet && frame.allocations > 0 ? 1 : 0;
    }
    // Frames after the end would have little to do and would pull the average down, so such a
    // result is refused.
    if (run.IsOver()) state.SkipWithError("the run ended early");
    state.counters["quiet_frames"] = quietFrames;
    state.counters["of_which_allocate"] = quietFramesThatAllocate;
}
BENCHMARK(PlayFrameWithoutDrawing)->Iterations(kPlayedFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The aim: at most twice BareFrameWithDrawing.
void PlayFrameWithDrawing(benchmark::State& state) {
    DensestSong run;
    const auto draw = [] {
        engine::screen::Draw();
        bench::WaitForThePixels();
    };
    // The first picture may have to prepare textures and meshes, so it is drawn before the timing
    // starts.
    draw();
    for ([[maybe_unused]] const auto iteration : state) {
        // The step and the drawing are timed apart and added, which leaves out the bot and the
        // mixing between them.
        state.SetIterationTime(run.PlayFrame().seconds + SecondsOf(draw));
    }
}
BENCHMARK(PlayFrameWithDrawing)->Iterations(kPlayedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// Two triangles that share a diagonal. Each corner, from 0 to 1, serves both as texture coordinate
// and as position within the rect: with minimum (180, 130) and size (180, 322), corner (1, 0)
// lands at (360, 130).
std::array<platform::DeviceVertex, 6> QuadOver(const base::Rect& rect) {
    std::array<platform::DeviceVertex, 6> quad{};
    const std::array<base::Vec2, 6> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    std::ranges::transform(corners, quad.begin(), [&rect](base::Vec2 corner) {
        return platform::DeviceVertex{rect.Min() + corner * rect.Size(), corner, {200, 200, 200, 200}};
    });
    return quad;
}

// The yardstick: two full-screen layers and eight tiles, straight to the renderer.
void BareFrameWithDrawing(benchmark::State& state) {
    constexpr int kTiles = 8;
    constexpr base::Rect kScreen = engine::screen::kRect;
    const auto renderer = platform::CreateOffscreenRenderer();
    const auto picture = renderer->Upload(platform::PrepareForDevice(
        platform::Bitmap::Filled(platform::kScreenWidth, platform::kScreenHeight, {90, 90, 90, 255}), false));
    for ([[maybe_unused]] const auto iteration : state) {
        renderer->Begin(base::kBlack);
        for (int layer = 0; layer < 2; ++layer) renderer->Draw(picture.get(), QuadOver(kScreen), kScreen);
        for (int tile = 0; tile < kTiles; ++tile) {
            // The first number repeats every four tiles while the second keeps growing, so tile 5
            // gets 180 and 650.
            const base::Rect place{static_cast<float>(tile % 4) * 180, static_cast<float>(tile) * 130, 180, 322};
            renderer->Draw(picture.get(), QuadOver(place), kScreen);
        }
        renderer->Present();
        bench::WaitForThePixels();
    }
}
// Uses wall time, to match the steady clock behind the benchmark it is compared with.
BENCHMARK(BareFrameWithDrawing)->Iterations(kPlayedFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
