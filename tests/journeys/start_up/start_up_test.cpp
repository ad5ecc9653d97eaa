/*
 * Follows the game from its first scene to the lobby and checks the order of the boot, the login
 * with and without a network, the consent popup, scene changes and the ways the program quits. A
 * test sets the locale, the network mode or a prepare hook before Start, since the boot reads them
 * on its way. Order is mostly proved by patterns over the log, where one entry has to come after
 * another. Start may be called twice in a test, and the second run then finds the saved data of
 * the first.
 */
#include "data/cloud/cloud_data_manager.h"
#include "engine/application.h"
#include "engine/core/service.h"
#include "engine/resources.h"
#include "frame/boot/game_manager.h"
#include "frame/boot/login_manager.h"
#include "frame/scenes/scene_loader.h"
#include "services/ads/ad_manager.h"
#include "services/notifications/notification_manager.h"
#include "support/fixtures/journey_test.h"
#include "ui/overlay/loading_block_utility.h"

namespace {

using SW::GameManager;
using SW::LoginManager;
using SW::SceneType;
using testing::ContainsRegex;
using testing::HasSubstr;

class StartUp : public support::JourneyTest {
protected:
};

TEST_F(StartUp, TheTitleBootsTheServicesInOrderAndOneFrameObjectStays) {
    Start();
    EXPECT_EQ(Game().Scene(), "Logo");
    // The frame object does not exist in the first scene. It appears by the title and must be the
    // same one from then on.
    EXPECT_FALSE(GameManager::Existing());
    StepUntilScene("Title");
    const auto frameObject = GameManager::Existing();
    EXPECT_EQ(GameManager::SceneCtr()->CurrentScene(), SceneType::Title);
    EXPECT_TRUE(Game().Host().keptAwake);
    EXPECT_EQ(Game().Host().requestedFrameRate, 60);

    StepUntilScene("Lobby");
    // A second manager must give way to the first, and its object has to be gone by the end of the
    // test.
    engine::NewObject("Second").Add<GameManager>();
    EXPECT_EQ(GameManager::Existing(), frameObject);
    EXPECT_EQ(GameManager::SceneCtr()->PrevScene(), SceneType::Title);

    // Each service's object is made when the boot first reaches it.
    std::string lasting;
    for (const auto& object : engine::SceneRoot().Children()) {
        // The names are joined in child order with a space after each, so the pattern below can
        // check the sequence while allowing other objects in between.
        if (object->IsKeptAcrossScenes()) lasting += object->name + " ";
    }
    EXPECT_THAT(lasting,
                ContainsRegex("^GameManager .*SoundManager .*AnalyticsManager .*CloudDataManager .*SocialManager"));
    EXPECT_FALSE(engine::SceneRoot().Find("Second"));
}

TEST_F(StartUp, OfflineItSucceedsWithARisingGaugeAndNoSignIn) {
    std::vector<float> gauge;
    prepare = [&] {
        // Subscribed in prepare because the first steps of the gauge are reported during the boot.
        engine::Service<LoginManager>().OnProgress.Add([&](int, int, float rate, auto&) { gauge.push_back(rate); });
    };
    Start();
    StepUntilScene("Lobby");

    // Further values are allowed besides the four quarters, and equal neighbours too, as long as
    // the gauge does not fall.
    EXPECT_THAT(gauge, testing::IsSupersetOf({0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(std::ranges::is_sorted(gauge));
    EXPECT_TRUE(engine::Service<LoginManager>().IsNewData);
    EXPECT_TRUE(SW::ADManager::Instance()->IsReadyAD());
    EXPECT_FALSE(SW::CloudDataManager::Instance()->IsInit());
    EXPECT_THAT(Log(), ContainsRegex("LP ADManager Init.*LP GameStart"));
    EXPECT_THAT(Log(), Not(HasSubstr("LP Check Policy")));
    EXPECT_THAT(Log(), Not(HasSubstr("RequestRewardAd")));
}

TEST_F(StartUp, OnlineItSignsInAndRequestsAdvertisements) {
    setup.options.network = platform::NetworkMode::On;
    Start();
    StepUntilScene("Lobby");
    // The cloud may become ready only after the lobby is open, so this waits instead of checking
    // at once.
    StepUntil([] { return SW::CloudDataManager::Instance()->IsInit(); });
    EXPECT_THAT(Log(), ContainsRegex("RequestRewardAd : Start.*LP GameStart"));
}

TEST_F(StartUp, AChangeMayGoThroughTheLoadingScene) {
    Start();
    StepUntilScene("Lobby");
    const auto loader = SW::SceneLoader::Instance();
    // The target and the use of the loading scene must be set before SceneLoad, which acts on
    // both.
    loader->_loadsceneType = SceneType::Lobby;
    loader->_useLoadScene = true;
    loader->SceneLoad();
    StepUntilScene("Loading");
    const auto registry = GameManager::SceneCtr();
    EXPECT_FALSE(registry->IsGeneralScene());
    StepUntilScene("Lobby");

    EXPECT_EQ(registry->CurrentScene(), SceneType::Lobby);
    EXPECT_EQ(registry->PrevScene(), SceneType::Loading);
    // The loading scene is not a general one and is skipped here: the way went Lobby, Loading,
    // Lobby, so the last general scene is the first Lobby.
    EXPECT_EQ(registry->PrevGeneralScene(), SceneType::Lobby);
    EXPECT_FALSE(SW::SceneLoader::Instance()->IsSceneLoad());
}

TEST_F(StartUp, InKoreanItWaitsForConsentAndAsksOnlyOnce) {
    setup.locale.language = "ko";
    Start();
    StepUntil([] { return !Popups().empty(); });
    // The back key must not dismiss the consent popup. Three seconds later it is still the only
    // one and the login still waits.
    Game().Back();
    StepSeconds(3);
    EXPECT_THAT(Popups(), testing::ElementsAre("PublisherPolicyUI"));
    EXPECT_FALSE(engine::Service<LoginManager>().IsLoginProcessSuccess());

    Click("PublisherPolicyUI::OnClickPrivacySummary");
    StepUntilScene("Lobby");
    EXPECT_THAT(Log(), ContainsRegex("LP Check Policy.*remote notifications.*LP ADManager Init"));

    // The consent was saved, so this run reaches the lobby without a click. The log checked next
    // belongs to this run alone, as the first one did mention the notifications.
    Start();
    StepUntilScene("Lobby");
    EXPECT_THAT(Log(), Not(HasSubstr("remote notifications")));
}

TEST_F(StartUp, ConsentNeedsNoNotificationManager) {
    setup.locale.language = "ko";
    Start();
    StepUntilScene("Title");
    // Removes the manager while the login still waits for consent, so the step after it has none
    // to ask and must go on regardless.
    SW::NotificationManager::Instance()->Owner().Destroy();
    Click("PublisherPolicyUI::OnClickPrivacySummary");
    StepUntilScene("Lobby");
    EXPECT_THAT(Log(), Not(HasSubstr("remote notifications")));
}

TEST_F(StartUp, WithoutConsentTheProgramQuits) {
    setup.locale.language = "ko";
    Start();
    StepUntil([] { return !Popups().empty(); });
    // Closes the popup without an answer, which counts as a refusal: the program quits before the
    // advertisements are set up.
    SW::SceneBase::Current()->AllClosePopUp();
    Step(2);
    EXPECT_TRUE(Game().HasQuit());
    EXPECT_THAT(Log(), Not(HasSubstr("LP ADManager Init")));
}

TEST_F(StartUp, MissingTablesEndInAMessageThatQuits) {
    // Hidden before the boot reads the tables, so the login fails there and ends in its message
    // box.
    prepare = [] { Global<engine::Resources>().Hide("CSVData/KeyValueInfo"); };
    Start();
    StepUntil([] { return !Popups().empty(); });
    EXPECT_THAT(Log(), HasSubstr("LoginManager.ErrorMsgProcess\n"));
    Click(kConfirmBox);
    StepUntil([&] { return Game().HasQuit(); });
    EXPECT_THAT(Log(), HasSubstr("Application Quit"));
    EXPECT_THAT(Log(), Not(HasSubstr("LP ADManager Init")));
}

TEST_F(StartUp, TheBackKeyOffersToQuitInTheLobbyOnceNothingBlocksIt) {
    StartWithPlayer();
    StepUntilScene("Lobby");
    // Two frames are too few for the fade to finish, so the key falls into it. The second that
    // follows shows that the press is dropped and not merely put off.
    Step(2);
    Game().Back();
    StepSeconds(1);
    EXPECT_THAT(Popups(), testing::IsEmpty()) << "during the fade";

    // The condition stays false, so the block holds until CloseLoading and covers the key press
    // between the two calls.
    SWUtility::LoadingBlockUtility::Loading(GameManager::Instance()->Owner(), LoadingConditions{[] { return false; }});
    Game().Back();
    SWUtility::LoadingBlockUtility::CloseLoading();
    StepSeconds(1);
    EXPECT_THAT(Popups(), testing::IsEmpty()) << "during the loading block";

    // With neither fade nor block in the way, the same key now opens the question, and confirming
    // it quits.
    Game().Back();
    Click(kConfirmBox);
    StepUntil([&] { return Game().HasQuit(); });
}

}  // namespace
