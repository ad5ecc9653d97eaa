// The player's three balances as one value, for journeys to add up and compare.
#pragma once

#include <ostream>

#include "data/player/data_manager.h"

namespace support {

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

}  // namespace support
