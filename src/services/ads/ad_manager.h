// The one entry through which the screens show advertisements: one at a time, each ending in one close or one error.
#pragma once

#include <string>
#include <string_view>

#include "frame/behaviour/dont_destroy_on_load_object.h"

namespace SW {

class ADManager : public OnDemandObject<ADManager> {
public:
    static constexpr std::string_view kObjectName = "ADManager";

    enum class AdFormat { BANNER, INTERSTITIAL, REWARDED_VIDEO };
    // Why an advertisement is shown. Analytics get the member's name.
    enum class RewardAdType {
        None,
        GamePlayCount,
        SecretMusicBox,
        Continue,
        NormalGiftBox,
        StagePreview,
        GetFreeRuby,
        GetFreeAP,
        Attendance,
        BonusGoldTriple,
        LuckyBox,
        LevelUp,
        Max,
    };
    // The result is always true for an interstitial.
    using AdCloseCallback = Callback<bool /*rewardResult*/, RewardAdType>;
    using AdErrorCallback = Callback<const std::string&>;

    void Init();
    bool IsReadyAD() const { return _isInit; }
    bool IsPlayAD() const { return _isPlayAd; }
    bool IsValidAd(AdFormat format) const;

    // True when an advertisement was started, or an interstitial skipped for an ad-free player. `onError` hears when
    // there is none, and later when a started one fails to display. While another is up, nothing is called.
    // `isLoading` blocks touches until the end.
    bool ShowAd(AdFormat format, RewardAdType rewardadType, Action onStarted, AdCloseCallback onClosed,
                AdErrorCallback onError, bool isLoading);
    void ShowErrorMsg(AdFormat format) const;

    // The service loads by itself: `onLoaded` just hears, once, of the next advertisement of either format.
    void Request(AdFormat format, Action onLoaded, AdErrorCallback onLoadFailed);
    void RequestAll();

    bool IsNotUseAD() const { return false; }
    const std::string& CurADID() const { return _curadId; }
    void ClearAds() {}

    // For an advertisement service that reports more than loads, closes and failures.
    void HandleOnAdOpened();
    void HandleRewardedAdOpening();
    void OnStartCallback();
    void HandleUserEarnedReward() { OnRewardCallback(); }
    void OnRewardCallback() { _rewardSuccess = true; }
    void HandleOnAdLeavingApplication();
    void OnLeftApplicationCallback();
    void OnLoadedCallback();
    void OnLoadFailedCallback(const std::string& message);
    void OnErrorCallback(const std::string& message);

    void OnFrame() override;

    // Paces the interstitials. The screens count their plays in it, and every rewarded close adds 1.
    int _playAdCount = 0;

private:
    bool StartAd(AdFormat format);
    void RequestInterstitial();
    void RequestRewardAd() const;

    void HandleOnAdLoaded();
    void HandleOnAdClosed();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdClosed(bool completed);
    void HandleAdDisplayFailed();
    void OnCloseCallback();
    void LeavePlayingState();

    std::string _curadId;
    Action _onLoadedCallback;
    AdErrorCallback _onLoadFailedCallback;
    Action _onStartCallback;
    AdCloseCallback _onCloseCallback;
    AdErrorCallback _onErrorCallback;
    RewardAdType _rewardVideoAd = RewardAdType::None;
    bool _isInit = false;
    bool _isPlayAd = false;
    bool _rewardSuccess = false;
    bool _isLoadingComplete = false;
    bool _isRequestInterstitial = false;
    bool _checkRestoreSound = false;
};

using AdFormat = ADManager::AdFormat;
using RewardAdType = ADManager::RewardAdType;

}  // namespace SW
