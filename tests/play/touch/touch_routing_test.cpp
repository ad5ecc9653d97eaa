/*
 * Drives fingers over two pads and checks which calls their listeners get. The listeners share one
 * log; NextFrameCalls runs a frame, in which the touches are handled, then returns the log and
 * empties it. Each check therefore sees one frame's calls in order, and an empty list means that
 * no listener was called.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/collision/collider.h"
#include "engine/draw/canvas/canvas.h"
#include "engine/draw/images/image.h"
#include "play/touch/game_mode_input_manager.h"
#include "play/touch/object_input_base.h"
#include "support/fixtures/engine_test.h"
#include "ui/screen/camera_manager.h"

namespace SW {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

class Listener : public ObjectInputBase {
public:
    explicit Listener(Calls& calls) : _calls(calls) { _type = AddRemoveType::Enable_Disable; }

    void InputDown(Vec2 /*pos*/) override { Note("down"); }
    void InputUp() override { Note("up"); }
    void InputMove(Vec2 /*pos*/) override { Note("move"); }
    void InputNotHitMove(Vec2 /*pos*/) override { Note("off"); }
    void InputPressOutFocus() override { Note("unfocused"); }

private:
    void Note(const std::string& call) { _calls.push_back(Owner().name + " " + call); }

    Calls& _calls;
};

class TouchRouting : public support::EngineTest {
protected:
    // The pads at x = -2 and 2 appear 200 pixels left and right of the middle, 360.
    static constexpr Vec2 kOnA{160, 640}, kOnB{560, 640}, kOnNothing{360, 640};

    TouchRouting() {
        Object& cameras = engine::NewObject("Cameras");
        cameras.Add<CameraManager>()._defaultCamera = cameras.Add<engine::Camera>();
        manager = engine::NewObject("Input").Add<GameModeInputManager>();
        a = Pad("A", -2);
        b = Pad("B", 2);
    }

    Object& Pad(std::string name, float x) {
        Object& pad = engine::NewObject(std::move(name), {.position = {x, 0}});
        pad.layer = GameModeInputManager::kInputObjectLayer;
        pad.Add<engine::Collider>();
        pad.Add<Listener>(_calls);
        return pad;
    }

    Calls NextFrameCalls() {
        Step();
        return std::exchange(_calls, {});
    }

    Ref<GameModeInputManager> manager;
    Ref<Object> a, b;

private:
    Calls _calls;
};

TEST_F(TouchRouting, EachFingerHasItsOwnObjects) {
    FingerDown(kOnA, 0);
    FingerDown(kOnB, 1);
    EXPECT_THAT(NextFrameCalls(), ElementsAre("A down", "B down"));
    FingerUp(0);
    // Finger 1 rests, but a finger that stays on a pad calls move each frame.
    EXPECT_THAT(NextFrameCalls(), ElementsAre("A up", "B move"));
    Global<engine::Input>().CancelFingers();
    EXPECT_THAT(NextFrameCalls(), ElementsAre("B up"));
}

TEST_F(TouchRouting, ASlidingFingerNeverPressesAndLiftsFromAllItCrossed) {
    // Both ways of finding and calling a pad must give the same calls. The finger is lifted at the
    // end of each round, so the second starts with none down.
    for (const bool byMessageAndRay : {false, true}) {
        using Style = GameModeInputManager::InputCallbackType;
        manager->_type = byMessageAndRay ? Style::SendMessage : Style::Interface;
        manager->_inputCheckRay = byMessageAndRay;

        FingerDown(kOnNothing);
        EXPECT_THAT(NextFrameCalls(), IsEmpty());
        FingerMove(kOnA);
        EXPECT_THAT(NextFrameCalls(), ElementsAre("A move"));
        EXPECT_THAT(NextFrameCalls(), ElementsAre("A move"));
        FingerMove(kOnNothing);
        EXPECT_THAT(NextFrameCalls(), ElementsAre("A off", "A unfocused"));
        FingerMove(kOnB);
        EXPECT_THAT(NextFrameCalls(), ElementsAre("B move"));
        FingerUp();
        // A was left two moves ago but still gets its up.
        EXPECT_THAT(NextFrameCalls(), ElementsAre("A up", "B up"));
    }
}

TEST_F(TouchRouting, OnlyTheFirstReceiverOfALiveObjectOnTheLayerIsCalled) {
    // Registers B's listener as a second receiver for A. Only A's own may be called, or "B down"
    // would show up.
    manager->AddInputObject(a, b->Get<Listener>());
    Object& cover = Pad("Cover", -2);
    cover.layer = 0;
    // In front of A, but off the input layer, so it must not block the touch.
    cover.localZ = -1;
    FingerDown(kOnA);
    EXPECT_THAT(NextFrameCalls(), ElementsAre("A down"));

    // Destroyed while pressed, so the lift finds no live object to call.
    a->DestroyNow();
    FingerUp();
    EXPECT_THAT(NextFrameCalls(), IsEmpty());

    b->Get<Listener>()->SetEnabled(false);
    FingerDown(kOnB);
    EXPECT_THAT(NextFrameCalls(), IsEmpty());
}

TEST_F(TouchRouting, AFingerThatLandsOnTheInterfaceTouchesNothingBehindIt) {
    // The button's x of -200 from the middle puts it over A, at 360 - 200 = 160.
    engine::NewCanvas("Page")
        .Owner()
        .AddChild("Button", {.position = {-200, 0}, .size = {80, 80}})
        .Add<engine::Image>();
    FingerDown(kOnA);
    EXPECT_THAT(NextFrameCalls(), IsEmpty());
    // A finger that began on the button stays blocked until it is lifted, even over B.
    FingerMove(kOnB);
    EXPECT_THAT(NextFrameCalls(), IsEmpty());
    FingerUp();
    EXPECT_THAT(NextFrameCalls(), IsEmpty());

    FingerDown(kOnB);
    EXPECT_THAT(NextFrameCalls(), ElementsAre("B down"));
}

}  // namespace
}  // namespace SW
