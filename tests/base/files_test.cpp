#include "base/files.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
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

// In a folder of the program's own, every file of the form written aside goes, below it too and with or without its
// finished file; in one of anybody's, only those of the file named, once they are old enough that no other process is
// still writing them. No link is followed and nothing of another form is touched.
TEST(WritingAside, OnlyOurOwnLeftoversAreRemoved) {
    const support::TempFolder folder;
    const std::set<std::string> leftovers = {"a.png.4242.tmp", "a.png.0123456789abcdef.tmp",
                                             "b.data.7.tmp",   "first.png.0123456789abcdef.tmp",
                                             "media/a.5.tmp",  "media/deep/b.0123456789abcdef.tmp"};
    const std::set<std::string> others = {"a.png",
                                          "b.data",
                                          "notes.tmp",
                                          "a.png.12x.tmp",
                                          ".123.tmp",
                                          "a.png.0123456789abcdeg.tmp",
                                          "a.png.123.tmp.old",
                                          "a.png.123.TMP",
                                          "media/a"};
    for (const auto& name : leftovers) ReplaceFile(folder / name, "half");
    for (const auto& name : others) ReplaceFile(folder / name, "keep");
    fs::create_directory(folder / "a.png.5.tmp");
    fs::create_symlink(folder / "notes.tmp", folder / "b.data.6.tmp");
    const support::TempFolder players;
    const std::set<std::string> theirs = {"photo.jpg", "photo.jpg.20240101.tmp", "thesis.tex",
                                          "thesis.tex.0123456789abcdef.tmp"};
    for (const auto& name : theirs) ReplaceFile(players / name, "theirs");
    fs::create_directory_symlink(players.Path(), folder / "linked");

    RemoveLeftoversBelow(folder.Path());
    RemoveLeftoversBelow(folder / "linked");
    std::set<std::string> kept = others;
    kept.insert({"media", "media/deep", "a.png.5.tmp", "b.data.6.tmp", "linked"});
    EXPECT_EQ(Entries(folder.Path()), kept);
    EXPECT_EQ(ReadFile(folder / "notes.tmp"), "keep");
    EXPECT_EQ(Entries(players.Path()), theirs);

    const support::TempFolder anybodys;
    const std::set<std::string> young = {"x", "y", "x.9.tmp", "y.0123456789abcdef.tmp"};
    for (const auto& name : young) ReplaceFile(anybodys / name, "half");
    for (const char* name : {"y.9.tmp", "y.00112233445566ff.tmp"}) {
        ReplaceFile(anybodys / name, "half");
        fs::last_write_time(anybodys / name, fs::file_time_type::clock::now() - std::chrono::minutes(61));
    }
    RemoveLeftoversOf(anybodys / "y", std::chrono::hours(1));
    EXPECT_EQ(Entries(anybodys.Path()), young) << "another file's leftover, and one that may be under way";
}

TEST(ReadingFiles, ReadsThemWholeUpToTheLimit) {
    constexpr std::uintmax_t kLimit = 100'000;
    const support::TempFolder folder;
    for (const std::uintmax_t size : {std::uintmax_t{0}, std::uintmax_t{1}, kLimit}) {
        const std::string bytes(size, 'x');
        ReplaceFile(folder / "file", bytes);
        EXPECT_EQ(ReadFile(folder / "file", kLimit), bytes) << size;
    }
    ReplaceFile(folder / "over", std::string(kLimit + 1, 'x'));
    EXPECT_EQ(ReadFile(folder / "over", kLimit), std::nullopt);
    EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
    EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);

    std::ifstream stream("/proc/self/cmdline");
    const std::string known{std::istreambuf_iterator<char>(stream), {}};
    ASSERT_FALSE(known.empty());
    EXPECT_EQ(ReadFile("/proc/self/cmdline"), known) << "a file whose size is not known ahead";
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
