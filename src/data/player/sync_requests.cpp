/*
 * Builds the request bodies from the live record and hands them to the packet groups. Player and
 * wallet go out as JSON Patch text, the songs as a list of records. The three Send methods belong
 * to DataManager but are defined here, beside the bodies they send. Their true means only that a
 * request was handed over, not that the server took it.
 */
#include "data/player/sync_requests.h"

#include "base/json/json.h"
#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "services/server/packet_groups.h"
#include "services/server/packet_manager.h"

namespace SW {
namespace {

// One operation of a patch. `path` and `value` come first so that the callers' braces can fill
// just these two and leave `op` at its default.
template <class T>
struct Replace {
    std::string path;
    T value;
    std::string op = "replace";
    RECORD(op, path, value)
};

template <class... T>
std::string JsonPatch(const Replace<T>&... operations) {
    // The document must be an array before anything is added. The operations are then written in
    // the order of the arguments.
    const auto document = base::json::NewDocument();
    base::json::MakeArray(*document);
    (base::json::Write(base::json::AddElement(*document), operations), ...);
    return base::json::Print(*document, base::JsonStyle::Compact);
}

}  // namespace

std::string PlayerSyncPatch(const GameData::PlayerInfoData& player) {
    // The flags are sent as the numbers 0 and 1, since they are held as int here. Exp keeps its 64
    // bits.
    return JsonPatch(Replace<int>{"FbFirstLoginStep", player.IsGetFBLoginReward},
                     Replace<int>{"IsFirstLogin", player.IsFirstLogin},
                     Replace<int>{"IsFirstPurchase", player.IsFirstPurchase}, Replace<int>{"Level", player.Level},
                     Replace<std::int64_t>{"Exp", player.Exp}, Replace<int>{"Ap", player.Ap},
                     Replace<std::string>{"ApLastUpdate", player.LastApUpdateTime.ToString("O")});
}

// Only gold is sent, as SyncWalletData takes the rubies from the server.
std::string WalletSyncPatch(const GameData::PlayerInfoData& player) {
    return JsonPatch(Replace<int>{"RealGold", player.RealGold}, Replace<int>{"EventGold", player.EventGold});
}

std::vector<Shared::Models::Dto::MusicDto> MusicSyncList(const GameData::PlayerInfoData& player) {
    std::vector<Shared::Models::Dto::MusicDto> list;
    for (const GameData::MusicInfo& song : player.MusicInfo.MusicInfoList) {
        const MusicInfoCSVData* row = SWUtility::MusicInfoUtility::GetMusicInfoData(song.MusicIndex);
        // The stage type comes from the table row, so one song without a row drops the whole list
        // rather than sending part of it.
        if (!row) return {};
        // CreateAt is the time this list is built, not when the song was first played.
        list.push_back({.CreateAt = base::DateTimeOffset::UtcNow(),
                        .Type = static_cast<Shared::Models::Dto::StageType_Server>(row->StageType),
                        .MusicIndex = song.MusicIndex,
                        .GetStar = song.GetStar,
                        .GetCrown = song.GetCrown,
                        .MaxScore = song.MaxScore,
                        .IsLike = song.IsLike,
                        .IsBonus = song.IsBonus,
                        .RemainAdCount = song.RemainAdCount});
    }
    return list;
}

bool DataManager::SendPlayerSyncData() {
    auto* group = PacketManager::Group<PlayerPacket>();
    if (group) group->SendSyncPlayerInfo(PlayerSyncPatch(*_playerInfo));
    return group != nullptr;
}

bool DataManager::SendMusicSyncData() {
    auto* group = PacketManager::Group<MusicPacket>();
    const auto list = MusicSyncList(*_playerInfo);
    // An empty list, from no songs or from one unknown song, sends nothing.
    if (!group || list.empty()) return false;
    group->SendSyncMusicInfo(list);
    return true;
}

bool DataManager::SendWalletSyncData() {
    auto* group = PacketManager::Group<WalletPacket>();
    if (group) group->SendSyncWalletInfo(WalletSyncPatch(*_playerInfo));
    return group != nullptr;
}

}  // namespace SW
