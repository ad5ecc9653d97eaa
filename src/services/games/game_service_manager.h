// The leaderboard and the achievements of the platform's game services. Errors are only logged.
#pragma once

#include <string>
#include <string_view>

#include "frame/behaviour/dont_destroy_on_load_object.h"

namespace SW {

class GameServiceManager : public OnDemandObject<GameServiceManager> {
public:
    static constexpr std::string_view kObjectName = "GameServiceManager";
    static constexpr const char* GLOBAL_LEADERBOARD_ID = "GameServiceInfo_Leaderboard";

    enum class GameServiceType { None, Achievements, LeaderBoard };

    bool IsAvailable() const;
    // Signs in first when it has to.
    void OpenGameServiceUI(GameServiceType type);

    // These do nothing while the player is signed out.
    void ShowAchievementsUI() const;
    void ShowLeaderBoardUI() const;
    // Completes every achievement whose total of stars or crowns is reached.
    void UpdateAchievements();
    void CompleteAchievement(const std::string& globalID) const;
    void UpdateLeaderBoard(int maxScore) const;

private:
    void ShowView(GameServiceType type) const;
};

}  // namespace SW
