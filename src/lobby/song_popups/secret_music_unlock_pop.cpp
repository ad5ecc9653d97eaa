/*
 * Fills the popup for one secret song and leads from its button through an advertisement to the
 * start of the song. Init stores the song's index, which the result handler uses later, so it has
 * to run before any tap. A finished advertisement is recorded by a lobby command and recounted,
 * and the song starts once none is left.
 */
#include "lobby/song_popups/secret_music_unlock_pop.h"

#include <string>

#include "data/commands/lobby_play_data.h"
#include "data/lookups/music_info_utility.h"
#include "frame/utility/constant_utility.h"
#include "lobby/songs/song_actions.h"
#include "lobby/wallet/song_start.h"
#include "services/ads/rewarded_offer.h"
#include "ui/overlay/fade_in_out.h"

namespace SW {

void SecretMusicUnLockPop::OpenPop(int musicIndex) {
    Init(musicIndex);
    const Action allowClose = Tie(this, [this] {
        _closeBtnGroupObj->SetActive(true);
        _isValidClose = true;
    });
    // The closing delay is set going by the callback given to Show, not by the call to OpenPop.
    // Until it ends, both the button and ClosePopUp refuse to close.
    Show(Tie(this, [this, allowClose] {
        engine::tween::After(Owner(), SWUtility::ConstantUtility::CloseBtnDelayForAdFree, allowClose);
    }));
}

void SecretMusicUnLockPop::Init(int musicIndex) {
    _isValidClose = false;
    _curMusicIndex = musicIndex;
    _closeBtnGroupObj->SetActive(false);
    InitMusiInfo(musicIndex);
    RemainAdCountInit(musicIndex);
}

void SecretMusicUnLockPop::InitMusiInfo(int musicIndex) {
    const MusicInfoCSVData* song = SWUtility::MusicInfoUtility::GetMusicInfoData(musicIndex);
    // A song that is absent or not in use leaves the texts and the icon as they were.
    if (!song || !song->Use) return;
    _musicStageIndex->SetText(std::to_string(song->StageNum));
    _musicTitle->SetText(song->Title());
    _singer->SetText(song->Artist());
    // A negative value would become huge in this cast, so the single comparison below rejects both
    // ends of the range.
    const auto instrument = static_cast<std::size_t>(song->instrumentType);
    if (instrument < _instrumentSprite.size()) _instrumentIcon->sprite = _instrumentSprite[instrument];
}

int SecretMusicUnLockPop::RemainAdCountInit(int musicIndex) {
    const int count = SecretAdsStillNeeded(musicIndex);
    _adRemainCountObj->SetActive(count > 0);
    _adRemainCount->SetText(std::to_string(count));
    return count;
}

void SecretMusicUnLockPop::OnClickPlay() {
    // The lock stays taken while the offer runs, so a second tap starts no second advertisement.
    if (_adLock.Take()) PlayRewardAdVideo(RewardAdType::SecretMusicBox);
}

void SecretMusicUnLockPop::PlayRewardAdVideo(RewardAdType type) {
    OfferRewardedAd(*this, type, BIND(this, SecretMusicUnLockPop::PlayAdResultProc),
                    Tie(this, [this] { _adLock.Release(); }));
}

void SecretMusicUnLockPop::PlayAdResultProc() {
    // Released before the command is checked, so that a refusal still leaves the button usable.
    _adLock.Release();
    if (PlayDataManager::Lobby().SecretBoxAdsPlay(_curMusicIndex) != kResultDone) return;
    const int remaining = RemainAdCountInit(_curMusicIndex);
    SWUtility::GlobalValueUtility::PlayMusicIndex() = _curMusicIndex;
    // With advertisements left the popup stays open for the next one. At zero it closes only if
    // the spend succeeds.
    if (remaining <= 0 && IsShown() && SongStart::Spend(_curMusicIndex, "ResultPop_UnLockSecretMusic")) Close();
}

void SecretMusicUnLockPop::OnClickClose() {
    if (!IsShown()) return;
    Close();
    FadeToScene(SceneType::Lobby);
}

void SecretMusicUnLockPop::ClosePopUp(bool /*isUnconditional*/) {
    // The argument is ignored: even an unconditional request has to wait for the delay.
    if (_isValidClose) OnClickClose();
}

}  // namespace SW
