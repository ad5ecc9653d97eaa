// What the continue screen holds out to the player: a message and the picture that goes with it.
#pragma once

#include <string_view>

#include "data/records/music_info.h"
#include "play/continue/ingame_continue_ui.h"

namespace SW {

struct ContinueGoal {
    enum class Picture { None, Stars, Crowns, Reward, SpeedUp };

    // Empty for no message.
    std::string_view messageKey;
    int messageNumber = 0;
    Picture picture = Picture::None;
    // The lit icons, or the picture's number.
    int count = 0;
    // The last lit icon is the one still to be earned.
    bool blinks = true;

    bool operator==(const ContinueGoal&) const = default;
};

ContinueGoal FirstPageGoal(const ContinueOffer& offer);
// `record` is the player's of this song, or null.
ContinueGoal SecondPageGoal(const ContinueOffer& offer, const GameData::MusicInfo* record);

}  // namespace SW
