// The lobby's bar of tabs. The selected tab is also in GlobalValueUtility::gSelectedBottomMenu.
#pragma once

#include <vector>

#include "data/commands/play_data_listener.h"
#include "frame/behaviour/common_behaviour.h"
#include "frame/utility/global_value_utility.h"

namespace SW {

class BottomMenu : public CommonBehaviour, public IPlayDataCallbackBase {
public:
    struct BottomIconInfo {
        BottomMenuType MenuType = BottomMenuType::BM_Home;
        Ref<Object> OnIcon, OffIcon;
    };

    void Init(BottomMenuType type) { SetMenuButton(type); }
    // Ignored while the pages slide, so that the bar never parts from the page.
    void SetMenuButton(BottomMenuType type);
    void OnClickMenu(BottomMenuType type);
    // A mark that has been hidden once stays hidden.
    void SetOptionNotiIcon(bool bChange);
    BottomMenuType SelectMenuType() const { return _selectMenuType; }

    PlayDataBindings BindPlayData() override;
    void OnEnable() override { AddPlayDataBaseCallback(); }
    void OnDisable() override { RemovePlayDataBaseCallback(); }

    // The bar with the shop tab, which is the one shown, and the optional one without.
    Ref<Object> _enableShopGroup, _disableShopGroup;
    std::vector<BottomIconInfo> _bottonIconInfo;
    // On the options tab: there is progress that has not been backed up.
    Ref<Object> _noticeIcon;

private:
    BottomMenuType _selectMenuType = BottomMenuType::BM_Home;
};

// Along the bottom of `canvas`.
Ref<BottomMenu> BuildBottomMenu(Ref<Object> canvas);

}  // namespace SW
