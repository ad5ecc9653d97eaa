// What the content server says of maintenance, versions and testers. All of it is empty until a download fills it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/csv_data_manager.h"
#include "data/tables/download_rows.h"

namespace SWUtility {

namespace PreferenceDataUtility {

SW::KeyedTable<SW::PreferenceCSVData>& PreferenceData();

// For bool, int and std::string; the type's default for an unknown key.
template <class T>
T GetValue(std::string_view key);

// The service is down for maintenance.
bool IsInspect();
// In Korean for a Korean player, else in English.
std::string InspectTitle();
std::string InspectMessage();
std::string NewVersionMessage();

std::string BundleVersion();
// This build is older than the oldest that is still served.
bool IsUnderVersion();
bool IsTestEnverment();
constexpr bool IsLiveAD() {
    return true;
}
// The game's page in the store.
std::string MarketUrl();

}  // namespace PreferenceDataUtility

namespace TestDeviceInfoUtility {
std::vector<SW::TestDeviceCSVData>& TestDeviceList();
}

namespace CheckUserListDataUtility {
std::vector<SW::CheckUserListCSVData>& UserData();
bool ContainsUser(std::string_view tarneID);
}  // namespace CheckUserListDataUtility

}  // namespace SWUtility
