#include "app/wiring.h"
#include "base/time/wall_clock.h"
#include "data/options/option_data_manager.h"
#include "engine/application.h"
#include "engine/core/time.h"
#include "frame/boot/game_manager.h"
#include "frame/scenes/scene_loader.h"
#include "services/notifications/notification_manager.h"
#include "support/fixtures/engine_test.h"
#include "support/reading/notifications.h"

namespace {

using SW::SceneType;

// What happened, in order.
struct Diary : std::vector<std::string> {};

struct NotingScene : SW::SceneBase {
    using SceneBase::SceneBase;
    void EscapeInput() override { Global<Diary>().emplace_back("escape"); }
    void SceneLoaded() override { Global<Diary>().push_back(Owner().name + " loaded"); }
    void NextSceneProgress(float progress) override {
        // The fraction is cut to a whole percentage, so 0.0 is noted as "Lobby 0" and 1.0 as
        // "Lobby 100".
        Global<Diary>().push_back(Owner().name + " " + std::to_string(static_cast<int>(progress * 100)));
    }
};

// Registers itself on waking and unregisters when closed, but leaves its object alive. Without the
// removal the next back press would find the same pop-up again.
struct NotingPopUp : Component, IPopUp {
    void OnWake() override { AddPopUpIInterface(); }
    void ClosePopUp(bool isUnconditional) override {
        Global<Diary>().push_back(Owner().name + (isUnconditional ? " forced" : " asked"));
        RemovePopUpIInterface();
    }
};

struct NotingPanel : Component, IAppearDisappearObject {
    explicit NotingPanel(float seconds) : seconds(seconds) {}
    void OnWake() override { AddInterface(); }
    float DurationTime() const override { return seconds; }
    void DisAppear(bool /*isUnconditional*/) override { Global<Diary>().push_back(Owner().name); }
    float seconds;
};

class Scenes : public support::EngineTest {
protected:
    // The scenes are registered before the load because they are found by name, and the game
    // manager is created first because Registry() goes through it. Two steps finish the load, and
    // the clear then drops its entries.
    Scenes() {
        app::InstallServices();
        for (const SceneType type : {SceneType::Lobby, SceneType::Ingame}) {
            const std::string name(SW::SceneControllManager::GetSceneName(type));
            Global<engine::Scenes>().Register(name, [name, type] {
                engine::NewObject(name).Add<NotingScene>(name, type);
                engine::NewObject("Loader").Add<SW::SceneLoader>();
            });
        }
        SW::GameManager::Instance();
        Registry().LoadScene(SceneType::Lobby);
        Step(2);
        diary.clear();
    }

    static SW::SceneControllManager& Registry() { return *SW::GameManager::SceneCtr(); }
    static SW::SceneBase& Scene() { return *SW::SceneBase::Current(); }
    static NotingPopUp& OpenPopUp(const char* name) { return engine::NewObject(name).Add<NotingPopUp>(); }

