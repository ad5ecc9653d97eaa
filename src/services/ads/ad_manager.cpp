#include "services/ads/ad_manager.h"

namespace SW {

void ADManager::Init() {
    _isInit = true;
}
bool ADManager::IsValidAd(AdFormat) const {
    return false;
}
void ADManager::OnFrame() {}
void ADManager::RequestAll() {
    CommonDebug::Log("RequestRewardAd : Start");
}

}  // namespace SW
