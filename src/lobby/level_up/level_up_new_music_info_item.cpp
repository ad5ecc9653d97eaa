/*
 * Runs one row of the new songs: it shows the song, slides in and out, and starts the song on a
 * click. Hearts are checked before an interstitial can appear, and are spent only when the song
 * starts.
 */
#include "lobby/level_up/level_up_new_music_info_item.h"

#include "lobby/songs/song_card.h"
#include "lobby/wallet/song_start.h"
#include "services/ads/interstitial_pacing.h"

namespace SW {

void LevelUpNewMusicInfoItem::Init(const MusicInfoCSVData& song, bool isShowAd) {
    _musicindex = song.Index;
    _isShowAd = isShowAd;
    _card->Show(song);
    // Ends a slide still under way, which would otherwise move the group off its starting place.
    _appearTween.Clear();
    _appearGroup->SetLocalPosition(_appearStartPosition);
}

void LevelUpNewMusicInfoItem::Slide(Vec3 from, Vec3 to) {
    _appearTween.Clear();
    _appearTween = engine::tween::MoveLocal(_appearGroup, to, _appearTime)
                       .From(from)
                       .With(_appearTweenType)
                       .Then([group = _appearGroup, rest = _appearEndPosition] { group->SetLocalPosition(rest); });
}

void LevelUpNewMusicInfoItem::OnClickPlay() {
    if (!SongStart::CheckAp()) return;
    if (_isShowAd || !InterstitialPacing::IsDue()) return StartSong();
    InterstitialPacing::Show(*this, BIND(this, LevelUpNewMusicInfoItem::StartSong), {});
}

void LevelUpNewMusicInfoItem::StartSong() const {
    // Only a start that was paid for counts towards the next interstitial.
    if (SongStart::Spend(_musicindex, "LvUp_NewMusic")) InterstitialPacing::CountPlay();
}

}  // namespace SW
