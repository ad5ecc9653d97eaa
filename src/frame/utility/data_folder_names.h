// What the game keeps in its data folder, by name below it. The folder may be one that the player also keeps other
// things in, so only these are the game's.
#pragma once

#include <array>
#include <string_view>

#include "engine/application.h"

namespace SW::DataFolderNames {

// Files that the game replaces whole.
inline constexpr std::string_view kPreferences = engine::application::kPreferencesFile;
inline constexpr std::string_view kNotifications = "notifications.json";
inline constexpr std::string_view kGameServices = "game_services.json";
inline constexpr std::string_view kSharedPicture = "MyImage.png";
inline constexpr std::string_view kPackageHashes = "bundleInfo.data";
inline constexpr std::string_view kPackageSizes = "bundlefileInfo.data";
inline constexpr std::string_view kGameData = "Data/GameData_V1.data";
inline constexpr std::string_view kProfileImageData = "Data/profileImageData.data";
inline constexpr auto kReplacedFiles = std::to_array({kPreferences, kNotifications, kGameServices, kSharedPicture,
                                                      kPackageHashes, kPackageSizes, kGameData, kProfileImageData});

// Written line by line.
inline constexpr std::string_view kAnalytics = "analytics.jsonl";

// Folders that hold only what the game writes, under names of its own or of the content server's.
inline constexpr std::string_view kTestSaves = "Data/Test";
inline constexpr std::string_view kProfileImages = "ProfileImage";
inline constexpr std::string_view kPackages = "Bundle";
inline constexpr std::string_view kCloudSeen = "cloud_seen";
inline constexpr auto kOwnFolders = std::to_array({kTestSaves, kProfileImages, kPackages, kCloudSeen});

// The log files, which are written in place.
inline constexpr std::string_view kLogs = "Log";

}  // namespace SW::DataFolderNames
