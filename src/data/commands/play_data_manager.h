// Owns the command handlers and registers listeners with them.
#pragma once

#include "data/commands/base_play_data.h"
#include "frame/behaviour/dont_destroy_on_load_object.h"

namespace SW {

class IngamePlayData;
class LobbyPlayData;
class MissionPlayData;

// A screen calls a command as PlayDataManager::Lobby().PlayGameUseAP().
class PlayDataManager : public OnDemandObject<PlayDataManager> {
public:
    static constexpr const char* kObjectName = "PlayDataManager";

    PlayDataManager() { InitializePlayDataList(); }

    static LobbyPlayData& Lobby();
    static IngamePlayData& Ingame();
    static MissionPlayData& Mission();

    // Builds the handlers anew, which drops every registration.
    void Initialize() { InitializePlayDataList(); }
    // Null for a major without a handler.
    BasePlayData* GetPlayDataProc(PlayData::Protocol::MAJOR major) const { return _playDataList.Find(major); }
    void AddPlayDataCallback(IPlayDataCallbackBase& listener) { _playDataList.Subscribe(listener); }
    void RemovePlayDataCallback(IPlayDataCallbackBase& listener) { _playDataList.Unsubscribe(listener); }

private:
    void InitializePlayDataList();

    EventDispatcher<PlayDataFamily, BasePlayData> _playDataList;
};

}  // namespace SW
