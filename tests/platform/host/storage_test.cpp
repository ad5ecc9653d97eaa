/*
 * Checks what is kept on disk and read at the start: preferences, the data folder, settings given
 * as options, and the system's locale. The preference tests write through one object and read
 * through a new one on the same path, as two runs of a program would. Files that cannot be used
 * must be moved aside whole instead of being overwritten. The data folder tests change environment
 * variables of the whole process and put them back afterwards.
 */
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"
#include "platform/data_folder.h"
#include "platform/host/device.h"
#include "platform/options.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/surroundings/temp_folder.h"

namespace platform {
namespace {

TEST(Preferences, KeepTheirTypesAcrossRuns) {
    const support::TempFolder folder;
    Preferences written(folder / "p.json");
    written.SetInt("count", -3);
    written.SetFloat("place", 0.1f);
    written.SetString("name", "기타 \"x\"");
    written.SetInt("gone", 1);
    written.Flush();
    // Removed after a flush has already written it, so the second flush has to take it out of the
    // file again.
    written.Remove("gone");
    written.Flush();

    const Preferences read(folder / "p.json");
    EXPECT_EQ(read.GetInt("count"), -3);
    EXPECT_EQ(read.GetFloat("place"), 0.1f);
    EXPECT_EQ(read.GetString("name"), "기타 \"x\"");
    // The value stored is a string, so asking for an integer gives the fallback of 7.
    EXPECT_EQ(read.GetInt("name", 7), 7);
    EXPECT_FALSE(read.Has("gone"));
}

TEST(Preferences, EachDamagedFileIsKeptAside) {
    const support::TempFolder folder;
    // The first text is JSON cut short, the second is valid JSON that is an array and not an
    // object.
    for (const char* damaged : {"{\"a\": 1", "[1]"}) {
        base::ReplaceFile(folder / "p.json", damaged);
        EXPECT_FALSE(Preferences(folder / "p.json").Has("a"));
    }
    EXPECT_EQ(base::ReadFile(folder / "p.json.damaged"), "{\"a\": 1");
    // The second damaged file gets a number, so the one set aside earlier survives.
    EXPECT_EQ(base::ReadFile(folder / "p.json.damaged-2"), "[1]");
}

// What is refused is kept as a damaged file is, and the first flush writes a new file beside it.
TEST(Preferences, ARefusedFileIsKeptAsideNotWrittenOver) {
    namespace fs = std::filesystem;
    const support::TempFolder folder;
    const fs::path file = folder / "p.json";
    // Makes a file of the given size by stretching an empty one, without writing its bytes. The
    // size is captured by value because the returned function outlives this call.
    const auto sparse = [&](std::uintmax_t size) {
        return [&file, size] {
            base::ReplaceFile(file, "");
            fs::resize_file(file, size);
        };
    };
    // Each case plants something at the preferences' path and then tells whether that same thing,
    // not a copy of what it leads to, lies at the new name. The nested arrays are exactly 16 MB,
    // one byte less than the file before them, so there it is the content that is refused and not
    // the size.
    const struct {
        const char* what;
        std::function<void()> plant;
        std::function<bool(const fs::path&)> isKept;
    } cases[] = {
        {"a link", [&] { fs::create_symlink(folder / "players", file); },
         [&](const auto& aside) { return fs::read_symlink(aside) == folder / "players"; }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
         [](const auto& aside) { return fs::is_fifo(aside); }},
        {"a file over 16 MB", sparse((16U << 20U) + 1),
         [](const auto& aside) { return fs::file_size(aside) == (16U << 20U) + 1; }},
        {"16 MB of nested arrays", [&] { base::ReplaceFile(file, std::string(16U << 20U, '[')); },
         [](const auto& aside) { return fs::file_size(aside) == 16U << 20U; }},
    };
    // The link in the first case points here. Writing through it would change this text, which the
    // last line of the test checks.
    base::ReplaceFile(folder / "players", "the player's own");
    for (const auto& [what, plant, isKept] : cases) {
        SCOPED_TRACE(what);
        plant();
        Preferences preferences(file);
        EXPECT_THAT(preferences.Refusal(), testing::HasSubstr("they are kept as p.json.damaged"));
        preferences.SetString("language", "Korean");
        preferences.Flush();
        EXPECT_TRUE(isKept(folder / "p.json.damaged"));
        EXPECT_EQ(Preferences(file).GetString("language"), "Korean");
        // Cleared so that the next case is again set aside under the plain name, without a number.
        fs::remove(folder / "p.json.damaged");
        fs::remove(file);
    }
    EXPECT_EQ(base::ReadFile(folder / "players"), "the player's own");
}

TEST(Preferences, AFailedFlushLeavesNoLitterAndIsTriedAgain) {
    const support::TempFolder folder;
    Preferences preferences(folder / "p.json");
    preferences.SetInt("a", 1);
    // A folder in the file's place makes the flush fail. Once it is removed the temp folder must
    // be empty, so nothing half written may stay behind.
    std::filesystem::create_directory(folder / "p.json");
    preferences.Flush();
    std::filesystem::remove(folder / "p.json");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    // Nothing was set since the failed flush, so the value must still be waiting to be written.
    preferences.Flush();
    EXPECT_TRUE(Preferences(folder / "p.json").Has("a"));
}

TEST(DataFolder, IsHeldByOneCopyAtATime) {
    const support::TempFolder folder;
    {
        // Neither "new" nor "data" exists yet, so taking the folder also creates it. The hold ends
        // with this scope, after which the same path can be taken again.
        const DataFolder first(folder / "new/data");
        EXPECT_THROW(DataFolder{folder / "new/data"}, StartError);
    }
    EXPECT_NO_THROW(DataFolder{folder / "new/data"});
}

// Else the save would be kept below whichever folder the game was started from.
TEST(DataFolder, IsBelowTheHomeOfThePasswordDatabaseWhenHomeIsNoAbsolutePath) {
    // Copies the value, as a later setenv may overwrite what getenv points to, and tells an unset
    // variable from an empty one so that restore can bring back either.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        if (!value) unsetenv(name);
    };
    const auto home = keep("HOME");
    const auto dataHome = keep("XDG_DATA_HOME");
    const passwd* entry = getpwuid(getuid());
    ASSERT_TRUE(entry && entry->pw_dir);
    const std::filesystem::path listed = entry->pw_dir;

