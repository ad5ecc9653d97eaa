/*
 * Loads and saves a player with the game's own data managers, so that the game then finds an
 * ordinary save. The tables come first, since the charge time is looked up in them.
 */
#include "support/driving/prepared_player.h"

#include <stdexcept>

#include "data/lookups/key_value_info_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/tables/csv_data_manager.h"

namespace support {

void PreparePlayer(const PlayerEdit& edit) {
    auto& save = SW::OffLineDataManager::Instance();
    SW::CSVDataManager::Instance().LoadCSVData();
    save.LoadGameData();
    if (!save.IsLoaded()) throw std::runtime_error("no player can be prepared: the tables did not load");
    save.MigrationToTarget();

    SW::GameData::PlayerInfoData& player = SW::DataManager::PlayerInfo();
    player.IsFirstLogin = true;
    player.LastApUpdateTime =
        base::DateTime::Now().AddMinutes(SWUtility::KeyValueInfoUtility::GetValue<int>("AP_CHARGE_MIN"));
    // Runs after the defaults above, so the edit can override them, and before the save that
    // stores both.
    edit(player);
    save.SaveGameData();
    save.IsChangeData = false;
}

}  // namespace support
