#include "platform/side_by_side.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
