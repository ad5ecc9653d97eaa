// Creates a popup from a packaged template by its type.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/build.h"
#include "frame/vocabulary.h"

namespace SWUtility::PopupUtility {

enum class PopupType { None, Conflict };

struct ResourceData {
    ResourceData(bool isBundle, const std::string& bundleName, const std::string& assetName)
        : IsBundle(isBundle), BundleName(bundleName), AssetName(bundleName + assetName) {}

    bool IsBundle;
    std::string BundleName;
    std::string AssetName;
};

inline constexpr std::string_view POPUP_RESOURCE_PATH = "UI";
inline constexpr bool LoadedDone = false;

using PopupPaths = std::map<PopupType, ResourceData>;
PopupPaths PopupResourceDataPath();
// Empty: templates are code, which no asset package can carry.
inline PopupPaths PopupBundleDataPath() {
    return {};
}

// All of these give nothing for a type without a template.
std::optional<ResourceData> GetFileData(PopupType type);
engine::Template GetPopupResource(PopupType popup);
Ref<Object> CreatePopup(PopupType popup);

template <class T>
Ref<T> CreatePopup(PopupType popup) {
    return engine::Instantiate<T>(GetPopupResource(popup));
}

}  // namespace SWUtility::PopupUtility
