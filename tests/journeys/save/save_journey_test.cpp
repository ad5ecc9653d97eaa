#include "base/files.h"
#include "data/cloud/cloud_data_manager.h"
#include "data/language/language_utility.h"
#include "engine/resources.h"
#include "sdk/cloud/local_cloud_store.h"
#include "support/fixtures/journey_test.h"

namespace SW {
namespace {

using SWUtility::LanguageUtility::GetDescription;
using SaveJourney = support::JourneyTest;

TEST_F(SaveJourney, ABrokenTableStopsTheStartAndLeavesTheSaveAlone) {
    StartWithPlayer([](auto& player) { player.Level = 5; });
    const auto saveBytes = [&] { return base::ReadFile(dataFolder / "Data/GameData_V1.data").value(); };
    const std::string before = saveBytes();

    setup.options.network = platform::NetworkMode::On;
    prepare = [] { Global<engine::Resources>().Hide("CSVData/PlayerLevel"); };
    Start();
    StepUntil([] { return Shows(GetDescription("LOGINFLOW_CSVBUNDLE_ERR")); });
    StepSeconds(10);
    EXPECT_EQ(Game().Scene(), "Title");
    Game().Quit();
    EXPECT_EQ(saveBytes(), before);
    EXPECT_THAT(Log(), testing::HasSubstr("PlayerLevel cannot be loaded: "));
}

TEST_F(SaveJourney, TheStartSignsInAndAFullCloudIsExplained) {
    setup.options.network = platform::NetworkMode::On;
    StartWithPlayer([](auto& player) { player.Level = 5; });
    StepUntilScene("Lobby");
    EXPECT_EQ(DataManager::PlayerInfo().Level, 5);
    ASSERT_TRUE(CloudDataManager::Instance()->IsInit());

    auto& store = sdk::Service<sdk::LocalCloudStore>();
    store.failures.quotaExceeded = true;
    store.SetString(CloudDataManager::KeyForSaveData, "too much");
    store.Synchronise();
    StepUntil([] { return Shows(GetDescription("POPUP_SAVE_DATA_SERVER_FULL_ERR")); });
}

}  // namespace
}  // namespace SW
