/*
 * Takes the player from the title to the lobby. StartTitleScene waits in turn for the fade, the
 * analytics check, the native sound probe and the login, then sends in the movers and leaves.
 * Meanwhile the login and the sound manager report through events, which AddListener ties to one
 * shared gauge. The listeners must be in place before the routine starts, or early reports would
 * be lost.
 */
#include "lobby/scenes/title_scene.h"

#include "data/language/language_utility.h"
#include "data/lookups/row_lookups.h"
#include "data/options/option_data_manager.h"
#include "engine/application.h"
#include "engine/core/service.h"
#include "frame/boot/login_manager.h"
#include "frame/resources/resource_load.h"
#include "frame/utility/wait_second.h"
#include "play/sound/sound_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/notification_manager.h"
#include "ui/message/message_box_utility.h"
#include "ui/overlay/fade_in_out.h"

namespace SW {
namespace {

// A probe that fails never completes: its box quits the program.
Routine ProbeNativeTracks() {
    const auto sound = SoundManager::Instance();
    const auto analytics = AnalyticsManager::Instance();
    // Without native sound, or with the analysis already done, there is nothing to wait for and no
    // event is logged.
    if (!sound->UseNativeSound() || sound->CompleteNativeSoundAnalyze()) co_return;

    analytics->LogEvent("AnalyzeAudioTrack_Start");
    sound->StartAnalyzeAudioTrack();
    co_await Until([sound] { return sound->CompleteNativeSoundAnalyze(); });
    CommonDebug::Logf("Complete NativeSound Analyze!! : {0}", sound->GetRealNativeAudioTrackMaxCount());
    analytics->LogEvent("AnalyzeAudioTrack_End");
    if (!sound->IsWirelessAudioOut()) co_return;
    CommonDebug::Log("Use Wireless AudioOut");
    analytics->LogEvent("Use_Wireless_AudioOut");
}

}  // namespace

void TitleScene::OnFirstFrame() {
    SceneBase::OnFirstFrame();
    Init();
    AddListener();
    _titleBGM->SetClip(SoundManager::Instance()->GetAudioClip(FXSound::TitleBGM));
    _titleBGM->Play();
    StartRoutine(StartTitleScene());
}

void TitleScene::Init() const {
    OnDownloadStart();
    SetTitleBI();
}

// Without a name or a picture for the language, the layout's own picture and the product's name
// stay. The name is hidden only once a logo has loaded, so the title is not left without either.
void TitleScene::SetTitleBI() const {
    const std::string name = SWUtility::TitleBIInfoUtility::GetBIFileName(OptionDataManager::Instance().LanguageType());
    if (name.empty()) return;
    const engine::SpriteRef logo = SWUtility::ResourceLoad::Load<engine::Sprite>("Texture/TitleBI/" + name);
    if (!logo) return;
    _titleBI->sprite = logo;
    _premiumBI->SetActive(false);
}

void TitleScene::AddListener() {
    LoginManager& login = engine::Service<LoginManager>();
    login.OnLoadingMessage.Add(BIND(this, TitleScene::OnLoadingMes));
    login.OnDownloadStart.Add(BIND(this, TitleScene::OnDownloadStart));
    login.OnProgress.Add(BIND(this, TitleScene::OnDownloadProgress));
    login.OnDownloadCompleted.Add(BIND(this, TitleScene::OnDownloadCompleted));

    SoundManager& sound = *SoundManager::Instance();
    sound.OnAnalyzeMessage.Add(BIND(this, TitleScene::OnLoadingMes));
    sound.OnAnalyzeStart.Add(BIND(this, TitleScene::OnDownloadStart));
    sound.OnAnalyzeProgress.Add(BIND(this, TitleScene::OnDownloadProgress));
    sound.OnAnalyzeCompleted.Add(BIND(this, TitleScene::OnDownloadCompleted));
    sound.OnAnalyzeFailed.Add(BIND(this, TitleScene::OnAnalyzeFailed));
}

Routine TitleScene::StartTitleScene() {
    FadeInOut::Instance()->FadeIn();
    co_await WaitSecond::Get(FadeInOut::Instance()->_fadeDurationTime);
    // A failed check ends the wait too, so the start-up does not hang when analytics cannot be set
    // up.
    co_await Until(
        [] { return AnalyticsManager::Instance()->IsInit() || AnalyticsManager::Instance()->IsCheckFailed(); });
    co_await ProbeNativeTracks();

    // Probe and login report to the same gauge, so the login starts only when the probe is over.
    engine::Service<LoginManager>().StartLogin();
    co_await Until([] { return engine::Service<LoginManager>().IsLoginProcessSuccess(); });
    engine::Service<LoginManager>().StopAllCoroutine();

    for (const Ref<AppearDisappearMoveObject>& mover : _appearDisappearObject) mover->AppearAction();
    StartOtherAction();
}

void TitleScene::StartOtherAction() {
    const Action toLobby = [] { FadeToScene(SceneType::Lobby); };
    if (SoundManager::Instance()->IsWirelessAudioOut()) {
        // Both actions go on to the lobby: the message informs the player but holds no one back.
        SWUtility::MessageBoxUtility::MessageBoxConfirm(SWUtility::LanguageUtility::GetDescription("NO_WIRELESS_MSG"),
                                                        toLobby, toLobby);
    } else {
        toLobby();
    }
    // Reached while the message may still be open, as neither branch waits for the player or the
    // fade.
    if (const auto notifications = NotificationManager::Instance()) notifications->ClearBadgeCount();
}

void TitleScene::OnDownloadStart() const {
    objGaugeGroup->SetActive(true);
    // A rate of 0 resets the caption and the bar together, so the login's gauge starts empty even
    // if the sound analysis has just filled it.
    OnDownloadProgress(0, 0, 0, {});
}

void TitleScene::OnDownloadProgress(int /*currentCount*/, int /*maxCount*/, float downloadRate,
                                    const std::string& /*fileName*/) const {
    // The cast cuts off the fraction: a rate of 0.456 shows 45%, and 0.999 still shows 99%, so
    // 100% appears only at the very end.
    textDownloadPercent->SetText(std::to_string(static_cast<int>(downloadRate * 100)) + "%");
    spriteDownloadLoadingBar->fillAmount = downloadRate;
}

void TitleScene::OnAnalyzeFailed() const {
    // Both actions quit, so the player cannot go on to the login without a finished analysis.
    SWUtility::MessageBoxUtility::MessageBoxConfirm(SWUtility::LanguageUtility::GetDescription("SOUND_ANALYZE_FAIL"),
                                                    engine::application::Quit, engine::application::Quit);
}

}  // namespace SW
