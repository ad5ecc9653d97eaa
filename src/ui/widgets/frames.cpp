/*
 * Assembles the frames that screens stand in. PopupWindow builds the dim, the window and the panel
 * on a canvas; FurnishPopup hides the first two and hands them to the popup, then gives back the
 * panel for the caller to fill. The scroll functions do the same for a view: FurnishScrollArea
 * gives it an empty content, which ScrollingColumn can replace with a column.
 */
#include "ui/widgets/frames.h"

#include "engine/draw/canvas/canvas.h"
#include "ui/screen/sorting_layer_controller.h"
#include "ui/theme/art.h"

namespace ui {
namespace {

constexpr float kWindowPadding = 36;
constexpr float kTitleBand = 108;
constexpr float kTitleTop = 28;
// Leaves the close button its corner.
constexpr float kTitleSides = 92;
constexpr float kCloseInset = 22;

}  // namespace

Ref<Object> ScreenCanvas(std::string name, engine::Sorted order) {
    return engine::NewCanvas(std::move(name), order.sortingOrder, order.sortingLayer).Owner();
}

ImageRef DuskBackdrop(Node parent) {
    return Put(parent, Stretch(), Picture(art::kBackdrop));
}

WindowParts PopupWindow(Node canvas, const PopupOptions& options) {
    // Put first, so that it lies behind the window; as a blocker it also takes the touches that
    // miss the window.
    WindowParts parts{.dim = Put(canvas, Stretch(), Named("Dim", Blocker(theme::kDim)))};
    const bool titled = !options.title.IsEmpty();
    Margins padding = All(kWindowPadding);
    if (titled) padding.top = kTitleBand;

    if (!options.window) {
        // The padding is not used in this case, so what is put on the panel has to leave room for
        // a title itself.
        parts.group = parts.panel = Group(canvas, "Window");
    } else if (options.height > 0) {
        parts.group = Put(canvas, AtCentre(), Named("Window", Box(options.width, options.height)));
        // A window of 620 x 800 with a title leaves a panel of 548 x 656: 36 off each side, 108
        // off the top and 36 off the bottom.
        parts.panel = Put(parts.group, Stretch(padding), Named("Panel", Box()));
    } else {
        // Here the padding belongs to the column, so one object serves as both group and panel,
        // and grows with its contents.
        const Column window(canvas, AtCentre(), {.padding = padding, .width = options.width});
        parts.group = parts.panel = Named("Window", window.object);
    }
    if (options.window) CardBehind(parts.group, {.color = theme::kCream, .radius = theme::kPanelRadius, .lift = 1});
    if (titled) {
        const theme::TextLook look = options.window ? theme::kTitle.Sized(38).In(theme::kPlum) : theme::kTitle.OnDark();
        // Goes on the group, not the panel, to stand in the band that the top padding keeps free.
        parts.title = Put(parts.group, AtTop(kTitleTop).Inset(kTitleSides), LocalisedLabel(options.title, look));
    }
    return parts;
}

ButtonParts CloseButtonOn(Node windowGroup, Action action) {
    return Put(windowGroup, AtTopRight(kCloseInset, kCloseInset), CloseButton(std::move(action)));
}

Ref<Object> FurnishPopup(SW::Popup& popup, const PopupOptions& options) {
    Object& root = popup.Owner();
    const WindowParts window = PopupWindow(root, options);
    // The popup must sit on the same object as its canvas, as PopupFrame arranges. The sorting
    // controller below copies this field, so it has to be filled first.
    popup._canvas = {root.Get<engine::Canvas>()};
    popup._bgImage = Hidden(window.dim);
    popup._mainUIGroup = Hidden(window.group);
    popup._popupTitle = window.title;
    root.Add<SW::SortingLayerController>()._canvas = popup._canvas;
    return window.panel;
}

Ref<Object> FurnishScrollArea(engine::ScrollView& view) {
    Object& area = view.Owner();
    area.Add<engine::RectMask>();
    // Catches drags that start between the items. It comes before the content, so the items lie in
    // front and get their touches first.
    Put(area, Stretch(), Blocker());
    // Both anchors are at the top and so is the pivot: the width follows the area, and added
    // height grows downwards.
    view.content = area.AddChild("Content", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}});
    return view.content;
}

Column ScrollingColumn(Ref<engine::ScrollView> view, const StackOptions& options) {
    const Column column(view, AtTop(), options);
    // ScrollArea has already made a content, which goes with all that was put in it. Call this
    // before filling the view, and do not keep the old content.
    if (view->content) view->content->DestroyNow();
    view->content = column.object;
    return column;
}

}  // namespace ui
