/*
 * Draws a song on its card from the song's table row and the player's record. Show sets every part
 * anew, so a card can be used again for another song.
 */
#include "lobby/songs/song_card.h"

#include <algorithm>

#include "data/lookups/music_thema_info_utility.h"
#include "data/player/data_manager.h"
#include "lobby/songs/song_title.h"
#include "play/song_panel/song_points.h"
#include "ui/rendering/skeleton_utility.h"

namespace SW {

void SongCard::Show(const MusicInfoCSVData& song) {
    if (_listBgImage) {
        _listBgImage->sprite = MusicThemaInfoUtility::Instance().GetThemaListBgSprite(song.ThemaIndex);
        // Switched off for a theme without a sprite, and on again when the card next shows one
        // that has it.
        _listBgImage->SetEnabled(_listBgImage->sprite != nullptr);
    }
    const auto instrument = static_cast<std::size_t>(song.instrumentType);
    if (instrument < _instrumentSprites.size()) _instrumentImage->sprite = _instrumentSprites[instrument];
    _musicTitle->SetText(song.NumberedTitle());
    _musicArtistText->SetText(song.Artist());

    const GameData::MusicInfo* record = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(song.Index);
    if (_points) _points->Show(record);
    // The record may be null for a song the player has none for; the heart is then empty.
    ShowLike(record && record->IsLike);
    HideRank();
    SyncSkeletons();
}

void SongCard::ShowLike(bool isLike) {
    // AddMarks makes both hearts together, so testing one covers the other.
    if (!_likeOnBtnObject) return;
    _likeOnBtnObject->SetActive(isLike);
    _likeOffBtnObject->SetActive(!isLike);
}

void SongCard::HideRank() {
    if (_rankObj) _rankObj->SetActive(false);
}

void SongCard::StopAnimations() {
    if (_points) _points->StopAnimation();
}

void SongCard::SyncSkeletons() const {
    for (const Ref<engine::Skeleton>& skeleton : _syncSkeletonObjects) {
        // A skeleton that is inactive now is passed over, and is not put in step until the next
        // Show.
        if (!skeleton->Owner().IsActiveInHierarchy()) continue;
        SWUtility::SkeletonUtility::SetAnimation(skeleton, 0, "idle", /*loop=*/true);
        SWUtility::SkeletonUtility::AnimationSync(skeleton);
    }
}

}  // namespace SW
