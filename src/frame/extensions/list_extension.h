// Mixing a list.
#pragma once

#include <utility>
#include <vector>

#include "base/random.h"
#include "frame/vocabulary.h"

namespace ListExtension {

// As many random pair swaps as the list has elements: a mixed order, but not a uniformly random one.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    auto& random = Global<base::Random>();
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int first = random.Range(0, count);
        const int second = random.Range(0, count);
        std::swap(list[first], list[second]);
    }
    return list;
}

}  // namespace ListExtension
