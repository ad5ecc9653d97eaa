/*
 * Matches each star or crown row of the game-service table with the player's total for that type
 * and with the list the services reported, giving one progress entry per row.
 */
#include "services/games/achievement_progress.h"

#include <algorithm>

#include "data/lookups/row_lookups.h"
#include "data/player/data_manager.h"

namespace SW {

std::vector<AchievementProgress> ListAchievementProgress(const std::vector<sdk::Achievement>& reported) {
    const auto& player = DataManager::PlayerInfo();
    std::vector<AchievementProgress> list;
    for (const GameServiceInfoCSVData& row : SWUtility::GameServiceInfoUtility::GameServiceInfoTableData()) {
        const AchievementType type = row.AchievementType;
        if (type != AchievementType::Star && type != AchievementType::Crown) continue;
        const int total = type == AchievementType::Star ? player.TotalStarCount() : player.TotalCrownCount();
        // The id alone is not enough: an entry listed below completion leaves this false, as does
        // an empty list, so a reached goal can still be reported.
        const bool isReported = std::ranges::any_of(reported, [&row](const sdk::Achievement& achievement) {
            return achievement.id == row.GlobalID && achievement.IsCompleted();
        });
        list.push_back({row.GlobalID, type, total, row.NumberofSteps, isReported});
    }
    return list;
}

}  // namespace SW
