#include "platform/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/video/sdl_support.h"

namespace platform {
namespace {

TEST(SideBySide, HandsBackEachPieceOnceAfterItWasDoneOnAnotherThread) {
    constexpr std::size_t kPieces = 40;
    std::vector<std::thread::id> doneOn(kPieces);
    SideBySide work(kPieces, 3, [&](std::size_t index) { doneOn[index] = std::this_thread::get_id(); });

    std::vector<std::size_t> given;
    while (const auto index = work.NextDone()) {
        EXPECT_NE(doneOn[*index], std::thread::id()) << *index;
        EXPECT_NE(doneOn[*index], std::this_thread::get_id()) << *index;
        given.push_back(*index);
    }
    std::ranges::sort(given);
    EXPECT_EQ(given.size(), kPieces);
    EXPECT_EQ(std::ranges::adjacent_find(given), given.end());
    EXPECT_FALSE(work.NextDone());
}

TEST(SideBySide, NothingToDoGivesNothing) {
    SideBySide work(0, 3, [](std::size_t) { FAIL(); });
    EXPECT_FALSE(work.NextDone());
}

Bitmap Speckled(int width, int height) {
    Bitmap bitmap = Bitmap::Filled(width, height);
    std::uint32_t state = 7;
    for (Pixel& pixel : bitmap.pixels) {
        state = state * 1664525 + 1013904223;
        pixel = {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                 static_cast<std::uint8_t>(state >> 8), static_cast<std::uint8_t>(state >> 4)};
    }
    return bitmap;
}

// Whether a picture halved by SDL on all threads at once, first thing in a process, comes out as it does afterwards
// on this thread. The threads spin rather than wait, as one woken from a wait would come too late for the race.
bool FirstHalvesAreTheUsualOnes() {
    constexpr std::size_t kThreads = 3;
    const Bitmap art = Speckled(96, 64);
    const Surface from = ViewOf(art);
    std::vector<Bitmap> halves(kThreads + 1, Bitmap::Filled(art.width / 2, art.height / 2));
    std::vector<Surface> to;
    for (const Bitmap& half : halves) to.push_back(ViewOf(half));
    const auto halve = [&](std::size_t index) { SDL_SoftStretchLinear(from.get(), nullptr, to[index].get(), nullptr); };

    std::atomic<std::size_t> arrived = 0;
    {
        SideBySide work(kThreads, kThreads, [&](std::size_t index) {
            for (++arrived; arrived < kThreads;) std::this_thread::yield();
            halve(index);
        });
        while (work.NextDone()) continue;
    }
    halve(kThreads);
    return std::ranges::all_of(halves, [&](const Bitmap& half) { return half == halves.back(); });
}

// What SDL works out on its first call it works out once a process, so each try is a process of its own.
TEST(SideBySide, SdlOnItsThreadsWorksAsOnTheMainOneFromTheStart) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int process = 0; process < 8; ++process) {
        EXPECT_EXIT(std::exit(FirstHalvesAreTheUsualOnes() ? 0 : 1), testing::ExitedWithCode(0), "") << process;
    }
}

}  // namespace
}  // namespace platform
