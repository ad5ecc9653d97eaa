// The one way in which a screen offers a rewarded advertisement.
#pragma once

#include "services/ads/ad_manager.h"

namespace SW {

// Exactly one of the two runs, unless `screen` goes first: `rewarded` a frame after an advertisement that was watched
// to its end, else `declined`. With none ready, the player is told so.
void OfferRewardedAd(Component& screen, RewardAdType type, Action rewarded, Action declined = {});

}  // namespace SW
