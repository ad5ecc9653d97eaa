/*
 * Makes the parts that the ranking layouts have in common: avatars, point marks, list cells with
 * their faces, and the area for a list above a share button. Each function adds its objects to a
 * given parent or returns a new one, and none keeps state. Later children lie over earlier ones,
 * so the order of the calls matters.
 */
#include "lobby/ranking/layout/ranking_widgets.h"

namespace ui::ranking {

AvatarParts Avatar(float size) {
    const ImageRef face = Named("Avatar", Sized(size, size, Rounded(theme::kLavender, size * 0.22f)));
    Put(face, AtCentre(), Icon(icon::kPerson, size * 0.68f));
    // The picture covers the whole face, so ShowProfilePicture only has to switch it on or off to
    // swap it with the person icon.
    return {face->Owner(), Put(face, Stretch(), Hidden(Solid(theme::kWhite)))};
}

SW::PointMarks AddPointMarks(const Row& parent, float size) {
    constexpr int kMarks = 3;
    SW::PointMarks marks{.emptyStar = engine::LoadSprite(icon::kStar), .emptyCrown = engine::LoadSprite(icon::kCrown)};
    // Show hands out earned marks in the order of this list.
    for (int i = 0; i < kMarks; ++i) marks.images.push_back(parent.Add(Icon(icon::kStar, size, marks.emptyColor)));
    return marks;
}

Ref<Object> NewCell() {
    return engine::NewObject("Cell", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}});
}

Ref<Object> AddRowFace(Node row, Color face) {
    // The inner face is inset by 4 over a teal one, which leaves a teal ring. Its radius shrinks
    // by the same 4 to keep the ring even at the corners.
    constexpr float kRing = 4;
    Put(row, Stretch(), Rounded(face, theme::kSmallRadius));
    const Ref<Object> mark = Group(row, "Mine");
    Put(mark, Stretch(), Rounded(theme::kTeal, theme::kSmallRadius));
    Put(mark, Stretch(kRing), Rounded(face, theme::kSmallRadius - kRing));
    return mark;
}

Ref<Object> AddListAndShare(Node panel, float top, Action share) {
    // A negative inset widens the well by 12 on either side, into the panel's padding.
    constexpr float kIntoPadding = -12;
    const ImageRef well = Put(
        panel,
        Stretch(
            {.left = kIntoPadding, .right = kIntoPadding, .top = top, .bottom = theme::kButtonHeight + theme::kGap}),
        Rounded(theme::kSand));
    Put(panel, AtBottom(), PrimaryButton("RANK_SHARE", std::move(share), {.icon = icon::kShare, .width = 380}));
    return ObjectOf(Put(well, Stretch(theme::kSmallGap), ScrollArea()));
}

void SpaceRows(TableViewBase& list, float tallestRow) {
    list._spacingHeight = theme::kSmallGap;
    list.visibleRectPadding = All(tallestRow);
}

}  // namespace ui::ranking
