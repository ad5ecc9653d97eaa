// A song as every list shows it: cover, title, artist, points, like button and play button.
#pragma once

#include <string>
#include <vector>

#include "data/tables/music_rows.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/images/image.h"
#include "frame/behaviour/common_behaviour.h"
#include "ui/text/common_text.h"

namespace SW {

class SongPoints;
class SongTitle;

// The cards only draw. The cell that holds one gives the handlers, which call song_actions.h.
class SongCard : public CommonBehaviour {
public:
    // Points and the like mark are read from the player's live record.
    virtual void Show(const MusicInfoCSVData& song);
    void ShowLike(bool isLike);
    void HideRank();
    virtual void StopAnimations();

    Ref<engine::Image> _instrumentImage;
    std::vector<engine::SpriteRef> _instrumentSprites;
    Ref<SongTitle> _musicTitle;
    Ref<UI::CommonText> _musicArtistText;
    // These are absent on a card without them.
    Ref<engine::Image> _listBgImage;
    Ref<SongPoints> _points;
    Ref<Object> _likeOnBtnObject, _likeOffBtnObject, _rankObj;
    // Looped in step with those of all other cards.
    std::vector<Ref<engine::Skeleton>> _syncSkeletonObjects;

private:
    void SyncSkeletons() const;
};

inline constexpr float kSongCardHeight = 145;
inline constexpr float kSecretCardHeight = 171;
inline constexpr float kSpecialCardHeight = 165;
// With room for a title of two lines.
inline constexpr float kTallSpecialCardHeight = 185;

struct SongCardActions {
    Action play;
    // The taps on the empty and on the full heart. Without them the card has neither points nor a like button.
    Action likeOn, likeOff;
};

// Both sides are automatic: put it in a cell or a box about kSongCardHeight high.
Ref<SongCard> BuildSongCard(const SongCardActions& actions);

}  // namespace SW
