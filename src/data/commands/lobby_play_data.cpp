/*
 * Carries out the lobby's commands: a typical one checks its row, changes the player, saves and
 * then reports to the listeners. Unlocking a song and the free ruby come in two halves, where the
 * first changes the wallet and the second records the outcome and saves, so the second can also be
 * called alone. Counters that run down by the day stop at 0 and then note the next midnight as
 * their refill time. The last commands change no player data and just pass an event on.
 */
#include "data/commands/lobby_play_data.h"

#include <algorithm>

#include "base/text/format.h"
#include "data/language/language_utility.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/lookups/music_info_utility.h"
#include "data/lookups/shop_info_utility.h"
#include "data/player/data_manager.h"
#include "data/records/remaining_time.h"
#include "data/save/off_line_data_manager.h"
#include "engine/core/service.h"
#include "frame/notices/notices.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "frame/utility/global_value_utility.h"
#include "services/analytics/analytics_manager.h"

namespace SW {
namespace {

namespace songs = SWUtility::MusicInfoUtility;

// Midnight at the end of the current day: any time on the 5th gives 00:00 on the 6th.
base::DateTime NextMidnight() {
    return base::DateTime::Today().AddDays(1);
}

// Null when the shop table has no such row, so both callers test it.
const ShopCSVData* FreeRubyItem() {
    return SWUtility::ShopInfoUtility::GetShopInfoData("SHOP_ITEM_AD_RUBY");
}

void AnnouncePurchase(const char* textKey, const std::string& analyticsEvent) {
    engine::Service<NoticeBoard>().Toast(SWUtility::LanguageUtility::GetDescription(textKey));
    AnalyticsManager::Instance()->LogEvent(analyticsEvent);
}

// A song that unlocks by anything but gold or rubies costs nothing.
bool PayForUnlock(const MusicInfoCSVData& song) {
    using SWUtility::UnLockType;
    if (song.UnlockType != UnLockType::Gold && song.UnlockType != UnLockType::Ruby) return true;
    const Currency currency = song.UnlockType == UnLockType::Gold ? Currency::Gold : Currency::Ruby;
    // Read before TryPay so that the event reports the balance the player had before paying.
    const int balance = DataManager::PlayerInfo().Balance(currency);
    if (!DataManager::PlayerInfo().TryPay(currency, song.UnlockCount)) return false;

    // The currency's name becomes part of the keys below, so gold and rubies are logged in
    // separate fields.
    const std::string name = base::EnumName(currency);
    AnalyticsManager::Instance()->LogEvent("UnLock_Special_Music", {{"UnLock_Type", name},
                                                                    {"MusicIndex", base::ToString(song.Index)},
                                                                    {"Cur" + name, base::ToString(balance)},
                                                                    {"Use" + name, base::ToString(song.UnlockCount)}});
    return true;
}

}  // namespace

short LobbyPlayData::UpdateMusicIsLike(int musicIndex, bool isLike) {
    if (!songs::GetMusicInfoData(musicIndex)) return kResultRefused;
    DataManager::PlayerInfo().MusicInfo.SetMusicLike(musicIndex, isLike);
    OffLineDataManager::Instance().SaveGameData();
    CommonDebug::Log(base::Format("LobbyPlayData.MusicBookmark MusicIndex : {0} / isLike : {1}", musicIndex, isLike));
    return PlayDataResultProcess(LOBBY::UPDATE_MUSIC_LIKE);
}

short LobbyPlayData::SecretBoxAdsPlay(int musicIndex) {
    if (!songs::GetMusicInfoData(musicIndex)) return kResultRefused;
    const int required = SWUtility::KeyValueInfoUtility::GetValue<int>("SECRET_BOX_AD_COUNT");
    // A reference into the player's record, so the assignment below is what changes the state that
    // gets saved.
    int& remaining = DataManager::PlayerInfo().MusicInfo.GetOrAddMusicInfo(musicIndex).RemainAdCount;
    // Caps the count at the configured number, then takes one off without passing 0. With 3
    // required, a stored 5 becomes 2, a stored 1 becomes 0, and a stored 0 stays 0.
    remaining = std::max(1, std::min(required, remaining)) - 1;
    CommonDebug::Logf("LobbyPlayData.SecretBoxAdsPlay MusicIndex : {0} / remainAdCount : {1}", musicIndex, remaining);
    OffLineDataManager::Instance().SaveGameData();
    return PlayDataResultProcess(LOBBY::SECRETBOX_ADS_PLAY);
}

short LobbyPlayData::UnlockSpecialMusic(int musicIndex) {
    const MusicInfoCSVData* song = songs::GetMusicInfoData(musicIndex);
    // Evaluated left to right: an unknown song is never charged for, and the unlock is reached
    // only once the payment went through.
    return song && PayForUnlock(*song) ? SpecialMusicPaid(musicIndex) : kResultRefused;
}

short LobbyPlayData::SpecialMusicPaid(int musicIndex) {
    // Neither the song nor the payment is checked here, so the caller must have settled both.
    DataManager::PlayerInfo().SpecialMusicInfo.SetUnlockSpecialMusic(musicIndex);
    OffLineDataManager::Instance().SaveGameData();
    SoundManagerEntryExtension::Play(FXSound::Purchase);
    CommonDebug::Logf("LobbyPlayData.UnlockSpecialMusic MusicIndex : {0} / Unlock True", musicIndex);
    return PlayDataResultProcess(LOBBY::UNLOCK_SPECIAL_MUSIC);
}

short LobbyPlayData::HighlightAdPlay(int musicIndex) {
    if (!songs::GetMusicInfoData(musicIndex)) return kResultRefused;
    // A new record is due for its refill, so it starts at the day's full count.
    auto& song = DataManager::PlayerInfo().SpecialMusicInfo.GetOrAddSpecialMusicInfo(musicIndex);
    // A record that is not valid for a play counts as 0, whatever number it still holds.
    const int plays = song.IsValidHighlightPlay() ? song.HighlightPlayCount : 0;
    // Takes one play off with a floor of 0: 3 becomes 2, while 1 and 0 both become 0. Reaching 0
    // sets the refill time below.
    song.HighlightPlayCount = std::max(1, plays) - 1;
    if (song.HighlightPlayCount == 0) song.NextHighlightPlayTime = NextMidnight();
    OffLineDataManager::Instance().SaveGameData();
    return PlayDataResultProcess(LOBBY::HIGHLIGHT_AD_PLAY);
}

short LobbyPlayData::AdFreeRuby() {
    const ShopCSVData* item = FreeRubyItem();
    if (!item) return kResultRefused;
    // Not saved at this point; AdFreeRubyGranted saves the rubies together with the lowered count.
    DataManager::PlayerInfo().ChangeWallet(Currency::Ruby, item->Count);
    return AdFreeRubyGranted();
}

short LobbyPlayData::AdFreeRubyGranted() {
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    // Lowers the count without letting it go negative, and the last view sets when the next ones
    // come.
    player.SetADFreeRubyCount(std::max(1, player.ADFreeRubyCount) - 1);
    if (player.ADFreeRubyCount == 0) player.SetNextADFreeRubyTime(NextMidnight());
    OffLineDataManager::Instance().SaveGameData();
    // The item matters only for the message and the event here. Without it the view is still
    // counted, saved and reported.
    if (const ShopCSVData* item = FreeRubyItem())
        AnnouncePurchase("MSG_GAIN_RUBY", base::Format("RubyBuy_{0}", item->Count));
    return PlayDataResultProcess(LOBBY::AD_FREE_RUBY);
}

short LobbyPlayData::ChargeAP(const std::string& productName) {
    const ShopCSVData* item = SWUtility::ShopInfoUtility::GetShopInfoData(productName);
    if (!item) return kResultRefused;
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    // TryPay runs only for items priced in rubies; for another purchase type the AP is added
    // without a payment in this method.
    if (item->PurchaseType == ShopPurchaseType::Ruby && !player.TryPay(Currency::Ruby, item->Price)) {
        engine::Service<NoticeBoard>().Confirm(SWUtility::LanguageUtility::GetDescription("PURCHASE_ERROR_07"));
        return kResultRefused;
    }
    player.ChangeWallet(Currency::Ap, item->Count);
    OffLineDataManager::Instance().SaveGameData();
    AnnouncePurchase("SHOP_PURCHASE_MSG_2", base::Format("APCharge_{0}", item->Count));
    return PlayDataResultProcess(LOBBY::CHARGE_AP);
}

short LobbyPlayData::PlayGameUseAP() {
    DataManager::PlayerInfo().ChangeWallet(Currency::Ap, -1);
    // Assigns through the returned reference, which marks the AP of the coming play as already
    // spent.
    SWUtility::GlobalValueUtility::IsApSpentForNextPlay() = true;
    return PlayDataResultProcess(LOBBY::PLAY_GAME_USE_AP);
}

ApRefill LobbyPlayData::ChargeDueAP(ApCharge kind) {
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    ApRefill refill;
    if (kind == ApCharge::CatchUp) {
        const int due = player.GetChargedAPCount();
        // Charges what is due but no more than the room left: with a maximum of 10 and 7 held, 5
        // due gives 3 and 2 due gives 2. Holding 12 makes the room negative, which clamps to 0.
        refill.charged = std::clamp(player.MaxAP() - player.Ap, 0, std::max(0, due));
        player.ChangeWallet(Currency::Ap, refill.charged);
        refill.untilNext = TimeUntil(player.LastApUpdateTime);
    } else {
        // The callback signals that a point fell due. It writes to the local `refill`, so it must
        // not be kept beyond this method.
        refill.untilNext = player.NextAPRemaindTime([&refill] { refill.charged = 1; });
    }
    // Skipped when nothing was charged, so a call that merely asks for the remaining wait does not
    // write a save.
    if (refill.charged > 0) OffLineDataManager::Instance().SaveGameData();
    return refill;
}

short LobbyPlayData::ChangeNetworkState(platform::Reachability state) {
    const short result = state == platform::Reachability::NotReachable ? kResultRefused : kResultDone;
    CommonDebug::Log(base::Format("LobbyPlayData.ChangeNetworkState result : {0} / State : {1}", result, state));
    return PlayDataResultProcess(LOBBY::CHANGE_NETWORK_STATE, result);
}

short LobbyPlayData::UpdataDataSyncOption() {
    return PlayDataResultProcess(LOBBY::CHANGE_DATA_SYNC_OPTION);
}

short LobbyPlayData::ChangeOffLineData(bool bChange) {
    // Sends the flag itself first; the report that follows carries just the result code.
    SendParameterCallback(LOBBY::CHANGE_OFFLINE_DATA, bChange);
    return PlayDataResultProcess(LOBBY::CHANGE_OFFLINE_DATA);
}

short LobbyPlayData::ChangeLanguage() {
    return PlayDataResultProcess(LOBBY::CHANGE_LANGUAGE);
}

}  // namespace SW
