/*
 * Walks the object tree from the scene root, gathers its graphics into a tree of sort nodes, and
 * flattens that into a list from back to front, which the hit test reads in reverse. Collect hands
 * its Surroundings down by value, so what a canvas, group or mask changes reaches the objects
 * below it but not its siblings. The functions at the end place a single object straight from its
 * transform, without a list.
 */
#include "engine/draw/canvas/draw_list.h"

#include <algorithm>
#include <compare>
#include <list>

#include "engine/draw/canvas/canvas.h"
#include "engine/draw/canvas/sorting.h"
#include "engine/draw/screen/camera.h"

namespace engine {

using base::Affine;
using base::Rect;
using base::Vec2;

namespace {

// One graphic, or a canvas or group with its members, which are drawn together.
struct SortNode {
    struct Key {
        // Compared in the order of declaration, so nearness decides only between equal layers and
        // orders. It is -z: an object at z 2 gets -2 and comes before, and so behind, one at z 0.
        int layer = 0, order = 0;
        float nearness = 0;
        auto operator<=>(const Key&) const = default;
    };

    Key key;
    PlacedGraphic placed;
    // A list, because Surroundings points at nodes while more are being added beside them; a
    // vector would move them as it grows.
    std::list<SortNode> members;

    SortNode& Add(const Sorted& sorting, float z) {
        return members.emplace_back(SortNode{.key = {sorting.sortingLayer, sorting.sortingOrder, -z}});
    }

    void Flatten(std::vector<PlacedGraphic>& list) {
        if (placed.graphic) list.push_back(placed);
        // This sort is stable, so members with equal keys stay in the order of the tree. Those
        // that a canvas takes directly all have the default key and rely on this.
        members.sort([](const SortNode& a, const SortNode& b) { return a.key < b.key; });
        for (SortNode& member : members) member.Flatten(list);
    }
};

// What an object inherits from those above it.
struct Surroundings {
    Affine view;
    Affine toWorld;
    float z = 0;
    Rect clip = screen::kRect;
    float alpha = 1;
    bool blocksPointer = true;
    bool underCanvas = false;
    // Takes whatever has a sorting of its own.
    SortNode* group = nullptr;
    // Takes the other graphics, in tree order.
    SortNode* canvas = nullptr;
};

template <class T>
const T* EnabledOn(const Object& object) {
    const T* component = object.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

// False when the object hides itself and all below it.
bool ApplyContainers(const Object& object, Surroundings& around) {
    if (const auto* group = EnabledOn<SortingGroup>(object)) {
        // Done before the canvas check, so a canvas on the same object lands inside the group.
        // Clearing the canvas sends graphics without a sorting of their own to the group, until
        // another canvas begins below.
        around.group = &around.group->Add(*group, around.z);
        around.canvas = nullptr;
    }
    // Fetched without EnabledOn because a disabled canvas must end the walk here, while a disabled
    // group or mask is merely passed over.
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) {
        if (!canvas->IsEnabled()) return false;
        if (!around.canvas || canvas->overrideSorting) {
            around.canvas = &around.group->Add(*canvas, around.z);
            // A canvas with a node of its own starts again from the whole screen, and the masks
            // above it no longer count.
            around.clip = screen::kRect;
        }
        around.underCanvas = true;
        around.view = screen::kFromWorld;
    }
    if (const auto* group = EnabledOn<CanvasGroup>(object)) {
        // Nested groups multiply: 0.5 below 0.5 leaves 0.25.
        around.alpha *= base::Clamp01(group->alpha);
        around.blocksPointer &= group->blocksPointer;
    }
    if (EnabledOn<RectMask>(object)) {
        // The view is already settled, so a mask on a canvas's own object is measured on the
        // screen too. Intersecting means that an inner mask can narrow the clip but not widen it.
        around.clip = around.clip.Intersection((around.view * around.toWorld).Bounds(object.LocalRect()));
    }
    return true;
}

void Place(Graphic& graphic, const Surroundings& around) {
    // A graphic with its own sorting goes to the group even on a canvas. One without goes to the
    // canvas or, when there is none, to the group at the default layer and order, where z decides.
    const Sorted* own = graphic.OwnSorting(around.underCanvas);
    SortNode& node = !own && around.canvas ? around.canvas->members.emplace_back()
                                           : around.group->Add(own ? *own : Sorted(), around.z);
    node.placed = {graphic, around.view * around.toWorld, around.clip, around.alpha, around.blocksPointer};
}

void Collect(const Object& object, Surroundings around) {
    around.toWorld = around.toWorld * object.LocalToParent();
    // A plain sum that scale does not touch: 1 below 2 gives 3.
    around.z += object.localZ;
    if (!ApplyContainers(object, around)) return;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsActiveAndEnabled()) Place(*graphic, around);
    }
    // An inactive child is skipped with everything below it.
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Collect(object.Child(i), around);
    }
}

}  // namespace

Rect PlacedGraphic::ScreenRect() const {
    return toScreen.Bounds(graphic->LocalBounds());
}

bool PlacedGraphic::IsVisible() const {
    if (groupAlpha * graphic->color.a * graphic->tint.a <= 0) return false;
    const Rect rect = ScreenRect();
    // A graphic without a box of its own spreads from its place, unless it is scaled to nothing.
    const bool boxless = graphic->LocalBounds().IsEmpty() && !toScreen.Bounds({0, 0, 1, 1}).IsEmpty();
    return boxless ? clip.Contains(rect.Center()) : clip.Overlaps(rect);
}

bool PlacedGraphic::Catches(Vec2 screenPoint) const {
    // The point is taken back into the graphic's own space, so a turned graphic is hit by its own
    // box and not by the upright one around it. The empty check comes first because a transform
    // scaled to nothing has no inverse.
    return graphic->hitTarget && blocksPointer && clip.Contains(screenPoint) && !ScreenRect().IsEmpty() &&
           graphic->LocalBounds().Contains(toScreen.Inverse()(screenPoint));
}

std::vector<PlacedGraphic> DrawList() {
    SortNode top;
    // The nodes last only for this call; Flatten copies out what was placed in them.
    Collect(SceneRoot(), {.view = Camera::MainView(), .group = &top});
    std::vector<PlacedGraphic> list;
    top.Flatten(list);
    return list;
}

std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint) {
    return GraphicsAt(screenPoint, DrawList());
}

std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint, std::span<const PlacedGraphic> drawList) {
    std::vector<Ref<Graphic>> hits;
    for (const PlacedGraphic& placed : drawList) {
        if (placed.Catches(screenPoint)) hits.push_back(placed.graphic);
    }
    std::ranges::reverse(hits);
    return hits;
}

bool GroupsAllowInteraction(const Object& object) {
    const auto* group = EnabledOn<CanvasGroup>(object);
    // One refusing group anywhere up to the root is enough; an interactable one below it cannot
    // overrule it.
    if (group && !group->interactable) return false;
    const Ref<Object> parent = object.Parent();
    return !parent || GroupsAllowInteraction(*parent);
}

Affine LocalToScreen(const Object& object) {
    // Below a canvas the view is fixed; elsewhere the result follows the main camera.
    return (object.GetInParents<Canvas>() ? screen::kFromWorld : Camera::MainView()) * object.LocalToWorld();
}

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
    return LocalToScreen(object).Inverse()(screenPoint);
}

Rect ScreenRect(const Object& object) {
    return LocalToScreen(object).Bounds(object.LocalRect());
}

}  // namespace engine
