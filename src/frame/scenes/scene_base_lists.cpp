/*
 * Keeps the scene's popups and sliding panels newest first, and its sorting orders by layer and
 * object. The two lists hold references that can go dead, so adding and removing sweep out dead
 * entries and reading skips them. Sorting orders are not swept: a record stays until it is removed
 * or the scene is destroyed.
 */
#include <algorithm>

#include "frame/scenes/scene_base.h"
#include "frame/utility/constant_utility.h"

namespace SW {
namespace {

template <class T>
void PushNewest(std::vector<Ref<T>>& list, Ref<T> entry) {
    std::erase(list, nullptr);
    // An entry already listed keeps its place: adding A, B and A again leaves B, A.
    if (entry && std::ranges::count(list, entry) == 0) list.insert(list.begin(), entry);
}

template <class T>
void EraseWithDead(std::vector<Ref<T>>& list, Ref<T> entry) {
    // Dead entries go too, even when the given entry is null or not listed.
    std::erase_if(list, [entry](const Ref<T>& listed) { return !listed || listed == entry; });
}

}  // namespace

void SceneBase::AddPopUp(Ref<IPopUpBase> popUp) {
    PushNewest(_popUpList, popUp.As<IPopUp>());
}

void SceneBase::RemovePopUp(Ref<IPopUpBase> popUp) {
    EraseWithDead(_popUpList, popUp.As<IPopUp>());
}

std::vector<Ref<IPopUp>> SceneBase::PopUps() const {
    auto live = _popUpList;
    std::erase(live, nullptr);
    return live;
}

void SceneBase::AddAppearDisappear(Ref<IAppearDisappearBase> panel) {
    PushNewest(_appeardisappearList, panel.As<IAppearDisappearObject>());
}

void SceneBase::RemoveAppearDisappear(Ref<IAppearDisappearBase> panel) {
    EraseWithDead(_appeardisappearList, panel.As<IAppearDisappearObject>());
}

float SceneBase::GetMaxAppearDisappearDurationTime() const {
    float longest = 0;
    for (const auto& panel : _appeardisappearList) {
        if (panel) longest = std::max(longest, panel->DurationTime());
    }
    return longest;
}

void SceneBase::AllDisappearAction() {
    // Set before the panels are told, so IsAllDisappear is already true inside their DisAppear.
    _allDisappear = true;
    // Walks a reversed copy: the oldest panel goes first, and panels may leave the list meanwhile.
    for (const auto& panel : std::vector(_appeardisappearList.rbegin(), _appeardisappearList.rend())) {
        if (panel) panel->DisAppear(false);
    }
}

void SceneBase::AddSortingLayerAndOrder(const Object& object, int sortingLayerID, int sortingOrder) {
    // To change an object's order, remove its record first; a second add has no effect.
    _sortingLayerAndOrderInfo[sortingLayerID].try_emplace(object.InstanceId(), sortingOrder);
}

void SceneBase::RemoveSortingLayerAndOrder(const Object& object, int sortingLayerID) {
    _sortingLayerAndOrderInfo[sortingLayerID].erase(object.InstanceId());
}

int SceneBase::GetMaxSortingOrder(int sortingLayerID) const {
    const auto layer = _sortingLayerAndOrderInfo.find(sortingLayerID);
    if (layer == _sortingLayerAndOrderInfo.end()) return 0;
    // Starting at 0 ignores negative orders: 3 and 7 give 7 plus the distance, while -5 alone
    // gives 0.
    int highest = 0;
    for (const auto& [object, order] : layer->second) highest = std::max(highest, order);
    return highest == 0 ? 0 : highest + SWUtility::ConstantUtility::LayerOrderDistance;
}

}  // namespace SW
