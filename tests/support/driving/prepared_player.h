// A short way to a player who is further on than a new one.
#pragma once

#include <functional>

#include "data/player/data_manager.h"

namespace support {

using PlayerEdit = std::function<void(SW::GameData::PlayerInfoData&)>;

// Loads the tables and the player, applies `edit` and saves. Unless the edit says otherwise, the first-play popup is
// behind the player and no AP is due.
void PreparePlayer(const PlayerEdit& edit);

}  // namespace support
