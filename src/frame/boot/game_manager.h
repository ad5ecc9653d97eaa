// The one persistent frame object: it boots the services in the order that app/ gives it, drives the per-frame managers
// and owns the global pause.
#pragma once

#include <string_view>
#include <vector>

#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "frame/boot/managers.h"
#include "frame/boot/network_reachability_state.h"
#include "frame/scenes/scene_controll_manager.h"

namespace SW {

// Instance() creates and boots it when there is none.
class GameManager : public OnDemandObject<GameManager> {
public:
    static constexpr std::string_view kObjectName = "GameManager";

    // Both are absent until the boot order has made them.
    static Ref<NetworkReachabilityState> NetworkState();
    static Ref<SceneControllManager> SceneCtr();
    // False also before the frame object has woken.
    static bool IsOnLine();

    void Pause(bool tutorialPause = false);
    void UnPause();
    bool IsPause() const { return _isPause; }
    bool IsTutorialPause() const { return _isTutorialPause; }
    // Scaled seconds since waking.
    float PlayTime() const { return _playtime; }

    // A step of the boot order: room for the tweens.
    static void InitTween();

    void AddManagerInterface(Ref<BaseManager> manager);
    void RemoveManagerInterface(Ref<BaseManager> manager);
    void AddPauseResumeInterface(Ref<IPauseResumeBase> listener);
    void RemovePauseResumeInterface(Ref<IPauseResumeBase> listener);

    void OnWake() override;
    void OnFirstFrame() override { InitializeStart(); }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;
    void OnBackground() override;
    void OnQuit() override;

private:
    static void InitializeAwake();
    static void InitializeStart() {}

    // Sorted by interface only when they are called: a manager registers before its subclass is constructed.
    std::vector<Ref<BaseManager>> _managers;
    std::vector<Ref<IPauseResumeBase>> _pauseListeners;
    bool _isPause = false;
    bool _isTutorialPause = false;
    float _playtime = 0;
};

}  // namespace SW
