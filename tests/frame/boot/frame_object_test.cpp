/*
 * Tests the game's central frame object: how it boots, passes on frame and pause calls, polls the
 * network, and runs delayed work. The fixture installs the app's services before each test body,
 * and frames advance only through Step and StepSeconds, so the timing is exact. Callbacks append
 * to strings or vectors, whose contents show both the number of calls and their order.
 */
#include "app/wiring.h"
#include "engine/core/time.h"
#include "frame/boot/game_manager.h"
#include "frame/boot/login_manager.h"
#include "frame/utility/common_utility.h"
#include "play/sound/sound_manager.h"
#include "support/fixtures/engine_test.h"

namespace {

class FrameObject : public support::EngineTest {
protected:
    FrameObject() { app::InstallServices(); }
};

using SW::GameManager;
using testing::ElementsAre;

struct CountingManager : SW::BaseManager, SW::ManagerUpdate, SW::ManagerLateUpdate, SW::IPause, SW::IUnPause {
    void OnManagerFrame() override { calls += 'f'; }
    void OnManagerLateFrame() override { calls += 'l'; }
    void Pause() override { calls += 'p'; }
    void UnPause() override { calls += 'u'; }
    std::string calls;
};

TEST_F(FrameObject, AManagerBootsItAndIsCalledOnceAFrame) {
    // Constructed before SceneCtr is queried, as the manager's existence is what brings up the
    // frame object.
    CountingManager manager;
    ASSERT_TRUE(GameManager::SceneCtr());
    GameManager::Instance()->AddManagerInterface(manager);
    Step(2);
    GameManager::Instance()->RemoveManagerInterface(manager);
    Step();
    // Two frames give two pairs, with the late call after the normal one. The third Step adds
    // nothing because the manager was removed before it.
    EXPECT_EQ(manager.calls, "flfl");
}

TEST_F(FrameObject, PauseHoldsTimeAndMusicAndIsIdempotent) {
    CountingManager listener;
    const auto frame = GameManager::Instance();
    // With the frame calls taken away, only Pause and UnPause can write to the listener's string.
    frame->RemoveManagerInterface(listener);
    frame->AddPauseResumeInterface(listener);
    engine::time::SetScale(0.5f);
    // Nothing is paused yet, so this must not notify the listener.
    frame->UnPause();
    frame->Pause(false);
    // A second Pause is ignored entirely: it sends no further call, and its argument does not turn
    // the pause into a tutorial pause.
    frame->Pause(true);
    Step(3);
    EXPECT_FALSE(frame->IsTutorialPause());
    EXPECT_EQ(frame->PlayTime(), 0);
    EXPECT_EQ(SW::SoundManager::Instance()->GlobalBGM()->Pitch(), 0);

    frame->UnPause();
    Step();
    EXPECT_EQ(SW::SoundManager::Instance()->GlobalBGM()->Pitch(), 1);
    EXPECT_EQ(listener.calls, "pu");
}

TEST_F(FrameObject, ReachabilityIsPolledFromTheFirstFrame) {
    host.online = true;
    GameManager::Instance();
    std::vector<platform::Reachability> changes;
    GameManager::NetworkState()->StateChangeCallback.Add([&](auto state) { changes.push_back(state); });
    // The host is already online, but the state is first read when a frame runs. The callback is
    // added before that, so it sees the first change too.
    EXPECT_FALSE(GameManager::IsOnLine());
    Step(2);
    EXPECT_TRUE(GameManager::IsOnLine());
    host.online = false;
    Step(2);
    EXPECT_THAT(changes, ElementsAre(platform::Reachability::ViaLocalNetwork, platform::Reachability::NotReachable));
}

TEST_F(FrameObject, DelayedCallsRunWhenTheyAreDue) {
    using namespace SWUtility::CommonUtility;
    std::vector<std::string> calls;
    // Adds the frame number to each name, so the expected list shows when each call ran as well as
    // the order.
    const auto note = [&](const char* what) {
        return [&calls, what] {
            calls.push_back(what + std::to_string(engine::time::Frame()));
            return true;
        };
    };
    Invoke(note("now"), 0);
    Invoke(note("skip"), 2);
    Invoke(note("end"), SWUtility::InvokeDelayType::EndOfFrame);
    Invoke(note("next"), SWUtility::InvokeDelayType::NextFrame);
    InvokeDelayRepeat(note("repeat"), 0.5f, 2);
    auto stopped = InvokeDelay(note("stopped"), 0.1f);
    StopCoroutineAndInitialize(stopped);
    EXPECT_FALSE(InvokeDelay({}, 1).IsRunning());
    StepSeconds(2);
    // A delay of 0 runs inside the call itself. The whole number 2 counts frames, while 0.5f
    // counts seconds: at 60 frames a second the repeats fall on frames 30 and 60. The next-frame
    // call precedes the end-of-frame one although it was requested later. The stopped call, due at
    // 0.1 s, does not appear.
    EXPECT_THAT(calls, ElementsAre("now0", "next1", "end1", "skip2", "repeat30", "repeat60"));
}

TEST_F(FrameObject, ATimeOutRunsOnWhilePaused) {
    std::vector<bool> timedOut;
    const auto wait = [&](bool ready) {
        SWUtility::CommonUtility::StartCoroutine(SW::LoginManager::CheckTimeout(
            [ready] { return ready; }, [&](bool result) { timedOut.push_back(result); }, 1));
    };
    GameManager::Instance()->Pause();
    wait(false);
    wait(true);
    // Only the ready wait has answered, at once and without a frame; the other is still waiting.
    EXPECT_THAT(timedOut, ElementsAre(false));
    // Slightly more than the one-second limit at 60 frames a second. The limit must not use scaled
    // time, which stands still during a pause.
    Step(62);
    EXPECT_THAT(timedOut, ElementsAre(false, true));
}

}  // namespace
