#include "services/analytics/analytics_manager.h"

#include "base/console.h"
#include "engine/application.h"

namespace SW {

void AnalyticsManager::Init() {
    engine::application::Post(Tie(this, [this] { _isInit = true; }));
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    if (!_isInit) return;
    std::string line = "Analytics: " + eventName;
    for (const auto& [name, value] : parameters) line.append(" ").append(name).append("=").append(value);
    base::console::Info(line);
}

}  // namespace SW
