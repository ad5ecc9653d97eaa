/*
 * Switches the stage song cards between their open and locked looks. For a secret song, SetOpen
 * flips the shared parts and the box animation, after which Show or ShowLocked fills in the texts.
 */
#include "lobby/songs/stage_song_cards.h"

#include "data/language/language_utility.h"
#include "lobby/songs/song_actions.h"
#include "lobby/songs/song_title.h"
#include "ui/rendering/skeleton_utility.h"

namespace SW {
namespace {

std::string RequiredLevelText(int level) {
    return SWUtility::LanguageUtility::GetDescriptionFormat("MUSICLIST_REQLV", level);
}

}  // namespace

void SecretSongCard::Show(const MusicInfoCSVData& song) {
    SetOpen(true);
    // With 2 advertisements still needed the advertisement button shows "2"; at 0 or below the
    // play button takes its place.
    const int ads = SecretAdsStillNeeded(song.Index);
    _musicPlayButtonGroup->SetActive(ads <= 0);
    _adPlayButtonGroup->SetActive(ads > 0);
    _adRemainNumText->SetText(base::ToString(ads));
    SongCard::Show(song);
}

// The base Show is not called here, since it would fill in the song's own details. The title is
// made from the stage number and a general text instead.
void SecretSongCard::ShowLocked(const MusicInfoCSVData& song, int requiredLevel) {
    SetOpen(false);
    _musicTitle->SetText(
        base::Format("{0}. {1}", song.StageNum, SWUtility::LanguageUtility::GetDescription("SECREATMUSIC_TITLE")));
    _reqLvtxt->SetText(RequiredLevelText(requiredLevel));
}

void SecretSongCard::SetOpen(bool isOpen) {
    _playInfoGroup->SetActive(isOpen);
    _musicArtistText->Owner().SetActive(isOpen);
    _instrumentImage->Owner().SetActive(isOpen);
    _reqLvtxt->Owner().SetActive(!isOpen);
    _lockIcon->SetActive(!isOpen);
    SWUtility::SkeletonUtility::SetAnimation(_secretBox, 0, isOpen ? "open" : "lock", /*loop=*/true);
}

void LockedSongCard::ShowLocked(const MusicInfoCSVData& song, int requiredLevel) {
    Show(song);
    _reqLvtxt->SetText(RequiredLevelText(requiredLevel));
}

}  // namespace SW
