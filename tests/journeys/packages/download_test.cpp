/*
 * Checks how packages, their manifest and the settings tables come from a content server into a
 * local cache. The tests change what the server replies, run the download and login routines to
 * their end with Finish, and then compare progress, request counts, errors and stored files.
 * Failures reach errors through the Errors() callback in the order they happen. A package can be
 * fetched only once the manifest is known, so most tests begin with EnterWithManifest.
 */
#include "base/files.h"
#include "base/json/json.h"
#include "data/lookups/preference_data_utility.h"
#include "engine/core/service.h"
#include "frame/archive/zip_archive.h"
#include "frame/boot/login_manager.h"
#include "frame/packages/asset_package_utility.h"
#include "frame/resources/resource_load.h"
#include "journeys/packages/packages_fixture.h"

namespace {

using SW::LoginManager;
using SWUtility::ResourceLoad::IsCached;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(ContentServer, AListIsFetchedOnceAndAgainOnlyWhereItChanged) {
    std::vector<std::pair<int, float>> progress;
    int done = 0;
    // Enters afresh each time, so the second call compares the cache with a new manifest.
    const auto fetchAll = [&] {
        EnterWithManifest();
        Finish(Cache().BundleDownLoad(
            Cache().DefaultDownloadList(),
            [&](int index, int, float part, auto&) { progress.emplace_back(index, part); }, Errors(), [&] { ++done; }));
    };
    fetchAll();
    EXPECT_THAT(progress, testing::IsSupersetOf({std::pair(1, 0.0f), {1, 1.0f}, {2, 0.0f}, {2, 1.0f}}));
    EXPECT_FALSE(Cache().IsDownloadBundle());

    // Changes the contents of one package only. The songs must then stay at one request while
    // ui.hd goes up to two.
    Author("UI.hd/a.txt", "sharper");
    fetchAll();
    EXPECT_EQ(RequestsFor("media/songs"), 1);
    EXPECT_EQ(RequestsFor("ui.hd"), 2);
    EXPECT_EQ(done, 2);
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(ContentServer, TheDefaultDownloadWeighsBySizeAndResumesAfterAnError) {
    EnterWithManifest();
    std::vector<float> progress;
    std::vector<std::string> fetched;
    int completions = 0;
    Cache()._defaultResourceLoadedCallback = [&] { ++completions; };
    const auto run = [&] {
        Finish(Cache().DefaultBundleDownLoad(
            0, [&](int, int, float part, auto&) { progress.push_back(part); },
            [&](const std::string& name) { fetched.push_back(name); }, Errors()));
    };
    // Nothing is on the list yet, and an empty download still reports completion.
    run();
    EXPECT_EQ(completions, 1);

    // The list holds a name the manifest lacks and one name twice. The first is passed over
    // without an error, and the second counts once.
    for (const char* name : {"Media/Songs", "unlisted", "UI.hd", "UI.hd"}) Cache().AddDownLoadList(name, false);
    Replace("ui.hd", {200, ""});
    run();
    EXPECT_THAT(errors, ElementsAre("Not Found Bundle : UI.hd"));
    EXPECT_EQ(completions, 1);
    const auto size = [](const char* name) { return static_cast<float>(SWUtility::ResourceLoad::GetFileSize(name)); };
    // Progress goes by bytes and not by packages. With the songs at 300 bytes and ui.hd at 100, it
    // would stop at 0.75.
    EXPECT_FLOAT_EQ(progress.back(), size("Media/Songs") / (size("Media/Songs") + size("UI.hd")));

    Replace("ui.hd", {200, base::ReadFile(site / "Global/Android/ui.hd").value()});
    // The songs are in the cache by now, so this run fetches only ui.hd, and fetched names each
    // package once over both runs.
    run();
    EXPECT_THAT(fetched, ElementsAre("Media/Songs", "UI.hd"));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(completions, 2);
}

TEST_F(ContentServer, AFailedDownloadStoresNothing) {
    EnterWithManifest();
    Replace("ui.hd", {.body = "only the beginning", .cutOff = true});
    Finish(Cache().BundleDownLoad("UI.hd", {}, Errors()));

    // This download is already under way when the connection goes, unlike the one above, which the
    // server itself breaks off.
    const RoutineHandle download = Begin(Cache().BundleDownLoad("UI.sd", {}, Errors()));
    Game().Host().online = false;
    Finish(download);
    EXPECT_THAT(errors, ElementsAre(testing::EndsWith(" UI.hd"), "Network NotReachable"));
    // is_empty throws for a path that does not exist, so the folder has to be there and hold not
    // even a partial file.
    EXPECT_TRUE(is_empty(dataFolder / "Bundle"));
}

TEST_F(ContentServer, HostileNamesNeverLeaveTheCache) {
    Enter();
    const std::string hash = SW::Hash128{1, 1}.ToString();
    // The length is passed because a plain literal would end at its null character and become "a".
    const std::vector<std::string> names{"../escaped", (dataFolder / "absolute").string(), std::string("a\0b", 3)};
    SW::PackageManifest manifest;
    for (const std::string& name : names) manifest.packages.push_back({name, hash});
    Replace("Android", {200, Encrypted(SW::Zip({{"manifest.json", base::ToJson(manifest)}}))});
    Finish(Cache().ManifestFileInfoDownLoad(Errors()));

    // The manifest does list these names, so they must be refused for their form, and before any
    // request goes out.
    const auto requestsBefore = server.Requests().size();
    for (const std::string& name : names) Finish(Cache().BundleDownLoad(name, {}, Errors()));
    EXPECT_THAT(errors, testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("Not Found Bundle"))));
    EXPECT_EQ(server.Requests().size(), requestsBefore);

