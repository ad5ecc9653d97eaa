/*
 * Drags, flings, wheels and resizes one scroll view and follows the y offset of its content, which
 * grows towards the bottom while the vertical position falls from 1 at the top to 0.
 */
#include "engine/ui/scroll_view.h"

#include <vector>

#include "support/fixtures/touch_test.h"

namespace engine {
namespace {

class Scrolling : public support::TouchTest {
protected:
    float Scrolled() const { return view.content->placement.position.y; }

    ScrollView& view = Scroller(Page(), {400, 4400});
};

TEST_F(Scrolling, AFlingGlidesOnAndAPressStopsIt) {
    Drag({0, -150}, {5, 20}, 11);
    Lift();
    Step(20);
    EXPECT_GT(Scrolled(), 350);
    // The finger also went 55 units sideways, which must not scroll.
    EXPECT_EQ(view.content->placement.position.x, 0);
    Drag({0, 0}, {}, 0);
    const float caught = Scrolled();
    Step(20);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(Scrolling, TheEndsResistAndSpringBackOrHoldHard) {
    Drag({0, 150}, {0, -20}, 11);
    // The finger pulls 220 units past the top, yet the content gives way by less than 150.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-40), testing::Gt(-150)));
    Lift();
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    view.limits = ScrollView::Limits::Hard;
    Drag({0, 150}, {0, -20}, 11);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(Scrolling, TheWheelStopsAtTheEnds) {
    TurnWheel(OnScreen({0, 0}), -2);
    Step();
    EXPECT_EQ(Scrolled(), 2 * view.wheelStep);
    TurnWheel(OnScreen({0, 0}), -100);
    Step();
    EXPECT_EQ(view.VerticalPosition(), 0);
}

TEST_F(Scrolling, ChangesAreReportedOnTheFirstFrameOnAMoveAndOnAResize) {
    std::vector<float> positions;
    view.changed.Add([&](base::Vec2 position) { positions.push_back(position.y); });
    Step(3);
    view.SetVerticalPosition(0.75f);
    Step(3);
    view.content->SetSize({400, 2400});
    Step(3);
    // The numbers fit a viewport 400 high: at 0.75 the content is scrolled by 1000 of 4000, and
    // the same 1000 of the 2000 left after the resize gives 0.5. Frames without a change add
    // nothing.
    EXPECT_THAT(positions, testing::ElementsAre(1, 0.75f, 0.5f));

    view.content->SetSize({400, 100});
    StepSeconds(1);
    EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace engine
