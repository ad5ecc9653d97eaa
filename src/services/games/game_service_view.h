// The leaderboard and the achievements of the local game services, drawn as popups of the game.
#pragma once

#include <utility>
#include <vector>

#include "sdk/games/local_game_services.h"
#include "ui/popup/popup.h"

namespace SW {

class GameServiceView : public Popup {
public:
    void Open(Action closed) {
        _closed = std::move(closed);
        Show();
    }
    void OnClickClose() { Hide(); }
    // However it ends, with its scene too.
    void OnDestroy() override {
        Popup::OnDestroy();
        _closed();
    }

private:
    void Retire() override { Owner().Destroy(); }

    Action _closed;
};

// These two are LocalGameServices::views.
void ShowLeaderboardView(const std::vector<sdk::DayScore>& scores, sdk::TimeScope scope, Action closed);
void ShowAchievementsView(const std::vector<sdk::Achievement>& reported, Action closed);

}  // namespace SW
