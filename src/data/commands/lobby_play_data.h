// The lobby's commands on the player state. Each gives kResultDone and reports, or gives kResultRefused and does
// neither.
#pragma once

#include <string>

#include "base/time/date_time.h"
#include "data/commands/play_data_manager.h"
#include "platform/host/device.h"

namespace SW {

// The points of AP that fell due while nothing counted (the catch-up), or the one due by now.
enum class ApCharge { CatchUp, Live };

// What a refill charged, and the wait for the next point.
struct ApRefill {
    int charged = 0;
    base::TimeSpan untilNext;
};

class LobbyPlayData : public BasePlayData {
public:
    LobbyPlayData() : BasePlayData(PlayData::Protocol::MAJOR::LOBBY) {}

    // These change the player and save.
    short UpdateMusicIsLike(int musicIndex, bool isLike);
    short SecretBoxAdsPlay(int musicIndex);
    short UnlockSpecialMusic(int musicIndex);
    // The screen tests that a play, or a view, is left; these two do not.
    short HighlightAdPlay(int musicIndex);
    short AdFreeRuby();
    short ChargeAP(const std::string& productName);

    // What is left of UnlockSpecialMusic and AdFreeRuby once the wallet has changed, here or on the game server.
    short SpecialMusicPaid(int musicIndex);
    short AdFreeRubyGranted();
    // Has no lower bound and does not save: the start of the run does.
    short PlayGameUseAP();
    // The refill of AP, of which the AP widget only shows the outcome: charges what is due, up to the maximum, moves
    // the next charge time on, and saves when it charged.
    ApRefill ChargeDueAP(ApCharge kind);

    // These only tell the listeners. An unreachable network is reported, as kResultRefused.
    short ChangeNetworkState(platform::Reachability state);
    short UpdataDataSyncOption();
    short ChangeOffLineData(bool bChange);
    short ChangeLanguage();
};

}  // namespace SW
