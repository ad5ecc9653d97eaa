// What the outside services have in common: how they are reached and how they fail.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "base/type_name.h"
#include "engine/core/globals.h"

namespace sdk {

// The text of an error, or nothing on success.
using Error = std::optional<std::string>;

// The implementation of a service interface that the application installed with engine::SetGlobal.
template <class Interface>
Interface& Service() {
    if (Interface* installed = engine::FindGlobal<Interface>()) return *installed;
    throw std::logic_error("no " + base::ShortTypeName(typeid(Interface)) + " is installed");
}

}  // namespace sdk
