/*
 * Hands the character's intro and looping idle to Show at each opening, and lets one press for
 * each opening record the rating and go on to the store.
 */
#include "lobby/rating/rate_app_popup_ui.h"

#include "data/options/option_data_manager.h"
#include "engine/application.h"
#include "ui/rendering/skeleton_utility.h"

namespace SW {

void RateAppPopupUI::Open() {
    _oneTimeRate.Release();
    Show(Tie(this, [this] {
        SWUtility::SkeletonUtility::SetAnimation(_character, 0, "intro", /*loop=*/false);
        SWUtility::SkeletonUtility::AddAnimation(_character, 0, "idle", /*loop=*/true);
    }));
}

void RateAppPopupUI::OnClickRateApp() {
    if (!_oneTimeRate.Take()) return;
    // Stored before the store opens, so the choice is kept even if the player never returns.
    OptionDataManager::Instance().SetRateApp(true);
    OptionDataManager::Instance().SaveOptionData();
    engine::application::OpenAddress(engine::application::Settings().storeUrl);
    Hide();
}

}  // namespace SW
