/*
 * Finds the longest single pump while an HTTP client receives a reply with 10, 10,000 or 40,000
 * extra header lines from a loopback server. The benchmark's own time covers whole transfers; the
 * counter holds the figure that matters for a frame.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/http.h"
#include "support/surroundings/loopback_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// The aim: no frame held up, however many header lines a reply has. Each pump is one frame's share of the transfer.
void LongestPumpOfAReplyWithManyHeaderLines(benchmark::State& state) {
    const support::LoopbackServer server([lines = state.range()](const support::ServerRequest&) {
        support::ServerResponse response{.body = "body"};
        // Numbering gives each line its own name, from X-0 upwards.
        for (int i = 0; i < lines; ++i) response.headers.emplace(fmt::format("X-{}", i), "v");
        return response;
    });
    platform::HttpClient client;
    // Kept across all three iterations, so one slow pump in any of them counts.
    double longest = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const auto transfer = client.Send({.url = server.Url()});
        while (!transfer->IsDone()) {
            const auto start = Clock::now();
            client.Pump(std::chrono::milliseconds(1));
            longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        // One more pump after the transfer is done, left out of the longest.
        client.Pump();
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(LongestPumpOfAReplyWithManyHeaderLines)
    ->Arg(10)
    ->Arg(10'000)
    ->Arg(40'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
