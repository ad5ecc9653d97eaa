/*
 * Tests the record of downloaded packages, the rules that decide whether one is current, and the
 * resource helpers built on top. A package consists of a file in the Bundle folder and a hash in
 * the encrypted bundleInfo.data, and Store makes both together. Restart drops the manager, so the
 * next Cache() has to read its state back from disk. Other tests damage the records, block their
 * paths or use names that point outside the folder.
 */
#include "base/files.h"
#include "engine/application.h"
#include "frame/encoding/encryption_utility.h"
#include "frame/packages/asset_package_manager.h"
#include "frame/packages/asset_package_utility.h"
#include "frame/resources/resource_load.h"
#include "support/fixtures/engine_test.h"
#include "support/reading/log_file.h"

namespace {

namespace ResourceLoad = SWUtility::ResourceLoad;

class PackageCache : public support::EngineTest {
protected:
    static SW::AssetPackageManager& Cache() { return SW::AssetPackageManager::Instance(); }
    static std::string Encrypted(std::string_view text) {
        return EncryptionUtility::EncryptData(text, EncryptType::File).value();
    }
    std::filesystem::path At(std::string_view name) const { return dataFolder.Path() / name; }
    void Store(const std::string& name, SW::Hash128 hash) const {
        base::ReplaceFile(At("Bundle") / name, "package");
        Cache().BundleInfo().SetBundleInfo(name, hash);
    }
};

TEST_F(PackageCache, RecordsOutliveTheRunWithOneEntryAName) {
    Cache();
    EXPECT_TRUE(is_directory(At("Bundle")));
    // Starting the manager creates the folder, but the record file appears only once there is
    // something to record.
    EXPECT_FALSE(exists(At("bundleInfo.data")));

    Store("media/a", {1, 2});
    // Storing the same name again replaces its hash and must not add a second entry.
    Store("media/a", {0xabc, 3});
    // The sizes are put on disk by hand and read after the restart. Five billion does not fit in
    // 32 bits.
    base::ReplaceFile(At("bundlefileInfo.data"), Encrypted(R"({"_bundleFileinfoList": [
        {"_bundlePath": "media/a", "_bundleSize": 5000000000}, {"_bundlePath": "Upper", "_bundleSize": 7}]})"));
    Restart();

