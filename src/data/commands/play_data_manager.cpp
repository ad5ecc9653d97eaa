/*
 * Hands out the command handlers that the dispatcher keeps by major code, each cast to its own
 * class, and lets listeners join or leave that same dispatcher.
 */
#include "data/commands/play_data_manager.h"

#include "data/commands/ingame_play_data.h"
#include "data/commands/lobby_play_data.h"
#include "data/commands/mission_play_data.h"

namespace SW {

using PlayData::Protocol::MAJOR;

// The cast is unchecked, so it holds only while InitializePlayDataList adds a LobbyPlayData as the
// handler for this major. The two accessors below depend on it likewise.
LobbyPlayData& PlayDataManager::Lobby() {
    return static_cast<LobbyPlayData&>(*Instance()->GetPlayDataProc(MAJOR::LOBBY));
}

IngamePlayData& PlayDataManager::Ingame() {
    return static_cast<IngamePlayData&>(*Instance()->GetPlayDataProc(MAJOR::INGAME));
}

MissionPlayData& PlayDataManager::Mission() {
    return static_cast<MissionPlayData&>(*Instance()->GetPlayDataProc(MAJOR::MISSION));
}

void PlayDataManager::InitializePlayDataList() {
    _playDataList.AddHandler<IngamePlayData>();
    _playDataList.AddHandler<LobbyPlayData>();
    _playDataList.AddHandler<MissionPlayData>();
}

void IPlayDataCallbackBase::AddPlayDataBaseCallback() {
    if (const auto manager = PlayDataManager::Instance()) manager->AddPlayDataCallback(*this);
}

void IPlayDataCallbackBase::RemovePlayDataBaseCallback() {
    if (const auto manager = PlayDataManager::Existing()) manager->RemovePlayDataCallback(*this);
}

}  // namespace SW
