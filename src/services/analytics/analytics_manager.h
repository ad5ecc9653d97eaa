// Every analytics event goes through here. Events are dropped, not queued, until the service is ready.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "sdk/analytics/analytics.h"

namespace SW {

using Parameter = sdk::EventParameter;

class AnalyticsManager : public OnDemandObject<AnalyticsManager> {
public:
    static constexpr std::string_view kObjectName = "AnalyticsManager";

    // Returns at once. The dependency check ends on a later frame, in one of the two below.
    void Init();
    bool IsInit() const { return _dependencyStatus == sdk::DependencyStatus::Available; }
    bool IsCheckFailed() const { return _isChecked && !IsInit(); }
    // Both empty until ready.
    const sdk::AnalyticsApp& App() const { return _app; }
    const std::string& ApiKey() const { return _app.apiKey; }

    void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters = {}) const;
    // A text, an integer or a real number. The game sends all of its values as texts.
    void LogEvent(const std::string& eventName, const std::string& parameterName,
                  decltype(Parameter::value) value) const {
        LogEvent(eventName, {Parameter{parameterName, std::move(value)}});
    }

private:
    void OnChecked(sdk::DependencyStatus status);

    sdk::DependencyStatus _dependencyStatus = sdk::DependencyStatus::Unknown;
    sdk::AnalyticsApp _app;
    bool _isChecked = false;
};

}  // namespace SW
