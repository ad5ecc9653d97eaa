// Every analytics event goes through here. Events are dropped until the service is ready.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/behaviour/dont_destroy_on_load_object.h"

namespace SW {

struct Parameter {
    std::string name;
    std::string value;
};

class AnalyticsManager : public OnDemandObject<AnalyticsManager> {
public:
    static constexpr std::string_view kObjectName = "AnalyticsManager";

    // Returns at once. The dependency check ends on a later frame, in one of the two below.
    void Init();
    bool IsInit() const { return _isInit; }
    bool IsCheckFailed() const { return _isCheckFailed; }
    // Empty until ready.
    const std::string& ApiKey() const { return _apikey; }

    void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters = {});
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) {
        LogEvent(eventName, {Parameter{parameterName, value}});
    }

private:
    std::string _apikey;
    bool _isInit = false;
    bool _isCheckFailed = false;
};

}  // namespace SW
