/*
 * Gives the game static access to a single advertisement service and to one lasting set of events.
 * Init creates the service and links its events to those of the facade with PassOn. The other
 * calls go straight to the service. Before Init they do nothing or return false, so callers need
 * no check of their own.
 */
#include "services/ads/mediation/pennant.h"

#include "services/ads/mediation/mediation_pennant.h"

namespace TidyKit::Pennant {
namespace {

// The events live apart from the service, so handlers can be added through Events() before Init
// has created it.
struct FacadeState {
    PennantEvents events;
    Ref<PennantBase> adService;
};

Ref<PennantBase>& AdService() {
    return Global<FacadeState>().adService;
}

// The member pointer names the same event on both sides: the lambda is added to the service's
// signal and raises the facade's signal with the same arguments.
template <class... Args>
void PassOn(Signal<Args...> PennantEvents::* event) {
    (*AdService().*event).Add([event](Args... args) { (Pennant::Events().*event)(args...); });
}

}  // namespace

void Pennant::Init() {
    // A second pass would create another service and link its events as well.
    if (AdService()) return;
    // Assigned before the PassOn calls, which reach the service through AdService().
    AdService() = engine::NewObject("Pennant").Add<MediationPennant>();
    AdService()->Init();
    PassOn(&PennantEvents::RewardedAdClosedEvent);
    PassOn(&PennantEvents::InterstitialAdClosedEvent);
    PassOn(&PennantEvents::BannerAdLoadedEvent);
    PassOn(&PennantEvents::InterstitialAdLoadedEvent);
    PassOn(&PennantEvents::RewardedAdLoadedEvent);
    PassOn(&PennantEvents::AdDisplayFailedEvent);
}

PennantEvents& Pennant::Events() {
    return Global<FacadeState>().events;
}

void Pennant::UpdateConsent(bool isConsent) {
    if (AdService()) AdService()->UpdateConsent(isConsent);
}

bool Pennant::ShowBannerAd(const std::string& placementName) {
    // The test on the left also turns a missing service into false, as in the other calls that
    // return bool.
    return AdService() && AdService()->ShowBannerAd(placementName);
}

void Pennant::HideBannerAd() {
    if (AdService()) AdService()->HideBannerAd();
}

bool Pennant::ShowInterstitialAd(const std::string& placementName) {
    return AdService() && AdService()->ShowInterstitialAd(placementName);
}

bool Pennant::ShowRewardedAd(const std::string& placementName) {
    return AdService() && AdService()->ShowRewardedAd(placementName);
}

bool Pennant::IsBannerAdAvailable(const std::string& placementName) {
    return AdService() && AdService()->IsBannerAdAvailable(placementName);
}

bool Pennant::IsInterstitialAdAvailable(const std::string& placementName) {
    return AdService() && AdService()->IsInterstitialAdAvailable(placementName);
}

bool Pennant::IsRewardedAdAvailable(const std::string& placementName) {
    return AdService() && AdService()->IsRewardedAdAvailable(placementName);
}

}  // namespace TidyKit::Pennant