    // Here the package name is fine and a path inside the archive climbs out. In the next case the
    // archive is sound but its name leads out of the folder. Both must fail to load.
    base::ReplaceFile(dataFolder / "Bundle/trap", Encrypted(SW::Zip({{"../../out.txt", "x"}})));
    base::ReplaceFile(dataFolder / "outside", Encrypted(SW::Zip({{"a.txt", "x"}})));
    EXPECT_FALSE(Cache().Load("trap"));
    EXPECT_FALSE(Cache().Load("../outside"));
}

TEST_F(ContentServer, ABadManifestOrSizeRecordIsReportedAndTheGoodRecordStays) {
    EnterWithManifest();
    const auto goodRecord = base::ReadFile(dataFolder / "bundlefileInfo.data");
    Replace("Android", {200, "garbage"});
    Replace("bundlefileInfo.data", {200, "garbage"});
    Cache().DefaultBundleDownload(0);
    // Success must not be reported, so a call to this callback is itself a failure.
    Cache()._manifestLoadedCallback = [] { ADD_FAILURE() << "the failure passed for a success"; };
    Finish(Cache().ManifestFileInfoDownLoad(Errors()));
    EXPECT_THAT(errors, ElementsAre("Manifest Download Fail", "FilesizeInfo Download Fail"));
    EXPECT_EQ(base::ReadFile(dataFolder / "bundlefileInfo.data"), goodRecord);
    EXPECT_GT(SWUtility::ResourceLoad::GetFileSize("UI.hd"), 0);
}

TEST_F(ContentServer, TheStartUpStepsAskAndThenFetchEachPackageOnce) {
    EnterWithManifest();
    const RoutineHandle question = Begin(engine::Service<LoginManager>().DownLoadSizeCheck());
    // The packages here are so small that their total rounds to 0 MB, yet the question is still
    // asked.
    StepUntil([] { return Shows("0 MB"); });
    Click(kConfirmBox);
    Finish(question);

    Finish(engine::Service<LoginManager>().ThemaResourceDownload());
    Finish(engine::Service<LoginManager>().MusicResourceDownload());
    Finish(engine::Service<LoginManager>().DefaultResourceDownload());
    for (const char* name : {"thema/ingamebg/default", "media/songs", "ui.hd"}) {
        EXPECT_TRUE(IsCached(name)) << name;
        EXPECT_EQ(RequestsFor(name), 1) << name;
    }
    // With everything cached there is nothing to ask, so the routine ends within its first step.
    EXPECT_FALSE(Begin(engine::Service<LoginManager>().DownLoadSizeCheck()).IsRunning());
}

TEST_F(ContentServer, AFullDiskQuitsBeforeAnythingIsFetched) {
    EnterWithManifest();
    // 2 to the power of 60 bytes is more than a disk holds. The shift needs a 64-bit operand,
    // since it would overflow an int. Only the recorded size changes, so the routine must quit on
    // the record alone, before it asks for a package.
    Cache().BundleInfo().SetBundleFileInfo("ui.hd", std::int64_t{1} << 60);
    Finish(engine::Service<LoginManager>().DefaultResourceDownload());
    Click(kConfirmBox);
    StepUntil([this] { return Game().HasQuit(); });
    EXPECT_EQ(RequestsFor("media/songs"), 0);
}

TEST_F(ContentServer, MaintenanceAndAnOldVersionEndInABoxThatQuits) {
    // The second case holds only while 1.10.0 is above the version that the tests run as.
    for (const std::string rows : {"INSPECT,TRUE\nINSPECT_MESSAGE_ENGLISH,Come back later\n",
                                   "MIN_VERSION,1.10.0\nNEW_VERSION_MSG_ENGLISH,Come back later\n"}) {
        Author("PreferenceData.csv", "Key,Value\nstring,string\n" + rows);
        Enter();
        Finish(Cache().PreferenceDataLoad(Errors()));
        Finish(engine::Service<LoginManager>().CheckPreferenceData());
        // The list of users is loaded for maintenance only, so the version case must leave it
        // without "tester".
        EXPECT_EQ(SWUtility::CheckUserListDataUtility::ContainsUser("tester"), rows.starts_with("INSPECT"));
        StepUntil([] { return Shows("Come back later"); });
        Click(kConfirmBox);
        StepUntil([this] { return Game().HasQuit(); });
    }
}

TEST_F(ContentServer, TheTestVersionMovesToTheTestServers) {
    // Naming the running version as the test version is what makes CheckPreferenceData switch
    // servers.
    Author("PreferenceData.csv", "Key,Value\nstring,string\nTEST_VERSION," + engine::application::Version() + "\n");
    Enter();
    Finish(Cache().PreferenceDataLoad(Errors()));
    Finish(Cache().TestDeviceDataLoad(Errors()));
    Finish(engine::Service<LoginManager>().CheckPreferenceData());
    EXPECT_EQ(AssetPackageUtility::CDNType(), BundleServerType::HXR_DQ);
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(ContentServer, ATextDownloadCallsOneOfItsCallbacks) {
    Enter();
    std::string text;
    // Appends instead of assigning, so that a second call, or one for the missing file, would show
    // up in the text.
    const auto keep = [&](const std::string& reply) { text += reply; };
    for (const char* file : {"CheckUserListData.csv", "missing"}) {
        Finish(SWUtility::CommonUtility::DownloadString(Cache().BaseDownloadingURL() + file, keep, Errors()));
    }
    EXPECT_EQ(text, "TarneID\nstring\ntester\n");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("404")));
}

}  // namespace
