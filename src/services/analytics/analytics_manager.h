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

    // Returns at once; IsInit turns true on a later frame.
    void Init();
    bool IsInit() const { return _isInit; }

    void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters = {});
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) {
        LogEvent(eventName, {Parameter{parameterName, value}});
    }

private:
    bool _isInit = false;
};

}  // namespace SW
