// The download steps of the start-up process, which this game's own start-up does not run.
#include "app/start_up/login_manager_steps.h"
#include "data/language/language_utility.h"
#include "data/lookups/music_info_utility.h"
#include "data/lookups/music_thema_info_utility.h"
#include "data/lookups/preference_data_utility.h"
#include "data/options/option_data_manager.h"
#include "engine/application.h"
#include "engine/core/answer.h"
#include "frame/boot/quit_notice.h"
#include "frame/packages/asset_package_manager.h"
#include "frame/packages/asset_package_utility.h"
#include "services/analytics/app_tracking_trnsparency_manager.h"
#include "services/server/transport/network_utility.h"
#include "ui/message/message_box_utility.h"

namespace app {
namespace {

using engine::application::Quit;
namespace CommonDebug = SW::CommonDebug;
using SWUtility::LanguageUtility::GetDescription;
using SWUtility::MessageBoxUtility::MessageBoxConfirm;
using SWUtility::MessageBoxUtility::MessageBoxConfirmCancel;

// Sizes up to 2 go ahead without a question; 3 is the first that asks.
constexpr std::int64_t kSmallestSizeToAskAbout = 3;

}  // namespace

// The cases exclude each other in this order: an inspection hides an outdated version, and either
// of them hides the test server. The first two show a box and stop the login; the third only
// switches servers and lets the process go on.
Routine LoginManagerSteps::CheckPreferenceData() {
    namespace remote = SWUtility::PreferenceDataUtility;
    co_await NextFrame();
    if (remote::IsInspect()) {
        // The error callback is bound to this object, so it does nothing once the object is gone.
        co_await SW::AssetPackageManager::Instance().CheckUserListDataLoad(BIND(this, LoginManager::ErrorMsgProcess));
        CommonDebug::Log("점검중! inspectPass : False");
        MessageBoxConfirm(remote::InspectMessage(), Quit, Quit);
        StopLogin();
    } else if (remote::IsUnderVersion()) {
        // Captures nothing, so the box may call it after this routine has ended. The game quits
        // after the store page is asked for, as it does when the box is declined.
        const auto openStore = [] {
            engine::application::OpenAddress(remote::MarketUrl());
            Quit();
        };
        MessageBoxConfirm(remote::NewVersionMessage(), openStore, Quit);
        StopLogin();
    } else if (remote::IsTestEnverment()) {
        SWUtility::NetworkUtility::SetServerType(SWUtility::GameServerType::HXR_DQ);
        AssetPackageUtility::SetBundleServer(BundleServerType::HXR_DQ);
    }
}

// Only waits: the tracking question has to be completed elsewhere, and the process stays at this
// step until it is.
Routine LoginManagerSteps::ATTInit() {
    CommonDebug::Log("LP ATT Init");
    co_await Until([] { return SW::AppTrackingTrnsparencyManager::Instance()->IsATTComplete(); });
}

// Turns the box into a value the routine can wait for. Both callbacks other than the confirming
// one give false, so just an explicit yes sets `_checkFirstDownLoad`.
Routine LoginManagerSteps::FirstDownLoadCheck() {
    const engine::Answer answer;
    MessageBoxConfirmCancel(GetDescription("FIRST_DOWNLOAD_CHECK_MSG"), answer.Giving(true), answer.Giving(false),
                            answer.Giving(false));
    co_await answer.Given();
    _checkFirstDownLoad = answer.Value();
}

Routine LoginManagerSteps::DownLoadSizeCheck() {
    std::int64_t size = 0;
    // The call gives the size twice: as text for the question, and as a number in `size` for the
    // threshold.
    const std::string sizeText = SW::AssetPackageManager::Instance().GetDownloadResourcesSize(size);
    if (size < kSmallestSizeToAskAbout) co_return;

    const std::string question = SWUtility::LanguageUtility::GetDescriptionFormat("DOWNLOAD_DATA_WIFI_MSG", sizeText);
    auto& options = SW::OptionDataManager::Instance();
    const bool hasDownloadedBefore = options.CheckFirstDownLoad();
    const engine::Answer answer;
    // A player who agreed once before gets a box whose refusal shows the quit notice and gives no
    // answer. A first-time player can answer no, and the routine then goes on with false.
    if (hasDownloadedBefore) {
        MessageBoxConfirm(question, answer.Giving(true), [] { SW::ShowQuitNotice("DOWNLOAD_CANCLE_MSG"); });
    } else {
        MessageBoxConfirmCancel(question, answer.Giving(true), answer.Giving(false), answer.Giving(false));
    }
    co_await answer.Given();
    // The consent is saved right away, so the next check takes the other box. After a refusal the
    // flag stays unset and the first-time question comes again.
    if (!hasDownloadedBefore && answer.Value()) {
        options.SetCheckFirstDownLoad(true);
        options.SaveOptionData();
    }
}

// Gathers one path for each row of the theme table and downloads them as one batch. A bundle named
// "a" becomes the theme path followed by "/a".
Routine LoginManagerSteps::ThemaResourceDownload() {
    CommonDebug::Log("LP Thema Download");
    std::vector<std::string> list;
    for (const SW::MusicThemaInfoCSVData& theme : SW::MusicThemaInfoUtility::ThemaTableData()) {
        AddIfMissing(list, std::string(SW::MusicThemaInfoUtility::INGAME_THEMA_RESOURCE_PATH) + "/" + theme.BundleName);
    }
    // The list lives in this routine's frame, which stays alive while the download is awaited,
    // even if the download holds only a reference to it.
    co_await ResourceDownload(list);
}

// Only songs that are both in use and of the Special stage are looked at, so a Special song with
// `Use` off is skipped. A bundle named "a" is asked for as "Media/a".
Routine LoginManagerSteps::MusicResourceDownload() {
    CommonDebug::Log("LP Music Download");
    std::vector<std::string> list;
    for (const SW::MusicInfoCSVData& song : SWUtility::MusicInfoUtility::MusicInfoTableData()) {
        if (song.Use && song.StageType == SWUtility::StageType::Special) {
            AddIfMissing(list, "Media/" + song.PrevMusicBundleName);
        }
    }
    co_await ResourceDownload(list);
}

}  // namespace app
