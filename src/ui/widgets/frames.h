// What holds a whole screen: its canvas, a popup's window, a scrolling area.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "base/type_name.h"
#include "engine/ui/scroll_view.h"
#include "ui/layout/stack.h"
#include "ui/popup/popup.h"
#include "ui/widgets/buttons.h"

namespace ui {

// A top-level object that covers the screen.
Ref<Object> ScreenCanvas(std::string name, engine::Sorted order = theme::kScreenOrder);
// Covers `parent` with the dusk sky and its hills.
ImageRef DuskBackdrop(Node parent);

struct PopupOptions {
    float width = 620;
    // Of the whole window. When automatic, the panel is a column and the window is as high as what that holds.
    float height = 0;
    Caption title;
    // Without a window the panel is the whole screen, over the dim: for a reward that stands in the dark.
    bool window = true;
};

// The dim and the window of a popup or of the message box.
struct WindowParts {
    ImageRef dim;
    // What grows when it opens.
    Ref<Object> group;
    // The room inside the padding and under the title.
    Ref<Object> panel;
    // Absent when the options give none.
    TextRef title;
};
WindowParts PopupWindow(Node canvas, const PopupOptions& options);
// Puts a close button on the window's top right corner.
ButtonParts CloseButtonOn(Node windowGroup, Action action);

template <class T>
struct PopupParts {
    Ref<T> popup;
    Ref<Object> panel;
};

// Fills the popup's canvas, window and sorting, and gives the panel.
Ref<Object> FurnishPopup(SW::Popup& popup, const PopupOptions& options);

// A closed popup on a canvas of its own: `auto [popup, panel] = PopupFrame<RateAppPopupUI>({.title = "RATE_APP"});`
template <std::derived_from<SW::Popup> T>
PopupParts<T> PopupFrame(const PopupOptions& options = {}) {
    T& popup = ScreenCanvas(base::ShortTypeName(typeid(T)), theme::kPopupOrder)->template Add<T>();
    return {popup, FurnishPopup(popup, options)};
}

// Clips and catches drags. The content hangs from the top, as wide as the area; its height is the owner's to set.
Ref<Object> FurnishScrollArea(engine::ScrollView& view);

template <std::derived_from<engine::ScrollView> View = engine::ScrollView>
Ref<View> ScrollArea() {
    View& view = Named("ScrollArea", Box())->template Add<View>();
    FurnishScrollArea(view);
    return view;
}

// Makes a column the content of a scroll area, as high as what it holds.
Column ScrollingColumn(Ref<engine::ScrollView> view, const StackOptions& options = {.padding = All(theme::kMargin)});

}  // namespace ui
