/*
 * Runs the lobby from its first frame until it is left. StartLobbyScene goes in order: music,
 * pages and first tab are set before the fade in, then the movers appear, the scene counts as
 * loaded, and only then the greetings open. OnDestroy stops the sounds and clears the preview,
 * song theme and shop picture data. Which tab and greetings the player gets depends on the
 * previous scene, the player data and some global flags.
 */
#include "lobby/scenes/lobby_scene.h"

#include <algorithm>
#include <memory>

#include "data/language/language_utility.h"
#include "data/lookups/music_thema_info_utility.h"
#include "data/lookups/shop_info_utility.h"
#include "data/options/option_data_manager.h"
#include "data/player/data_manager.h"
#include "engine/core/answer.h"
#include "frame/boot/game_manager.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "frame/utility/wait_second.h"
#include "lobby/rating/rate_app_popup_ui.h"
#include "lobby/song_popups/start_music_pop.h"
#include "play/sound/guitar_game_mode_utililty.h"
#include "play/sound/sound_manager.h"
#include "services/promotion/cross_promo_config.h"
#include "services/promotion/cross_promo_manager.h"
#include "ui/message/message_box_utility.h"
#include "ui/overlay/fade_in_out.h"

namespace SW {
namespace {

using SWUtility::GlobalValueUtility;
using SWUtility::LanguageUtility::GetDescription;

// From the title, the home page comes first for as long as it has something to give.
BottomMenuType FirstTab() {
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    switch (GameManager::SceneCtr()->PrevGeneralScene()) {
        case SceneType::Ingame:
            return GlobalValueUtility::gSelectedBottomMenu();
        case SceneType::Title: {
            // The free ruby alone is enough, but attendance and roulette count only together: with
            // just one of those two open, the music page comes first.
            const bool hasGift =
                player.IsValidADFreeRuby() || (player.IsValidAttendenceUse() && player.IsValidRouletUse());
            return hasGift ? BottomMenuType::BM_Home : BottomMenuType::BM_Music;
        }
        default:
            return BottomMenuType::BM_Home;
    }
}

}  // namespace

void LobbyScene::OnFirstFrame() {
    SceneBase::OnFirstFrame();
    StartRoutine(StartLobbyScene());
}

void LobbyScene::OnDestroy() {
    SoundManager::Instance()->StopSound();
    auto& previews = Mode::Guitar::GuitarGameModeUtililty::Instance();
    previews.StopPrevMusic();
    previews.ClearPrecvMusicData();
    MusicThemaInfoUtility::Instance().ClearAllThemaData();
    SWUtility::ShopInfoUtility::Instance().ClearShopItemSprites();
    SceneBase::OnDestroy();
}

Routine LobbyScene::StartLobbyScene() {
    // Only a return from a song clears the highlight mode; after other scenes the flag stays as it
    // is.
    if (GameManager::SceneCtr()->PrevGeneralScene() == SceneType::Ingame) GlobalValueUtility::IsHighLightPlay() = false;
    SoundManagerEntryExtension::PlayAdv(FXSound::Default_BGM, 1, true);
    _lobbyMenuController->Init();
    SetBottomMenu();

    FadeInOut::Instance()->FadeIn();
    co_await WaitSecond::Get(FadeInOut::Instance()->_fadeDurationTime);
    for (const Ref<AppearDisappearMoveObject>& mover : _appearDisappearObject) mover->AppearAction();
    // Waits for the slowest mover: times of 0.3 and 0.5 give 0.5 seconds, and with no movers the
    // time is 0.
    co_await WaitSecond::Get(AppearDisAppearMaxdurationTime());
    _sceneLoadedDone = true;

    co_await StartOtherAction();
}

void LobbyScene::SetBottomMenu() const {
    _bottomMenuUi->Init(FirstTab());
}

// The first two open their boxes without waiting for an answer, and their opposite tests of
// IsFirstLogin keep them from both opening. The promotion comes last and is waited for.
Routine LobbyScene::StartOtherAction() const {
    OpenStartMusicPop();
    OpenAutoSaveCheckMsg();
    co_await OpenCrossPromo();
}

float LobbyScene::AppearDisAppearMaxdurationTime() const {
    float longest = 0;
    for (const Ref<AppearDisappearMoveObject>& mover : _appearDisappearObject) {
        longest = std::max(longest, mover->_defaultMoveTime);
    }
    return longest;
}

void LobbyScene::OpenStartMusicPop() const {
    if (_startMusicPop && !DataManager::PlayerInfo().IsFirstLogin) _startMusicPop->OpenPop();
}

void LobbyScene::OpenAutoSaveCheckMsg() const {
    const bool isUnprotected = DataManager::PlayerInfo().IsFirstLogin && !OptionDataManager::Instance().AutoSave();
    if (!isUnprotected || !GlobalValueUtility::IsLevelUp()) return;
    SWUtility::MessageBoxUtility::MessageBoxConfirmCancel(
        GetDescription("SAVE_DATA_GUIDE_MSG"), BIND(_bottomMenuUi, BottomMenu::Init, BottomMenuType::BM_Option));
    // Cleared only after the question has been put, so it is not asked again until the flag is
    // next set.
    GlobalValueUtility::IsLevelUp() = false;
}

Routine LobbyScene::OpenCrossPromo() {
    const auto promotion = KestrelGames::GifCrossPromo::CrossPromoManager::Instance();
    if (!promotion) co_return;
    const auto config = ConfigUtility::Get<CrossPromoConfig>();
    if (!config) co_return;

    if (!promotion->Initialized()) promotion->Initialize(config->IsEnabled(), config->GifData());
    // The popup outlives the lobby. The answer is whether the player went to the promoted app.
    const engine::Answer answered;
    // ShowRequest is tried only if CanShow allows it, and the routine waits only if the request
    // was accepted, as otherwise the answer might never come.
    if (config->CanShow() && promotion->ShowRequest(answered.Giving(true), answered.Giving(false))) {
        co_await answered.Given();
    }
    // Counts each run that gets this far, whether or not the popup was shown.
    config->IncreaseCounter();
}

void LobbyScene::ReturnToTitleProc() {
    const Action leave = [] { FadeToScene(SceneType::Title); };
    // Both actions handed to the box lead to the title, so neither keeps the player in the lobby.
    SWUtility::MessageBoxUtility::MessageBoxConfirm(GetDescription("RETURN_TO_TITLE"), leave, leave);
}

void LobbyScene::OnClickIngameScene() {
    FadeToScene(SceneType::Ingame);
}

void LobbyScene::RatePopupTestOpne() {
    if (const Ref<RateAppPopupUI> popup = RateAppPopupUI::CreatePopup()) popup->Open();
}

}  // namespace SW
