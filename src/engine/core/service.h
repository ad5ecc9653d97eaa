// A service: an interface of a lower layer whose implementation a higher one installs. The program installs every one
// at its start, and a test those that it reaches.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/type_name.h"
#include "engine/core/globals.h"

namespace engine {

// The game then reaches it as Service<Interface>(); start-up wiring and tests also as Service<Implementation>().
template <class Interface, std::derived_from<Interface> Implementation>
Implementation& Install(std::shared_ptr<Implementation> service) {
    SetGlobal<Interface>(service);
    return SetGlobal(std::move(service));
}

// A missing service is a fault of the wiring, never skipped: throws std::logic_error naming it.
template <class Interface>
Interface& Service() {
    if (Interface* installed = FindGlobal<Interface>()) return *installed;
    throw std::logic_error("no " + base::ShortTypeName(typeid(Interface)) + " is installed");
}

}  // namespace engine
