// The share card: the player's rank, set out as a picture to pass on.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "services/sharing/share_utility.h"
#include "ui/popup/popup.h"

namespace SW {

class RankingSharePop : public CreatedPopup<RankingSharePop> {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/RankingSharePopup/RankingSharePopUI";

    // The global card ignores the song.
    void OpenPop(SharePopType type, int musicIndex = 0);
    void Close() { Hide(); }
    void OnClickForceShare() { _isForced = true; }

    void OnFrame() override;

private:
    bool _isForced = false;
};

Ref<RankingSharePop> BuildRankingSharePop();

}  // namespace SW
