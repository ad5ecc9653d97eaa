// How far the player has come with each achievement of the game-service table.
#pragma once

#include <string>
#include <vector>

#include "data/tables/reward_rows.h"
#include "sdk/games/game_services.h"

namespace SW {

struct AchievementProgress {
    std::string id;
    AchievementType type = AchievementType::Star;
    // The player's stars or crowns, and how many complete it.
    int total = 0;
    int goal = 0;
    // The game services already list it as completed.
    bool isReported = false;

    bool IsReached() const { return total >= goal; }
};

// In table order, without the rows of an unknown type.
std::vector<AchievementProgress> ListAchievementProgress(const std::vector<sdk::Achievement>& reported);

}  // namespace SW
