// A component for trying advertisements and note skins out by hand. No scene places it.
#pragma once

#include "services/ads/ad_manager.h"

namespace SW {

class LobbyAdTest : public CommonBehaviour {
public:
    void OnFirstFrame() override;

    // Each shows an advertisement now, or else after the next load.
    void OnClickRewardedAd() { ShowOrRequest(AdFormat::REWARDED_VIDEO, RewardAdType::Continue); }
    void OnClickInterstitialAd() { ShowOrRequest(AdFormat::INTERSTITIAL, RewardAdType::GamePlayCount); }
    void SelectSkin(int index);

private:
    void BuildSkinButtons();
    void ShowOrRequest(AdFormat format, RewardAdType type);
};

}  // namespace SW
