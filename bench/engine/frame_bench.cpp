/*
 * Times one engine step in a scene of idle objects, endless tweens and waiting routines, with
 * nothing drawn. All of it is set up before the loop, and the same step is also watched for
 * allocations.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "platform/host/headless_host.h"
#include "support/allocation_counter.h"
#include "support/surroundings/temp_folder.h"

namespace {

engine::Routine WaitAgainAndAgain(float seconds) {
    for (;;) co_await engine::Seconds(seconds);
}

// The aim: under 50 microseconds, and no allocation.
void BusyFrameWithoutDrawing(benchmark::State& state) {
    constexpr int kIdleObjects = 1000, kTweens = 100, kRoutines = 100;
    const support::TempFolder folder;
    platform::HeadlessHost host(platform::NetworkMode::Off);
    engine::Engine engine(host, {.dataFolder = folder.Path()});

    for (int i = 0; i < kIdleObjects; ++i) engine::NewObject("idle").Add<engine::Component>();
    for (int i = 0; i < kTweens; ++i) {
        engine::tween::MoveLocal(engine::NewObject("moving"), {1, 2, 0}, 1).With(engine::Ease::OutBack).PingPong();
    }
    for (int i = 0; i < kRoutines; ++i) {
        // Waits run from 0 to 0.99 seconds, so the routines do not all wake in the same frame.
        engine::NewObject("waiting").Add<engine::Component>().StartRoutine(WaitAgainAndAgain(0.01f * i));
    }
    // Work done only on the first step stays out of the timing and the count.
    engine.Step();

    // Declared after the engine, so it reports before the engine is torn down.
    const bench::AllocationCounter counter(state);
    for ([[maybe_unused]] const auto iteration : state) engine.Step();
}
BENCHMARK(BusyFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
