#include "services/ads/ad_manager.h"

namespace SW {

void ADManager::RequestAll() {
    CommonDebug::Log("RequestRewardAd : Start");
}

}  // namespace SW
