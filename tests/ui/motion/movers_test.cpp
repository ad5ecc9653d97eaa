/*
 * Runs components that move, scale, turn, recolour or shake one box and checks them at chosen
 * frames. The fixture gives that box a rest position away from zero, so a mover that forgets to
 * add its offset to the rest position shows up. Steps are counted at 60 frames a second, which
 * ties the frame counts to the durations in seconds. Most checks compare against the rest
 * position, the point that movement starts from or comes back to.
 */
#include "app/wiring.h"
#include "engine/core/build.h"
#include "engine/core/time.h"
#include "engine/draw/images/image.h"
#include "frame/boot/game_manager.h"
#include "frame/scenes/scene_base.h"
#include "support/fixtures/engine_test.h"
#include "ui/movers/appear_disappear_move_object.h"
#include "ui/movers/random_movers.h"
#include "ui/movers/shake_object.h"

namespace {

class Movers : public support::EngineTest {
protected:
    template <class Mover, class Setup>
    Mover& Add(Setup setup) {
        // The setup runs inside the same Build as the Add, so the fields are filled in by the time
        // the Build ends.
        engine::Build([&] { setup(box.Add<Mover>()); });
        return *box.Get<Mover>();
    }

    static constexpr Vec3 kRest{10, 20, 0};
    Object& box = engine::NewObject("Box", {.position = kRest});
    engine::Image& image = box.Add<engine::Image>();
};

TEST_F(Movers, AHiddenPanelWaitsSlidesAndFadesInOnce) {
    Object& lamp = engine::NewObject("Lamp");
    lamp.SetActive(false);
    auto& panel = Add<SW::AppearDisappearMoveObject>([&](auto& mover) {
        mover._disAppearPosition = {100, 0, 0};
        mover._startDisAppear = mover._ignoreTimeScale = true;
        mover._fadeImage = {image};
        mover._directOnOffObj = {lamp};
    });
    // The scaled clock stands still from here on, so the slide can only advance because
    // _ignoreTimeScale is set.
    engine::time::SetScale(0);
    int done = 0;
    // The second request comes while the first still waits. It must not lead to a second slide or
    // a second callback, which is why done ends at 1.
    for (int call = 0; call < 2; ++call) panel.AppearAction(-1, 0.5f, [&] { ++done; }, SW::AlphaObjectState::FadeIn);
    EXPECT_TRUE(lamp.IsActive());
    Step(30);
    // 30 frames use up the delay of 0.5 seconds, and the box is still at 10 + 100. The slide then
    // takes 12 frames, so 6 of them leave it halfway at 60 with half the alpha.
    EXPECT_EQ(box.LocalPosition().x, 110);
    EXPECT_EQ(image.color.a, 0);
    Step(6);
    EXPECT_NEAR(box.LocalPosition().x, 60, 0.01f);
    EXPECT_NEAR(image.color.a, 0.5f, 0.01f);
    EXPECT_TRUE(panel.IsAction());
    Step(6);
    EXPECT_EQ(box.LocalPosition(), kRest);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(panel.IsAction());
}

TEST_F(Movers, TheSceneSlidesItsShownPanelsOut) {
    app::InstallServices();
    SW::GameManager::Instance();
    auto& scene = engine::NewObject("Scene").Add<SW::SceneBase>("Lobby", SW::SceneType::Lobby);
    auto& panel = Add<SW::AppearDisappearMoveObject>([](auto& mover) { mover._disAppearPosition = {0, 5, 0}; });
    // The scene counts panels that are shown, so the state is set by hand. Once the panel is out,
    // the longest duration drops from 0.2 to 0.
    panel.SetState(SW::MoveObjectState::Appear);
    EXPECT_EQ(scene.GetMaxAppearDisappearDurationTime(), 0.2f);
    scene.AllDisappearAction();
    StepSeconds(0.3f);
    EXPECT_EQ(box.LocalPosition().y, 25);
    EXPECT_EQ(scene.GetMaxAppearDisappearDurationTime(), 0);
}

TEST_F(Movers, AWandererKeepsToItsBoxStopsWhenDisabledAndGoesOnAfterwards) {
    auto& wanderer = Add<SW::RandomMoveObject>([](auto& mover) { mover._moveDistance = {8, 4}; });
    for (const bool curved : {true, false, true}) {
        wanderer._isSpline = curved;
        wanderer.SetEnabled(false);
        const Vec3 stopped = box.LocalPosition();
        StepSeconds(1);
        EXPECT_EQ(box.LocalPosition(), stopped);
        wanderer.SetEnabled(true);
        StepSeconds(7);
        EXPECT_NE(box.LocalPosition(), stopped);
        // _moveDistance is the full size of the box, so 8 by 4 allows 4 and 2 to each side. The
        // centre stays at rest even though the mover resumes from wherever it stopped.
        EXPECT_NEAR(box.LocalPosition().x, kRest.x, 4);
        EXPECT_NEAR(box.LocalPosition().y, kRest.y, 2);
    }
}

TEST_F(Movers, APingPongAlphaRisesAndFallsInEveryCycle) {
    Add<SW::RandomAlpha>([&](auto& mover) {
        mover._alphaImageList = {image};
        mover._maxAlpha = mover._minAniTime = mover._maxAniTime = 1;
        mover._isPingpong = true;
    });
    // One cycle lasts a second and holds both directions, so 30 frames reach the top and 30 more
    // the bottom.
    for (const float alpha : {1, 0, 1, 0}) {
        Step(30);
        EXPECT_NEAR(image.color.a, alpha, 0.01f);
    }
}

TEST_F(Movers, TargetsAreDrawnFromTheirRanges) {
    Add<SW::RandomScaleObject>([](auto& mover) { mover._maxScale = {1, 2, 0}; });
    Add<SW::RandomRotate>([](auto& mover) { mover._minRotate = mover._maxRotate = {0, 0, 30}; });
    Add<SW::RandomColorObject>([](auto& mover) { mover._minColor = mover._maxColor = base::kBlack; });
    Step();
    // One draw serves both axes; separate draws would break the ratio of 1 to 2. Below, equal
    // minimum and maximum leave a single possible result.
    EXPECT_FLOAT_EQ(box.localScale.y, 2 * box.localScale.x);
    EXPECT_EQ(box.localAngles.z, 30);
    EXPECT_EQ(image.color, base::kBlack);
}

TEST_F(Movers, AShakeEndsAtRest) {
    Add<SW::ShakeObject>([&](auto& shake) {
        // The empty second entry must be passed over without stopping the shake of the first.
        shake._shakeObjectList = {{box, true}, {}};
        shake._shakeDistance = 0.1f;
        shake._shakeMoveTime = 0.2f;
    }).StartShake();
    Step(5);
    EXPECT_NE(box.LocalPosition(), kRest);
    EXPECT_NEAR(box.LocalPosition().x, kRest.x, 10);
    // 15 frames are past the 12 that a shake of 0.2 seconds takes.
    Step(10);
    EXPECT_EQ(box.LocalPosition(), kRest);
}

}  // namespace
