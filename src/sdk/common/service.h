// What the outside services have in common: how they are reached and how they fail.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/type_name.h"
#include "engine/core/globals.h"

namespace sdk {

// The text of an error, or nothing on success.
using Error = std::optional<std::string>;

// The game then reaches it as Service<Interface>(); start-up wiring and tests also as Service<Implementation>().
template <class Interface, std::derived_from<Interface> Implementation>
Implementation& Install(std::shared_ptr<Implementation> service) {
    engine::SetGlobal<Interface>(service);
    return engine::SetGlobal(std::move(service));
}

template <class Interface>
Interface& Service() {
    if (Interface* installed = engine::FindGlobal<Interface>()) return *installed;
    throw std::logic_error("no " + base::ShortTypeName(typeid(Interface)) + " is installed");
}

}  // namespace sdk
