// The screen after a run: it plays out what the run earned, makes its offers, and leads to the lobby or another run.
// All that it shows is stored already; it grants only what its own advertisements pay.
#pragma once

#include <string>
#include <string_view>

#include "data/commands/ingame_play_data.h"
#include "data/commands/play_data_listener.h"
#include "engine/core/answer.h"
#include "frame/behaviour/common_behaviour.h"
#include "frame/scenes/pop_up.h"
#include "play/result/result_parts.h"
#include "services/ads/ad_manager.h"
#include "ui/controls/press_lock.h"

namespace SW {

struct MusicInfoCSVData;

class IngameResultUI : public CommonBehaviour, public IPopUp, public IPlayDataCallbackBase, public ResultParts {
public:
    // Once for each load of the scene. `speedUpStep` only goes into the analytics.
    void Open(Mode::Guitar::GameModeType gameMode, int speedUpStep, const IngameResultValues& values);
    // It stays on show, under the fade.
    void Close();
    void ClosePopUp(bool isUnconditional) override;

    void OnClickLobby();
    void OnClickRestart();
    void OnClickNextStage();

    void OnClickClearBounusAD();
    void OnClickClearBonusAdClose();
    void OnClickLuckyBoxAd();
    void OnClickFreeAdReward();

    void OnClickLike();
    void OnClickShare();
    void OnClickMusicRanking();

    // The run earned what its mode is played for: a star, or a crown.
    bool isGetPoint() const { return Points() > 0; }
    void DownloadCompleted(const std::string& fbid, const engine::TextureRef& picture);

    PlayDataBindings BindPlayData() override { return {LOBBY::AD_FREE_RUBY}; }
    void PlayDataResultCallback(PlayDataCode code, short result) override;
    void OnDestroy() override { Close(); }

private:
    struct Gains {
        int exp = 0, ap = 0, gold = 0, ruby = 0;
    };

    void Init();
    int Points() const;
    bool IsFullClear() const;
    void UpdateLikeBtnUI();
    void BlockInput(bool blocked) const { _frontRaycasterObject->SetActive(blocked); }
    bool TakePress();

    // The opening sequence.
    Routine OpenAnimation();
    void PrepareButtons();
    // Before the card shows, so that its row never stands empty.
    void ShowBestScore();
    Routine ShowRank();
    Routine ShowScore();
    Routine SpriteAnimation();
    Routine ShowBravo();
    Routine OfferTripleGold();
    void ShowBonusGold() const;
    void DismissBonusGold() const;
    Routine OfferLuckyBox();
    void MakeRoomForFreeRubies();
    void ShowLastOffers();
    static void UpdateAchievementsAndLeaderBoard(int score);

    // The wallet widgets.
    void ShowWalletBeforeRun();
    // From before their first frame: a new level's hearts come with its popup.
    void ShowHeartMaximumBeforeRun();
    Routine GetPointAnimation(Gains gains);
    void AddToWallet(const Gains& gains, bool isAnimation) const;

    // The lobby's popups.
    Routine OpenBonusBoxes();
    Routine OpenLevelUp();
    void OpenLuckyBox();
    Routine ShowLuckyBox();
    void OpenSecretSong() const;

    // Rewarded advertisements.
    void PlayRewardAdVideo(RewardAdType type, Action reward);
    bool RequireNetwork();
    void EndAdvertisement();
    void TripleBonusGold();

    // Leaving.
    bool IsInterstitialDue() const;
    void PlayCountAd() { ShowInterstitial(BIND(this, IngameResultUI::LeaveForLobby)); }
    void PlayRestartAd() { ShowInterstitial(BIND(this, IngameResultUI::RestartMusicPlayProc)); }
    void PlayNextMusicAd() { ShowInterstitial(BIND(this, IngameResultUI::NextMusicPlayProc)); }
    // `leave` runs a frame after it has closed.
    void ShowInterstitial(Action leave);
    void ExitLobyProc();
    void LeaveForLobby();
    void RestartMusicPlayProc() { PlayProc(_run.musicIndex, "ResultPop_ReStart"); }
    void NextMusicPlayProc() { PlayProc(_nextMusicIndex, "ResultPop_NextStage"); }
    void PlayProc(int musicIndex, std::string_view location);
    void ReplayHighlight();
    void ReleasePress() { _playBtnOneTimePushCheck.Release(); }

    Mode::Guitar::GameModeType _gameMode = Mode::Guitar::GameModeType::None;
    IngameResultValues _run;
    const MusicInfoCSVData* _baseMusicInfo = nullptr;
    // -1 for none.
    int _nextMusicIndex = -1;
    bool _isLike = false;
    // As shown: tripled after the advertisement.
    int _getClearBonusGold = 0;
    // As the bonus-box popup reports them, or as granted when it cannot open.
    Gains _boxGains;

    // The back key leaves for the lobby.
    bool _isValidClose = false;
    PressLock _playBtnOneTimePushCheck;
    // The sequence waits for the answer to the offer on show: whether it was taken.
    engine::Answer<> _offer;
    // The player has just watched an advertisement, and is spared the interstitial.
    bool _isShowRewardAd = false;
    RoutineHandle _newRecordAnimation;
};

// It is placed inactive.
Ref<IngameResultUI> BuildIngameResultUI();

}  // namespace SW
