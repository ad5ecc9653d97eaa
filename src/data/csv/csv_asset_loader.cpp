#include "data/csv/csv_asset_loader.h"

#include "base/files.h"
#include "base/text/utf8.h"
#include "data/csv/csv_lines.h"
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

std::string ReadTable(const CSVSource& source) {
    if (source.kind == CSVSource::Kind::File) return ReadTableFile(source.path);
    const bool hasExtension = source.kind == CSVSource::Kind::Bundle;
    return ReadPackagedTable(hasExtension ? source.path.substr(0, source.path.find('.')) : source.path);
}

}  // namespace

void LoadPath(const CSVSource& source, const std::function<void(std::string_view text)>& onText) {
    const auto deliver = [onText, text = base::RepairUtf8(ReadTable(source))] { onText(text); };
    if (source.async && source.kind != CSVSource::Kind::Resource) {
        CommonUtility::Invoke(deliver, InvokeDelayType::NextFrame);
    } else {
        deliver();
    }
}

}  // namespace SWUtility::CSVAssetLoader
