// The popups that a player meets only after a run, or never.
#include <functional>

#include "app/gallery/pages.h"
#include "data/save/off_line_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "lobby/boxes/bonus_box_open_popup_ui.h"
#include "lobby/boxes/lucky_box_popup_ui.h"
#include "lobby/level_up/level_up_popup_ui.h"
#include "lobby/roulette/attendence_popup_ui.h"
#include "lobby/song_popups/secret_music_unlock_pop.h"
#include "lobby/song_popups/speed_up_challenge_unlock_popup_ui.h"
#include "services/ads/ad_manager.h"

namespace app::gallery {
namespace {

// The gallery starts without the title, which would load these.
void LoadPlayer() {
    SW::OffLineDataManager& save = SW::OffLineDataManager::Instance();
    // Makes it cheap to call before each popup, as just the first call does the work. The tables
    // are loaded before the save, and the save is migrated after it is loaded, so keep this order.
    if (save.IsLoaded()) return;
    SW::CSVDataManager::Instance().LoadCSVData();
    save.LoadGameData();
    save.MigrationToTarget();
    SW::ADManager::Instance()->Init();
}

// Open is a member function of Popup, and args are what it takes. Everything is captured by copy
// because the click comes after this call has returned. The popup is not created until then, once
// the player's data is loaded, and each click asks CreatePopup again.
template <class Popup, class Open, class... Args>
ui::ButtonParts TryPopup(std::string caption, Open open, Args... args) {
    return TryButton(std::move(caption), [=] {
        LoadPlayer();
        std::invoke(open, *Popup::CreatePopup(), args...);
    });
}

}  // namespace

void RewardsPage(const ui::Column& page) {
    using namespace SW;
    constexpr int kSecretSong = 3;
    const ui::Column popups = Section(page, "These pay out to the current player");
    popups.Add(TryPopup<AttendencePopupUI>("Roulette", &AttendencePopupUI::OpenPop, AttendencePopupUI::OpenType::None));
    popups.Add(TryPopup<BonusBoxOpenPopupUI>("Bonus boxes", &BonusBoxOpenPopupUI::OpenTest));
    popups.Add(TryPopup<LuckyBoxPopupUI>("Lucky box", &LuckyBoxPopupUI::OpenTest));
    popups.Add(TryPopup<LevelUpPopupUI>("Level up", &LevelUpPopupUI::Open, 100, 5));
    popups.Add(TryPopup<SecretMusicUnLockPop>("Secret song", &SecretMusicUnLockPop::OpenPop, kSecretSong));
    // The null pointer is kept as nullptr_t inside the action, so it still converts to the pointer
    // type that Open takes.
    popups.Add(TryPopup<SpeedUpChallengeUnlockPopupUI>("Speed-up challenge", &SpeedUpChallengeUnlockPopupUI::Open, 50,
                                                       nullptr));
}

}  // namespace app::gallery
