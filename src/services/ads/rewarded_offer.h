// The one way in which a screen offers a reward for an advertisement.
#pragma once

#include "services/ads/ad_manager.h"

namespace SW {

// Exactly one of the two runs, unless `owner` is gone by then: `rewarded` a frame after the close of an advertisement
// that was watched to its end, else `declined`. When there is none to show, or it fails to display, the player gets
// the error box. A `failed`, when given, replaces `declined` for one that was ready but could not be shown.
// Gives whether an advertisement was started.
bool OfferRewardedAd(Ref<Component> owner, RewardAdType type, Action rewarded, Action declined = {},
                     Action failed = {});

}  // namespace SW
