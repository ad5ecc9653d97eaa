/*
 * Registers the builders of the lobby's popups in one place, so that code which opens a popup need
 * not include or call its builder.
 */
#include "app/wiring.h"
#include "engine/core/build.h"
#include "lobby/boxes/bonus_box_open_popup_ui.h"
#include "lobby/boxes/lucky_box_popup_ui.h"
#include "lobby/cloud/conflict_ui.h"
#include "lobby/cloud/data_sync_pop.h"
#include "lobby/language/language_change_popup_ui.h"
#include "lobby/level_up/level_up_popup_ui.h"
#include "lobby/ranking/global_ranking_pop.h"
#include "lobby/ranking/music_ranking_pop.h"
#include "lobby/ranking/ranking_share_pop.h"
#include "lobby/rating/rate_app_popup_ui.h"
#include "lobby/roulette/attendence_popup_ui.h"
#include "lobby/song_popups/secret_music_unlock_pop.h"
#include "lobby/song_popups/speed_up_challenge_unlock_popup_ui.h"

namespace app {

// The builders are passed as functions and not called in this list. A popup is known to the
// registry through its line here, so a new one needs its header above and a line below. This has
// to run before the first of these popups is asked for.
void RegisterTemplates() {
    SW::RegisterPopup(SW::BuildAttendencePopup);
    SW::RegisterPopup(SW::BuildBonusBoxOpenPopup);
    SW::RegisterPopup(SW::BuildLuckyBoxPopup);
    SW::RegisterPopup(SW::BuildLevelUpPopup);
    SW::RegisterPopup(SW::BuildSecretMusicUnLockPop);
    SW::RegisterPopup(SW::BuildSpeedUpChallengeUnlockPopup);
    SW::RegisterPopup(SW::BuildRateAppPopup);
    SW::RegisterPopup(SW::BuildLanguageChangePopup);
    SW::RegisterPopup(SW::BuildDataSyncPop);
    SW::RegisterPopup(SW::BuildConflictUI);
    SW::RegisterPopup(SW::BuildMusicRankingPop);
    SW::RegisterPopup(SW::BuildGlobalRankingPop);
    SW::RegisterPopup(SW::BuildRankingSharePop);
}

}  // namespace app
