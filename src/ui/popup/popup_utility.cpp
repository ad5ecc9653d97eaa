#include "ui/popup/popup_utility.h"

#include "frame/resources/resource_load.h"

namespace SWUtility::PopupUtility {

// No popup comes from an asset package.
std::optional<ResourceData> GetFileData(PopupType type) {
    if (type != PopupType::Conflict) return std::nullopt;
    return ResourceData(false, std::string(POPUP_RESOURCE_PATH) + "/Conflict", "/ConflictUI");
}

engine::Template GetPopupResource(PopupType popup) {
    const std::optional<ResourceData> data = GetFileData(popup);
    return data ? ResourceLoad::Load<engine::Template>(data->AssetName) : engine::Template();
}

Ref<Object> CreatePopup(PopupType popup) {
    return engine::Instantiate(GetPopupResource(popup));
}

}  // namespace SWUtility::PopupUtility
