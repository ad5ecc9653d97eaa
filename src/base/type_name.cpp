/*
 * Demangles a type's run-time name and keeps its last part, falling back on the raw name when
 * demangling fails.
 */
#include "base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace base {

std::string ShortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Template arguments go first, as they can hold colons of their own. Without a colon, rfind
    // gives npos, and adding 1 wraps to 0.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace base
