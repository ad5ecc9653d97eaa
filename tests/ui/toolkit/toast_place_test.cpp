/*
 * Runs LowestFreeBottom over a table of taken rectangles and compares where one fixed toast would
 * stand. Band, height and clearance are the same for each case, so only the taken rectangles
 * decide the answer.
 */
#include "ui/message/toast_place.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/screen/screen.h"

namespace {

using base::Rect;

// A toast 100 tall across most of the screen, kept 10 from all else.
constexpr Rect kBand{20, 0, 680, 0};
// The clearance also holds against the screen's edges, so the lowest answer is 10.
constexpr float kHeight = 100, kClearance = 10;
constexpr float kTop = engine::screen::kHeight;

struct Case {
    const char* what;
    std::vector<Rect> taken;
    float bottom;
};

TEST(LowestFreeBottom, StandsInTheLowestGapThatHoldsItWithItsClearance) {
    // At the foot the toast needs 10 + 100 + 10 = 120: a rectangle starting at 120 leaves room,
    // one at 119 pushes it to 119 + 40 + 10 = 169. Touching the band's sides at 20 and 700 does
    // not count as overlap.
    const std::vector<Case> cases{
        {"an empty screen", {}, kClearance},
        {"only something high up", {{100, 500, 200, 40}}, kClearance},
        {"above something at the foot", {{100, 0, 200, 50}}, 60},
        {"under something that leaves just room", {{100, 120, 200, 40}}, kClearance},
        {"over something that leaves a pixel short", {{100, 119, 200, 40}}, 169},
        {"beside the band, touching its edges", {{0, 0, 20, 500}, {700, 0, 20, 500}}, kClearance},
        {"over an empty rectangle", {{100, 0, 0, 500}, {100, 0, 200, 0}}, kClearance},
        {"over two rows with too little between", {{100, 0, 200, 50}, {300, 100, 200, 50}, {100, 400, 200, 40}}, 160},
        {"in whatever order they come", {{100, 400, 200, 40}, {300, 100, 200, 50}, {100, 0, 200, 50}}, 160},
        {"over a tall one that holds a short one", {{100, 0, 200, 300}, {150, 50, 20, 10}}, 310},
        {"at the very top when that is the one gap", {{100, 0, 200, 1160}}, kTop - kHeight - kClearance},
        {"at the foot when nowhere is free", {{100, 0, 200, 1161}}, kClearance},
    };
    for (const Case& c : cases) {
        // Exact comparison of floats works here because the inputs are small whole numbers.
        EXPECT_EQ(SW::LowestFreeBottom(c.taken, kBand, kHeight, kClearance), c.bottom) << c.what;
    }
}

}  // namespace
