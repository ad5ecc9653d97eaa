// Fetches the text of a table from the packaged resources, an asset package or a file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace SWUtility {

struct CSVSource {
    enum class Kind { Resource, Bundle, File };

    // Of a packaged text (without extension), of an asset in `bundleName`, or of a file.
    std::string path;
    Kind kind = Kind::Resource;
    std::string bundleName;
    // Bundles and files can be read on a later frame; a packaged text is always read at once.
    bool async = false;
};

namespace CSVAssetLoader {

// Throws DataParserException when there is no such text. A bundle that lacks it falls back to the packaged one.
void LoadPath(const CSVSource& source, const std::function<void(std::string_view text)>& onText);

}  // namespace CSVAssetLoader
}  // namespace SWUtility
