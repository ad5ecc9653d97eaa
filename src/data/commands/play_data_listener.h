// What a component implements to hear of the play-data commands.
//
//     PlayDataBindings BottomMenu::BindPlayData() {
//         return {LOBBY::CHANGE_LANGUAGE, WITH_VALUES(LOBBY::CHANGE_OFFLINE_DATA, BottomMenu::SetOptionNotiIcon)};
//     }
//     void BottomMenu::PlayDataResultCallback(PlayDataCode code, short result) {
//         if (code == LOBBY::CHANGE_LANGUAGE && result == kResultDone) Refresh();
//     }
#pragma once

#include <vector>

#include "data/commands/play_data_protocol.h"
#include "data/events/event_binding.h"

namespace SW {

using PlayDataCode = EventCode<PlayData::Protocol::MAJOR>;
using PlayDataCallbackAttribute = EventBinding<PlayData::Protocol::MAJOR>;
using PlayDataBindings = std::vector<PlayDataCallbackAttribute>;

class IPlayDataCallbackBase {
public:
    virtual PlayDataBindings BindPlayData() = 0;
    virtual bool ValidPlayDataRecvState() const { return true; }
    virtual void PlayDataResultCallback(PlayDataCode /*code*/, short /*result*/) {}

    // Subscribing twice is harmless, and a destroyed listener drops out by itself.
    void AddPlayDataBaseCallback();
    void RemovePlayDataBaseCallback();

protected:
    ~IPlayDataCallbackBase() = default;
};

}  // namespace SW
