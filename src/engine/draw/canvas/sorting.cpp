/*
 * Turns a layer's name into its number by an exact, case-sensitive match.
 */
#include "engine/draw/canvas/sorting.h"

namespace engine {

int sorting_layer::FromName(std::string_view name) {
    if (name == "Background") return kBackground;
    if (name == "Forward") return kForward;
    if (name == "Overlay") return kOverlay;
    return kDefault;
}

}  // namespace engine
