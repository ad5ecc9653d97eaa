/*
 * Runs the life of a scene controller: it joins the scene registry on waking, listens for packets
 * and network changes from its first frame, and undoes both on destruction. Each frame it sends a
 * back press to the newest popup or, with none open, to EscapeInput. Going to the background and
 * quitting share PrepareToLeave.
 */
#include "frame/scenes/scene_base.h"

#include "data/cloud/cloud_data_manager.h"
#include "data/commands/lobby_play_data.h"
#include "data/commands/play_data_manager.h"
#include "data/language/language_utility.h"
#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "frame/boot/game_manager.h"
#include "services/server/packet_manager.h"
#include "ui/message/message_box_utility.h"
#include "ui/overlay/fade_in_out.h"
#include "ui/overlay/loading_block_utility.h"
#include "ui/screen/camera_manager.h"

namespace SW {
namespace {

void TurnBlurOff() {
    if (const auto cameras = CameraManager::Instance()) cameras->SetBlur(false);
}

// Keeps a back press from closing a popup or raising the quit question in the middle of a
// transition.
bool IsBackKeyBlocked() {
    return SWUtility::LoadingBlockUtility::IsLoading() || IsSceneChanging();
}

}  // namespace

Ref<SceneBase> SceneBase::Current() {
    const auto registry = GameManager::SceneCtr();
    // The registry gives its oldest live controller, so a second one does not become current until
    // the first has left.
    return registry ? registry->GetScene() : nullptr;
}

void SceneBase::OnWake() {
    const auto registry = GameManager::SceneCtr();
    // The count rises at each waking and OnDestroy does not lower it, so it tells how often a
    // scene type was used, not how many controllers are alive.
    registry->UseScene(_sceneType);
    registry->AddController(_sceneName, this);
    registry->AddScene(this);
}

void SceneBase::OnFirstFrame() {
    PacketManager::Instance()->OnPacketResult.Add(BIND(this, SceneBase::PacketCallback));
    AddDeviceNetworkStateCallback();
}

void SceneBase::OnDestroy() {
    // Without a packet manager there is nothing to detach from, and the rest of the clean-up still
    // runs.
    if (const auto packets = PacketManager::Existing()) {
        packets->OnPacketResult.Remove(BIND(this, SceneBase::PacketCallback));
    }
    RemoveDeviceNetworkStateCallback();
    SWUtility::MessageBoxUtility::MessageBoxClear();
    _popUpList.clear();
    _appeardisappearList.clear();
    _sortingLayerAndOrderInfo.clear();
    GameManager::SceneCtr()->RemoveController(_sceneName, this);
    GameManager::SceneCtr()->RemoveScene(this);
    TurnBlurOff();
}

void SceneBase::OnFrame() {
    if (Global<engine::Input>().BackPressed() && !IsBackKeyBlocked()) OnBackKey();
}

void SceneBase::OnBackKey() {
    const auto open = PopUps();
    if (open.empty()) {
        EscapeInput();
    } else {
        open.front()->ClosePopUp(false);
    }
}

void SceneBase::EscapeInput() {
    SWUtility::MessageBoxUtility::MessageBoxConfirmCancel(SWUtility::LanguageUtility::GetDescription("GAME_QUIT"),
                                                          engine::application::Quit);
}

void SceneBase::AllClosePopUp() {
    // The loop walks a copy, so a popup may take itself off the list while it closes. The test
    // inside is needed because closing one popup can destroy another that is still to come.
    for (const Ref<IPopUp>& popUp : PopUps()) {
        if (popUp) popUp->ClosePopUp(true);
    }
    TurnBlurOff();
}

void SceneBase::AddDeviceNetworkStateCallback() {
    GameManager::NetworkState()->StateChangeCallback.Add(BIND(this, SceneBase::DeviceNetworkStateChangeCallback));
}

void SceneBase::RemoveDeviceNetworkStateCallback() {
    GameManager::NetworkState()->StateChangeCallback.Remove(BIND(this, SceneBase::DeviceNetworkStateChangeCallback));
}

void SceneBase::DeviceNetworkStateChangeCallback(platform::Reachability reachability) {
    PlayDataManager::Lobby().ChangeNetworkState(reachability);
}

void SceneBase::OnBackground() {
    PrepareToLeave();
}

void SceneBase::OnQuit() {
    PrepareToLeave();
}

void SceneBase::OnForeground() {
    // Time runs at normal speed after a return, whatever scale was set before.
    engine::time::SetScale(1);
}

void SceneBase::PrepareToLeave() {
    CloudDataManager::Instance()->CheckAuthenticated();
    // Renewed at each departure, so the reminder delays count from the latest one.
    UpdatePush();
}

}  // namespace SW
