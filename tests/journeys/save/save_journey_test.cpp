/*
 * Puts broken, oversized or foreign things where the game keeps its files, lets it run, and checks
 * which of them it refuses, sets aside, removes or leaves alone. Most tests plant their files
 * before the start, because the start is what sorts them, and afterwards compare the folder and
 * the log with exact names and wording. Targets of links live in temporary folders outside the
 * data folder, where a changed or missing file would show that a link had been followed.
 */
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "base/files.h"
#include "data/cloud/cloud_data_manager.h"
#include "data/language/language_utility.h"
#include "engine/core/service.h"
#include "engine/resources.h"
#include "sdk/cloud/local_cloud_store.h"
#include "services/analytics/analytics_manager.h"
#include "support/fixtures/journey_test.h"
#include "support/surroundings/temp_folder.h"

namespace SW {
namespace {

using SWUtility::LanguageUtility::GetDescription;
using SaveJourney = support::JourneyTest;

TEST_F(SaveJourney, ABrokenTableStopsTheStartAndLeavesTheSaveAlone) {
    // This start still has all its tables and leaves a good save on the disk. The table is hidden
    // only for the second start.
    StartWithPlayer([](auto& player) { player.Level = 5; });
    const auto saveBytes = [&] { return base::ReadFile(dataFolder / "Data/GameData_V1.data").value(); };
    const std::string before = saveBytes();

    setup.options.network = platform::NetworkMode::On;
    prepare = [] { Global<engine::Resources>().Hide("CSVData/PlayerLevel"); };
    Start();
    StepUntil([] { return Shows(GetDescription("LOGINFLOW_CSVBUNDLE_ERR")); });
    // Time in which a game that merely showed the error and went on would have left the title.
    StepSeconds(10);
    EXPECT_EQ(Game().Scene(), "Title");
    Game().Quit();
    // Compared after quitting, so that a save written on the way out would be noticed as well.
    EXPECT_EQ(saveBytes(), before);
    EXPECT_THAT(Log(), testing::HasSubstr("PlayerLevel cannot be loaded: "));
}

TEST_F(SaveJourney, TheStartSignsInAndAFullCloudIsExplained) {
    setup.options.network = platform::NetworkMode::On;
    StartWithPlayer([](auto& player) { player.Level = 5; });
    StepUntilScene("Lobby");
    EXPECT_EQ(DataManager::PlayerInfo().Level, 5);
    ASSERT_TRUE(CloudDataManager::Instance()->IsInit());

    auto& store = engine::Service<sdk::LocalCloudStore>();
    // Switched on only after the sign-in, so that the start itself meets a store that works.
    store.failures.quotaExceeded = true;
    store.SetString(CloudDataManager::KeyForSaveData, "too much");
    store.Synchronise();
    StepUntil([] { return Shows(GetDescription("POPUP_SAVE_DATA_SERVER_FULL_ERR")); });
}

// Counts overlapping matches too, since the search resumes one character after each hit: "aa"
// occurs twice in "aaa". An empty part still ends, with one more than the length of the text.
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Another device, or anyone who can write the shared folder, may put there what it likes.
TEST_F(SaveJourney, TheCloudFolderIsReadOnlyForRegularFilesOfABackupsSizeAndEachRefusalIsLoggedOnce) {
    const support::TempFolder elsewhere;
    base::ReplaceFile(elsewhere / "private", "the player's own file");
    const auto cloudFile = dataFolder / "cloud" / CloudDataManager::KeyForSaveData;
    const auto seenFile = dataFolder / "cloud_seen" / CloudDataManager::KeyForSaveData;
    // The game has not run yet, so the folder for the link must be made here.
    std::filesystem::create_directories(cloudFile.parent_path());
    std::filesystem::create_symlink(elsewhere / "private", cloudFile);
    setup.options.network = platform::NetworkMode::On;
    StartWithPlayer([](auto& player) { player.Level = 5; });
    StepUntilScene("Lobby");

    auto& store = engine::Service<sdk::LocalCloudStore>();
    // The second round meets the same bad file again. A refusal logged at each attempt would then
    // be counted twice, where the tests below expect one.
    const auto synchroniseTwice = [&] {
        for (int times = 0; times < 2; ++times) {
            store.Synchronise();
            Step(2);
        }
    };
    synchroniseTwice();
    EXPECT_EQ(store.GetString(CloudDataManager::KeyForSaveData), "");
    // The refused content must not turn up under this name either.
    EXPECT_NE(base::ReadFile(seenFile), "the player's own file");
    EXPECT_EQ(Occurrences(Log(), "is refused: it is a link"), 1) << Log();

    // Removes the link itself, not the file that it leads to; the last check confirms that the
    // target is unchanged.
    std::filesystem::remove(cloudFile);
    // One byte above the limit of 1048576, the smallest size that has to be refused.
    base::ReplaceFile(cloudFile, std::string((1U << 20U) + 1, 'A'));
    synchroniseTwice();
    EXPECT_EQ(Occurrences(Log(), "is refused: it is larger than 1048576 bytes"), 1) << Log();
    EXPECT_EQ(store.GetString(CloudDataManager::KeyForSaveData), "");
    EXPECT_EQ(base::ReadFile(elsewhere / "private"), "the player's own file");
}

// The data folder may be one where the player keeps other things, with names that look like ours.
TEST_F(SaveJourney, TheStartRemovesWhatTheGameLeftWrittenAsideAndNothingElse) {
    // Each is a name of the game's own, followed by a number or 16 hex digits and the ending .tmp.
    const std::vector<std::string> gone = {"Data/GameData_V1.data.0123456789abcdef.tmp", "preferences.json.4242.tmp",
                                           "ProfileImage/7.png.31337.tmp", "Bundle/media/a.0123456789abcdef.tmp",
                                           "Bundle/first.0123456789abcdef.tmp"};
    // Some of these have the same tail but a name that is not the game's, so the ending alone must
    // not decide: notes.txt.0123456789abcdef.tmp stays, while
    // Data/GameData_V1.data.0123456789abcdef.tmp goes. The picture stays because it is a finished
    // file.
    const std::vector<std::string> kept = {"report.pdf",   "report.pdf.12345.tmp", "notes.txt.0123456789abcdef.tmp",
                                           "photos/a.jpg", "photos/a.jpg.77.tmp",  "ProfileImage/7.png"};
    for (const auto& name : gone) base::ReplaceFile(dataFolder / name, "half");
    for (const auto& name : kept) base::ReplaceFile(dataFolder / name, "kept");
    StartWithPlayer();
    StepUntilScene("Lobby");
    for (const auto& name : gone) EXPECT_FALSE(std::filesystem::exists(dataFolder / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(base::ReadFile(dataFolder / name), "kept") << name;
}

// Anyone who can write the data folder may put there what they like: it is passed over, with a line why.
TEST_F(SaveJourney, APipeOrAHugeFileAtTheNameOfAnyFileOfTheGameDoesNotHoldTheStartUp) {
    namespace fs = std::filesystem;
    const std::string seen = std::string("cloud_seen/") + CloudDataManager::KeyForSaveData;
    // Opening a pipe to read normally waits until someone opens it to write, so a start that
    // simply opened it would hang. What is at the name is removed first, since mkfifo fails on one
    // that exists.
    const auto pipeAt = [this](const std::string& name) {
        fs::create_directories((dataFolder / name).parent_path());
        fs::remove(dataFolder / name);
        ASSERT_EQ(mkfifo((dataFolder / name).c_str(), 0600), 0);
    };
    // The file is made empty and then stretched to 3 GiB, which on common file systems takes up
    // hardly any space. The constant is unsigned long long because the result, 3221225472, does
    // not fit a 32-bit int.
    const auto hugeAt = [this](const std::string& name) {
        base::ReplaceFile(dataFolder / name, "");
        fs::resize_file(dataFolder / name, 3ULL << 30U);
    };
    // The function type lets the two different lambdas stand in one table; logged is the text that
    // the log must contain after that case.
    struct Case {
        std::string name;
        std::function<void(const std::string&)> plant;
        std::string logged;
    };
    std::vector<Case> cases;
    // All pipes come before the huge files, and the cases share one data folder that is not
    // cleaned between them. The names of the set-aside files checked at the end depend on this
    // order.
    for (const std::string& name : std::vector<std::string>{
             "Data/GameData_V1.data", "preferences.json", "notifications.json", "game_services.json", "bundleInfo.data",
             "bundlefileInfo.data", seen, "analytics.jsonl", "Log/RVK_log_System.txt"}) {
        cases.push_back({name, pipeAt, name + " is refused: it is not a regular file"});
    }
    for (const std::string& name : std::vector<std::string>{"Data/GameData_V1.data", "notifications.json",
                                                            "game_services.json", "bundleInfo.data", seen}) {
        cases.push_back({name, hugeAt, name + " is refused: it is larger than"});
    }
    for (const auto& [name, plant, logged] : cases) {
        SCOPED_TRACE(name);
        plant(name);
        Start();
        StepUntilScene("Lobby");
        EXPECT_THAT(Log(), testing::HasSubstr(logged));
        Game().Quit();
        // The planted thing must be gone from the name: either nothing is there or a regular file
        // is. The status is taken without following links.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dataFolder / name)) || !fs::exists(dataFolder / name));
    }
    EXPECT_TRUE(fs::is_fifo(dataFolder / "Data/GameData_V1.data.damaged"));
    // The save came round twice. The pipe took the name .damaged, so the huge file, planted later,
    // got the next free one. Its size shows that it was moved whole.
    EXPECT_EQ(fs::file_size(dataFolder / "Data/GameData_V1.data.damaged-2"), 3ULL << 30U);
    EXPECT_TRUE(fs::is_fifo(dataFolder / "preferences.json.damaged")) << "set aside, not written over";
}

// A link at the name of a file that the game writes in place would have it write into whatever the link leads to.
TEST_F(SaveJourney, ALinkAtTheLogOrTheAnalyticsIsSetAsideAndTheirTargetIsLeftAlone) {
    namespace fs = std::filesystem;
    const support::TempFolder players;
    base::ReplaceFile(players / "thesis.tex", "the player's own");
    // The log's folder has to exist before a link can be placed in it.
    fs::create_directories(dataFolder / "Log");
    for (const char* name : {"Log/RVK_log_System.txt", "analytics.jsonl"}) {
        fs::create_symlink(players / "thesis.tex", dataFolder / name);
    }
    EnterLobby();
    // Gives the game an event to write, so that the analytics file is really used.
    AnalyticsManager::Instance()->LogEvent("played");
    Game().Quit();
    EXPECT_EQ(base::ReadFile(players / "thesis.tex"), "the player's own");
    for (const std::string name : {"Log/RVK_log_System.txt", "analytics.jsonl"}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(Log(), testing::HasSubstr(name + " is refused: it is a link"));
        // The link itself was renamed and still points to the player's file; a fresh regular file
        // has taken its place.
        EXPECT_EQ(fs::read_symlink(dataFolder / (name + ".damaged")), players / "thesis.tex");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dataFolder / name)));
    }
    EXPECT_THAT(Events(), testing::Contains("played"));
}

// Without this, a run leaves no log at all, and says so only on a console that a player's run does not show.
TEST_F(SaveJourney, ALinkOrAFileAtTheLogsFolderIsSetAsideAndTheLogBegunAnew) {
    namespace fs = std::filesystem;
    const support::TempFolder players;
    // The first string of each pair is also the wording that the log uses for the reason, as it is
    // built into the expected message below.
    const std::vector<std::pair<std::string, std::function<void()>>> plants = {
        {"a link", [&] { fs::create_directory_symlink(players.Path(), dataFolder / "Log"); }},
        {"no folder", [&] { base::ReplaceFile(dataFolder / "Log", "the player's own"); }},
    };
    for (const auto& [what, plant] : plants) {
        SCOPED_TRACE(what);
        // Clears what the round before left. Without this the second plant would meet the new Log
        // folder, and the name Log.damaged would already be taken. The second call removes a link
        // without touching its target.
        fs::remove_all(dataFolder / "Log");
        fs::remove(dataFolder / "Log.damaged");
        plant();
        EnterLobby();
        Game().Quit();
        EXPECT_THAT(Log(), testing::HasSubstr("RVK_log_System.txt is refused: Log on the way is " + what +
                                              ", and Log is kept as Log.damaged"));
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(dataFolder / "Log")));
    }
    // Left by the last round, in which a file stood at the folder's name.
    EXPECT_EQ(base::ReadFile(dataFolder / "Log.damaged"), "the player's own");
    EXPECT_TRUE(fs::is_empty(players.Path())) << "nothing written through the link";
}

