// Packs a folder into the files that a content server serves.
#pragma once

#include <filesystem>

#include "platform/settings.h"

namespace pack_packages {

// `source` holds packages.json, {"packages": [{"name": "media/songs", "dependencies": ["ui.hd"]}]}, a folder of assets
// under each name, and any .csv tables. The manifest, the size record, the packages and the tables go to
// `server`/Global/<platform>/. Throws std::runtime_error.
void Pack(const std::filesystem::path& source, const std::filesystem::path& server, const platform::Settings& settings);

}  // namespace pack_packages
