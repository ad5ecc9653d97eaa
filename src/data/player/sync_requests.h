// The bodies of the requests that bring the game server's copy of the player up to date.
#pragma once

#include <string>
#include <vector>

#include "data/player/player_info_data.h"
#include "data/server_records/music_records.h"

namespace SW {

// JSON Patch arrays, as text.
std::string PlayerSyncPatch(const GameData::PlayerInfoData& player);
std::string WalletSyncPatch(const GameData::PlayerInfoData& player);
// Empty when a song has no table row.
std::vector<Shared::Models::Dto::MusicDto> MusicSyncList(const GameData::PlayerInfoData& player);

}  // namespace SW
