// Fetches the text of a table from the packaged resources, an asset package or a file.
#pragma once

#include <memory>
#include <string>

#include "data/csv/csv_loader_base.h"
#include "frame/vocabulary.h"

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

// Both throw DataParserException when there is no such text.
class ICSVLoader {
public:
    virtual ~ICSVLoader() = default;

    // A bundle that lacks the text falls back to the packaged one.
    virtual void LoadPath(const CSVSource& source, const base::Action& loadedCallback) = 0;
    // Reads a file on the next frame.
    virtual Routine LoadPathAsync(std::string path, base::Action loadedCallback) = 0;
};

// Hold it by a shared_ptr: an asynchronous load keeps it alive until the text has arrived.
class CSVAssetLoader : public CSVLoaderBase, public ICSVLoader, public std::enable_shared_from_this<CSVAssetLoader> {
public:
    void LoadPath(const CSVSource& source, const base::Action& loadedCallback) override;
    Routine LoadPathAsync(std::string path, base::Action loadedCallback) override;
};

using CSVParser = CSVAssetLoader;

}  // namespace SWUtility
