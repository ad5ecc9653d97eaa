// A journey that opens a reward popup over the lobby, online and with advertisements ready.
#pragma once

#include "support/driving/ads.h"
#include "support/fixtures/journey_test.h"
#include "support/reading/wallet.h"

using support::Wallet;

class RewardJourney : public support::JourneyTest {
protected:
    RewardJourney() { setup.options.network = platform::NetworkMode::On; }

    void EnterLobby(support::PlayerEdit edit = [](auto&) {}) {
        JourneyTest::EnterLobby(std::move(edit));
        support::WaitForAds(Game());
        before = Wallet::Now();
    }
    void Restart() {
        Start();
        AwaitLobby();
    }

    Wallet before;
};
