// Readable names of types, for logs and tools.
#pragma once

#include <string>
#include <typeinfo>

namespace base {

// "SW::UI::CommonText" gives "CommonText". Template arguments are dropped.
std::string ShortTypeName(const std::type_info& type);

}  // namespace base
