// Journeys that begin on one of the lobby's pages.
#pragma once

#include <algorithm>

#include "frame/utility/global_value_utility.h"
#include "support/ads.h"
#include "support/journey_test.h"
#include "support/listed_songs.h"

namespace pages {

using support::ListedSongs;

class PagesTest : public support::JourneyTest {
protected:
    PagesTest() { setup.options.network = platform::NetworkMode::On; }

    static SW::GameData::PlayerInfoData& Player() { return SW::DataManager::PlayerInfo(); }

    void StartOn(SW::BottomMenuType page, support::PlayerEdit edit = [](auto&) {}) {
        StartWithPlayer(std::move(edit));
        GoTo(page);
    }
    void GoTo(SW::BottomMenuType page) {
        StepUntilScene("Lobby");
        StepSeconds(1);
        Click("BottomMenu::OnClickMenu", static_cast<int>(page));
        StepSeconds(0.6f);
    }
    void OpenTab(SW::TabMenuType tab) { Click("MusicMenuItem::OnClickTab", static_cast<int>(tab) - 1); }
    // Waits for the message box that holds the text, and confirms it.
    void Confirm(std::string_view text) {
        StepUntil([text] { return Shows(text); });
        Click("MessageBox::ClickConfirmBtn");
        StepSeconds(0.4f);
    }

    static std::ptrdiff_t Count(std::string_view button) { return std::ranges::count(Buttons(), button); }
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
