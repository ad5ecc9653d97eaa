// The cards of the stage songs that cannot simply be played: a secret one in its box, and one above the player's level.
#pragma once

#include "lobby/songs/song_card.h"

namespace SW {

class SecretSongCard : public SongCard {
public:
    // The open box, with the play button or the advertisements that are still needed for it.
    void Show(const MusicInfoCSVData& song) override;
    // The shut box, which gives nothing of the song away.
    void ShowLocked(const MusicInfoCSVData& song, int requiredLevel);

    Ref<engine::Skeleton> _secretBox;
    Ref<UI::CommonText> _reqLvtxt, _adRemainNumText;
    Ref<Object> _playInfoGroup, _adPlayButtonGroup, _musicPlayButtonGroup, _lockIcon;

private:
    void SetOpen(bool isOpen);
};

class LockedSongCard : public SongCard {
public:
    void ShowLocked(const MusicInfoCSVData& song, int requiredLevel);

    Ref<UI::CommonText> _reqLvtxt;
};

Ref<SecretSongCard> BuildSecretSongCard(const SongCardActions& actions, Action watchAd);
Ref<LockedSongCard> BuildLockedSongCard();

}  // namespace SW
