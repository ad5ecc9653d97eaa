/*
 * Starts songs and keeps a scene from starting two. Play checks the AP and spends it, after which
 * EnterSong is called from outside once the start has been shown; PlayHighlight goes straight to
 * EnterSong. A global reference to the current scene serves as the guard between these steps.
 */
#include "lobby/wallet/song_start.h"

#include <string>

#include "data/commands/lobby_play_data.h"
#include "data/language/language_utility.h"
#include "data/player/data_manager.h"
#include "frame/scenes/scene_base.h"
#include "frame/utility/global_value_utility.h"
#include "lobby/shop/ap_charge_popup_ui.h"
#include "services/analytics/analytics_manager.h"
#include "ui/message/message_box_utility.h"
#include "ui/overlay/fade_in_out.h"

namespace SW::SongStart {
namespace {

using SWUtility::GlobalValueUtility;

// The reference lapses with the scene, which lifts the guard.
struct StartGuard {
    Ref<SceneBase> startedIn;
};

void TakeGuard() {
    Global<StartGuard>().startedIn = SceneBase::Current();
}

}  // namespace

bool IsUnderWay() {
    return static_cast<bool>(Global<StartGuard>().startedIn);
}

bool CheckAp() {
    if (IsUnderWay()) return false;
    if (DataManager::PlayerInfo().Ap > 0) return true;
    // The answer is false even if the player goes on to the shop, so the song has to be started
    // again afterwards.
    SWUtility::MessageBoxUtility::MessageBoxConfirm(SWUtility::LanguageUtility::GetDescription("MSG_NOT_ENOUGH_AP"),
                                                    [] { OpenApShop(); });
    return false;
}

bool Spend(int musicIndex, std::string_view location) {
    // Spend can be called without CheckAp, so it tests the guard itself.
    if (IsUnderWay()) return false;
    // The index is in place before the AP is spent, and stays changed if the spending is refused.
    GlobalValueUtility::PlayMusicIndex() = musicIndex;
    if (PlayDataManager::Lobby().PlayGameUseAP() != kResultDone) return false;
    TakeGuard();
    Report(musicIndex, location);
    return true;
}

bool Play(int musicIndex, std::string_view location) {
    return CheckAp() && Spend(musicIndex, location);
}

bool PlayHighlight(int musicIndex) {
    // The guard is tested first, so no highlight play is used up while a song is starting.
    if (IsUnderWay() || PlayDataManager::Lobby().HighlightAdPlay(musicIndex) != kResultDone) return false;
    GlobalValueUtility::PlayMusicIndex() = musicIndex;
    GlobalValueUtility::IsHighLightPlay() = true;
    EnterSong();
    return true;
}

void EnterSong() {
    // After Spend this sets the same guard again; for a highlight play it is the first to set it.
    TakeGuard();
    FadeToScene(SceneType::Ingame);
}

void Report(int musicIndex, std::string_view location, std::string_view event) {
    AnalyticsManager::Instance()->LogEvent(std::string(event), {{"PlayStart_Location", std::string(location)},
                                                                {"MusicIndex", std::to_string(musicIndex)}});
}

void OpenApShop() {
    // A scene without the shop ignores the call.
    if (const Ref<APChargePopupUI> shop = APChargePopupUI::OfScene()) shop->OpenPop();
}

}  // namespace SW::SongStart