    std::vector<std::string>& diary = Global<Diary>();
};

TEST_F(Scenes, AnAsynchronousLoadReportsToTheSceneBeingLeft) {
    // A load of None leaves no trace: the next load still starts, and the previous scene is still
    // Lobby.
    Registry().LoadScene(SceneType::None, true);
    Registry().LoadScene(SceneType::Ingame, true);
    // The current type changes as soon as the load is requested, before a frame has run.
    EXPECT_EQ(Registry().CurrentScene(), SceneType::Ingame);
    EXPECT_EQ(Registry().PrevScene(), SceneType::Lobby);
    StepSeconds(1);
    EXPECT_THAT(diary, testing::ElementsAre("Lobby 0", "Lobby 100", "Ingame loaded"));
    EXPECT_TRUE(Scene().IsSceneDone());
    EXPECT_FALSE(Registry().GetLoadedDone("Lobby"));
}

TEST_F(Scenes, AReloadedSceneTakesOverItsName) {
    // The reference turns false once its object is destroyed, which shows that the old Lobby went
    // although the new one has the same name.
    const Ref<SW::SceneBase> before = Scene();
    Registry().LoadScene(SceneType::Lobby);
    Step();
    EXPECT_FALSE(before);
    EXPECT_THAT(diary, testing::ElementsAre("Lobby loaded"));
    // One use from the fixture's load and one from this test.
    EXPECT_EQ(Registry().GetSceneUseCount(SceneType::Lobby), 2);
}

TEST_F(Scenes, AnAddedSceneLeavesTheFirstInCharge) {
    // An added scene gets the next index, here 1, while Current() stays with Lobby.
    Registry().LoadScene(SceneType::Ingame, false, SW::LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(Scene().Owner().name, "Lobby");
    EXPECT_EQ(Registry().GetScene<NotingScene>(1)->Owner().name, "Ingame");
}

TEST_F(Scenes, TheBackKeyClosesTheNewestLivePopUpFirst) {
    auto& oldest = OpenPopUp("A");
    OpenPopUp("B");
    // A has registered on waking already. Adding it again must not move it above B, nor make it
    // answer two presses.
    oldest.AddPopUpIInterface();
    OpenPopUp("destroyed").Owner().DestroyNow();
    // The destroyed pop-up never unregistered, yet it costs no press: B, then A, and the third
    // press finds none left and reaches the scene's EscapeInput.
    for (int press = 0; press < 3; ++press) PressBack();
    OpenPopUp("C");
    OpenPopUp("D");
    // Closing all also goes from newest to oldest, but unconditionally, hence "forced".
    Scene().AllClosePopUp();
    EXPECT_THAT(diary, testing::ElementsAre("B asked", "A asked", "escape", "D forced", "C forced"));
}

TEST_F(Scenes, TheBackKeyIsIgnoredOnceAChangeHasStarted) {
    OpenPopUp("A");
    // No step follows, so the scene change has begun but Lobby is still there to receive the key.
    // Neither the pop-up nor EscapeInput may hear it.
    SW::SceneLoader::Instance()->SceneLoad();
    PressBack();
    EXPECT_THAT(diary, testing::IsEmpty());
}

TEST_F(Scenes, PanelsLeaveOldestFirst) {
    engine::NewObject("old").Add<NotingPanel>(0.5f);
    // Had this panel still counted, the longest duration would be 9 seconds instead of 0.5, and
    // its name would stand between the other two.
    engine::NewObject("destroyed").Add<NotingPanel>(9.0f).Owner().Destroy();
    engine::NewObject("new").Add<NotingPanel>(0.2f);
    Step();
    EXPECT_EQ(Scene().GetMaxAppearDisappearDurationTime(), 0.5f);
    Scene().AllDisappearAction();
    EXPECT_THAT(diary, testing::ElementsAre("old", "new"));
}

TEST_F(Scenes, LaterCanvasesStackAboveTheRecordedOrders) {
    const Object& a = engine::NewObject("a");
    const Object& b = engine::NewObject("b");
    Scene().AddSortingLayerAndOrder(a, 1, -5);
    // The second order for the same object and layer does not replace the first: the answer stays
    // 0, as the negative order -5 gives. Object b's 40 then yields 140, a hundred above it, and
    // removing b brings back 0.
    Scene().AddSortingLayerAndOrder(a, 1, 70);
    EXPECT_EQ(Scene().GetMaxSortingOrder(1), 0);
    Scene().AddSortingLayerAndOrder(b, 1, 40);
    EXPECT_EQ(Scene().GetMaxSortingOrder(1), 140);
    EXPECT_EQ(Scene().GetMaxSortingOrder(2), 0);
    Scene().RemoveSortingLayerAndOrder(b, 1);
    EXPECT_EQ(Scene().GetMaxSortingOrder(1), 0);
}

TEST_F(Scenes, TheForegroundRestoresTimeButNotThePauseFlag) {
    SW::GameManager::Instance()->Pause();
    Background();
    Foreground();
    EXPECT_EQ(engine::time::Scale(), 1);
    EXPECT_TRUE(SW::GameManager::Instance()->IsPause());
}

TEST_F(Scenes, LeavingSchedulesRemindersForTheNextTwoEvenings) {
    engine::NewObject("Notifications").Add<SW::NotificationManager>();
    Step();
    constexpr double kDay = 86'400;
    // At 20:59 the first reminder is 60 seconds away. At 21:00 sharp this evening's no longer
    // counts, so the wait is a whole day, 86,400 seconds. The second reminder comes one day after
    // the first in both cases.
    for (const auto [minute, firstWait] : {std::pair{-1, 60.0}, {0, kDay}}) {
        const auto now = base::DateTime(2026, 6, 5, 21, 0, 0, base::DateTimeKind::Local).AddMinutes(minute);
        const base::WallClock clock([now] { return now; });
        Background();
        Foreground();
        const auto scheduled = support::ScheduledNotifications();
        EXPECT_NEAR(scheduled.at("Softlaunching").interval, firstWait, 0.01);
        EXPECT_NEAR(scheduled.at("Softlaunching2").interval, firstWait + kDay, 0.01);
    }
    // Two rounds of scheduling still leave one cached entry for each key.
    EXPECT_EQ(engine::application::Preferences().GetString("cached-notifications"),
              R"({"notifications":[{"key":"Softlaunching","type":1},{"key":"Softlaunching2","type":2}]})");
}

TEST_F(Scenes, NothingIsScheduledWhileLocalPushIsOff) {
    auto& notifications = engine::NewObject("Notifications").Add<SW::NotificationManager>();
    // The option blocks both ways in: the reminders set on leaving and a direct request.
    SW::OptionDataManager::Instance().SetLocalPush(false);
    Background();
    notifications.RegistLocalNotification("AttandecneReward", "title", "body", 60, false);
    EXPECT_THAT(support::ScheduledNotifications(), testing::IsEmpty());
}

}  // namespace
