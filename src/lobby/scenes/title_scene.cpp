#include "lobby/scenes/title_scene.h"

#include "frame/boot/login_manager.h"
#include "frame/scenes/scene_loader.h"
#include "frame/utility/wait_second.h"
#include "play/sound/sound_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/overlay/fade_in_out.h"

namespace SW {

void TitleScene::OnFirstFrame() {
    SceneBase::OnFirstFrame();
    LoginManager::Instance().OnProgress.Add(BIND(this, TitleScene::OnDownloadProgress));
    SoundManager::Instance()->OnAnalyzeProgress.Add(BIND(this, TitleScene::OnDownloadProgress));
    StartRoutine(StartTitleScene());
}

Routine TitleScene::StartTitleScene() {
    FadeInOut::Instance()->FadeIn();
    co_await WaitSecond::Get(FadeInOut::Instance()->_fadeDurationTime);
    co_await Until(
        [] { return AnalyticsManager::Instance()->IsInit() || AnalyticsManager::Instance()->IsCheckFailed(); });

    const auto sound = SoundManager::Instance();
    if (sound->UseNativeSound() && !sound->CompleteNativeSoundAnalyze()) {
        sound->StartAnalyzeAudioTrack();
        co_await Until([sound] { return sound->CompleteNativeSoundAnalyze(); });
    }

    LoginManager::Instance().StartLogin();
    co_await Until([] { return LoginManager::Instance().IsLoginProcessSuccess(); });
    LoginManager::Instance().StopAllCoroutine();

    SceneLoader::Instance()->_loadsceneType = SceneType::Lobby;
    FadeInOut::Instance()->FadeOut();
}

void TitleScene::OnDownloadProgress(int /*currentCount*/, int /*maxCount*/, float downloadRate,
                                    const std::string& /*fileName*/) {
    textDownloadPercent->SetText(std::to_string(static_cast<int>(downloadRate * 100)) + "%");
    spriteDownloadLoadingBar->fillAmount = downloadRate;
}

}  // namespace SW
