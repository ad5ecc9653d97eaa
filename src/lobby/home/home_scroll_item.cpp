/*
 * Draws one row of the home list and answers its buttons. UpdateContent copies the row's data,
 * then SetUI turns on the look of its type and fills it in. The buttons act on that copy, so they
 * follow whatever the row shows at the moment. Unlocking a song does not redraw the row here: the
 * list listens for the result and refreshes its rows.
 */
#include "lobby/home/home_scroll_item.h"

#include "base/text/format.h"
#include "data/commands/lobby_play_data.h"
#include "data/commands/mission_play_data.h"
#include "data/language/language_utility.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/lookups/music_info_utility.h"
#include "data/lookups/shop_info_utility.h"
#include "data/player/data_manager.h"
#include "data/server_records/mission_records.h"
#include "engine/application.h"
#include "lobby/home/home_ranking_row.h"
#include "lobby/roulette/attendence_popup_ui.h"
#include "lobby/shop/free_ruby_button.h"
#include "lobby/songs/count_down.h"
#include "lobby/songs/song_actions.h"
#include "lobby/songs/special_song_card.h"
#include "lobby/wallet/song_start.h"

namespace SW {

void HomeScrollItem::UpdateContent(const HomeScrollItemInfo& itemData) {
    _currentData = itemData;
    SetUI();
}

void HomeScrollItem::SelectContent(int index) {
    // Compared with the row's own index, so a row also turns its preview mark off when another one
    // plays.
    _currentData.isPrevPlay = index == _dataIndex;
    _specialCard->ShowPreview(_currentData.isPrevPlay);
}

void HomeScrollItem::Init() {
    // A count-down left from the row's former content would go on writing to the text, so it stops
    // before anything is drawn.
    _rouletRemainTimeCoroutine.Stop();
    for (const auto& [type, look] : _listObj) look->SetActive(type == _currentData.Type);
}

void HomeScrollItem::SetUI() {
    Init();
    switch (_currentData.Type) {
        case HomeListType::FBLogin:
            return SetLoginUI();
        case HomeListType::Ranking:
            return _rankingRow->Refresh();
        case HomeListType::SpecialMusic:
            return SetSpecialMusic();
        case HomeListType::ADRuby:
            return SetADRubyUI();
        case HomeListType::Roulet:
            return SetRouletUI();
        case HomeListType::MoreGame:
            return;
    }
}

void HomeScrollItem::SetSpecialMusic() {
    const MusicInfoCSVData* song = SWUtility::MusicInfoUtility::GetMusicInfoData(_currentData.MusicIndex);
    // Init has just turned this look on; without a song there is nothing to fill it with.
    if (!song) return _listObj.at(HomeListType::SpecialMusic)->SetActive(false);
    _specialCard->Show(*song);
    const auto instrument = static_cast<std::size_t>(song->instrumentType);
    // Comes after Show, so the background for the instrument has the last word. An instrument
    // without a sprite keeps what Show has set.
    if (song->SpecialFeatured > 0 && instrument < _sfListBgSprites.size()) {
        _specialCard->_listBgImage->sprite = _sfListBgSprites[instrument];
        _specialCard->_listBgImage->SetEnabled(true);
    }
    // A row can be redrawn while its preview plays, so the mark is set again from the copied data.
    _specialCard->ShowPreview(_currentData.isPrevPlay);
}

void HomeScrollItem::SetADRubyUI() {
    _freeRubyButton->Refresh();
    // If the shop has no such item, the text stays as it is.
    if (const ShopCSVData* item = SWUtility::ShopInfoUtility::GetShopInfoData("SHOP_ITEM_AD_RUBY")) {
        _freeRubyRewardTxt->SetText(base::Format("+{0}", item->Count));
    }
}

void HomeScrollItem::SetRouletUI() {
    const bool canSpin = DataManager::PlayerInfo().IsValidAttendenceUse();
    _rouletEnableGroup->SetActive(canSpin);
    _rouletDisableGroup->SetActive(!canSpin);
    _rouletCountTxt->SetText(base::ToString(DataManager::PlayerInfo().AttendenceUseCount));
    // Needed only when no spin is available; Init has already stopped the previous routine.
    if (!canSpin) _rouletRemainTimeCoroutine = StartRoutine(RouletCountDown());
}

// Asking for the mission opens the next day's spins, and its answer redraws the row, which ends this routine.
Routine HomeScrollItem::RouletCountDown() {
    // A function and not a value, so that each call reads the time left anew.
    const auto remaining = [] { return DataManager::PlayerInfo().NextAttendenceUseRemaindTime(); };
    co_await CountDown(_rouletRemainTimeTxt, remaining, [remaining] { return remaining() <= base::TimeSpan(); }, {});
    // Zero is written out and stands for a second before the mission is asked for.
    _rouletRemainTimeTxt->SetText("00:00:00");
    co_await Seconds(1);
    PlayDataManager::Mission().GetMissionInfo(static_cast<int>(Shared::Models::Dto::MissionCategory::DailyRewardLogin));
}

void HomeScrollItem::SetLoginUI() {
    // Once the reward has been given, the text changes and the reward's group is hidden.
    const bool wasRewarded = DataManager::PlayerInfo().IsGetFBLoginReward;
    _loginDescriptionTxt->SetText(SWUtility::LanguageUtility::GetDescription(
        wasRewarded ? "LOBBY_SOCIAL_RE_LOGIN_DESCRIPTION" : "LOBBY_SOCIAL_LOGIN_DESCRIPTION"));
    _loginRewardGroup->SetActive(!wasRewarded);
    _loginRewardTxt->SetText("+" + SWUtility::KeyValueInfoUtility::GetValue<std::string>("SOCIAL_LOGIN_REWARD"));
}

void HomeScrollItem::OnClickPreviewMusicPlay() {
    _list->PlayPrevMusic(_dataIndex, _currentData.MusicIndex);
}

void HomeScrollItem::OnClickAdVideoPlay(ADLocationType location) {
    // The free rubies need no song. For other places the advertisement belongs to the row's song,
    // and UpdateUI is passed along as the callback.
    if (location == ADLocationType::AD_FREE_RUBY) return _freeRubyButton->WatchAdvertisement();
    PlayHighlightForAd(*this, _currentData.MusicIndex, BIND(this, HomeScrollItem::UpdateUI));
}

void HomeScrollItem::OnClickUnlock() {
    // The result comes back as UNLOCK_SPECIAL_MUSIC, for which HomeScrollController refreshes the
    // rows.
    PlayDataManager::Lobby().UnlockSpecialMusic(_currentData.MusicIndex);
}

void HomeScrollItem::OnClickPlay() {
    SongStart::Play(_currentData.MusicIndex, "MusicList_Special_HomeFetured");
}

void HomeScrollItem::OnClickBookMark() {
    ToggleSongLike(*_specialCard, _currentData.MusicIndex);
}

void HomeScrollItem::OnClickRouletStart() {
    // Checked again at the tap, since the state may have changed after the row was drawn.
    if (!DataManager::PlayerInfo().IsValidAttendenceUse()) return;
    if (const auto popup = AttendencePopupUI::CreatePopup()) popup->OpenPop(AttendencePopupUI::OpenType::LobbyHome);
}

void HomeScrollItem::OnClickMoreGame() {
    engine::application::OpenAddress(SWUtility::KeyValueInfoUtility::GetValue<std::string>("CROSS_PROMOTION_URL"));
}

}  // namespace SW
