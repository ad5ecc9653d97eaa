/*
 * Starts the analytics service through a dependency check, whose answer decides whether events are
 * passed on.
 */
#include "services/analytics/analytics_manager.h"

#include "base/text/enum_names.h"
#include "engine/core/service.h"

namespace SW {

void AnalyticsManager::Init() {
    engine::Service<sdk::Analytics>().CheckDependencies(BIND(this, AnalyticsManager::OnChecked));
}

void AnalyticsManager::OnChecked(sdk::DependencyStatus status) {
    _dependencyStatus = status;
    // Tells a check that is still running from one that ended badly: until the answer comes,
    // IsInit and IsCheckFailed are both false.
    _isChecked = true;
    if (IsInit()) {
        _app = engine::Service<sdk::Analytics>().DefaultApp();
    } else {
        CommonDebug::Logf("The analytics dependencies were not all resolved: {0}", base::EnumName(status));
    }
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) const {
    if (IsInit()) engine::Service<sdk::Analytics>().Log(eventName, parameters);
}

}  // namespace SW
