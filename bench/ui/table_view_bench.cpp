/*
 * Times one frame of a scrolled list, without network access, at 30 and at 10,000 rows, and
 * reports how many cells are live at the end. The build, the fill and a first engine step come
 * before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "platform/host/headless_host.h"
#include "support/allocation_counter.h"
#include "support/driving/number_list.h"
#include "support/surroundings/temp_folder.h"

namespace {

// The aim: the same time and the same number of cells, whatever the number of rows.
void ScrollingListFrame(benchmark::State& state) {
    const support::TempFolder folder;
    platform::HeadlessHost host(platform::NetworkMode::Off);
    engine::Engine engine(host, {.dataFolder = folder.Path()});

    auto& list = support::NumberList::Make();
    list.visibleRectPadding = {.top = 160, .bottom = 160};
    list.Fill(static_cast<int>(state.range()), {96, 160, 120});
    const float end = list.CachedScrollRect()->content->Size().y - support::NumberList::kViewLength;
    engine.Step();

    float step = 43;
    const bench::AllocationCounter counter(state);
    for ([[maybe_unused]] const auto iteration : state) {
        float& scrolled = list.Scrolled().y;
        // The step turns round before it would leave the range: at 20 on the way up, 20 - 43 is
        // below 0, so the step becomes +43.
        if (scrolled + step < 0 || scrolled + step > end) step = -step;
        scrolled += step;
        engine.Step();
    }
    state.counters["cells"] = static_cast<double>(list.LiveCells().size());
}
BENCHMARK(ScrollingListFrame)->Arg(30)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
