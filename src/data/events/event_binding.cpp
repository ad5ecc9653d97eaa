/*
 * Calls a listener's method with an event's values, or logs its name when their types do not
 * match.
 */
#include "data/events/event_binding.h"

#include <string>

#include "frame/logging/common_log.h"

namespace SW {

void ParameterMethod::Invoke(const std::any& values) const {
    if (_invoke(values)) return;
    // Keeps what follows the last ':', so "BottomMenu::Refresh" gives "Refresh". Without a ':'
    // npos + 1 wraps to 0 and the whole name stays.
    const std::string_view name = _qualifiedName.substr(_qualifiedName.rfind(':') + 1);
    CommonLog::Log(std::string(name) + "Parameter Error");
}

}  // namespace SW
