// The groups of purchases and of reward boxes.
#include "data/commands/lobby_play_data.h"
#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "data/server_records/reward_records.h"
#include "services/server/groups/server_reply.h"
#include "services/server/packet_groups.h"
#include "services/server/packet_manager.h"
#include "ui/message/instance_message_utility.h"

namespace SW {
namespace {

namespace dto = Shared::Models::Dto;
using PacketProtocol::REWARD;
using PacketProtocol::SHOP;

// The server sells songs for rubies only.
bool RecvBuySpecialMusic(const ServerReply& reply) {
    // A balance that fails FitsInt32 ends the handling before the player's data is touched.
    const auto purchase = reply.Read<dto::SepcialMusicWalletDto>();
    if (!replies::FitsInt32(purchase.Wallet)) return false;
    const MusicInfoCSVData* song = SWUtility::MusicInfoUtility::GetMusicInfoData(purchase.MusicIndex);
    // An index without a row, or a song that is not unlocked by rubies, also returns true, but
    // neither the rubies nor the song records change.
    if (!song || song->UnlockType != SWUtility::UnLockType::Ruby) return true;
    replies::AdoptRubies(purchase.Wallet);
    PlayDataManager::Lobby().SpecialMusicPaid(purchase.MusicIndex);
    return true;
}

bool RecvBuyWithAD_FreeRuby(const ServerReply& reply) {
    const dto::WalletDto wallet = reply.Read<dto::AdvertisementDto>().Wallet;
    if (!replies::FitsInt32(wallet)) return false;
    replies::AdoptRubies(wallet);
    PlayDataManager::Lobby().AdFreeRubyGranted();
    return true;
}

// Shared end of both AP purchases. AP comes as a count for ChangeWallet, while rubies come as a
// wallet to adopt. The change comes before the save and the report, so both see the new AP.
void ReceiveBoughtAp(int count) {
    DataManager::PlayerInfo().ChangeWallet(Currency::Ap, count);
    replies::Save();
    SWUtility::InstanceMessageUtility::Toast("SHOP_PURCHASE_MSG_2");
    replies::ReportAp();
}

// Reads the same reply type as the free rubies but uses only Ap.Count, so there is no wallet to
// range-check.
bool RecvBuyWithAD_FreeAP(const ServerReply& reply) {
    ReceiveBoughtAp(reply.Read<dto::AdvertisementDto>().Ap.Count);
    return true;
}

bool RecvBuyWithRubyToAP(const ServerReply& reply) {
    const auto purchase = reply.Read<dto::PayingRubyDto>();
    if (!replies::FitsInt32(purchase.Wallet)) return false;
    // ReceiveBoughtAp saves, so the rubies are adopted first and that save holds both the price
    // and the AP.
    replies::AdoptRubies(purchase.Wallet);
    ReceiveBoughtAp(purchase.Ap.Count);
    return true;
}

// Handles both reward codes. A box with AP 0, gold 50 and ruby 2 skips the AP step, changes gold
// and sends RealGold, changes rubies, then saves once.
bool RecvGetReward(const ServerReply& reply) {
    const auto box = reply.Read<Shared::Models::Results::RewardBoxResult>();
    // The amounts are kept as they came, zeros included, for whoever shows the box.
    DataManager::BonusBoxInfo().Init(box.Ap, box.Gold, box.Ruby, box.AdUid);
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    if (box.Ap > 0) {
        player.ChangeWallet(Currency::Ap, box.Ap);
        replies::ReportAp();
    }
    if (box.Gold > 0) {
        player.ChangeWallet(Currency::Gold, box.Gold);
        // Group gives null during teardown. The gold is then still changed and saved, just not
        // sent.
        if (const auto* wallet = PacketManager::Group<WalletPacket>()) {
            // Read after ChangeWallet, so the player's current RealGold goes out and not the
            // amount in the box.
            wallet->SendUpdateWalletInfo("RealGold", player.RealGold);
        }
    }
    if (box.Ruby > 0) player.ChangeWallet(Currency::Ruby, box.Ruby);
    replies::Save();
    return true;
}

}  // namespace

ShopPacket::ShopPacket() : GameServerPacket(kMajor) {
    SetReceiver(SHOP::BUY_SPECIAL_MUSIC, RecvBuySpecialMusic);
    SetReceiver(SHOP::BUY_WITH_AD_FREE_RUBY, RecvBuyWithAD_FreeRuby);
    SetReceiver(SHOP::BUY_WITH_AD_FREE_AP, RecvBuyWithAD_FreeAP);
    SetReceiver(SHOP::BUY_WITH_RUBY_TO_AP, RecvBuyWithRubyToAP);
}

void ShopPacket::SendBuySpecialMusic(int musicIndex) const {
    Send(SHOP::BUY_SPECIAL_MUSIC, {std::to_string(musicIndex)});
}

void ShopPacket::SendBuyWithAD_FreeRuby(int itemId, const std::string& adid, bool isTracking) const {
    Send(SHOP::BUY_WITH_AD_FREE_RUBY, {std::to_string(itemId)}, base::ToJson(dto::AdVerificationDto{adid, isTracking}));
}

// Posts to the same path as the free rubies. Only the packet code decides which receiver reads the
// reply, so the item and the method must match.
void ShopPacket::SendBuyWithAD_FreeAP(int itemId, const std::string& adid, bool isTracking) const {
    Send(SHOP::BUY_WITH_AD_FREE_AP, {std::to_string(itemId)}, base::ToJson(dto::AdVerificationDto{adid, isTracking}));
}

void ShopPacket::SendBuyWithRubyToAP(int itemId) const {
    Send(SHOP::BUY_WITH_RUBY_TO_AP, {std::to_string(itemId)});
}

RewardPacket::RewardPacket() : GameServerPacket(kMajor) {
    SetReceiver(REWARD::GET_REWARD, RecvGetReward);
    SetReceiver(REWARD::GET_REWARD_AD, RecvGetReward);
}

// This path has no slots, so the song and the boxes travel in the body alone.
void RewardPacket::SendGetReward(int musicIndex, const std::vector<int>& boxIds) const {
    Send(REWARD::GET_REWARD, {}, base::ToJson(Shared::Models::RewardBox{musicIndex, boxIds}));
}

void RewardPacket::SendGetRewardAD(const std::string& adUid, int musicIndex, const std::vector<int>& boxIds) const {
    Send(REWARD::GET_REWARD_AD, {adUid}, base::ToJson(Shared::Models::RewardBox{musicIndex, boxIds}));
}

}  // namespace SW
