// Reading back the analytics events of a run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

// Oldest first, each as "ad_rewarded ad_type=Continue".
std::vector<std::string> AnalyticsEvents(const std::filesystem::path& dataFolder);

}  // namespace support
