// What is drawn over what: the higher layer, then the higher order, then the lower z, then the later in the tree.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace engine {

namespace sorting_layer {
inline constexpr int kBackground = -1;
inline constexpr int kDefault = 0;
inline constexpr int kForward = 1;
inline constexpr int kOverlay = 2;

// "Background", "Default", "Forward" or "Overlay"; any other name is the default layer.
int FromName(std::string_view name);
}  // namespace sorting_layer

// The place in that order of a canvas, a sorting group, a sprite renderer or a particle emitter.
struct Sorted {
    int sortingLayer = sorting_layer::kDefault;
    int sortingOrder = 0;
};

// Everything below it is sorted among itself, and then drawn together at the group's own place.
class SortingGroup : public Component, public Sorted {};

}  // namespace engine
