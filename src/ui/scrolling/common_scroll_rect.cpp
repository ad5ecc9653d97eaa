/*
 * Both views tell their listeners of a drag after handling it. CommonScrollRect scrolls by itself
 * every time, while CommonScrollRectEx decides when a drag begins whether it or its ancestors take
 * it, and holds to that in routeToParent until the drag ends.
 */
#include "ui/scrolling/common_scroll_rect.h"

#include <cmath>

using engine::DragHandler;
using engine::Pointer;

void CommonScrollRect::OnDragBegin(Pointer& pointer) {
    ScrollView::OnDragBegin(pointer);
    _onBeginDragCallback.Execute();
    _onBeginDragAction(pointer);
}

void CommonScrollRect::OnDrag(Pointer& pointer) {
    ScrollView::OnDrag(pointer);
    _onDragCallback.Execute();
    _onDragAction(pointer);
}

void CommonScrollRect::OnDragEnd(Pointer& pointer) {
    ScrollView::OnDragEnd(pointer);
    _onEndDragCallback.Execute();
    _onEndDragAction(pointer);
}

void CommonScrollRectEx::TellParents(void (DragHandler::*event)(Pointer&), Pointer& pointer) const {
    DoForParents<DragHandler>([&](DragHandler& handler) { (handler.*event)(pointer); });
}

void CommonScrollRectEx::OnDragPossible(Pointer& pointer) {
    // No direction has been chosen yet at this point, so the ancestors and this view are both
    // prepared for the drag.
    TellParents(&DragHandler::OnDragPossible, pointer);
    ScrollView::OnDragPossible(pointer);
}

void CommonScrollRectEx::OnDragBegin(Pointer& pointer) {
    const float sideways = std::abs(pointer.delta.x);
    const float upright = std::abs(pointer.delta.y);
    // In a view that scrolls only vertically, a first movement of (8, 3) goes to the parents and
    // (3, 8) stays here. Equal amounts stay too, as both comparisons are strict.
    routeToParent = (!horizontal && sideways > upright) || (!vertical && sideways < upright);
    routeToParent ? TellParents(&DragHandler::OnDragBegin, pointer) : ScrollView::OnDragBegin(pointer);
    // Listeners hear of the drag whichever way it was routed.
    _onBeginDragAction(pointer);
}

void CommonScrollRectEx::OnDrag(Pointer& pointer) {
    routeToParent ? TellParents(&DragHandler::OnDrag, pointer) : ScrollView::OnDrag(pointer);
    _onDragAction(pointer);
}

void CommonScrollRectEx::OnDragEnd(Pointer& pointer) {
    routeToParent ? TellParents(&DragHandler::OnDragEnd, pointer) : ScrollView::OnDragEnd(pointer);
    // Cleared only after the end has gone the same way as the beginning.
    routeToParent = false;
    _onEndDragAction(pointer);
}
