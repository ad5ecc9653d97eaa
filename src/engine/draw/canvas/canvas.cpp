/*
 * Keeps a canvas object's size, scale and position right for its place in the tree. Fit notes the
 * parent and the role it fitted for, and the late hook fits again once the parent differs from
 * that note.
 */
#include "engine/draw/canvas/canvas.h"

#include <utility>

namespace engine {

bool Canvas::IsOutermost() const {
    const Ref<Object> parent = Owner().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::Fit() {
    Object& object = Owner();
    _fittedUnder = object.Parent();
    const bool wasOutermost = std::exchange(_fittedAsOutermost, IsOutermost());
    if (_fittedAsOutermost) {
        const base::Vec3 inherited = _fittedUnder ? _fittedUnder->WorldScale() : base::Vec3(1);
        object.placement = {.size = screen::kSize};
        // Dividing by the parent's world scale cancels it: under a parent scaled by 2, the local
        // scale is halved.
        object.localScale = {1 / screen::kPixelsPerUnit / base::Vec2(inherited), 1};
        object.SetWorldPosition({0, 0, object.WorldZ()});
    } else if (wasOutermost) {
        // Reached just when the canvas stops being outermost; one that was nested before keeps the
        // placement it was given.
        object.placement = {.anchorMin = {0, 0}, .anchorMax = {1, 1}};
        object.localScale = {1, 1, 1};
    }
}

void Canvas::OnLateFrame() {
    if (Owner().Parent() != _fittedUnder) Fit();
}

Canvas& NewCanvas(std::string name, int sortingOrder, int sortingLayer) {
    auto& canvas = NewObject(std::move(name)).Add<Canvas>();
    canvas.sortingLayer = sortingLayer;
    canvas.sortingOrder = sortingOrder;
    canvas.Fit();
    return canvas;
}

}  // namespace engine
