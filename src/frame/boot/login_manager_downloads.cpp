/*
 * Asks the player about downloads, checks whether the start-up may go on, and fetches the packages
 * that are not cached. A question puts up a message box whose buttons write into a shared slot,
 * and the routine waits until that slot is filled. The download steps each build a list of names
 * and pass it to one common routine.
 */
#include <algorithm>
#include <memory>

#include "data/language/language_utility.h"
#include "data/lookups/music_info_utility.h"
#include "data/lookups/music_thema_info_utility.h"
#include "data/lookups/preference_data_utility.h"
#include "data/options/option_data_manager.h"
#include "engine/application.h"
#include "frame/boot/login_manager.h"
#include "frame/boot/quit_notice.h"
#include "frame/packages/asset_package_manager.h"
#include "frame/packages/asset_package_utility.h"
#include "frame/resources/resource_load.h"
#include "services/analytics/app_tracking_trnsparency_manager.h"
#include "services/server/transport/network_utility.h"
#include "ui/message/message_box_utility.h"

namespace SW {
namespace {

using engine::application::Quit;
using SWUtility::LanguageUtility::GetDescription;
using SWUtility::MessageBoxUtility::MessageBoxConfirm;
using SWUtility::MessageBoxUtility::MessageBoxConfirmCancel;

// A size of 2 passes without a question and 3 brings up the box, in the unit that
// GetDownloadResourcesSize fills in.
constexpr std::int64_t kSmallestSizeToAskAbout = 3;

// A message box's answer. It is shared, since the box may outlive the routine that waits.
class BoxAnswer {
public:
    Action Giving(bool answer) const {
        // The closure holds its own share of the slot, so a button pressed after the waiting
        // routine has gone still writes to live memory.
        return [slot = _slot, answer] { *slot = answer; };
    }
    [[nodiscard]] engine::Wait Given() const {
        // An empty slot means no answer yet; a no fills it too and ends the wait.
        return Until([slot = _slot] { return slot->has_value(); });
    }
    // An unanswered box compares as not yes.
    bool IsYes() const { return *_slot == true; }

private:
    std::shared_ptr<std::optional<bool>> _slot = std::make_shared<std::optional<bool>>();
};

void AddIfMissing(std::vector<std::string>& list, const std::string& bundleName) {
    if (!SWUtility::ResourceLoad::IsCached(bundleName) && std::ranges::count(list, bundleName) == 0) {
        list.push_back(bundleName);
    }
}

}  // namespace

void ShowQuitNotice(std::string_view textKey) {
    MessageBoxConfirm(GetDescription(textKey), Quit, Quit);
}

Routine LoginManager::StartLogin_Cor() {
    if (_isLoginProcessSuccess) co_return;
    StartLogin();
    co_await _loginProcess;
}

Routine LoginManager::CheckPreferenceData() {
    namespace remote = SWUtility::PreferenceDataUtility;
    co_await NextFrame();
    // The first case that holds is the only one handled: an outdated program during maintenance
    // shows the maintenance message, not the one about the new version.
    if (remote::IsInspect()) {
        co_await AssetPackageManager::Instance().CheckUserListDataLoad(BIND(this, LoginManager::ErrorMsgProcess));
        CommonDebug::Log("점검중! inspectPass : False");
        MessageBoxConfirm(remote::InspectMessage(), Quit, Quit);
        // The box goes up before the stop, because stopping the login process may also end this
        // step if that process is waiting for it.
        StopLogin();
    } else if (remote::IsUnderVersion()) {
        // The address has to be opened before Quit, which ends the program.
        const auto openStore = [] {
            engine::application::OpenAddress(remote::MarketUrl());
            Quit();
        };
        MessageBoxConfirm(remote::NewVersionMessage(), openStore, Quit);
        StopLogin();
    } else if (remote::IsTestEnverment()) {
        // The game server and the package server are switched together, so that the two don't
        // point at different environments.
        SWUtility::NetworkUtility::SetServerType(SWUtility::GameServerType::HXR_DQ);
        AssetPackageUtility::SetBundleServer(BundleServerType::HXR_DQ);
    }
}

Routine LoginManager::ATTInit() {
    CommonDebug::Log("LP ATT Init");
    // This wait has no time limit.
    co_await Until([] { return AppTrackingTrnsparencyManager::Instance()->IsATTComplete(); });
}

Routine LoginManager::FirstDownLoadCheck() {
    const BoxAnswer answer;
    // Of the three ways out of the box only the first is a yes. The answer is just recorded; the
    // step itself stops nothing.
    MessageBoxConfirmCancel(GetDescription("FIRST_DOWNLOAD_CHECK_MSG"), answer.Giving(true), answer.Giving(false),
                            answer.Giving(false));
    co_await answer.Given();
    _checkFirstDownLoad = answer.IsYes();
}

Routine LoginManager::DownLoadSizeCheck() {
    std::int64_t size = 0;
    // The call fills in the number to compare and returns the text to show.
    const std::string sizeText = AssetPackageManager::Instance().GetDownloadResourcesSize(size);
    if (size < kSmallestSizeToAskAbout) co_return;

    const std::string question = SWUtility::LanguageUtility::GetDescriptionFormat("DOWNLOAD_DATA_WIFI_MSG", sizeText);
    auto& options = OptionDataManager::Instance();
    const bool hasDownloadedBefore = options.CheckFirstDownLoad();
    const BoxAnswer answer;
    if (hasDownloadedBefore) {
        // Refusing leaves the slot empty: the quit notice takes over, and the routine waits behind
        // it until the program ends.
        MessageBoxConfirm(question, answer.Giving(true), [] { ShowQuitNotice("DOWNLOAD_CANCLE_MSG"); });
    } else {
        // Here a no also ends the wait, so the step finishes, but the flag stays unset.
        MessageBoxConfirmCancel(question, answer.Giving(true), answer.Giving(false), answer.Giving(false));
    }
    co_await answer.Given();
    // The flag was read before the box opened, so it is written and saved just on the first yes.
    if (!hasDownloadedBefore && answer.IsYes()) {
        options.SetCheckFirstDownLoad(true);
        options.SaveOptionData();
    }
}

Routine LoginManager::DefaultResourceDownload() {
    CommonDebug::Log("LP Default Bundle Download");
    std::vector<std::string> list;
    for (const std::string& name : AssetPackageManager::Instance().DefaultDownloadList()) AddIfMissing(list, name);
    co_await ResourceDownload(list);
}

Routine LoginManager::ThemaResourceDownload() {
    CommonDebug::Log("LP Thema Download");
    std::vector<std::string> list;
    for (const MusicThemaInfoCSVData& theme : MusicThemaInfoUtility::ThemaTableData()) {
        // The folder is part of the package name, so the cache test and the download both use the
        // full path.
        AddIfMissing(list, std::string(MusicThemaInfoUtility::INGAME_THEMA_RESOURCE_PATH) + "/" + theme.BundleName);
    }
    co_await ResourceDownload(list);
}

Routine LoginManager::MusicResourceDownload() {
    CommonDebug::Log("LP Music Download");
    std::vector<std::string> list;
    for (const MusicInfoCSVData& song : SWUtility::MusicInfoUtility::MusicInfoTableData()) {
        // Themes are taken from every row, songs only when in use and of the Special stage type.
        // Three songs of which two share a package give two entries.
        if (song.Use && song.StageType == SWUtility::StageType::Special) {
            AddIfMissing(list, "Media/" + song.PrevMusicBundleName);
        }
    }
    co_await ResourceDownload(list);
}

Routine LoginManager::ResourceDownload(std::vector<std::string> downloadList) {
    if (!downloadList.empty()) {
        // Space is checked for the whole list before anything is fetched; when it is short, the
        // routine ends with the quit notice up and no download begun.
        if (!SWUtility::ResourceLoad::CheckAvailableSpace(downloadList)) co_return ShowQuitNotice("STORAGE_FULL_ERR");
        co_await AssetPackageManager::Instance().BundleDownLoad(downloadList, {},
                                                                BIND(this, LoginManager::ErrorMsgProcess), {});
    }
    co_await NextFrame();
}

}  // namespace SW
