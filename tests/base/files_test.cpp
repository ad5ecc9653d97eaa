#include "base/files.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/surroundings/temp_folder.h"

namespace base {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(entry.path().lexically_relative(folder).string());
    }
    return names;
}

TEST(WritingAside, FollowsNoLinkPlantedWhereTheFileAsideMightBe) {
    const support::TempFolder folder;
    const fs::path file = folder / "shared/backup";
    const fs::path target = folder / "elsewhere";
    ReplaceFile(target, "the player's own file");
    fs::create_directories(file.parent_path());
    const std::string planted[] = {fmt::format("backup.{}.tmp", getpid()), "backup.tmp", "backup.0.tmp"};
    for (const std::string& name : planted) fs::create_symlink(target, file.parent_path() / name);

    for (const char* bytes : {"first", "second"}) {
        ReplaceFile(file, bytes);
        EXPECT_EQ(ReadFile(file), bytes);
        EXPECT_FALSE(fs::is_symlink(file));
    }
    EXPECT_EQ(ReadFile(target), "the player's own file");
    EXPECT_EQ(Entries(file.parent_path()), (std::set<std::string>{"backup", planted[0], planted[1], planted[2]}));
}

// In a folder of the program's own, the leftover of a file that is there goes; in one of anybody's, only those of the
// file named. Nothing below the folder, no link and nothing of another form is touched.
TEST(WritingAside, OnlyOurOwnLeftoversAreRemoved) {
    const support::TempFolder folder;
    const std::set<std::string> leftovers = {"a.png.4242.tmp", "a.png.0123456789abcdef.tmp", "b.data.7.tmp"};
    const std::set<std::string> others = {"a.png",
                                          "b.data",
                                          "notes.tmp",
                                          "a.png.12x.tmp",
                                          ".123.tmp",
                                          "a.png.0123456789abcdeg.tmp",
                                          "a.png.123.tmp.old",
                                          "a.png.123.TMP",
                                          "gone.png.5.tmp",
                                          "below/a.png",
                                          "below/a.png.5.tmp"};
    for (const auto& name : leftovers) ReplaceFile(folder / name, "half");
    for (const auto& name : others) ReplaceFile(folder / name, "keep");
    fs::create_directory(folder / "a.png.5.tmp");
    fs::create_symlink(folder / "notes.tmp", folder / "b.data.6.tmp");

    RemoveLeftovers(folder.Path());
    std::set<std::string> kept = others;
    kept.insert({"below", "a.png.5.tmp", "b.data.6.tmp"});
    EXPECT_EQ(Entries(folder.Path()), kept);
    EXPECT_EQ(ReadFile(folder / "notes.tmp"), "keep");

    const support::TempFolder anybodys;
    for (const char* name : {"y.9.tmp", "y.00112233445566ff.tmp", "x.9.tmp", "x", "y"}) {
        ReplaceFile(anybodys / name, "half");
    }
    RemoveLeftoversOf(anybodys / "y");
    EXPECT_EQ(Entries(anybodys.Path()), (std::set<std::string>{"x.9.tmp", "x", "y"})) << "a leftover of another file";
}

TEST(ReadingRegularFiles, RefusesLinksPipesFoldersAndLargerFiles) {
    constexpr std::uintmax_t kLimit = 100;
    const support::TempFolder folder;
    ReplaceFile(folder / "full", std::string(kLimit, 'x'));
    ReplaceFile(folder / "over", std::string(kLimit + 1, 'x'));
    fs::create_symlink(folder / "full", folder / "link");
    fs::create_symlink(folder / "missing", folder / "dangling");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");

    EXPECT_EQ(ReadRegularFile(folder / "full", kLimit), std::string(kLimit, 'x'));
    EXPECT_EQ(ReadRegularFile(folder / "missing", kLimit), std::nullopt);
    const std::pair<const char*, const char*> refused[] = {{"over", "larger than 100 bytes"},
                                                           {"link", "a link"},
                                                           {"dangling", "a link"},
                                                           {"pipe", "not a regular file"},
                                                           {"folder", "not a regular file"}};
    for (const auto& [name, why] : refused) {
        try {
            ReadRegularFile(folder / name, kLimit);
            ADD_FAILURE() << name << " was read";
        } catch (const RefusedFile& error) {
            EXPECT_EQ(error.what(), fmt::format("{} is refused: it is {}", (folder / name).string(), why));
        }
    }
}

}  // namespace
}  // namespace base
