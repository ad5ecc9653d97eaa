// The share card: the player's rank, set out as a picture to pass on.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lobby/ranking/ranking_marks.h"
#include "services/sharing/share_utility.h"
#include "ui/popup/popup.h"

namespace SW {

class RankingSharePop : public CreatedPopup<RankingSharePop> {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/RankingSharePopup/RankingSharePopUI";
    using ShareInfo = SW::ShareInfo;

    struct InfoGroup {
        Ref<Object> object;
        Ref<UI::CommonText> title, rank, nickName;
    };

    // The global card ignores the song.
    void OpenPop(SharePopType type, int musicIndex = 0);
    void Close() { Hide(); }
    void OnClickForceShare() { _progress.isForced = true; }
    void DownloadCompleted(const std::string& fbID, engine::SpriteRef picture);

    // Shares once for each opening, when the card stands still and has its picture or has been tapped.
    void OnFrame() override;

    // By SharePopType.
    std::array<InfoGroup, 2> _infoGroups;
    Ref<engine::Image> _profileImage;
    Ref<UI::CommonText> _scoreText, _starText, _crownText;
    PointMarks _points;

private:
    struct Progress {
        bool isOpen = false, hasPicture = false, isForced = false, isShared = false;
    };

    void FillMusicRank(const InfoGroup& group, int musicIndex);
    void FillGlobalRank(const InfoGroup& group);
    void Share();

    Progress _progress;
    ShareInfo _shareInfo;
};

Ref<RankingSharePop> BuildRankingSharePop();

}  // namespace SW
