// Owns the command handlers and registers listeners with them.
#pragma once

#include "data/commands/base_play_data.h"
#include "frame/vocabulary.h"

namespace SW {

class IngamePlayData;
class LobbyPlayData;
class MissionPlayData;

// A screen calls a command as PlayDataManager::Lobby().PlayGameUseAP().
class PlayDataManager : public Component {
public:
    static PlayDataManager& Instance();
    static LobbyPlayData& Lobby();
    static IngamePlayData& Ingame();
    static MissionPlayData& Mission();

    // Builds the handlers anew, which drops every registration.
    void Initialize();
    // Null for a major without a handler.
    BasePlayData* GetPlayDataProc(PlayData::Protocol::MAJOR major) const { return _playDataList.Find(major); }
    void AddPlayDataCallback(IPlayDataCallbackBase& listener) { _playDataList.Subscribe(listener); }
    void RemovePlayDataCallback(IPlayDataCallbackBase& listener) { _playDataList.Unsubscribe(listener); }

    void OnWake() override;

private:
    EventDispatcher<PlayDataFamily, BasePlayData> _playDataList;
};

}  // namespace SW
