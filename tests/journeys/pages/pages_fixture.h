// Journeys that begin on one of the lobby's pages.
#pragma once

#include "support/driving/ads.h"
#include "support/fixtures/journey_test.h"
#include "support/reading/listed_songs.h"

namespace pages {

using support::ListedSongs;

class PagesTest : public support::JourneyTest {
protected:
    PagesTest() { setup.options.network = platform::NetworkMode::On; }

    void StartOn(SW::BottomMenuType page, support::PlayerEdit edit = [](auto&) {}) {
        StartWithPlayer(std::move(edit));
        GoTo(page);
    }
    void GoTo(SW::BottomMenuType page) {
        AwaitLobby();
        OpenPage(page);
    }

    void ScrollUp(float distance) {
        constexpr int kMoves = 10;
        const base::Vec2 from{400, 1100};
        Game().Down(0, from);
        for (int move = 0; move <= kMoves; ++move) {
            Step();
            Game().Move(0, from - base::Vec2(0, distance * move / kMoves));
        }
        StepSeconds(0.5f);
        Game().Up(0);
        StepSeconds(0.5f);
    }
};

}  // namespace pages
