// The base of the scene controllers: the popup stack, the back key, sliding panels and the sorting orders in use.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frame/behaviour/common_behaviour.h"
#include "frame/scenes/pop_up.h"
#include "frame/scenes/scene_type.h"
#include "platform/host/device.h"

namespace SW {

// The frame object must have woken first. An override of a hook calls the one here too.
class SceneBase : public CommonBehaviour,
                  public ISceneControllerLoaded,
                  public ISceneControllerDestroy,
                  public ISceneControllerProgress,
                  public ISceneControllerDone {
public:
    SceneBase(std::string sceneName, SceneType sceneType) : _sceneName(std::move(sceneName)), _sceneType(sceneType) {}

    // The controller of the current scene; absent when there is none, also before the frame object has woken.
    static Ref<SceneBase> Current();
    SceneType Type() const { return _sceneType; }

    void AddPopUp(Ref<IPopUpBase> popUp);
    void RemovePopUp(Ref<IPopUpBase> popUp);
    void AllClosePopUp();
    // Newest first.
    std::vector<Ref<IPopUp>> PopUps() const;

    void AddAppearDisappear(Ref<IAppearDisappearBase> panel);
    void RemoveAppearDisappear(Ref<IAppearDisappearBase> panel);
    float GetMaxAppearDisappearDurationTime() const;
    virtual void AllDisappearAction();
    bool IsAllDisappear() const { return _allDisappear; }

    // An object's first record in a layer stays.
    void AddSortingLayerAndOrder(const Object& object, int sortingLayerID, int sortingOrder);
    void RemoveSortingLayerAndOrder(const Object& object, int sortingLayerID);
    // An order clear above all those recorded in the layer; 0 while none of them is positive.
    int GetMaxSortingOrder(int sortingLayerID) const;

    // The back key with no popup open. Here it offers to quit.
    virtual void EscapeInput();

    bool LoadedDone() const override { return true; }
    void SceneLoaded() override {}
    void SceneDestroy() override {}
    void NextSceneProgress(float /*progress*/) override {}
    void SceneDone() override { _sceneDone = true; }
    bool IsSceneDone() const { return _sceneDone; }

    virtual void PacketCallback(std::uint16_t /*major*/, std::uint16_t /*minor*/, std::int16_t /*result*/,
                                const std::string& /*errorMsg*/) {}
    virtual void NetworkDisconnectCallback() {}
    virtual void AddDeviceNetworkStateCallback();
    virtual void RemoveDeviceNetworkStateCallback();
    virtual void DeviceNetworkStateChangeCallback(platform::Reachability reachability);

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnBackground() override;
    void OnForeground() override;
    void OnQuit() override;

private:
    void OnBackKey();
    static void PrepareToLeave();
    // Schedules the reminders for the next two evenings.
    static void UpdatePush();

    std::string _sceneName;
    SceneType _sceneType;
    bool _allDisappear = false;
    bool _sceneDone = false;
    // Both newest first.
    std::vector<Ref<IPopUp>> _popUpList;
    std::vector<Ref<IAppearDisappearObject>> _appeardisappearList;
    // Layer, then the object's instance id.
    std::map<int, std::map<std::uint64_t, int>> _sortingLayerAndOrderInfo;
};

}  // namespace SW