    // Unset first so that HOME alone decides. Further down, a relative XDG_DATA_HOME is passed
    // over just as a relative HOME is.
    unsetenv("XDG_DATA_HOME");
    for (const char* relative : {"", "home", "./home"}) {
        setenv("HOME", relative, 1);
        EXPECT_EQ(DefaultDataFolder(), listed / ".local/share/strumwell") << "HOME=" << relative;
    }
    unsetenv("HOME");
    EXPECT_EQ(DefaultDataFolder(), listed / ".local/share/strumwell") << "HOME unset";
    setenv("HOME", "/somewhere", 1);
    EXPECT_EQ(DefaultDataFolder(), "/somewhere/.local/share/strumwell");
    setenv("XDG_DATA_HOME", "shared", 1);
    EXPECT_EQ(DefaultDataFolder(), "/somewhere/.local/share/strumwell");
    // The variables belong to the whole process, so later tests would otherwise see the values set
    // here.
    restore("HOME", home);
    restore("XDG_DATA_HOME", dataHome);

    EXPECT_THAT([] { DataFolder{std::filesystem::path()}; },
                testing::ThrowsMessage<StartError>(testing::HasSubstr("--data-dir")));
}

TEST(Settings, OverridesTakeTheTypeOfTheSetting) {
    // "false" becomes a bool, while "12" stays text because cloudFolder is text. Only the first
    // '=' splits an override, so storeUrl keeps its own.
    const Settings settings = LoadSettings({.settings = {"proAudio=false", "cloudFolder=12", "storeUrl=a?b=c"}});
    EXPECT_FALSE(settings.proAudio);
    EXPECT_TRUE(settings.lowLatencyAudio);
    EXPECT_EQ(settings.cloudFolder, "12");
    EXPECT_EQ(settings.storeUrl, "a?b=c");
}

TEST(Locale, GivesTheSystemLanguage) {
    using enum SystemLanguage;
    // The encoding after '.' and the variant after '@' do not matter, and an empty name or "C"
    // counts as English. For Chinese the region decides the script.
    const std::map<std::string, SystemLanguage> cases{
        {"", English},      {"C.UTF-8", English},         {"ko_KR.UTF-8", Korean},       {"de_DE@euro", German},
        {"vi", Vietnamese}, {"zh_CN", ChineseSimplified}, {"zh_HK", ChineseTraditional}, {"nb_NO", Norwegian},
        {"tlh_XX", Unknown}};
    for (const auto& [name, language] : cases) EXPECT_EQ(Locale::Parse(name).Language(), language) << name;
    EXPECT_EQ(Locale::Parse("pt_BR.UTF-8").Code(), "pt_BR");
}

}  // namespace
}  // namespace platform
