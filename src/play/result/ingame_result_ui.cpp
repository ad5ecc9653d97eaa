/*
 * Starts and ends the result screen and answers its simpler presses. Open stores the run's values,
 * sets up what depends on them and starts the opening sequence, which then runs by itself as a
 * routine. The rest of the screen reads the stored run, and Points decides from its mode what
 * counts as earned. Close undoes the registrations made by Open.
 */
#include "play/result/ingame_result_ui.h"

#include <string>

#include "data/commands/lobby_play_data.h"
#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "engine/draw/canvas/canvas.h"
#include "engine/tween/tween.h"
#include "play/run/play_info.h"
#include "play/sound/sound_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/theme/theme.h"

namespace SW {

using Mode::Guitar::GameModeType;

void IngameResultUI::Open(GameModeType gameMode, int speedUpStep, const IngameResultValues& values) {
    Owner().SetActive(true);
    AddPopUpIInterface();
    AddPlayDataBaseCallback();
    _gameMode = gameMode;
    // Init and the heart maximum read the run, so it is stored before either is called.
    _run = values;
    SWUtility::GlobalValueUtility::IsLevelUp() = values.isLevelUp;
    Init();
    ShowHeartMaximumBeforeRun();

    _baseMusicInfo = SWUtility::MusicInfoUtility::GetMusicInfoData(values.musicIndex);
    // A song without data stops here with the screen already active: no sequence starts and no
    // event is logged.
    if (!_baseMusicInfo) return logError("음악 정보 없음!! MusicIndex : " + std::to_string(values.musicIndex));
    // Asked for now, so that an advertisement has the length of the sequence to load before a way
    // out may want it.
    if (const Ref<ADManager> ads = ADManager::Instance(); !ads->IsValidAd(AdFormat::INTERSTITIAL)) {
        ads->Request(AdFormat::INTERSTITIAL, {}, {});
    }
    StartRoutine(OpenAnimation());
    AnalyticsManager::Instance()->LogEvent("PlayMusic_End", {{"MusicIndex", std::to_string(values.musicIndex)},
                                                             {"GetStarCount", std::to_string(values.getStar)},
                                                             {"GetCrownCount", std::to_string(values.getCrown)},
                                                             {"Score", std::to_string(values.score)},
                                                             {"SpeedUpStep", std::to_string(speedUpStep)}});
}

void IngameResultUI::Init() {
    _speedUpGroup->SetActive(false);
    _HighLightPlayObj->SetActive(_run.isHighLightPlay);
    // A highlight run has its own retry button, so exactly one of these two objects is active.
    _RestartObj->SetActive(!_run.isHighLightPlay);
    _LikeButtonObj->SetActive(!_run.isHighLightPlay);
    _getClearBonusGold = _run.getBonusPoint;
    // Needs the CanvasGroup on the screen's own object; the fade starts from fully clear.
    Owner().Get<engine::CanvasGroup>()->alpha = 0;
    engine::tween::FadeGroup(Owner(), 1, ui::theme::kFadeSeconds);
}

void IngameResultUI::Close() {
    // The ways out call Close and OnDestroy calls it again, so each step here must bear being
    // repeated.
    _newRecordAnimation.Stop();
    RemovePopUpIInterface();
    RemovePlayDataBaseCallback();
    // The sound manager may be gone by the time the scene is destroyed, hence the check.
    if (const Ref<SoundManager> sound = SoundManager::Existing()) sound->StopSound();
}

void IngameResultUI::ClosePopUp(bool isUnconditional) {
    if (isUnconditional) {
        Close();
    } else if (_isValidClose) {
        // A back press leaves for the lobby once that is allowed, collects the bonus while the
        // collect button shows, and is otherwise ignored.
        OnClickLobby();
    } else if (_clearBonusGoldAdCloseBtnObject->IsActiveInHierarchy()) {
        OnClickClearBonusAdClose();
    }
}

int IngameResultUI::Points() const {
    if (_gameMode == GameModeType::ClearMode) return _run.getStar;
    // Two stars give 2 in ClearMode but 0 in a mode not named here, and with 0 no interstitial
    // falls due.
    return _gameMode == GameModeType::EndlessTileMode ? _run.getCrown : 0;
}

bool IngameResultUI::IsFullClear() const {
    return _gameMode == GameModeType::ClearMode && _run.getStar >= PlayInfo::kMaxStars;
}

void IngameResultUI::OnClickLike() {
    // _isLike is not flipped here. It is read again from the player's record after success, so a
    // failed update leaves the buttons as they were.
    if (PlayDataManager::Lobby().UpdateMusicIsLike(_run.musicIndex, !_isLike) == kResultDone) UpdateLikeBtnUI();
}

void IngameResultUI::UpdateLikeBtnUI() {
    const GameData::MusicInfo* record = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(_run.musicIndex);
    // A song without a record counts as not liked.
    _isLike = record && record->IsLike;
    _likeOnBtnObject->SetActive(_isLike);
    _likeOffBtnObject->SetActive(!_isLike);
}

void IngameResultUI::DownloadCompleted(const std::string& /*fbid*/, const engine::TextureRef& picture) {
    // The picture can arrive after the screen has gone, or not at all; then the present one stays.
    if (Owner().IsActive() && picture) _profileRawImg->sprite = engine::MakeSprite(picture);
}

}  // namespace SW
