// A special song's card: its preview, and while it is locked its price and its highlight play.
#pragma once

#include "lobby/songs/song_card.h"
#include "ui/controls/common_button.h"

namespace SW {

class SpecialSongCard : public SongCard {
public:
    // With no highlight play left it counts down, and redraws itself at the end.
    void Show(const MusicInfoCSVData& song) override;
    void ShowPreview(bool isPlaying);
    void StopAnimations() override;
    // Hides all that depends on the song's lock.
    void Clear();

    Ref<Object> _lockGroup, _unlockGroup;
    Ref<UI::CommonButton> _buyBtn, _previewButton;
    Ref<engine::Image> _buyBtnImage, _unlockTypeImage;
    engine::SpriteRef _goldSprite, _rubySprite;
    Ref<UI::CommonText> _unlockCountText;
    Ref<Object> _previewIconObject, _equalizerObject;
    Ref<Object> _activeAdBtnObject, _highlightPlayCountGroup, _highlightRemaindTimeGroup;
    Ref<UI::CommonText> _highlightPlayCountText, _highlightRemaindTimeText;

    Color _buyActiveBtnColor = base::kWhite;
    Color _buyActiveColor = base::kWhite;
    Color _buyInactiveBtnColor = Color::Hex(0x929292);
    Color _buyInactiveIconColor = Color::Hex(0xD2D278);
    Color _buyInactiveTextColor = Color::Hex(0xFF5024);

private:
    void ShowPrice(const MusicInfoCSVData& song);
    void ShowHighlight(const MusicInfoCSVData& song);
    Routine CheckhighlightPlayTime(const MusicInfoCSVData* song);

    RoutineHandle _inactiveRemaindTimeCoroutine;
};

struct SpecialSongActions {
    SongCardActions unlocked;
    Action preview, highlight, unlock;
};

// Both sides are automatic: put it in a cell about kSpecialCardHeight high, or with `titleLines` 2, in which a long
// title takes a second line, kTallSpecialCardHeight.
Ref<SpecialSongCard> BuildSpecialSongCard(const SpecialSongActions& actions, int titleLines);

}  // namespace SW
