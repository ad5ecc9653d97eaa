// A journey that opens a reward popup over the lobby, online and with advertisements ready.
#pragma once

#include <algorithm>
#include <ostream>

#include "data/player/data_manager.h"
#include "support/ads.h"
#include "support/journey_test.h"

struct Wallet {
    int ap = 0, gold = 0, ruby = 0;

    static Wallet Now() {
        const auto& player = SW::DataManager::PlayerInfo();
        return {player.Ap, player.Gold(), player.Ruby()};
    }
    Wallet operator+(const Wallet& other) const { return {ap + other.ap, gold + other.gold, ruby + other.ruby}; }
    bool operator==(const Wallet&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Wallet& wallet) {
        return out << wallet.ap << " AP, " << wallet.gold << " gold, " << wallet.ruby << " rubies";
    }
};

class RewardJourney : public support::JourneyTest {
protected:
    RewardJourney() { setup.options.network = platform::NetworkMode::On; }

    void EnterLobby(support::PlayerEdit edit = [](auto&) {}) {
        StartWithPlayer(std::move(edit));
        SettleInLobby();
        support::WaitForAds(Game());
        before = Wallet::Now();
    }
    void SettleInLobby() {
        StepUntilScene("Lobby");
        StepSeconds(1);
    }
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
