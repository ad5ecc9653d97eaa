/*
 * Runs downloaded asset packages through the game's own loading calls: lookup by name and type,
 * choice between variants, dependencies, and loads that overlap. A test calls Fetch first, which
 * publishes the authored files, enters the lobby and downloads three packages. Loads then go
 * through the one package cache, and Loaded reads back which packages it holds.
 */
#include "data/csv/csv_utility.h"
#include "data/tables/download_rows.h"
#include "engine/audio/audio.h"
#include "engine/draw/images/sprite.h"
#include "engine/resources.h"
#include "frame/resources/package_load.h"
#include "journeys/packages/packages_fixture.h"

namespace {

namespace ResourceLoad = SWUtility::ResourceLoad;
using engine::TextResource;

class FetchedPackages : public ContentServer {
protected:
    void Fetch() {
        EnterWithManifest();
        Finish(Cache().BundleDownLoad({"Media/Songs", "UI.hd", "UI.sd"}, {}, Errors(), {}));
    }
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const auto& [name, package] : Cache().LoadedAssetPackages()) names.push_back(name);
        return names;
    }
};

TEST_F(FetchedPackages, GiveTheirAssetsByNameAndType) {
    // These assets must be written before Fetch, because Fetch packs the source folder on its way
    // into the lobby.
    platform::WritePng(platform::Bitmap::Filled(3, 2), source / "Media/Songs/Icon.png");
    Author("Media/Songs/probe.wav",
           base::ReadFile(setup.options.resourceFolder / "Sound/Analyze_MuteSound.wav").value());
    Author("Media/Songs/users.csv", "TarneID\nstring\nada\n");
    Fetch();

    const auto notes = ResourceLoad::Load<TextResource>("Media/Songs", "Notes.txt");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->text, "la la");
    // The fixture also authors Notes/second.txt, and loading all by the one name is expected to
    // give two assets.
    EXPECT_EQ(ResourceLoad::LoadAll<TextResource>("Media/Songs", "Notes.txt").value().size(), 2);
    // Without a name the type alone decides; the 3 by 2 icon is the one image authored in this
    // package.
    EXPECT_EQ(ResourceLoad::Load<engine::Sprite>("Media/Songs", std::nullopt)->size, Vec2(3, 2));
    EXPECT_FLOAT_EQ(ResourceLoad::Load<engine::AudioClip>("Media/Songs", "probe.wav")->Length(), 2);
    // An asset of another type and an unknown package both come back empty.
    EXPECT_FALSE(ResourceLoad::Load<engine::Sprite>("Media/Songs", "Notes.txt"));
    EXPECT_FALSE(ResourceLoad::Load<TextResource>("Media/None", "Notes.txt"));
    const SWUtility::CSVSource table{"users.csv", SWUtility::CSVSource::Kind::Bundle, "Media/Songs"};
    EXPECT_EQ(SWUtility::CSVUtility::LoadList<SW::CheckUserListCSVData>(table)->at(0).TarneID, "ada");

    // The package is named in another case than at download. The pointer in `notes` stays valid
    // after the clear, but its text is emptied.
    ResourceLoad::ClearBundle("MEDIA/SONGS", true);
    EXPECT_EQ(notes->text, "");
    EXPECT_THAT(Loaded(), testing::IsEmpty());
}

TEST_F(FetchedPackages, ResolveVariantsByPreference) {
    Fetch();
    // No package is called plain "UI": the name stands for UI.hd and UI.sd, and hd wins until the
    // active variants say otherwise.
    EXPECT_EQ(ResourceLoad::Load<TextResource>("UI", "a.txt")->text, "sharp");
    Cache()._activeVariants = {"sd"};
    std::shared_ptr<TextResource> asset;
    // No xx variant is published, so the active sd one answers.
    ResourceLoad::LoadAsync<TextResource>("ui.xx", "a.txt", [&](auto loaded) { asset = loaded; });
    StepUntil([&] { return asset != nullptr; });
    EXPECT_EQ(asset->text, "soft");
}

TEST_F(FetchedPackages, LoadTheirDependenciesInTurnOrTogether) {
    Fetch();
    // Loads what media/songs depends on, but not media/songs itself.
    Finish(Cache().LoadAsyncDependencies("media/songs"));
    EXPECT_THAT(Loaded(), testing::ElementsAre("ui.hd"));

    Cache().ClearAssetPackageAll();
    int calls = 0;
    Finish(Cache().LoadAsyncDependencies("media/songs", [&] { ++calls; }));
    // An unknown name in the list does not keep the others from loading.
    Finish(Cache().LoadCommonBundle({"Media/Songs", "missing"}));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Loaded(), testing::ElementsAre("media/songs", "ui.hd"));
}

TEST_F(FetchedPackages, TwoLoadsAtOnceShareOneOutcome) {
    Fetch();
    // Properly encrypted, so that decryption succeeds and the load fails on the contents.
    base::ReplaceFile(dataFolder / "Bundle/ui.sd", Encrypted("no archive"));
    std::vector<SW::LoadedPackagePtr> results;
    for (const char* name : {"ui.hd", "ui.hd", "ui.sd", "ui.sd"}) {
        Cache().LoadAsync(name, [&](const auto& package) { results.push_back(package); });
    }
    // All four loads were begun before this first frame, so each pair overlaps.
    Step(3);
    const auto shared = Cache().LoadInternal("ui.hd");
    ASSERT_TRUE(shared);
    EXPECT_THAT(results, testing::ElementsAre(shared, shared, nullptr, nullptr));
}

}  // namespace
