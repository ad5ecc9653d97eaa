// What the layouts of the ranking popups share.
#pragma once

#include "lobby/ranking/ranking_marks.h"
#include "ui/layout/layout.h"
#include "ui/lists/table_view_base.h"

namespace ui::ranking {

inline constexpr float kWindowWidth = 672;
inline constexpr float kWindowHeight = 1120;
inline constexpr float kRowHeight = 104;
// The columns of a row, from its left edge.
inline constexpr float kRankLeft = 14;
inline constexpr float kAvatarLeft = 90;
inline constexpr float kAvatarSize = 72;

struct AvatarParts {
    Ref<Object> object;
    // Hidden until a downloaded picture arrives.
    ImageRef picture;
};
AvatarParts Avatar(float size);

// Adds three empty stars to the parent.
SW::PointMarks AddPointMarks(const Row& parent, float size);

// The object of a list's cell.
Ref<Object> NewCell();
// Puts a row's face on it, and gives the mark of the player's own row.
Ref<Object> AddRowFace(Node row, Color face = theme::kWhite);

// Lays out a popup's panel below `top`: a well with the area for a list, and the share button. Gives the area.
Ref<Object> AddListAndShare(Node panel, float top, Action share);
void SpaceRows(TableViewBase& list, float tallestRow);

}  // namespace ui::ranking
