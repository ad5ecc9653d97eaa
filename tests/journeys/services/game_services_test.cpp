/*
 * Plays the game up to the lobby and checks the leaderboard and achievement views, the analytics
 * events and the tracking manager against local services. The failure switches of those services
 * are set either in prepare, so that the boot meets them, or between two openings of a view.
 * Results are read from what a player would see, from the log and from the analytics file. Most
 * checks step a few frames first, because the game reacts in its frame loop.
 */
#include "base/files.h"
#include "data/tables/csv_data_manager.h"
#include "engine/core/scenes.h"
#include "engine/core/service.h"
#include "journeys/services/services_fixture.h"
#include "sdk/analytics/local_analytics.h"
#include "sdk/games/local_game_services.h"
#include "sdk/social/local_social.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/app_tracking_trnsparency_manager.h"
#include "services/games/game_service_manager.h"

namespace SW {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using View = GameServiceManager::GameServiceType;

class GameServices : public ServicesJourney {
protected:
    static GameServiceManager& Manager() { return *GameServiceManager::Instance(); }
    // Returns a reference, so a test can change the switches while the game runs and the next
    // opening of a view meets them.
    static auto& Failures() { return engine::Service<sdk::LocalGameServices>().failures; }
    void Open(View view) {
        Manager().OpenGameServiceUI(view);
        StepSeconds(0.5f);
    }
};

TEST_F(GameServices, AViewOpensOnlyAfterASignInAndShowsTheWeeksScores) {
    EnterLobby();
    Failures().unavailable = true;
    Open(View::LeaderBoard);
    EXPECT_TRUE(Shows("GameService Not Available!"));
    Game().Back();
    // Assigning a whole new value also puts unavailable back to its default, so the sign-in is the
    // one failure left. It ends without a view over the lobby.
    Failures() = {.signIn = true};
    Open(View::LeaderBoard);
    EXPECT_TRUE(IsLobbyUsable());

    Failures() = {};
    Open(View::LeaderBoard);
    EXPECT_TRUE(Shows("No scores yet"));
    Game().Back();
    Manager().UpdateLeaderBoard(1234);
    Open(View::LeaderBoard);
    EXPECT_TRUE(Shows("1,234"));
    Click("GameServiceView::OnClickClose");
    StepUntil(IsLobbyUsable);
    Step(2);
    EXPECT_THAT(Log(), HasSubstr("The user successfully closed Leaderboards UI"));
}

TEST_F(GameServices, AnAchievementIsReportedOnceWhenItsTotalIsReached) {
    setup.options.network = platform::NetworkMode::On;
    EnterLobby([](auto& player) { player.MusicInfo.SetMusicInfo(1, 3, 1, 200, false, false); });
    // The player has 3 stars and 1 crown: the first row's 3 is reached, the second row's 2 is not.
    // The third row asks for 0, which any count would meet, so only its type keeps it from being
    // reported.
    CSVDataManager::Instance().GAMESERVICEINFO = {{1, "reached", AchievementType::Star, 3},
                                                  {2, "ahead", AchievementType::Crown, 2},
                                                  {3, "unknown", static_cast<AchievementType>(3), 0}};
    // The second pass finds the first row still reached and must not report it again.
    for (int pass = 0; pass < 2; ++pass) {
        Manager().UpdateAchievements();
        Step(3);
    }
    EXPECT_THAT(Log(), HasSubstr("GID= reached finished"));
    // The pattern needs the marker twice, so it catches a repeat of the first row as well as a
    // report of another.
    EXPECT_THAT(Log(), Not(testing::ContainsRegex("GID= .*GID= ")));

    Open(View::Achievements);
    EXPECT_THAT(Texts(), testing::Contains("1 / 2").Times(2)) << "one of two earned, and one crown of two";
}

using AnalyticsJourney = ServicesJourney;

TEST_F(AnalyticsJourney, EarlyEventsAreDroppedAndTheFileIsBounded) {
    prepare = [] { AnalyticsManager::Instance()->LogEvent("early"); };
    EnterLobby();
    EXPECT_EQ(engine::Service<sdk::LocalSocial>().Activations(), 1);
    EXPECT_THAT(Events(), Not(testing::Contains("early")));

    // Fills the file to exactly its limit. The next event must replace this content, as the
    // comparison below would show any newline left over.
    base::ReplaceFile(dataFolder / "analytics.jsonl", std::string(sdk::LocalAnalytics::kLargestFile, '\n'));
    // The quotes must come out escaped, and the text "7" must stay a string while the number 7
    // stays a number.
    AnalyticsManager::Instance()->LogEvent("a \"b\"", {{"text", "7"}, {"count", 7}, {"real", 0.5}});
    EXPECT_EQ(base::ReadFile(dataFolder / "analytics.jsonl"),
              R"({"event":"a \"b\"","params":{"text":"7","count":7,"real":0.5}})"
              "\n");
}

TEST_F(AnalyticsJourney, TheTrackingManagerIsSingleAndEndsWithItsScene) {
    EnterLobby();
    const Ref<AppTrackingTrnsparencyManager> first = AppTrackingTrnsparencyManager::Instance();
    const Ref<Object> second = engine::NewObject("Second");
    second->Add<AppTrackingTrnsparencyManager>();
    // The surplus component and its object are gone only after a frame. The references then test
    // false by themselves.
    Step();
    EXPECT_TRUE(first && !second);

    Global<engine::Scenes>().Load("Lobby");
    Step(2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(AppTrackingTrnsparencyManager::Instance());
}

TEST_F(AnalyticsJourney, TheGameStartsWithoutAnalyticsOrTheSocialService) {
    prepare = [] {
        // Set in prepare because both services are started during the boot, before the lobby is
        // reached.
        engine::Service<sdk::LocalAnalytics>().failures.dependencyCheck = true;
        engine::Service<sdk::LocalSocial>().failures.start = true;
    };
    EnterLobby();
    AnalyticsManager::Instance()->LogEvent("dropped");
    // With no arguments the matcher demands an empty list, so the event logged above must vanish
    // without an error.
    EXPECT_THAT(Events(), ElementsAre());
    EXPECT_THAT(Log(), testing::AllOf(HasSubstr("not all resolved: NotWritable"), HasSubstr("failed to initialise")));
}

}  // namespace
}  // namespace SW
