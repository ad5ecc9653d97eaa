/*
 * Plays touch drags against scroll views and drag checks and reads back which of them answered.
 * Drag makes a press and a number of equal moves, Lift ends it, and callbacks write what they hear
 * into locals of the test. Where two receivers overlap, both are watched, so a drag that reaches
 * the wrong one fails as surely as a lost drag.
 */
#include <string>
#include <vector>

#include "engine/core/build.h"
#include "support/fixtures/touch_test.h"
#include "ui/scrolling/common_scroll_rect.h"
#include "ui/scrolling/drag_check.h"
#include "ui/scrolling/drag_threshold.h"
#include "ui/scrolling/ray_cast_filter.h"

namespace {

using DragInput = support::TouchTest;

TEST_F(DragInput, ANestedViewHandsOverOnlyDragsAlongTheOtherAxis) {
    // The pager takes (-10, 3), which is mostly sideways, and hears a begin, two moves and an end.
    // The tie (-10, 10) stays with the list.
    const std::pair<Vec2, std::string> cases[] = {{{-10, 3}, "[..]"}, {{-3, 10}, ""}, {{-10, 10}, ""}};
    for (const auto& [step, expected] : cases) {
        auto& pager = Scroller<CommonScrollRect>(Page(), {1200, 400});
        pager.horizontal = true;
        pager.vertical = false;
        std::string heard;
        pager._onBeginDragCallback.Add([&] { heard += "["; });
        pager._onDragCallback.Add([&] { heard += "."; });
        pager._onEndDragCallback.Add([&] { heard += "]"; });
        auto& list = Scroller<CommonScrollRectEx>(*pager.content, {400, 1000});
        list.Owner().placement.position.x = -400;

        Drag({0, 0}, step, 2);
        Lift();
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(pager.content->placement.position.x < 0, !expected.empty());
        EXPECT_EQ(list.content->placement.position.y > 0, expected.empty());
        // The list goes with the pager that holds it, so the next case does not drag over
        // leftovers.
        pager.Owner().DestroyNow();
    }
}

TEST_F(DragInput, DragCheckReportsEachMovementPastThePhysicalThreshold) {
    std::vector<float> rates;
    bool isDone = false;
    engine::Build([&] {
        Page().Add<DragThreshold>();
        auto& check = Panel(Page(), {400, 400}).Add<SW::DragCheck>();
        check._checkEvent = SW::DragCheck::DragEvent::Vertical;
        check._rateCallback = [&](float rate) { rates.push_back(rate); };
        check._dragdoneCallback = [&] { isDone = true; };
    });
    EXPECT_EQ(Global<engine::PointerRouter>().dragThreshold, 62);
    Drag({0, 0}, {0, 45}, 3);
    Lift();
    // The whole list is matched, so one report too many fails like a wrong rate.
    EXPECT_THAT(rates, testing::ElementsAre(0, testing::FloatEq(0.8f), 0));
    EXPECT_TRUE(isDone);
}

TEST_F(DragInput, TheFilterLetsTouchesOutsideItsBoxFallThrough) {
    const Ref<Object> behind = Panel(Page(), {400, 400}).Add<SW::DragCheck>().Owner();
    Object& front = Panel(Page(), {200, 200}, {-100, -100});
    front.placement.pivot = {0, 0};
    front.Add<engine::Collider>(Vec2(100, 100), Vec2(20, 0));
    front.Add<SW::RayCastFilter>();
    int frontDrags = 0;
    front.Add<SW::DragCheck>()._dragdoneCallback = [&] { ++frontDrags; };
    int behindDrags = 0;
    behind->Get<SW::DragCheck>()->_dragdoneCallback = [&] { ++behindDrags; };
    // The collider is 100 wide and its centre is 20 right of the panel's, so it spans -30 to 70.
    // Only -35 misses it, although the panel itself reaches to -100.
    for (const float x : {-35.0f, -25.0f, 65.0f}) {
        Drag({x, 0}, {0, 20}, 1);
        Lift();
    }
    EXPECT_EQ(frontDrags, 2);
    EXPECT_EQ(behindDrags, 1);
}

}  // namespace
