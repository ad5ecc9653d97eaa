// Calls that tolerate an empty callback or a destroyed target. The compiler checks the arguments.
#pragma once

#include <utility>

#include "frame/vocabulary.h"

namespace SW::DelegateExtension {

template <class... Params, class... Args>
void ValidInvoke(const Signal<Params...>& listeners, Args&&... args) {
    listeners(std::forward<Args>(args)...);
}

template <class... Params, class... Args>
void ValidInvoke(const Callback<Params...>& callback, Args&&... args) {
    callback(std::forward<Args>(args)...);
}

template <class... Params>
bool IsValid(const Callback<Params...>& callback) {
    return static_cast<bool>(callback);
}

}  // namespace SW::DelegateExtension
