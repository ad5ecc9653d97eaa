/*
 * Plays small skeleton animations and checks where the parts end up. Most tests share the skeleton
 * built from kArm, move its time on by frames or by SetTime, and compare the hand's height with a
 * sum taken from the JSON. Key values are added to a part's resting place: the arm rests at 10, so
 * a key of 60 puts the hand at 70. The last two tests go through the loader instead.
 */
#include "engine/animation/skeleton.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/resources.h"
#include "support/fixtures/picture_test.h"

namespace engine {
namespace {

using base::Vec2;

constexpr std::string_view kArm = R"({
  "folder": "common",
  "parts": {
    "hand":  {"parent": "arm", "at": [100, 0], "sprite": "disc", "size": [20, 20], "color": "#FF0000"},
    "other": {"like": "hand", "x": -100, "sprite": "-"},
    "arm":   {"y": 10}
  },
  "animations": {
    "lift":  {"ease": "linear", "arm.y": "0: 0, 1: 60"},
    "turn":  {"arm.angle": "0: 90", "arm.scale": "0: 2", "arm.alpha": "0: 0.5", "length": 1},
    "wave":  {"hand other.y +0.5": "0: 0, 0.25: 5 step"}
  }
})";

class Skeletons : public support::PictureTest {
protected:
    float HandHeight() { return arm.PlaceOf("hand")->origin.y; }

    Skeleton& arm = Page().AddChild("Arm").Add<Skeleton>(SkeletonData::Parse(kArm));
};

TEST_F(Skeletons, HoldTheLastPoseOrLoopUntilTheQueueTakesOver) {
    arm.Play("lift");
    arm.Play("no such thing");
    Step(90);
    EXPECT_FLOAT_EQ(HandHeight(), 70);

    arm.Play("lift", {.loop = true});
    Step(90);
    EXPECT_NEAR(HandHeight(), 40, 0.01f);
    arm.Queue("turn");
    // The loop stands at 1.5 seconds, so 28 frames reach 1.97, and the next three cross the end of
    // the round at 2, where the queued animation takes over.
    Step(28);
    EXPECT_EQ(arm.Current(), "lift");
    Step(3);
    // Scale 2 turns the hand's distance of 100 into 200 and the angle of 90 points it upwards: 10
    // + 200.
    EXPECT_NEAR(HandHeight(), 210, 0.01f);

    arm.Stop();
    EXPECT_EQ(HandHeight(), 10);
}

TEST_F(Skeletons, CrossFadeOnTheirOwnClock) {
    arm.Play("lift");
    arm.SetTime(1);
    arm.SetFade("lift", "wave", 0.4f);
    arm.Play("wave");
    time::SetScale(0);
    Step(6);
    EXPECT_FLOAT_EQ(HandHeight(), 70);
    arm.unscaled = true;
    arm.timeScale = 2;
    // Six frames at double speed are 0.2 seconds, half of the fade. The wave holds its 0 until
    // 0.25, so the hand is halfway between 70 and 10.
    Step(6);
    EXPECT_NEAR(HandHeight(), 40, 0.01f);
}

TEST_F(Skeletons, StaggerSharedTracks) {
    EXPECT_FLOAT_EQ(arm.Length("wave"), 0.75f);
    arm.Play("wave");
    // The second part named runs 0.5 behind the first: the hand has stepped to 5, while "other" is
    // only at 0.2 and still at rest.
    arm.SetTime(0.7f);
    EXPECT_EQ(HandHeight(), 15);
    EXPECT_EQ(arm.PlaceOf("other")->origin, Vec2(-100, 10));
}

TEST_F(Skeletons, CarryAttachedObjects) {
    Object& label = arm.Owner().AddChild("Label");
    arm.Attach("hand", label);
    arm.Play("turn");
    EXPECT_NEAR(label.LocalPosition().y, 210, 0.01f);
    EXPECT_FLOAT_EQ(label.localAngles.z, 90);
    EXPECT_FLOAT_EQ(label.localScale.x, 2);
    EXPECT_EQ(label.Get<CanvasGroup>()->alpha, 0.5f);
}

TEST_F(Skeletons, AreTheSameSizeOnACanvasAndInTheWorld) {
    NewObject("InWorld", {.position = {0, 2}}).Add<Skeleton>(arm.Data());
    Shoot();
    for (const int y : {10, 210}) {
        EXPECT_THAT(At(100, y), support::IsNear({1, 0, 0}));
        EXPECT_THAT(At(115, y), support::IsNear(base::kBlack));
    }
}

TEST_F(Skeletons, FaultyFilesAreReportedByName) {
    const std::array<std::string_view, 3> cases[] = {
        {R"("parent": "a")", "", "circle"},
        {R"("sprite": "nowhere")", "", "missing sprite \"nowhere\""},
        {R"("angel": 3)", "", "angel"},
        {"", R"("b.x": "0: 1")", "unknown part"},
        {"", R"("a.x": "0: 1 outQuack")", "wrong number of values"},
        {"", R"("a.x": "1: 1, 0: 2")", "out of order"},
        {"", R"("a.x": "")", "no keys"},
        {"", "}", "parse error"},
    };
    for (const auto& [part, animation, problem] : cases) {
        // Doubled braces are literal to fmt, so the two texts land inside part "a" and animation
        // "idle". A lone closing brace there ends the object early and breaks the JSON.
        Global<Resources>().OverrideText(
            "Skeletons/faulty",
            fmt::format(R"({{"parts": {{"a": {{{}}}}}, "animations": {{"idle": {{{}}}}}}})", part, animation));
        EXPECT_FALSE(LoadSkeleton("faulty"));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("skeleton faulty"),
                                                                      testing::HasSubstr(problem))));
    }
}

TEST_F(Skeletons, EveryPackagedOneLoads) {
    const auto folder = Global<Resources>().Folder() / "Skeletons";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const auto path = file.path().lexically_relative(folder).replace_extension();
        EXPECT_TRUE(file.is_directory() || LoadSkeleton(path.string())) << path;
    }
}

}  // namespace
}  // namespace engine
