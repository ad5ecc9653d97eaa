/*
 * Carries out the actions of song cards for the lists that hold them. State is read from the
 * player's record and changed through lobby commands, and the card or the callback hears of a
 * change only when the command reports it done.
 */
#include "lobby/songs/song_actions.h"

#include <algorithm>

#include "data/commands/lobby_play_data.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/player/data_manager.h"
#include "lobby/songs/song_card.h"
#include "lobby/wallet/song_start.h"
#include "services/ads/rewarded_offer.h"
#include "services/server/packet_groups.h"
#include "services/server/packet_manager.h"

namespace SW {

bool IsSongLiked(int musicIndex) {
    const GameData::MusicInfo* record = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(musicIndex);
    // A song without a record counts as not liked, so the first toggle likes it.
    return record && record->IsLike;
}

bool SetSongLike(SongCard& card, int musicIndex, bool isLike) {
    // The card is touched only after the command succeeds, so a refusal leaves the old heart
    // showing.
    if (PlayDataManager::Lobby().UpdateMusicIsLike(musicIndex, isLike) != kResultDone) return false;
    card.ShowLike(isLike);
    return true;
}

bool ToggleSongLike(SongCard& card, int musicIndex) {
    return SetSongLike(card, musicIndex, !IsSongLiked(musicIndex));
}

int SecretAdsStillNeeded(int musicIndex) {
    const int required = SWUtility::KeyValueInfoUtility::GetValue<int>("SECRET_BOX_AD_COUNT");
    const GameData::MusicInfo* record = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(musicIndex);
    // With 3 on the record and 5 required the answer is 3; with the requirement lowered to 2 it is
    // 2. Without a record the full number is needed.
    return record ? std::min(record->RemainAdCount, required) : required;
}

void WatchSecretBoxAd(Component& row, int musicIndex, Action watched) {
    OfferRewardedAd(row, RewardAdType::SecretMusicBox, [musicIndex, watched = std::move(watched)] {
        if (PlayDataManager::Lobby().SecretBoxAdsPlay(musicIndex) == kResultDone) watched();
    });
}

void PlayHighlightForAd(Component& row, int musicIndex, Action leaving) {
    // Checked before the offer, so that no advertisement is watched for a highlight that cannot be
    // played.
    if (SongStart::IsUnderWay() || !DataManager::PlayerInfo().SpecialMusicInfo.IsValidHighlightPlay(musicIndex)) return;
    OfferRewardedAd(row, RewardAdType::StagePreview, [musicIndex, leaving = std::move(leaving)] {
        if (SongStart::PlayHighlight(musicIndex)) leaving();
    });
}

void RequestSongRanking(int musicIndex) {
    if (auto* leaderBoard = PacketManager::Group<LeaderBoardPacket>()) leaderBoard->SendReqMusicRanking(musicIndex);
}

}  // namespace SW
