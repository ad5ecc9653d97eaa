// The list of a song's ranking, and its rows.
#pragma once

#include <string>
#include <vector>

#include "lobby/ranking/ranking_marks.h"
#include "ui/lists/table_view_controller.h"
#include "ui/text/common_text.h"

namespace SW {

// Holds copies of the values, so a cell can keep its entry after the table is cleared.
struct MusicRankingScrollItemInfo {
    int Score = 0;
    // From 1.
    int RankIndex = 0;
    int StarCount = 0;
    int CrownCount = 0;
    std::string fbID;
    std::string NickName;
    std::string ProfileURL;
    bool IsMe = false;
};

class MusicRankingScrollItem : public TableViewCell<MusicRankingScrollItemInfo> {
public:
    void UpdateContent(const MusicRankingScrollItemInfo& info) override;
    // UpdateContent assigns to `_info`, so it gets a copy and not a reference to the very object
    // it overwrites. The id is unchanged, so the picture stays.
    void RefreshContent() override { UpdateContent(MusicRankingScrollItemInfo(_info)); }
    // Stops the crowns' glint.
    void Init() { _crownAnimation.Stop(); }
    void DownloadCompleted(const std::string& fbID, engine::SpriteRef picture) const;

    Ref<UI::CommonText> _rankText, _nickNameText, _scoreText;
    Ref<Object> _myMark;
    Ref<engine::Image> _profileImage;
    // Its images and crown sprite are set by the row's builder.
    PointMarks _points;
    // The frames of the glint, in playing order.
    std::vector<engine::SpriteRef> _crownSprites;
    // Seconds that each frame stays.
    float crownSpriteChangeTime = 0.075f;
    // Seconds added after the last frame, before the glint starts again.
    float crownSpriteAnimationWaitTime = 0.5f;

private:
    Routine AnimateCrowns();

    MusicRankingScrollItemInfo _info;
    // Kept so that Init can stop the routine before the cell shows another entry.
    RoutineHandle _crownAnimation;
};

class MusicRankingPopScrollControler : public TableViewController<MusicRankingScrollItemInfo> {
public:
    // The list that woke last.
    static Ref<MusicRankingPopScrollControler>& Instance() { return Global<Ref<MusicRankingPopScrollControler>>(); }

    void LoadData(int musicIndex);
    // An index that is no row takes up no height; rows all share the height that the layout sets.
    float CellHeightAtIndex(int index) override { return IsRow(index) ? _baseItemHeight : 0; }
    void OnWake() override { Instance() = *this; }

    float _baseItemHeight = 0;
    Ref<Object> _emptyNotice;
};

}  // namespace SW
