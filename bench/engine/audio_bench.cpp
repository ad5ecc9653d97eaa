/*
 * Times two parts of the audio engine on a headless host with the network off: loading 120 clips,
 * and advancing the mixer by one frame while 0, 1 or 15 voices loop. Both benchmarks build the
 * same engine first, outside the timed loop, and draw their sounds from its list of piano samples.
 */
#include <benchmark/benchmark.h>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "platform/host/headless_host.h"
#include "support/surroundings/temp_folder.h"

namespace {

struct AudioBenchEngine {
    // The engine is given the host and this folder's path, so both are declared before it and
    // outlive it.
    support::TempFolder folder;
    platform::HeadlessHost host{platform::NetworkMode::Off};
    engine::Engine engine{host, {.dataFolder = folder.Path()}};
    std::vector<std::string> samples = engine::Global<engine::Resources>().List("Sound/Midi/Piano");
};

// The aim: under 50 ms, as a song loads its samples within one frame.
void LoadTheSamplesOfALargeSong(benchmark::State& state) {
    constexpr int kSamples = 120;
    const AudioBenchEngine bench;
    for ([[maybe_unused]] const auto iteration : state) {
        // The clips die inside the loop, so letting them go is timed too.
        std::vector<engine::AudioClipPtr> clips(kSamples);
        for (int i = 0; i < kSamples; ++i) clips[i] = engine::AudioClip::LoadResource(bench.samples.at(i));
    }
}
BENCHMARK(LoadTheSamplesOfALargeSong)->Unit(benchmark::kMillisecond);

void MixAFrameOfVoices(benchmark::State& state) {
    const AudioBenchEngine bench;
    platform::Mixer& mixer = engine::Global<engine::Audio>().Mixer();
    for (int i = 0; i < state.range(); ++i) {
        // Looping keeps the voice count steady however many iterations run.
        mixer.Play(engine::AudioClip::LoadResource(bench.samples.at(i))->sound, {.loop = true});
    }
    for ([[maybe_unused]] const auto iteration : state) mixer.Advance(bench.host.frameSeconds);
}
BENCHMARK(MixAFrameOfVoices)->Arg(0)->Arg(1)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace
