/*
 * Plays tween steps on one box, alone and as part of a session, and checks values, timing and the
 * order of reports. AddStep wires a step to the box and the session; from then on each finished
 * step appends its name to a shared string and the session appends an exclamation mark. That
 * string is the main evidence, since its order shows which step ended first and whether the
 * session reported at all. Durations turn into frames at 60 a second.
 */
#include <string>

#include "engine/draw/canvas/canvas.h"
#include "engine/draw/images/sprite_renderer.h"
#include "engine/draw/meshes/material.h"
#include "support/fixtures/engine_test.h"
#include "ui/sessions/single_tweens.h"
#include "ui/sessions/tween_session_action.h"

namespace {

using Type = TweenStep::TweenType;

class Sessions : public support::EngineTest {
protected:
    Sessions() {
        // Nothing may start by itself, or the log would hold finishes that the test did not ask
        // for.
        session.playOnWake = false;
        session.OnFinished.Add([this] { finished += "!"; });
    }

    TweenerSession& AddStep(TweenStep settings) {
        const auto step = std::make_shared<TweenerSession>(std::move(settings));
        // The name is read from the step because settings has been moved from by now, and it is
        // captured by value.
        step->OnFinished.Add([this, name = step->name] { finished += name; });
        step->Init(box);
        session.AddSession(step);
        // The reference outlives the local pointer because the session shares ownership of the
        // step.
        return *step;
    }

    Object& box = engine::NewObject("Box");
    TweenSession& session = box.Add<TweenSession>();
    std::string finished;
};

TEST_F(Sessions, EachTypeTweensItsOwnProperty) {
    auto& renderer = box.Add<engine::SpriteRenderer>();
    const auto& group = box.Add<engine::CanvasGroup>();
    box.SetParent(engine::NewObject("Parent", {.position = {0, 100}}));
    // The cases share one box and build on each other. Types for a single axis read the first
    // component of the target, 2. Move works in world space, so y = 3 under a parent at 100 is -97
    // locally, and RotateZ turns by 2 from the 4 that LocalRotate left. ColorAlpha keeps red at 1
    // and sets alpha to 0.25, which makes 1.25. ToggleActive is last because it switches the box
    // off.
    const std::tuple<Type, std::function<float()>, float> cases[] = {
        {Type::Move, [&] { return box.LocalPosition().y; }, -97},
        {Type::MoveZ, [&] { return box.WorldZ(); }, 2},
        {Type::LocalMoveY, [&] { return box.WorldPosition().y; }, 102},
        {Type::LocalRotate, [&] { return box.localAngles.z; }, 4},
        {Type::RotateZ, [&] { return box.localAngles.z; }, 6},
        {Type::Scale, [&] { return box.localScale.y; }, 3},
        {Type::ScaleY, [&] { return box.localScale.y; }, 2},
        {Type::ColorAlpha, [&] { return renderer.color.a + renderer.color.r; }, 1.25f},
        {Type::Color, [&] { return renderer.color.r; }, 0.5f},
        {Type::ColorTarget, [&] { return box.Get<engine::Surface>()->overrides.colors.at("tint").r; }, 0.5f},
        {Type::CanvasGroupAlpha, [&] { return group.alpha; }, 0.25f},
        {Type::ToggleRenderer, [&] { return renderer.IsEnabled(); }, false},
        {Type::ToggleActive, [&] { return box.IsActive(); }, false},
    };
    for (const auto& [type, read, expected] : cases) {
        // With no duration and no blend, a single frame is enough to reach the end value.
        AddStep({.type = type,
                 .typeTarget = "tint",
                 .to = {2, 3, 4},
                 .toColor = {0.5f, 0, 0, 0.25f},
                 .duration = 0,
                 .blendTime = 0})
            .Play();
        Step();
        EXPECT_EQ(read(), expected) << static_cast<int>(type);
    }
}

TEST_F(Sessions, TargetsHaveTheirOwnDelaysAndTheFirstToEndFinishesTheStep) {
    // The last target is empty and has no entry in the delays; it must not disturb the others.
    std::vector<Ref<Object>> targets{engine::NewObject("A"), engine::NewObject("B"), engine::NewObject("C"), {}};
    TweenerSession& step = AddStep({.name = "a",
                                    .disableEnd = true,
                                    .targets = targets,
                                    .isMultiDelay = true,
                                    .delay = 0.3f,
                                    .delays = {0.2f, 0, 0.5f},
                                    .duration = 1});
    // The longest target counts: a delay of 0.5 and a duration of 1.
    EXPECT_EQ(step.TotalDuration(), 1.5f);
    step.Play();
    // A target's own delay replaces the common one, and 0 falls back to it. The ends are thus at
    // 1.2, 1.3 and 1.5 seconds, or frames 72, 78 and 90. Each target is checked one frame before
    // its end and again on it.
    for (const auto& [frames, target] : {std::pair{71, 0}, {5, 1}, {11, 2}}) {
        Step(frames);
        EXPECT_TRUE(targets[target]->IsActive());
        Step();
        EXPECT_FALSE(targets[target]->IsActive());
        EXPECT_EQ(finished, "a");
        EXPECT_FALSE(step.isPlaying());
    }
}

TEST_F(Sessions, AMoveBlendsInFromWhereTheTargetIs) {
    box.SetLocalPosition({100, 0, 0});
    AddStep({.type = Type::LocalMoveX}).Play();
    // Halfway after 3 frames means the blend is over after 6, so the check at frame 7 finds the
    // end value.
    Step(3);
    EXPECT_NEAR(box.LocalPosition().x, 50, 0.01f);
    Step(4);
    EXPECT_EQ(box.LocalPosition().x, 0);
}

TEST_F(Sessions, AReversePlaySwapsTheEndsForThatPlayOnly) {
    TweenerSession& step = AddStep({.enableStart = true, .from = Vec3(1), .to = Vec3(5)});
    step.PlayReverse();
    StepSeconds(1);
    EXPECT_EQ(box.WorldPosition(), Vec3(1));
    // Enabling at the start turns into disabling at the end when the step runs backwards.
    EXPECT_FALSE(box.IsActive());
    step.Play();
    StepSeconds(1);
    EXPECT_EQ(box.WorldPosition(), Vec3(5));
    EXPECT_TRUE(box.IsActive());
}

TEST_F(Sessions, PlayTypesOrderTheirStepsAndReportOnce) {
    AddStep({.name = "a", .isContinue = true, .duration = 0.3f});
    AddStep({.name = "b", .duration = 0.2f});
    AddStep({.name = "c", .duration = 0.05f});
    const auto finishes = [&](TweenSession::PlayType type, bool reversed) {
        session.playType = type;
        reversed ? session.PlayReverse() : session.Play();
        StepSeconds(1);
        // Hands over the log and empties it, so each play is judged by its own finishes.
        return std::exchange(finished, {});
    };
    using enum TweenSession::PlayType;
    // All steps start together, so they finish by length: 0.05, 0.2, then 0.3 seconds. Reversing
    // changes nothing here.
    EXPECT_EQ(finishes(Everything, false), "cba!");
    EXPECT_EQ(finishes(Everything, true), "cba!");
    EXPECT_EQ(finishes(FirstOnly, false), "a");
    // Step a does not hold up the next one. b ends at 0.2 and c at 0.25, where the session
    // reports, while a runs on to 0.3. In reverse, c and b come first, and the session again
    // reports without waiting for a.
    EXPECT_EQ(finishes(Continue, false), "bc!a");
    EXPECT_EQ(finishes(Continue, true), "cb!a");
    session.Play();
    // Playing one step by name stops the others that were under way, so neither their names nor
    // the session's mark appear.
    session.Play("c");
    StepSeconds(1);
    EXPECT_EQ(finished, "c");
}

TEST_F(Sessions, AStepMayReplayItselfWhenItFinishesAndStillBeStopped) {
    TweenerSession& step = AddStep({.name = "a", .duration = 0.1f});
    step.OnFinished.Add([&] { step.Play(); });
    step.Play();
    // A run takes 6 frames, so 15 frames hold two finishes and part of a third run. Stop has to
    // end that one, although it was started from inside the finish report.
    Step(15);
    step.Stop();
    Step(15);
    EXPECT_EQ(finished, "aa");
}

TEST_F(Sessions, NewStepsCopyTheLastAndWakeAtTheirStartValues) {
    AddStep({.name = "a", .fromOnWake = true, .type = Type::Scale, .from = Vec3(3), .to = Vec3(9)}).Stop();
    const TweenSession::Step copy = session.NewSession();
    // There are two steps, so -1 and 2 are both outside the range, and both give the last one.
    EXPECT_EQ(session.GetSession(-1), copy);
    EXPECT_EQ(session.GetSession(2), copy);
    EXPECT_NE(session.GetSession("a"), copy);
    Step();
    // The box takes the start value 3 without a play, so no finish is logged.
    EXPECT_EQ(box.localScale, Vec3(3));
    EXPECT_EQ(finished, "");
}

TEST_F(Sessions, ACopiedStepKeepsTheDelaysOfItsListeners) {
    AddStep({.name = "a"}).OnStart.Add([] {})->delay = 0.5f;
    const TweenSession::Step copy = session.NewSession();
    EXPECT_EQ(copy->OnStart[copy->OnStart.Count() - 1]->delay, 0.5f);
}

TEST_F(Sessions, TheAlphaPresetFadesOutAndCanBeScaled) {
    const auto& renderer = box.Add<engine::SpriteRenderer>();
    box.Add<TweenAlpha>().session->SetAlphaScale(0.5f);
    Step(15);
    // Half of the fade is over after 0.25 seconds, and the scale of 0.5 halves the remaining 0.5.
    EXPECT_NEAR(renderer.color.a, 0.25f, 0.001f);
}

TEST_F(Sessions, AnActionReportsAfterItsDelayAndHalfItsLongestStep) {
    AddStep({.delay = 0.5f, .duration = 1.5f});
    auto& action = box.Add<SW::TweenSessionAction>();
    action.Reset();
    action.tweens = {{.index = 0}};
    action.delay = 0.5f;
    action.complete.Add([&] { finished += "half"; });
    action.Play();
    // The step lasts 2 seconds with its delay. Half of that after the action's own 0.5 is 1.5
    // seconds, which the checks at 1.4 and 1.6 enclose, while the step itself is still running.
    StepSeconds(1.4f);
    EXPECT_EQ(finished, "");
    StepSeconds(0.2f);
    EXPECT_EQ(finished, "half");
    EXPECT_TRUE(action.isPlay());
}

}  // namespace
