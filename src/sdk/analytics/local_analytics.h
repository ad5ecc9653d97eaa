// Analytics that never leave the machine: one JSON line an event, in a file of bounded size.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/files.h"
#include "sdk/analytics/analytics.h"

namespace sdk {

class LocalAnalytics : public Analytics {
public:
    // A file that would grow past this is renamed to "<name>.old", replacing the one before.
    static constexpr std::uintmax_t kLargestFile = 1U << 20U;

    LocalAnalytics(std::filesystem::path file, AnalyticsApp app) : _file(std::move(file)), _app(std::move(app)) {}

    void CheckDependencies(base::Callback<DependencyStatus> done) override;
    AnalyticsApp DefaultApp() const override { return _app; }
    void Log(const std::string& event, const std::vector<EventParameter>& parameters) override;

    struct Failures {
        bool dependencyCheck = false;
    } failures;

private:
    base::OpenFile Open() const;

    std::filesystem::path _file;
    AnalyticsApp _app;
};

}  // namespace sdk
