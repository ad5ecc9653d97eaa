// The home list's view of the friends' ranking: the three entries around the player.
#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/images/image.h"
#include "engine/text/text.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

class HomeRankingRow : public CommonBehaviour {
public:
    struct Entry {
        Ref<Object> group;
        Ref<engine::Image> picture, badge;
        Ref<engine::Text> rank, stars, crowns;
    };

    void Refresh();
    // Gives a friend's entry its profile picture.
    void DownloadCompleted(std::string_view socialId, const engine::SpriteRef& picture);

    std::vector<Entry> _entries;
    // Of the first three places.
    std::vector<Color> _badgeColors;
};

}  // namespace SW
