// Asking what a skeleton is playing.
#pragma once

#include <string_view>

#include "engine/animation/skeleton.h"
#include "frame/vocabulary.h"

namespace SW::AnimatorExtensions {

// A skeleton has the one layer 0. False for an absent one.
inline bool IsCurrentState(Ref<engine::Skeleton> animator, int layerIndex, std::string_view stateName) {
    return animator && layerIndex == 0 && animator->Current() == stateName;
}

}  // namespace SW::AnimatorExtensions