// Linked to a player's folder: one of the game's own folders, and the one that holds another of them.
TEST_F(SaveJourney, TheStartFollowsNoLinkOutOfTheGamesOwnFolders) {
    const support::TempFolder bundle, data;
    // Two of these end like files that the game writes aside, so a clean-up that went through the
    // links by the ending alone would delete them.
    const std::vector<std::string> theirs = {"photo.jpg", "photo.jpg.20240101.tmp", "thesis.tex",
                                             "thesis.tex.0123456789abcdef.tmp"};
    for (const auto& name : theirs) {
        base::ReplaceFile(bundle / name, "theirs");
        // Here the link stands one level higher: Data is the link, and Test is an ordinary folder
        // behind it.
        base::ReplaceFile(data / "Test" / name, "theirs");
    }
    std::filesystem::create_directory_symlink(bundle.Path(), dataFolder / "Bundle");
    std::filesystem::create_directory_symlink(data.Path(), dataFolder / "Data");
    StartWithPlayer();
    StepUntilScene("Lobby");
    for (const auto& name : theirs) {
        EXPECT_EQ(base::ReadFile(bundle / name), "theirs") << name;
        EXPECT_EQ(base::ReadFile(data / "Test" / name), "theirs") << "Test/" << name;
    }
}

// A shared cloud folder may lie outside the data folder; only what was written aside for the backup goes, and only
// once it is too old to be another copy's upload under way.
TEST_F(SaveJourney, TheStartRemovesWhatWasWrittenAsideForTheBackupInAnOutsideCloudFolder) {
    const support::TempFolder cloud;
    const std::string key = CloudDataManager::KeyForSaveData;
    // Both carry the backup's own name and are dated two hours back below, since writing them sets
    // the present time.
    const std::string abandoned[] = {key + ".31337.tmp", key + ".00112233445566ff.tmp"};
    // Each is kept for its own reason: the first has another name, the second has the right shape
    // but is fresh, and the third is the backup itself.
    const std::string kept[] = {"other.31337.tmp", key + ".0123456789abcdef.tmp", key};
    for (const std::string& name : abandoned) {
        base::ReplaceFile(cloud / name, "half");
        std::filesystem::last_write_time(cloud / name,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    }
    for (const std::string& name : kept) base::ReplaceFile(cloud / name, "kept");
    // Has to be set before the start, which is when the clean-up takes place.
    setup.options.settings.push_back("cloudFolder=" + cloud.Path().string());
    StartWithPlayer();
    StepUntilScene("Lobby");
    for (const auto& name : abandoned) EXPECT_FALSE(std::filesystem::exists(cloud / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(base::ReadFile(cloud / name), "kept") << name;
}

}  // namespace
}  // namespace SW
