/*
 * Draws a special song's card according to whether the player has unlocked it. Show starts from a
 * cleared card, turns on one of two groups and, for a locked song, goes on to the price and, for
 * one option type, the highlight play. When no highlight play is left, a routine counts down and
 * calls Show again, which reads the player's state afresh.
 */
#include "lobby/songs/special_song_card.h"

#include "base/text/format.h"
#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "lobby/songs/count_down.h"

namespace SW {
namespace {

SpecialMusicInfoData& SpecialSongs() {
    return DataManager::PlayerInfo().SpecialMusicInfo;
}

}  // namespace

void SpecialSongCard::Show(const MusicInfoCSVData& song) {
    // A card may be shown again for another song. Clearing first stops the old count-down, which
    // would otherwise redraw the card with the song it was started for.
    Clear();
    const bool isUnlocked = SpecialSongs().IsUnlock(song.Index);
    (isUnlocked ? _unlockGroup : _lockGroup)->SetActive(true);
    SongCard::Show(song);
    if (isUnlocked) return;
    ShowPrice(song);
    if (song.OptionType == SWUtility::MusicOptionType::Special_Highlight_Active) ShowHighlight(song);
}

void SpecialSongCard::Clear() {
    StopAnimations();
    for (const Ref<Object>& part :
         {_lockGroup, _unlockGroup, _activeAdBtnObject, _highlightPlayCountGroup, _highlightRemaindTimeGroup}) {
        part->SetActive(false);
    }
}

// Clear comes through here, so both a redraw and an outside stop end the count-down together with
// the base card's animations.
void SpecialSongCard::StopAnimations() {
    SongCard::StopAnimations();
    _inactiveRemaindTimeCoroutine.Stop();
}

// While the preview plays, the equalizer takes the place of the icon and the button cannot be
// pressed a second time.
void SpecialSongCard::ShowPreview(bool isPlaying) {
    _previewButton->interactable = !isPlaying;
    _previewIconObject->SetActive(!isPlaying);
    _equalizerObject->SetActive(isPlaying);
}

void SpecialSongCard::ShowPrice(const MusicInfoCSVData& song) {
    using SWUtility::UnLockType;
    const bool inGold = song.UnlockType == UnLockType::Gold;
    const bool hasPrice = inGold || song.UnlockType == UnLockType::Ruby;
    // With neither currency the sprite stays as it was, and the button below is inactive whatever
    // the balance.
    if (hasPrice) _unlockTypeImage->sprite = inGold ? _goldSprite : _rubySprite;
    _unlockCountText->SetText(base::ToString(song.UnlockCount));

    const int balance = DataManager::PlayerInfo().Balance(inGold ? Currency::Gold : Currency::Ruby);
    // The exact price is enough: a balance of 300 buys a song for 300, and 299 leaves the button
    // grey.
    const bool isAffordable = hasPrice && balance >= song.UnlockCount;
    _buyBtn->interactable = isAffordable;
    _buyBtnImage->color = isAffordable ? _buyActiveBtnColor : _buyInactiveBtnColor;
    _unlockTypeImage->color = isAffordable ? _buyActiveColor : _buyInactiveIconColor;
    _unlockCountText->color = isAffordable ? _buyActiveColor : _buyInactiveTextColor;
}

void SpecialSongCard::ShowHighlight(const MusicInfoCSVData& song) {
    if (SpecialSongs().IsValidHighlightPlay(song.Index)) {
        const GameData::SpecialMusicInfo* state = SpecialSongs().GetSpecialMusicInfo(song.Index);
        // A song without a stored record shows the default number of plays.
        const int plays = state ? state->HighlightPlayCount : SWUtility::MusicInfoUtility::DefaultHighlightPlayCount();
        _activeAdBtnObject->SetActive(true);
        _highlightPlayCountGroup->SetActive(true);
        _highlightPlayCountText->SetText(base::ToString(plays));
        return;
    }
    _inactiveRemaindTimeCoroutine = StartRoutine(CheckhighlightPlayTime(&song));
}

// The routine keeps the song's address across its waits, so the record passed to Show must outlive
// the count-down.
Routine SpecialSongCard::CheckhighlightPlayTime(const MusicInfoCSVData* song) {
    const int index = song->Index;
    // The record is looked up by index at each call rather than held, so the count follows the
    // current player data.
    const auto remaining = [index] {
        return SpecialSongs().GetSpecialMusicInfo(index)->NextHighlightPlayRemaindTime();
    };
    const auto hasPlay = [index] { return SpecialSongs().IsValidHighlightPlay(index); };
    _highlightRemaindTimeGroup->SetActive(true);
    co_await CountDown(_highlightRemaindTimeText, remaining, hasPlay, [this, song] { Show(*song); });
}

}  // namespace SW
