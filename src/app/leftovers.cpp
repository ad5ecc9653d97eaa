#include "app/leftovers.h"

#include <filesystem>

#include "base/files.h"
#include "engine/application.h"
#include "frame/utility/data_folder_names.h"

namespace app {

// The data folder may be one that the player also keeps other things in, so there only the files that the game
// replaces count. The outside cloud folder's own are cleared by the cloud store.
void RemoveLeftovers() {
    const auto& data = engine::application::DataFolder();
    for (const std::string_view file : SW::DataFolderNames::kReplacedFiles) base::RemoveLeftoversOf(data / file);
    for (const std::string_view folder : SW::DataFolderNames::kOwnFolders) base::RemoveLeftoversBelow(data / folder);
}

}  // namespace app
