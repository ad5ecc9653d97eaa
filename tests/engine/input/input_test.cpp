/*
 * Feeds host events to engine::Input and checks which touches it lists after the next frame.
 * Events sent between two steps fall into one frame, so where a test steps decides what it proves.
 * Expected records hold the ids that Input hands out, not the host's own 70, 80 and 90.
 */
#include "engine/input/input.h"

#include <utility>

#include "support/fixtures/engine_test.h"

namespace {

using enum engine::TouchPhase;
using Kind = platform::HostEvent::Kind;

class InputTest : public support::EngineTest {
protected:
    using Records = std::vector<std::pair<int, engine::TouchPhase>>;

    Records NextFrame() {
        Step();
        Records records;
        for (const engine::Touch& touch : input.Touches()) records.emplace_back(touch.fingerId, touch.phase);
        return records;
    }

    engine::Input& input = engine::Global<engine::Input>();
};

TEST_F(InputTest, EachFingerHasOneRecordAFrameAndTheLowestFreeId) {
    FingerDown({10, 20}, 70);
    FingerDown({30, 40}, 80);
    EXPECT_EQ(NextFrame(), (Records{{0, Began}, {1, Began}}));
    FingerMove({11, 20}, 70);
    FingerMove({15, 26}, 70);
    EXPECT_EQ(NextFrame(), (Records{{0, Moved}, {1, Stationary}}));
    // Moves within a frame add up: from (10, 20) through (11, 20) to (15, 26) the delta is (5, 6).
    EXPECT_EQ(input.Touches()[0].delta, base::Vec2(5, 6));
    FingerUp(70);
    EXPECT_EQ(NextFrame(), (Records{{0, Ended}, {1, Stationary}}));
    FingerDown({0, 0}, 90);
    // Id 0 is free again, but its new finger comes second: records keep the order of arrival, not
    // of id.
    EXPECT_EQ(NextFrame(), (Records{{1, Stationary}, {0, Began}}));
}

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeenWhole) {
    for (int tap = 0; tap < 2; ++tap) {
        FingerDown({10, 20});
        FingerUp();
    }
    // The second tap needs id 1 since the first still holds 0, and both Ended phases wait a frame.
    EXPECT_EQ(NextFrame(), (Records{{0, Began}, {1, Began}}));
    EXPECT_EQ(NextFrame(), (Records{{0, Ended}, {1, Ended}}));
    EXPECT_EQ(NextFrame(), Records{});
}

TEST_F(InputTest, TheBackgroundCancelsFingersAndTakesNoNewOnes) {
    FingerDown({10, 20});
    Step();
    Background();
    FingerDown({10, 20}, 1);
    host.Post({Kind::Foreground});
    EXPECT_EQ(NextFrame(), (Records{{0, Cancelled}}));
    FingerUp();
    EXPECT_EQ(NextFrame(), Records{});
}

TEST_F(InputTest, ALaneKeyIsAFingerOnlyWhereTheSceneGivesItAPlace) {
    input.placeLaneKey = [](int lane, std::optional<base::Vec2>& place) {
        // Lane 1 leaves place empty, so its key makes no touch.
        if (lane == 2) place = base::Vec2(450, 300);
    };
    host.Post({Kind::LaneKeyDown, 1});
    host.Post({Kind::LaneKeyDown, 2});
    ASSERT_EQ(NextFrame(), (Records{{0, Began}}));
    EXPECT_EQ(input.Touches()[0].position, base::Vec2(450, 300));
    // Finger 2 and lane key 2 share a number, yet lifting the finger must not end the key's touch.
    FingerUp(2);
    EXPECT_EQ(NextFrame(), (Records{{0, Stationary}}));
    host.Post({Kind::LaneKeyUp, 2});
    EXPECT_EQ(NextFrame(), (Records{{0, Ended}}));
}

TEST_F(InputTest, ACaptorGetsTheFingersAndTheBackKeyWhileItLives) {
    engine::Object& card = engine::NewObject("card");
    input.Capture(card.GetLifetime());
    FingerDown({10, 20});
    PressBack();
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_FALSE(input.BackPressed());
    EXPECT_EQ(input.CapturedTouches().size(), 1);
    EXPECT_TRUE(input.CapturedBackPressed());

    // The capture ends with the card's lifetime, so the back key goes to the game again.
    card.DestroyNow();
    PressBack();
    EXPECT_TRUE(input.BackPressed());
    EXPECT_EQ(NextFrame(), Records{}) << "the finger that closed the card must not reach the game";
    EXPECT_FALSE(input.BackPressed());
}

}  // namespace
