/*
 * Finds a table's text by the kind of its source, repairs its UTF-8 and passes it to Load, which
 * feeds the lines to the parser and then calls the callback. Whether read now or on a later frame,
 * the text goes through that one call. Text that cannot be found throws before Load, so the
 * callback does not run.
 */
#include "data/csv/csv_asset_loader.h"

#include <filesystem>

#include "base/files.h"
#include "base/text/utf8.h"
#include "frame/resources/package_load.h"
#include "frame/resources/resource_load.h"
#include "frame/utility/common_utility.h"

namespace SWUtility {
namespace {

using TextAsset = std::shared_ptr<engine::TextResource>;

std::string TextOf(const engine::TextResource& asset) {
    return base::RepairUtf8(base::WithoutByteOrderMark(asset.text));
}

std::string ReadPackagedTable(const std::string& path) {
    const TextAsset asset = ResourceLoad::Load<engine::TextResource>(path);
    if (!asset) throw DataParserException("There is no packaged text " + path);
    return TextOf(*asset);
}

// The packaged name has no extension, so the path is cut at its first '.': "Tables/Item.csv" is
// looked up as "Tables/Item".
std::string ReadBundledTable(const TextAsset& asset, const std::string& path) {
    return asset ? TextOf(*asset) : ReadPackagedTable(path.substr(0, path.find('.')));
}

std::string ReadTableFile(const std::string& path) {
    const auto bytes = base::ReadFile(path);
    if (!bytes) throw DataParserException("File Not Found : " + path);
    return base::RepairUtf8(*bytes);
}

}  // namespace

void CSVAssetLoader::LoadPath(const CSVSource& source, const base::Action& loadedCallback) {
    const std::string& path = source.path;
    if (source.kind == CSVSource::Kind::Resource) {
        Load(ReadPackagedTable(path), loadedCallback);
    } else if (source.kind == CSVSource::Kind::Bundle && source.async) {
        // The capture owns the loader and copies the path and the callback, since the references
        // given to LoadPath may be gone when the asset arrives.
        ResourceLoad::LoadAsync<engine::TextResource>(
            source.bundleName, path, [self = shared_from_this(), path, loadedCallback](const TextAsset& asset) {
                self->Load(ReadBundledTable(asset, path), loadedCallback);
            });
    } else if (source.kind == CSVSource::Kind::Bundle) {
        Load(ReadBundledTable(ResourceLoad::Load<engine::TextResource>(source.bundleName, path), path), loadedCallback);
    } else if (source.async && std::filesystem::exists(path)) {
        // Only a file that exists is put off. A missing one goes to the branch below, which throws
        // to the caller at once.
        CommonUtility::StartCoroutine(LoadPathAsync(path, loadedCallback));
    } else {
        Load(ReadTableFile(path), loadedCallback);
    }
}

Routine CSVAssetLoader::LoadPathAsync(std::string path, base::Action loadedCallback) {
    // The coroutine's frame holds `self` and its by-value parameters, so all of them outlast the
    // wait.
    const auto self = shared_from_this();
    co_await NextFrame();
    self->Load(ReadTableFile(path), loadedCallback);
}

}  // namespace SWUtility
