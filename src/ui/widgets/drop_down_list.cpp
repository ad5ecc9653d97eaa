/*
 * Builds the closed face of a drop-down and gives the control two functions, UnfoldedList and
 * OptionRow, from which it can make the list and its rows. The face and the rows both come from
 * OptionFace, so they have the same height and text position.
 */
#include "ui/widgets/drop_down_list.h"

#include "engine/ui/button.h"
#include "ui/layout/layout.h"

namespace ui {
namespace {

constexpr float kDropDownArrow = 30;

// A rounded face that takes touches, with a text on it.
Ref<Object> OptionFace(Color color) {
    const ImageRef face = Sized(0, theme::kSmallButtonHeight, Rounded(color, theme::kSmallRadius));
    face->hitTarget = true;
    // Rows leave the arrow's width free as well, though they have no arrow, so that their texts
    // line up with the caption.
    Put(face, Stretch({.left = theme::kMargin, .right = theme::kMargin + kDropDownArrow}),
        Label("", theme::kBody.Left()));
    return face->Owner();
}

Ref<Object> OptionRow() {
    const Ref<Object> row = OptionFace(theme::kWhite);
    // Anchored to both sides of the list, since OptionFace gives no width.
    row->placement.anchorMin.x = 0;
    row->placement.anchorMax.x = 1;
    row->Add<engine::Button>().pressScale = 1;
    return row;
}

Ref<Object> UnfoldedList() {
    const CardParts card = Card({.radius = theme::kSmallRadius, .lift = 1});
    // The card's face and shadow are its sole children at this point. They must leave the layout
    // before the column is added, or they would be stacked like rows instead of lying behind them.
    for (const Ref<Object>& backing : card.object->Children()) backing->Add<engine::OutsideLayout>();
    card.object->Add<engine::LayoutGroup>(engine::LayoutGroup::Direction::Column).fitsChildren = true;
    return card.object;
}

}  // namespace

Ref<engine::DropDown> DropDownList(std::vector<std::string> options, Callback<int> changed) {
    const Ref<Object> face = Named("DropDown", OptionFace(theme::kLinen));
    Put(face, AtRight(theme::kMargin), Icon(icon::kNext, kDropDownArrow, theme::kPlum))->Owner().localAngles.z = -90;
    auto& list = face->Add<engine::DropDown>();
    list.pressScale = 0.98f;
    list.caption = face;
    list.listTemplate = UnfoldedList;
    list.rowTemplate = OptionRow;
    list.SetOptions(std::move(options));
    // Added after the options, so filling the list cannot reach the caller.
    list.changed.Add(std::move(changed));
    return list;
}

}  // namespace ui
