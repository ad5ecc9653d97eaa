// A journey that starts in the lobby, with a way to tell whether the player can use it.
#pragma once

#include <algorithm>
#include <string>

#include "frame/scenes/scene_base.h"
#include "support/journey_test.h"
#include "support/log_file.h"

namespace SW {

class LobbyJourney : public support::JourneyTest {
protected:
    void EnterLobby(support::PlayerEdit edit = [](auto&) {}) {
        StartWithPlayer(std::move(edit));
        StepUntilScene("Lobby");
        StepUntil(IsLobbyUsable);
        StepSeconds(1);
    }

    static bool IsLobbyUsable() {
        return std::ranges::any_of(Buttons(), [](const std::string& name) { return name.starts_with("BottomMenu"); });
    }
    std::string Log() const { return support::ReadLog(dataFolder.Path()); }
};

}  // namespace SW
