// A journey that can tell whether anything stands between the player and the lobby.
#pragma once

#include <algorithm>
#include <string>

#include "frame/scenes/scene_base.h"
#include "support/fixtures/journey_test.h"

namespace SW {

class ServicesJourney : public support::JourneyTest {
protected:
    static bool IsLobbyUsable() {
        return std::ranges::any_of(Buttons(), [](const std::string& name) { return name.starts_with("BottomMenu"); });
    }
};

}  // namespace SW
