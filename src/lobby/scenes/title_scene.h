// The title screen, behind which the start-up process runs.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/draw/images/image.h"
#include "engine/text/text.h"
#include "frame/scenes/scene_base.h"
#include "lobby/policy/publisher_policy_ui.h"
#include "ui/movers/appear_disappear_move_object.h"

namespace SW {

class TitleScene : public SceneBase {
public:
    TitleScene() : SceneBase("Title", SceneType::Title) {}

    void OnFirstFrame() override;
    void EscapeInput() override {}

    Ref<Object> objGaugeGroup;
    Ref<engine::Text> textLoading;
    Ref<engine::Text> textDownloadPercent;
    Ref<engine::Image> spriteDownloadLoadingBar;
    // The language's logo replaces the picture of the first and hides the second.
    Ref<engine::Image> _titleBI;
    Ref<Object> _premiumBI;
    // They move in when the start-up process has ended.
    std::vector<Ref<AppearDisappearMoveObject>> _appearDisappearObject;
    Ref<PublisherPolicyUI> policyUI;
    // Its music ends with the scene.
    Ref<engine::AudioSource> _titleBGM;

private:
    void Init() const;
    void SetTitleBI() const;
    // The listeners end with the scene.
    void AddListener();
    Routine StartTitleScene();
    // Leaves for the lobby.
    static void StartOtherAction();

    void OnLoadingMes(const std::string& msg) const { textLoading->SetText(msg); }
    void OnDownloadStart() const;
    void OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string& fileName) const;
    void OnDownloadCompleted() const { objGaugeGroup->SetActive(false); }
    void OnAnalyzeFailed() const;
};

}  // namespace SW
