#include "ui/popup/popup_utility.h"

#include "frame/resources/resource_load.h"

namespace SWUtility::PopupUtility {

PopupPaths PopupResourceDataPath() {
    return {{PopupType::Conflict, {false, std::string(POPUP_RESOURCE_PATH) + "/Conflict", "/ConflictUI"}}};
}

std::optional<ResourceData> GetFileData(PopupType type) {
    for (const PopupPaths& paths : {PopupBundleDataPath(), PopupResourceDataPath()}) {
        if (const auto found = paths.find(type); found != paths.end()) return found->second;
    }
    return std::nullopt;
}

engine::Template GetPopupResource(PopupType popup) {
    const std::optional<ResourceData> data = GetFileData(popup);
    return data ? ResourceLoad::Load<engine::Template>(data->AssetName) : engine::Template();
}

Ref<Object> CreatePopup(PopupType popup) {
    return engine::Instantiate(GetPopupResource(popup));
}

}  // namespace SWUtility::PopupUtility
