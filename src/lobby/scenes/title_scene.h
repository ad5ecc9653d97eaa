// The title screen, behind which the start-up process runs.
#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/scenes/scene_base.h"
#include "lobby/policy/publisher_policy_ui.h"

namespace SW {

class TitleScene : public SceneBase {
public:
    TitleScene() : SceneBase("Title", SceneType::Title) {}

    void OnFirstFrame() override;
    void EscapeInput() override {}

    Ref<engine::Text> textDownloadPercent;
    Ref<engine::Image> spriteDownloadLoadingBar;
    Ref<PublisherPolicyUI> policyUI;

private:
    static Routine StartTitleScene();
    void OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string& fileName);
};

}  // namespace SW
