#include "data/csv/csv_asset_loader.h"

#include "base/files.h"
#include "base/text/utf8.h"
#include "data/csv/csv_lines.h"
#include "frame/resources/package_load.h"
#include "frame/resources/resource_load.h"
#include "frame/utility/common_utility.h"

namespace SWUtility::CSVAssetLoader {
namespace {

std::string ReadPackagedTable(const std::string& path) {
    const auto asset = ResourceLoad::Load<engine::TextResource>(path);
    if (!asset) throw DataParserException("There is no packaged text " + path);
    return std::string(base::WithoutByteOrderMark(asset->text));
}

std::string ReadTableFile(const std::string& path) {
    auto bytes = base::ReadFile(path);
    if (!bytes) throw DataParserException("File Not Found : " + path);
    return *std::move(bytes);
}

using TextAsset = std::shared_ptr<engine::TextResource>;

std::string ReadBundledTable(const TextAsset& asset, const std::string& path) {
    return asset ? std::string(base::WithoutByteOrderMark(asset->text))
                 : ReadPackagedTable(path.substr(0, path.find('.')));
}

}  // namespace

void LoadPath(const CSVSource& source, const std::function<void(std::string_view text)>& onText) {
    const auto deliver = [onText](const std::string& text) { onText(base::RepairUtf8(text)); };
    const auto deliverAsset = [deliver, path = source.path](const TextAsset& asset) {
        deliver(ReadBundledTable(asset, path));
    };
    if (source.kind == CSVSource::Kind::Resource) {
        deliver(ReadPackagedTable(source.path));
    } else if (source.kind == CSVSource::Kind::Bundle && source.async) {
        ResourceLoad::LoadAsync<engine::TextResource>(source.bundleName, source.path, deliverAsset);
    } else if (source.kind == CSVSource::Kind::Bundle) {
        deliverAsset(ResourceLoad::Load<engine::TextResource>(source.bundleName, source.path));
    } else if (source.async) {
        CommonUtility::Invoke([deliver, text = ReadTableFile(source.path)] { deliver(text); },
                              InvokeDelayType::NextFrame);
    } else {
        deliver(ReadTableFile(source.path));
    }
}

}  // namespace SWUtility::CSVAssetLoader
