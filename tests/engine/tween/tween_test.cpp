/*
 * Steps tweens frame by frame and checks their values, callbacks and lifetimes. Count is the
 * common probe: it runs from 0 to 1 over a number of frames, logs each value and counts
 * completions. Its length is a multiple of kFrame, so the share done after each step is known.
 * ExpectValues compares the log and empties it for the next part of the test.
 */
#include "engine/tween/tween.h"

#include <stdexcept>
#include <vector>

#include "engine/core/time.h"
#include "engine/draw/images/image.h"
#include "engine/tween/sprite_frames.h"
#include "support/fixtures/engine_test.h"

namespace engine {
namespace {

using base::Vec2;
using base::Vec3;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr float kFrame = 1.0f / 60;

class Tweens : public support::EngineTest {
protected:
    Tween Count(int frames) {
        return tween::Value(box, 0, 1, kFrame * frames, [this](float value) { values.push_back(value); }).Then([this] {
            ++completions;
        });
    }
    void ExpectValues(const std::vector<float>& expected) {
        EXPECT_THAT(std::exchange(values, {}), Pointwise(FloatNear(1e-3f), expected));
    }

    Ref<Object> box = NewObject("Box");
    std::vector<float> values;
    int completions = 0;
};

TEST_F(Tweens, TakeTheirStartAfterTheDelayAndEndExactly) {
    box->SetActive(false);
    tween::MoveLocal(box, Vec3(0.1f, 7, 3), 0.5f).Delay(0.5f).OnStart([&] { ++completions; });
    Step(29);
    EXPECT_EQ(box->LocalPosition(), Vec3(0));
    EXPECT_EQ(completions, 0);
    // The start is read when the delay of 30 frames ends, so this jump counts: 15 of 30 frames
    // later x is halfway from 1000 to 0.1, about 500.
    box->SetLocalPosition({1000, 0, 0});
    Step(16);
    EXPECT_NEAR(box->LocalPosition().x, 500, 0.2f);
    Step(15);
    EXPECT_EQ(box->LocalPosition(), Vec3(0.1f, 7, 3));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tween::RunningCount(), 0);
}

TEST_F(Tweens, OfZeroLengthCompleteOnALaterUpdate) {
    // Count(0) starts inside the first update and must wait for the second, where its one value is
    // the end value.
    tween::After(0, [&] { Count(0); });
    Step();
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
    ExpectValues({1});
}

TEST_F(Tweens, LoopForTheirCountOfPasses) {
    Count(2).Loop(3);
    Step(20);
    ExpectValues({0.5f, 1, 0.5f, 1, 0.5f, 1});
    // A ping-pong pass goes there and back, so two passes with 2 frames each way give 8 values.
    Count(2).PingPong(2);
    Step(20);
    ExpectValues({0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0});
    EXPECT_EQ(std::exchange(completions, 0), 2);

    // Repeat completes on each pass, where Loop and PingPong complete once at the end.
    Count(2).Repeat(3);
    Step(20);
    EXPECT_EQ(completions, 3);
    const Tween endless = Count(2).Loop(0);
    Step(20);
    EXPECT_TRUE(endless.IsRunning());
    EXPECT_EQ(completions, 3);
}

TEST_F(Tweens, DieSilentlyWithTheirObjectEvenFromTheirOwnCallback) {
    int freeCalls = 0;
    // Destroys the object during its own tween's update. No completion tied to the object may
    // follow, while the timer without an object still fires.
    Count(1).OnNumber([&](float) { box->DestroyNow(); });
    tween::Scale(box, Vec3(2), 1).Then([&] { ++completions; });
    tween::After(box, 0.1f, [&] { ++completions; });
    tween::After(0.1f, [&] { ++freeCalls; });
    StepSeconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(freeCalls, 1);
    EXPECT_FALSE(tween::Scale(box, Vec3(2), 1).From(Vec3(0)));
}

TEST_F(Tweens, StaleHandlesAndIdsLeaveTheSlotsNextTweenAlone) {
    const Tween ended = Count(1);
    Step();
    Tween next = Count(10);
    // This handle's tween is over and its slot may be taken, so neither call may touch next or
    // complete the old tween again.
    ended.Cancel(true);
    tween::Cancel(ended.Id());
    EXPECT_TRUE(next.IsRunning());
    EXPECT_EQ(completions, 1);
    next.Clear(true);
    EXPECT_FALSE(next);
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, CallbacksMayStartManyCancelOthersAndThrow) {
    Tween later;
    tween::After(0, [&] {
        later.Cancel();
        for (int i = 0; i < 3000; ++i) Count(1);
        throw std::runtime_error("late");
    });
    later = tween::After(0, [] { ADD_FAILURE(); });
    Step(2);
    EXPECT_EQ(completions, 3000);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("late")));
}

TEST_F(Tweens, EndEvenWhenTheirUpdatesThrow) {
    Count(2).OnNumber([](float) { throw std::runtime_error("broken"); });
    Step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TakeErrors().size(), 2U);
}

TEST_F(Tweens, StandStillWhenPausedOrScaledToZero) {
    time::SetScale(0);
    Count(2);
    const Tween unscaled = Count(2).Unscaled();
    unscaled.Pause();
    Step(5);
    EXPECT_EQ(completions, 0);
    unscaled.Resume();
    Step(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, HooksReplaceTheEasedAndAddedValueUntilTheyRemoveThemselves) {
    const Tween counting = Count(2).Adding(Curve::Line(0, 0, 1, 10));
    // Halfway the value is 0.5 eased plus 5 added, so the hook returns -5.5. It has removed itself
    // by then, and the end comes through as 1 + 10 = 11.
    counting.ReplaceNumber([counting](float value) {
        counting.ReplaceNumber({});
        return -value;
    });
    tween::Scale(box, Vec3(3), 0).Adding(Curve::Line(0, 5, 1, 5)).ReplacePlanar([](Vec2 v) { return v * 2.0f; });
    Step(2);
    ExpectValues({-5.5f, 11});
    EXPECT_EQ(box->localScale, Vec3(6, 6, 0));
}

TEST_F(Tweens, TurnTheShortWay) {
    // The end is the angle equivalent to the target that lies nearest the start, and it is not
    // brought back into one turn: 350 to 10 is +20, hence 370. An exact half turn goes the
    // negative way, and 725 keeps its two full turns.
    for (const auto& [from, to, end] :
         {std::array{350.f, 10.f, 370.f}, {10, 350, -10}, {0, 180, -180}, {725, 0, 720}}) {
        box->localAngles.z = from;
        tween::RotateLocal(box, {0, 0, to}, 0);
        Step();
        EXPECT_EQ(box->localAngles.z, end);
    }
    // Spin goes the whole way asked: 720 from the last round minus 400 is 320.
    tween::Spin(box, {0, 0, -1}, 400, 0);
    Step();
    EXPECT_EQ(box->localAngles.z, 320);
}

TEST_F(Tweens, AnimateTheHintWhenItIsOfTheKindNeeded) {
    auto& own = box->Add<Image>();
    auto& other = NewObject("Other").Add<Image>();
    const std::vector<SpriteRef> frames{std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    tween::Fade(box, 0.25f, 0).Hint(other);
    // A plain Component has no colour to tint, so the box's own Image is used.
    tween::Tint(box, base::kBlack, 0).Hint(box->Add<Component>());
    tween::Frames(box, frames, 0);
    Step();
    EXPECT_EQ(other.color, base::kWhite.WithAlpha(0.25f));
    EXPECT_EQ(own.color, base::kBlack);
    EXPECT_EQ(own.sprite, frames[1]);
}

}  // namespace
}  // namespace engine
