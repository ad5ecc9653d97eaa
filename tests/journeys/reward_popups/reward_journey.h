// A journey that opens a reward popup over the lobby, online and with advertisements ready.
#pragma once

#include <algorithm>

#include "data/player/data_manager.h"
#include "support/ads.h"
#include "support/journey_test.h"
#include "support/wallet.h"

using support::Wallet;

class RewardJourney : public support::JourneyTest {
protected:
    // The options are changed in the constructor, so they hold before any test starts the game.
    RewardJourney() { setup.options.network = platform::NetworkMode::On; }

    void EnterLobby(support::PlayerEdit edit = [](auto&) {}) {
        StartWithPlayer(std::move(edit));
        SettleInLobby();
        support::WaitForAds(Game());
        // Taken last, so that whatever the entry itself changes in the wallet is part of the
        // baseline.
        before = Wallet::Now();
    }
    void SettleInLobby() {
        StepUntilScene("Lobby");
        StepSeconds(1);
    }
    // Leaves `before` as it was, which lets a test compare the wallet across the restart.
    void Restart() {
        Start();
        SettleInLobby();
    }
    void StepUntilButton(std::string_view name) {
        StepUntil([name] { return std::ranges::count(Buttons(), name) > 0; });
    }
    static SW::GameData::PlayerInfoData& Player() { return SW::DataManager::PlayerInfo(); }

    Wallet before;
};