    const auto stored =
        EncryptionUtility::DecryptData(base::ReadFile(At("bundleInfo.data")).value(), EncryptType::File);
    // Each half of the hash is written as 16 hex digits with leading zeros, so 0xabc and 3 keep
    // their places.
    EXPECT_THAT(stored.value(), testing::HasSubstr(R"("_bundleHash": "0000000000000abc0000000000000003")"));
    EXPECT_EQ(Cache().BundleInfo().Hashes()._bundleHashInfo.size(), 1U);
    EXPECT_EQ(Cache().GetAssetPackageHash("media/a"), (SW::Hash128{0xabc, 3}));
    // Requested names are lowercased before the lookup: "Media/A" finds "media/a", but "Upper"
    // misses the record spelled with a capital, so its 7 bytes are not added. Unknown names count
    // as 0.
    EXPECT_EQ(ResourceLoad::GetFileSize(std::vector<std::string>{"Media/A", "Upper", "unknown"}), 5'000'000'000);
}

TEST_F(PackageCache, TheManifestDecidesWhatIsCurrentAndWhatGoes) {
    // Two packages are dropped, so a clean-up loop that skips an entry after removing one would
    // leave a file behind.
    for (const char* name : {"current", "stale", "dropped", "dropped too"}) Store(name, {1, 1});
    // Without a manifest a stored package counts as cached, whatever its hash.
    EXPECT_TRUE(ResourceLoad::IsCached("Stale"));

    Cache().SetManifest({{{"current", SW::Hash128{1, 1}.ToString()}, {"stale", SW::Hash128{2, 2}.ToString()}}});
    Cache().HashCachingDataDelete();
    EXPECT_TRUE(Cache().IsCached("current"));
    EXPECT_FALSE(Cache().IsCached("stale"));
    // A package that the manifest lists with another hash is outdated but stays on disk; only
    // those it does not list are deleted.
    EXPECT_TRUE(exists(At("Bundle/stale")));
    EXPECT_FALSE(exists(At("Bundle/dropped too")));

    ResourceLoad::DeleteCachingData("CURRENT");
    Restart();
    EXPECT_FALSE(Cache().IsCached("current"));
    EXPECT_EQ(Cache().BundleInfo().Hashes()._bundleHashInfo.size(), 1U);
}

TEST_F(PackageCache, ADamagedRecordIsLoggedAndDropped) {
    // The three contents fail at different stages: decryption, JSON parsing, and reading a number
    // where a list is expected.
    for (const std::string& bytes :
         {std::string("not encrypted"), Encrypted("{ bad"), Encrypted(R"({"_bundleHashInfo":1})")}) {
        // The restart comes before the file is written, so that the Cache() call below is the one
        // that meets the damaged record.
        Restart();
        base::ReplaceFile(At("bundleInfo.data"), bytes);
        EXPECT_TRUE(Cache().BundleInfo().Hashes()._bundleHashInfo.empty());
        EXPECT_FALSE(exists(At("bundleInfo.data")));
        EXPECT_THAT(support::ReadLog(dataFolder.Path()), testing::HasSubstr("bundleInfo.data"));
    }
}

TEST_F(PackageCache, FileErrorsDoNotStopIt) {
    base::ReplaceFile(At("Bundle"), "a file in the folder's place");
    // Creating a file below this path turns bundleInfo.data into a folder, so the record cannot be
    // saved. The hash must still be known in memory.
    base::ReplaceFile(At("bundleInfo.data/a folder in the file's place"), "");
    Cache().BundleInfo().SetBundleInfo("a", {1, 1});
    EXPECT_TRUE(Cache().GetAssetPackageHash("a").IsValid());
}

TEST_F(PackageCache, NamesCannotLeaveTheFolder) {
    base::ReplaceFile(At("save"), "precious");
    Store("a", {1, 1});
    // The names climb out with "..", replace the folder because joining an absolute path discards
    // the left side, and hide a null that would shorten the name to the existing "a" in a C file
    // call.
    for (const std::string& name : {std::string("../save"), At("save").string(), std::string("a\0b", 3)}) {
        EXPECT_FALSE(Cache().IsCached(name));
        Cache().BundleInfo().SetBundleInfo(name, {1, 1});
        EXPECT_FALSE(Cache().GetAssetPackageHash(name).IsValid());
        Cache().DeleteCachingData(name);
    }
    EXPECT_TRUE(exists(At("save")));
    EXPECT_TRUE(exists(At("Bundle/a")));
}

TEST_F(PackageCache, TheBaseAddressFollowsTheEnvironment) {
    const auto& servers = engine::application::Settings().contentServerUrls;
    EXPECT_EQ(Cache().BaseDownloadingURL(), servers.at(5) + "Global/Android/");
    AssetPackageUtility::SetBundleServer(BundleServerType::Local_Dev);
    EXPECT_EQ(Cache().BaseDownloadingURL(), servers.at(0) + "Global/Android/");
    // Max has no server in the list, which leaves just the path below it.
    AssetPackageUtility::SetBundleServer(BundleServerType::Max);
    EXPECT_EQ(Cache().BaseDownloadingURL(), "Global/Android/");
}

using ResourceFacade = support::EngineTest;

TEST_F(ResourceFacade, LoadingOverFramesCallsBackOnceFoundOrNot) {
    Global<engine::Resources>().OverrideText("Notes/a", "text");
    std::vector<std::string> results;
    auto& runner = engine::NewObject("Runner").Add<Component>();
    for (const char* path : {"Notes/a", "Notes/missing"}) {
        runner.StartRoutine(ResourceLoad::LoadAsync<engine::TextResource>(
            path, [&](const auto& loaded) { results.push_back(loaded ? loaded->text : "nothing"); }));
    }
    // The callback also runs for a missing resource, with a null result, so a waiting caller is
    // not left hanging.
    Step(3);
    EXPECT_THAT(results, testing::ElementsAre("text", "nothing"));
    EXPECT_FALSE(ResourceLoad::Load("Notes/a"));
}

TEST_F(ResourceFacade, SizesReadInTheLargestUnit) {
    // The unit is chosen from the byte count before rounding, so one byte less than a megabyte
    // reads "1024 KB" and not "1 MB".
    const std::vector<std::pair<std::int64_t, std::string>> cases{{-5, "0 Bytes"},     {1023, "1023 Bytes"},
                                                                  {1024, "1 KB"},      {1'048'575, "1024 KB"},
                                                                  {1'048'576, "1 MB"}, {1'610'612'736, "1.5 GB"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(ResourceLoad::GetFileSize(count), text);
    // Here the digits are cut and not rounded: 0.999 becomes 0.99.
    EXPECT_EQ(ResourceLoad::GetMBSize(1'048'575), "0.99 MB");
    EXPECT_EQ(ResourceLoad::GetMBSize(3'145'728), "3 MB");
    // A package without a recorded size needs 0 bytes and so fits, while 2^60 bytes exceed the
    // free space.
    EXPECT_TRUE(ResourceLoad::CheckAvailableSpace("never recorded"));
    EXPECT_FALSE(ResourceLoad::CheckAvailableSpace(std::int64_t{1} << 60));
}

}  // namespace
