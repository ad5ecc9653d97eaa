#include "app/leftovers.h"

#include <filesystem>
#include <system_error>

#include "base/files.h"
#include "engine/application.h"
#include "frame/utility/data_folder_names.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A player may have linked one of the game's folders, or one that holds another of them, to a folder of their own.
bool IsReachedThroughNoLink(const fs::path& data, const fs::path& folder) {
    fs::path path = data;
    for (const fs::path& part : folder) {
        path /= part;
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(path, error))) return false;
    }
    return true;
}

}  // namespace

// The data folder may be one that the player also keeps other things in, so there only the files that the game
// replaces count. The outside cloud folder's own are cleared by the cloud store.
void RemoveLeftovers() {
    const auto& data = engine::application::DataFolder();
    for (const std::string_view file : SW::DataFolderNames::kReplacedFiles) base::RemoveLeftoversOf(data / file);
    for (const std::string_view folder : SW::DataFolderNames::kOwnFolders) {
        if (IsReachedThroughNoLink(data, folder)) base::RemoveLeftoversBelow(data / folder);
    }
}

}  // namespace app
