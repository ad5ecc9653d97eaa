/*
 * Checks what the local game services keep in their JSON file from one run to the next. Launch
 * restarts the engine and installs a new service on the same file, so whatever a test finds
 * afterwards was read from disk. Answers come on a later frame, so each request is followed by a
 * Step before its result is looked at.
 */
#include "sdk/games/local_game_services.h"

#include <filesystem>

#include "base/files.h"
#include "base/time/wall_clock.h"
#include "engine/core/service.h"
#include "support/fixtures/engine_test.h"

namespace sdk {
namespace {

class LocalGames : public support::EngineTest {
protected:
    LocalGames() { Launch(); }

    void Launch() {
        Restart();
        games = &engine::Install<GameServices>(std::make_shared<LocalGameServices>(dataFolder / "games.json"));
        games->SignIn();
        EXPECT_FALSE(games->IsSignedIn()) << "the answer comes on a later frame";
        Step();
    }

    // Points to the service of the latest Launch. What was set on the previous one, such as views
    // or failures, does not carry over.
    LocalGameServices* games = nullptr;
    base::DateTime now{2026, 3, 5, 10, 0, 0, base::DateTimeKind::Local};
    // Reads now at each call, so a test moves the date by assigning to now.
    base::WallClock clock{[this] { return now; }};
};

TEST_F(LocalGames, TheWeeklyLeaderboardShowsEachDaysBestAfterARestart) {
    // The days add up: 900 falls on 5 March, then 20, 50 and 30 on the 12th, and 70 on the 13th.
    // The week seen from the 13th shows 70 and then 50, the best of the 12th, while 900 is eight
    // days old.
    for (const auto& [daysLater, score] : {std::pair{0, 900}, {7, 20}, {0, 50}, {0, 30}, {1, 70}}) {
        now = now.AddDays(daysLater);
        games->ReportScore("main", score, {});
    }
    games->ReportScore("other", 500, {});
    Launch();

    std::vector<std::int64_t> shown;
    games->views.leaderboard = [&](const std::vector<DayScore>& days, TimeScope, const base::Action& closed) {
        for (const DayScore& day : days) shown.push_back(day.score);
        closed();
    };
    ViewResult result{};
    games->ShowLeaderboard("main", TimeScope::Week, [&](ViewResult how, const Error&) { result = how; });
    Step();
    EXPECT_THAT(shown, testing::ElementsAre(70, 50));
    EXPECT_EQ(result, ViewResult::ClosedByPlayer);
}

TEST_F(LocalGames, ProgressNeverFallsAndAFailedReportIsNotKept) {
    games->ReportProgress("stars", 100, {});
    games->ReportProgress("stars", 40, {});
    games->failures.requests = true;
    Error error;
    games->ReportProgress("crowns", 100, [&](const Error& reported) { error = reported; });
    Step();
    EXPECT_TRUE(error);

    Launch();
    std::vector<Achievement> loaded;
    games->LoadAchievements([&](const std::vector<Achievement>& list, const Error&) { loaded = list; });
    Step();
    // Only the stars were kept: the crowns were reported while requests failed.
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_TRUE(loaded[0].IsCompleted());
}

TEST_F(LocalGames, ADamagedFileIsSetAsideAndTheServicesStartEmpty) {
    games->ReportProgress("stars", 100, {});
    base::ReplaceFile(dataFolder / "games.json", "{\"achievements\": [");
    Launch();

    EXPECT_TRUE(std::filesystem::exists(dataFolder / "games.json.damaged"));
    // Starts with one entry, so that an empty list at the end proves that the answer came.
    std::vector<Achievement> loaded{{}};
    games->LoadAchievements([&](const std::vector<Achievement>& list, const Error&) { loaded = list; });
    Step();
    EXPECT_TRUE(loaded.empty());
}

}  // namespace
}  // namespace sdk
