// The analytics service. Reach it as engine::Service<Analytics>().
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/callback.h"
#include "sdk/common/error.h"

namespace sdk {

enum class DependencyStatus { Available = 0, NotWritable = 1, Unknown = 7 };

struct AnalyticsApp {
    std::string apiKey;
};

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    // Answers on a later frame, on the main thread.
    virtual void CheckDependencies(base::Callback<DependencyStatus> done) = 0;
    virtual AnalyticsApp DefaultApp() const = 0;
    virtual void Log(const std::string& event, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace sdk
