// The gold widget.
#pragma once

#include "lobby/wallet/wallet_widget.h"

namespace SW {

// Shows the player's gold and redraws after a special song is unlocked or a mission reward is
// told.
class MyGold : public WalletWidget {
public:
    MyGold() : WalletWidget(Currency::Gold) {}

    void AddGold(int addValue, bool isAnimation) { AddShown(addValue, isAnimation); }
    // Gold is not for sale.
    void OnClickPlus() {}

    PlayDataBindings BindPlayData() override {
        return {LOBBY::UNLOCK_SPECIAL_MUSIC, MISSION::ROULET_MISSON_COMPLETE, MISSION::ATTANDENCE_MISSON_COMPLETE};
    }
    void PlayDataResultCallback(PlayDataCode code, short result) override {
        // A mission message redraws whatever its result, while the unlocking of a song must have
        // succeeded.
        if (result == kResultDone || code.major == PlayData::Protocol::MAJOR::MISSION) RefreshUI();
    }
};

}  // namespace SW
