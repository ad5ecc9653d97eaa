#include "frame/developer/fps_display.h"

#include "base/text/format.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "frame/packages/asset_package_manager.h"
#include "frame/utility/global_value_utility.h"
#include "frame/utility/wait_second.h"

void FPSDisplay::OnWake() {
    Global<Ref<FPSDisplay>>() = this;
    Owner().SetActive(SWUtility::GlobalValueUtility::UseFPS());
}

void FPSDisplay::OnEnable() {
    StartRoutine(SetFPS());
}

void FPSDisplay::OnFirstFrame() {
    txt = Owner().Get<engine::Text>();
}

void FPSDisplay::OnFrame() {
    constexpr float kSmoothing = 0.1f;
    deltaTime = base::Lerp(deltaTime, engine::time::UnscaledDelta(), kSmoothing);
}

Routine FPSDisplay::SetFPS() {
    while (true) {
        if (txt) {
            txt->SetText(base::Format("{0:0.0} ms ({1:0.} fps Tween Count : {2}, {3})", deltaTime * 1000, 1 / deltaTime,
                                      engine::tween::RunningCount(),
                                      SW::AssetPackageManager::Instance().LoadedAssetPackages().size()));
        }
        co_await WaitSecond::Get(1);
    }
}
