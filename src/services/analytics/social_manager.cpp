/*
 * Starts the social service and reports an activation, at once when it already runs, else from the
 * callback of the start.
 */
#include "services/analytics/social_manager.h"

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "sdk/social/social.h"

namespace SW {

void SocialManager::Init() {
    auto& social = engine::Service<sdk::Social>();
    if (social.IsStarted()) return social.ReportActivation();
    social.Start(BIND(this, SocialManager::InitCallBack), BIND(this, SocialManager::OnGameCovered));
}

void SocialManager::InitCallBack() const {
    auto& social = engine::Service<sdk::Social>();
    if (social.IsStarted()) return social.ReportActivation();
    CommonDebug::Log("The social service failed to initialise");
}

void SocialManager::OnGameCovered(bool isGameShown) const {
    // Coming back sets the scale to 1, whatever it was before the cover.
    engine::time::SetScale(isGameShown ? 1 : 0);
}

}  // namespace SW
