/*
 * Plays through the tools that the developer option adds: the panel in the lobby, the versioning
 * screen and the database job runner. Most of it is driven by button clicks as a user would do it,
 * while the versioning screen and the runner are called directly.
 */
#include <atomic>
#include <thread>

#include "app/developer/versioning_test.h"
#include "base/files.h"
#include "frame/boot/game_manager.h"
#include "frame/developer/database_manager.h"
#include "frame/packages/asset_package_utility.h"
#include "play/run/auto_play_utility.h"
#include "support/fixtures/journey_test.h"
#include "ui/overlay/fade_in_out.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class DeveloperTools : public support::JourneyTest {
protected:
    // The option has to be set before the player is started, since the game reads its options from
    // there on.
    void Enter(bool developer = true) {
        setup.options.developer = developer;
        StartWithPlayer([](auto& player) { player.MusicInfo.SetMusicInfo(1, 3, 0, 100, false, false); });
        AwaitLobby();
    }
};

TEST_F(DeveloperTools, APlayerHasNone) {
    Enter(false);
    EXPECT_THAT(Buttons(), testing::Not(Contains("UserPowerUI::BtnClick")));
    EXPECT_FALSE(SW::DatabaseManager::Instance());
}

TEST_F(DeveloperTools, ThePanelPausesAndSetsItsSwitches) {
    Enter();
    Click("UserPowerUI::BtnClick");
    EXPECT_TRUE(SW::GameManager::Instance()->IsPause());
    Click("UserPowerUI::UseAutoPlay");
    Click("UserPowerUI::FPSToggle");
    Click("UserPowerUI::ConfirmBtn");
    // Gives the panel time to close and the frame display time to appear. At 60 frames a second a
    // frame takes 1000 / 60 = 16.7 ms.
    StepSeconds(2.5f);
    EXPECT_TRUE(SWUtility::AutoPlayUtility::IsAutoPlay());
    EXPECT_TRUE(Shows("16.7 ms (60 fps Tween Count : "));
    EXPECT_THAT(Buttons(), Contains("UserPowerUI::BtnClick"));
}

TEST_F(DeveloperTools, OpeningThePanelDuringASceneChangeLeavesNoDeadEnd) {
    Enter();
    SW::FadeToScene(SW::SceneType::Title);
    Step(3);
    Click("UserPowerUI::BtnClick");
    StepSeconds(1);
    // Either may win: the scene change goes through, or the open panel holds it in the lobby until
    // it is confirmed. Both ways must end in the title without a pause left behind.
    if (Game().Scene() == "Lobby") Click("UserPowerUI::ConfirmBtn");
    StepUntilScene("Title");
    EXPECT_FALSE(SW::GameManager::Instance()->IsPause());
}

TEST_F(DeveloperTools, AnotherServerMeansStartingAgainFromTheTitle) {
    Enter();
    Click("UserPowerUI::BtnClick");
    Click("UserPowerUI::CDNTypeChanged");
    // The 1 is the entry's place in the drop-down, which stands for Local_DQ here.
    Click("DropDown::Choose", 1);
    Click("UserPowerUI::ConfirmBtn");
    EXPECT_EQ(AssetPackageUtility::CDNType(), BundleServerType::Local_DQ);
    StepUntilScene("Title");
    StepUntilScene("Lobby");
}

TEST_F(DeveloperTools, TheVersioningScreenCopiesTheSaveAndLogsItsFindings) {
    Enter();
    auto& screen = engine::NewObject("Versioning").Add<SW::VersioningTest>();
    screen.TargetMajorVersion = 2;
    screen.ProtoVersioning();
    screen.SaveData();
    screen.FunctionalTest();
    screen.MigrationToLastVersion();
    // SaveData must have copied the save byte for byte. The major version 2 set above appears in
    // the log as "New:02.00".
    EXPECT_EQ(base::ReadFile(dataFolder / "Data/Test/default.data"),
              base::ReadFile(dataFolder / "Data/GameData_V1.data"));
    for (const char* line : {"0.1:LocalGameData", "Old:00.00 < New:02.00", "cached:00.01 == newOne:00.01"}) {
        EXPECT_THAT(Log(), HasSubstr(line));
    }
}

// The reports run on the test's thread, the jobs on the worker. The plain vector of workers may be
// read here because the last job sets the atomic flag after the writes, and the test waits for it.
TEST_F(DeveloperTools, JobsRunOnOneWorkerAndReportOneAFrame) {
    Enter();
    const auto runner = SW::DatabaseManager::Instance();
    std::vector<std::string> reports;
    const auto report = [&](bool result, const std::string& error) { reports.push_back(result ? "done" : error); };
    std::vector<std::thread::id> workers;
    std::atomic<bool> allRan = false;
    const auto noteWorker = [&] { workers.push_back(std::this_thread::get_id()); };

    runner->PushDatabaseEvent(noteWorker, report);
    // The text of an exception becomes the error of the report, and the worker goes on with the
    // next job.
    runner->PushDatabaseEvent([] { throw std::runtime_error("no table"); }, report);
    // Calling Init and Clear between jobs must neither lose queued work nor start a second worker.
    runner->Init();
    runner->Clear();
    runner->PushDatabaseEvent(noteWorker, report);
    // An empty callback is allowed and adds no report. As the jobs run in order, this flag means
    // that the earlier ones have run too.
    runner->PushDatabaseEvent([&] { allRan = true; }, {});
    while (!allRan) std::this_thread::yield();

    // The first Init may or may not have delivered a report already, depending on how fast the
    // worker was, so the count is measured rather than taken as 0. At most two reports then remain
    // for the two steps.
    const std::size_t before = reports.size();
    runner->Init();
    EXPECT_EQ(reports.size(), before + 1);
    Step(2);
    EXPECT_THAT(reports, testing::ElementsAre("done", "no table", "done"));
    EXPECT_THAT(workers, testing::ElementsAre(testing::Ne(std::this_thread::get_id()), workers.front()));
}

}  // namespace
