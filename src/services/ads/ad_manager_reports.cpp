/*
 * Turns the reports of the advertisement service into the callbacks that the screens handed to
 * ShowAd and Request. Each callback is taken out of its member before it runs, so it runs at most
 * once and may store a new one. A close or a failure ends in LeavePlayingState, which lets ShowAd
 * accept the next advertisement. Sound is put right later, in OnFrame, through _checkRestoreSound.
 */
#include <utility>

#include "engine/core/errors.h"
#include "frame/scenes/scene_base.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "services/ads/ad_manager.h"

namespace SW {

void ADManager::HandleOnAdLoaded() {
    OnLoadedCallback();
    _isRequestInterstitial = false;
    CommonDebug::Log("HandleAdLoaded event received");
}

void ADManager::HandleRewardedAdLoaded() {
    OnLoadedCallback();
    CommonDebug::Log("HandleRewardedAdLoaded event received");
}

void ADManager::OnLoadedCallback() {
    _isLoadingComplete = true;
    std::exchange(_onLoadedCallback, {})();
}

void ADManager::OnLoadFailedCallback(const std::string& message) {
    _isLoadingComplete = true;
    std::exchange(_onLoadFailedCallback, {})(message);
}

void ADManager::HandleOnAdOpened() {
    OnStartCallback();
    CommonDebug::Log("HandleAdOpened event received");
}

void ADManager::HandleRewardedAdOpening() {
    CommonDebug::Log("HandleRewardedAdOpening");
    HandleOnAdOpened();
}

void ADManager::OnStartCallback() {
    std::exchange(_onStartCallback, {})();
}

void ADManager::OnErrorCallback(const std::string& message) {
    std::exchange(_onErrorCallback, {})(message);
}

void ADManager::HandleOnAdClosed() {
    // An interstitial has no reward to miss, so its close callback gets true.
    _rewardSuccess = true;
    OnCloseCallback();
    CommonDebug::Log("HandleAdClosed event received");
}

void ADManager::HandleRewardedAdClosed(bool completed) {
    CommonDebug::Logf("HandleRewardedAdClosed completed : {0}", completed);
    // Only ever sets the flag: a reward already noted through OnRewardCallback survives a close
    // with completed false.
    if (completed) _rewardSuccess = true;
    OnCloseCallback();
    CommonDebug::Log("HandleRewardedAdClosed event received");
    ++_playAdCount;
}

void ADManager::OnCloseCallback() {
    // A fault in the screen's code must not leave the advertisement playing for ever.
    engine::Guarded([this] { std::exchange(_onCloseCallback, {})(_rewardSuccess, _rewardVideoAd); });
    // Comes after the callback, because it clears the _rewardSuccess passed there. During the
    // callback _isPlayAd is therefore still true, and a ShowAd made directly from it is refused
    // without any callback.
    LeavePlayingState();
    _checkRestoreSound = true;
}

void ADManager::HandleOnAdLeavingApplication() {
    OnLeftApplicationCallback();
    CommonDebug::Log("HandleAdLeavingApplication event received");
}

void ADManager::OnLeftApplicationCallback() {
    LeavePlayingState();
    _checkRestoreSound = true;
}

void ADManager::LeavePlayingState() {
    _isPlayAd = false;
    _rewardSuccess = false;
    // Releases the loading block that ShowAd may have put up.
    _isLoadingComplete = true;
}

void ADManager::OnFrame() {
    // The request is used up whatever the scene, so a close outside the lobby does not start the
    // lobby's music later on.
    if (!std::exchange(_checkRestoreSound, false)) return;
    const Ref<SceneBase> scene = SceneBase::Current();
    if (scene && scene->Type() == SceneType::Lobby) {
        SoundManagerEntryExtension::PlayAdv(FXSound::Default_BGM, 1, true);
    }
}

}  // namespace SW
