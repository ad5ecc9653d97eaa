// The ways out of the result screen, each of which may first show the interstitial that is due.
#include <utility>

#include "lobby/wallet/song_start.h"
#include "play/result/ingame_result_ui.h"
#include "play/result/next_song.h"
#include "services/ads/interstitial_pacing.h"
#include "ui/overlay/fade_in_out.h"

namespace SW {

// A popup over this screen may have started a song too.
bool IngameResultUI::TakePress() {
    return !SongStart::IsUnderWay() && _playBtnOneTimePushCheck.Take();
}

bool IngameResultUI::IsInterstitialDue() const {
    return isGetPoint() && !_run.isTutorial && !_run.isHighLightPlay && !_isShowRewardAd && InterstitialPacing::IsDue();
}

void IngameResultUI::OnClickLobby() {
    if (TakePress()) IsInterstitialDue() ? PlayCountAd() : ExitLobyProc();
}

void IngameResultUI::ExitLobyProc() {
    InterstitialPacing::CountPlay();
    LeaveForLobby();
}

void IngameResultUI::LeaveForLobby() {
    Close();
    FadeToScene(SceneType::Lobby);
}

void IngameResultUI::OnClickRestart() {
    if (!TakePress()) return;
    if (_run.isHighLightPlay) {
        if (RequireNetwork())
            PlayRewardAdVideo(RewardAdType::StagePreview, BIND(this, IngameResultUI::ReplayHighlight));
    } else if (SongStart::CheckAp()) {
        IsInterstitialDue() ? PlayRestartAd() : RestartMusicPlayProc();
    } else {
        ReleasePress();
    }
}

void IngameResultUI::ReplayHighlight() {
    Close();
    SongStart::EnterSong();
    SongStart::Report(_run.musicIndex, "ResultPop_ReStart_HighLightPlay");
}

void IngameResultUI::OnClickNextStage() {
    if (_nextMusicIndex < 0 || !TakePress()) return;
    if (!SongStart::CheckAp()) return ReleasePress();
    if (CheckNextMusicisSecret(_nextMusicIndex)) {
        OpenSecretSong();
        ReleasePress();
    } else {
        IsInterstitialDue() ? PlayNextMusicAd() : NextMusicPlayProc();
    }
}

void IngameResultUI::ShowInterstitial(Action leave) {
    InterstitialPacing::Show(*this, std::move(leave), BIND(this, IngameResultUI::ReleasePress));
}

// The AP widget changes the scene.
void IngameResultUI::PlayProc(int musicIndex, std::string_view location) {
    // Closing stops every sound, so it comes before that of the AP.
    Close();
    if (SongStart::Spend(musicIndex, location)) InterstitialPacing::CountPlay();
}

}  // namespace SW
