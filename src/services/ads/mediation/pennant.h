// The mediation facade: it owns the one advertisement service and passes its events on.
#pragma once

#include <string>

#include "services/ads/mediation/pennant_base.h"

namespace TidyKit::Pennant {

// Before Init the queries and shows give false, and the rest does nothing.
class Pennant {
public:
    static void Init();
    static PennantEvents& Events();

    static void UpdateConsent(bool isConsent);
    static bool ShowBannerAd(const std::string& placementName);
    static void HideBannerAd();
    static bool ShowInterstitialAd(const std::string& placementName);
    static bool ShowRewardedAd(const std::string& placementName);

    static bool IsBannerAdAvailable(const std::string& placementName);
    static bool IsInterstitialAdAvailable(const std::string& placementName);
    static bool IsRewardedAdAvailable(const std::string& placementName);
};

}  // namespace TidyKit::Pennant
