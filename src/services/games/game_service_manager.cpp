/*
 * Guards requests to the platform's game services and logs how they end. Opening a view checks
 * availability, signs in through CloudDataManager if needed, and then takes the same guarded path
 * as a direct call. Achievements need a round trip: the services' own list is loaded first,
 * compared with the player's totals, and only the reached but unreported ones are sent. Results
 * arrive in callbacks, so nothing here returns success to the caller.
 */
#include "services/games/game_service_manager.h"

#include "data/cloud/cloud_data_manager.h"
#include "engine/core/service.h"
#include "sdk/games/game_services.h"
#include "services/games/achievement_progress.h"
#include "ui/message/message_box_utility.h"

namespace SW {
namespace {

using CommonDebug::Log;
using CommonDebug::Logf;

sdk::GameServices& Games() {
    return engine::Service<sdk::GameServices>();
}

// Not a silent check: a failure also puts up a message box, so call it only where the player
// should be told.
bool RequireAvailable() {
    if (Games().IsAvailable()) return true;
    SWUtility::MessageBoxUtility::MessageBoxConfirm("GameService Not Available!");
    return false;
}

// Sign-in is tested first, so a signed-out player is turned away without the message box.
bool CanRequest() {
    return Games().IsSignedIn() && RequireAvailable();
}

// The two texts are kept as bare pointers until the view closes, so pass string literals or other
// text that lives as long. An error is handled first, and the result is then not looked at.
sdk::GameServices::ViewCompletion LogViewResult(const char* failed, const char* closed) {
    return [failed, closed](sdk::ViewResult result, const sdk::Error& error) {
        if (error) return Log(failed + *error);
        if (result == sdk::ViewResult::ClosedByPlayer) return Log(closed);
        Log("The user action could not be determined.  This occurs in platforms where there is no provision to find "
            "result.");
    };
}

void LogAchievements(const std::vector<sdk::Achievement>& loaded) {
    Logf("Successfully loaded achievement list. Count={0}.", loaded.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        Logf("[Index {0}]: {1} {2}%", i, loaded[i].id, loaded[i].percent);
    }
}

}  // namespace

bool GameServiceManager::IsAvailable() const {
    return Games().IsAvailable();
}

void GameServiceManager::OpenGameServiceUI(GameServiceType type) {
    if (!RequireAvailable()) return;
    if (Games().IsSignedIn()) return ShowView(type);
    // The view opens only from the callback, and only on a true answer. A type of None still goes
    // through the sign-in but then shows nothing.
    CloudDataManager::Instance()->Init(false, Tie(this, [this, type](bool isSignedIn) {
                                           if (isSignedIn) ShowView(type);
                                       }));
}

void GameServiceManager::ShowView(GameServiceType type) const {
    if (type == GameServiceType::LeaderBoard) ShowLeaderBoardUI();
    if (type == GameServiceType::Achievements) ShowAchievementsUI();
}

void GameServiceManager::ShowAchievementsUI() const {
    if (!CanRequest()) return;
    Games().ShowAchievements(
        LogViewResult("ShowAchievements error. Error: ", "The user successfully closed Acievements UI"));
}

void GameServiceManager::ShowLeaderBoardUI() const {
    if (!CanRequest()) return;
    Games().ShowLeaderboard(
        GLOBAL_LEADERBOARD_ID, sdk::TimeScope::Week,
        LogViewResult("ShowLeaderboard error. Error: ", "The user successfully closed Leaderboards UI"));
}

void GameServiceManager::UpdateAchievements() {
    if (!CanRequest()) return;
    Games().LoadAchievements(Tie(this, [this](const std::vector<sdk::Achievement>& loaded, const sdk::Error& error) {
        if (error) return Log("Request to load achievements failed with error. Error: " + *error);
        LogAchievements(loaded);
        for (const AchievementProgress& progress : ListAchievementProgress(loaded)) {
            // With a goal of 50, a total of 50 is sent and 49 is not. Skipping the reported ones
            // avoids sending them again at each update.
            if (progress.IsReached() && !progress.isReported) CompleteAchievement(progress.id);
        }
    }));
}

void GameServiceManager::CompleteAchievement(const std::string& globalID) const {
    if (!CanRequest()) return;
    // The id is captured by value because the completion may run after the caller's string is
    // gone.
    Games().ReportProgress(globalID, sdk::Achievement::kComplete, [globalID](const sdk::Error& error) {
        if (error) return Log("Request to submit progress failed with error. Error: " + *error);
        Logf("Request to report progress of achievement with GID= {0} finished successfully.", globalID);
    });
}

void GameServiceManager::UpdateLeaderBoard(int maxScore) const {
    if (!CanRequest()) return;
    Games().ReportScore(GLOBAL_LEADERBOARD_ID, maxScore, [maxScore](const sdk::Error& error) {
        if (error) return Logf("UpdateLeaderBoard Error= {0}.", *error);
        Logf("Request to report score to leaderboard with GID= {0} finished successfully.", GLOBAL_LEADERBOARD_ID);
        Logf("New score= {0}.", maxScore);
    });
}

}  // namespace SW
