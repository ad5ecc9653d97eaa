// What the outside services have in common: how they fail.
#pragma once

#include <optional>
#include <string>

namespace sdk {

// The text of an error, or nothing on success.
using Error = std::optional<std::string>;

}  // namespace sdk
