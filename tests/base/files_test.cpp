/*
 * Runs the file helpers against real temporary folders: writing by way of a file aside, clearing
 * leftovers, bounded reading, held folders and writing in place. Most tests first lay out
 * obstacles such as links, pipes or a moved parent, then check both the answer and what is left on
 * disk, so a refusal that still changed something fails. Entries gives the listing for that,
 * RefusalOf turns a thrown refusal into text to compare, and Held keeps a folder held until the
 * end of a test.
 */
#include "base/files.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/surroundings/temp_folder.h"

namespace base {
namespace {

namespace fs = std::filesystem;

// Subfolders count as entries of their own. The iterator does not follow links to folders by
// default, so such a link is listed by its name while nothing behind it is.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(entry.path().lexically_relative(folder).string());
    }
    return names;
}

// The links carry names that a writer might pick for its file aside, and all lead to the target. A
// write that followed one would change the target's text, which is compared at the end.
TEST(WritingAside, FollowsNoLinkPlantedWhereTheFileAsideMightBe) {
    const support::TempFolder folder;
    const fs::path file = folder / "shared/backup";
    const fs::path target = folder / "elsewhere";
    ReplaceFile(target, "the player's own file");
    fs::create_directories(file.parent_path());
    const std::string planted[] = {fmt::format("backup.{}.tmp", getpid()), "backup.tmp", "backup.0.tmp"};
    for (const std::string& name : planted) fs::create_symlink(target, file.parent_path() / name);

    // The first round makes the file and the second replaces one that is there.
    for (const char* bytes : {"first", "second"}) {
        ReplaceFile(file, bytes);
        EXPECT_EQ(ReadFile(file), bytes);
        EXPECT_FALSE(fs::is_symlink(file));
    }
    EXPECT_EQ(ReadFile(target), "the player's own file");
    // The planted links must still be there, and no file aside may be left next to them.
    EXPECT_EQ(Entries(file.parent_path()), (std::set<std::string>{"backup", planted[0], planted[1], planted[2]}));
}

// In a folder of the program's own, every file of the form written aside goes, below it too and with or without its
// finished file; in one of anybody's, only those of the file named, once they are old enough that no other process is
// still writing them. No link is followed and nothing of another form is touched.
TEST(WritingAside, OnlyOurOwnLeftoversAreRemoved) {
    const support::TempFolder folder;
    // The form is the finished file's name, a dot, then digits or sixteen hexadecimal digits, then
    // ".tmp". "first.png" has no finished file here, while "media/a" has one.
    const std::set<std::string> leftovers = {"a.png.4242.tmp", "a.png.0123456789abcdef.tmp",
                                             "b.data.7.tmp",   "first.png.0123456789abcdef.tmp",
                                             "media/a.5.tmp",  "media/deep/b.0123456789abcdef.tmp"};
    // Near misses of the form: no middle part, an x among the digits, nothing before the first
    // dot, a g that is no hexadecimal digit, an ending after ".tmp", and ".TMP" in capitals. The
    // rest are finished files.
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
    // A folder and a link may bear a leftover's name too. Both have to stay, because only regular
    // files are cleared.
    fs::create_directory(folder / "a.png.5.tmp");
    fs::create_symlink(folder / "notes.tmp", folder / "b.data.6.tmp");
    // These names have the right form, so what keeps them is that they can be reached from the
    // cleared folder only through a link.
    const support::TempFolder players;
    const std::set<std::string> theirs = {"photo.jpg", "photo.jpg.20240101.tmp", "thesis.tex",
                                          "thesis.tex.0123456789abcdef.tmp"};
    for (const auto& name : theirs) ReplaceFile(players / name, "theirs");
    fs::create_directory_symlink(players.Path(), folder / "linked");

    RemoveLeftoversBelow(folder.Path());
    // Here the link is the starting folder itself, and it must not be followed either.
    RemoveLeftoversBelow(folder / "linked");
    std::set<std::string> kept = others;
    // The folders stay even when their last file was a leftover, as in "media/deep".
    kept.insert({"media", "media/deep", "a.png.5.tmp", "b.data.6.tmp", "linked"});
    EXPECT_EQ(Entries(folder.Path()), kept);
    EXPECT_EQ(ReadFile(folder / "notes.tmp"), "keep");
    EXPECT_EQ(Entries(players.Path()), theirs);

    const support::TempFolder anybodys;
    // "x.9.tmp" belongs to another file than the one named below, and "y.0123456789abcdef.tmp" has
    // just been written, so neither may go.
    const std::set<std::string> young = {"x", "y", "x.9.tmp", "y.0123456789abcdef.tmp"};
    for (const auto& name : young) ReplaceFile(anybodys / name, "half");
    for (const char* name : {"y.9.tmp", "y.00112233445566ff.tmp"}) {
        ReplaceFile(anybodys / name, "half");
        // 61 minutes is just over the hour given to RemoveLeftoversOf, so these two count as
        // abandoned.
        fs::last_write_time(anybodys / name, fs::file_time_type::clock::now() - std::chrono::minutes(61));
    }
    RemoveLeftoversOf(anybodys / "y", std::chrono::hours(1));
    EXPECT_EQ(Entries(anybodys.Path()), young) << "another file's leftover, and one that may be under way";
}

TEST(ReadingFiles, ReadsThemWholeUpToTheLimit) {
    constexpr std::uintmax_t kLimit = 100'000;
    const support::TempFolder folder;
    // An empty file gives an empty string, not nullopt, and the limit is inclusive: 100,000 bytes
    // are read, while the 100,001 below are not.
    for (const std::uintmax_t size : {std::uintmax_t{0}, std::uintmax_t{1}, kLimit}) {
        const std::string bytes(size, 'x');
        ReplaceFile(folder / "file", bytes);
        EXPECT_EQ(ReadFile(folder / "file", kLimit), bytes) << size;
    }
    ReplaceFile(folder / "over", std::string(kLimit + 1, 'x'));
    EXPECT_EQ(ReadFile(folder / "over", kLimit), std::nullopt);
    EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
    EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);

    // Files under /proc report a size of 0 although they have content. A reader that trusted the
    // reported size would return an empty string here.
    std::ifstream stream("/proc/self/cmdline");
    const std::string known{std::istreambuf_iterator<char>(stream), {}};
    ASSERT_FALSE(known.empty());
    EXPECT_EQ(ReadFile("/proc/self/cmdline"), known) << "a file whose size is not known ahead";
}

// A missing file is an ordinary answer, nullopt, while something of the wrong kind or size throws
// RefusedFile with the reason. ReadFile differs: it answers nullopt for a file over the limit.
TEST(ReadingRegularFiles, RefusesLinksPipesFoldersAndLargerFiles) {
    constexpr std::uintmax_t kLimit = 100;
    const support::TempFolder folder;
    ReplaceFile(folder / "full", std::string(kLimit, 'x'));
    ReplaceFile(folder / "over", std::string(kLimit + 1, 'x'));
    fs::create_symlink(folder / "full", folder / "link");
    fs::create_symlink(folder / "missing", folder / "dangling");
    // Opening a pipe for reading normally waits for a writer, and there is none, so a reader that
    // opened it plainly would hang the test.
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

// A folder held open, as the game holds its data folder.
class Held {
public:
    explicit Held(const fs::path& folder)
        : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), _hold(folder, _descriptor) {}
    // A copy would close the same descriptor a second time.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { close(_descriptor); }

private:
    // Must stay declared before _hold: members are initialised in the order of declaration, and
    // _hold is given this descriptor.
    int _descriptor;
    HeldFolder _hold;
};

// The caller names the exception type it expects. An exception of another type passes through and
// fails the test, and "nothing refused" matches none of the expected texts, so a missing refusal
// shows up in the comparison.
template <class Refusal>
std::string RefusalOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
    return "nothing refused";
}

// Below a held folder no link is followed, wherever on the way it is, and every kind of access says so.
TEST(HeldFolders, AreEnteredThroughNoLink) {
    // Two places for a link are tried: "Log" is a folder on the way to the file, and
    // "Data/GameData_V1.data" is the last part of the path. The messages differ accordingly.
    const support::TempFolder data, players;
    ReplaceFile(players / "Log/RVK_log_System.txt", "the player's own");
    ReplaceFile(players / "notes", "the player's own");
    fs::create_directory_symlink(players / "Log", data / "Log");
    fs::create_directory(data / "Data");
    fs::create_symlink(players / "notes", data / "Data/GameData_V1.data");
    const Held held(data.Path());

    const fs::path throughFolder = data / "Log/RVK_log_System.txt";
    const std::string linkOnTheWay = throughFolder.string() + " is refused: Log on the way is a link";
    EXPECT_EQ(RefusalOf<RefusedFile>([&] { ReadRegularFile(throughFolder, 100); }), linkOnTheWay);
    EXPECT_EQ(RefusalOf<RefusedFile>([&] { OpenInPlace(throughFolder, InPlace::Emptied); }), linkOnTheWay);
    // The text of a system_error may go on with the description of its error code, so only the
    // start is compared.
    EXPECT_THAT(RefusalOf<std::system_error>([&] { ReplaceFile(throughFolder, "the game's"); }),
                testing::StartsWith(linkOnTheWay));
    // Setting aside reports a refusal as nullopt, where the other calls throw.
    EXPECT_EQ(SetAside(throughFolder), std::nullopt);
    EXPECT_THAT(RefusalOf<std::system_error>([&] { RemoveFile(throughFolder); }), testing::StartsWith(linkOnTheWay));
    EXPECT_EQ(RefusalOf<RefusedFile>([&] { OpenInPlace(data / "Data/GameData_V1.data", InPlace::Appended); }),
              (data / "Data/GameData_V1.data").string() + " is refused: it is a link");
    EXPECT_EQ(ReadFile(players / "Log/RVK_log_System.txt"), "the player's own");
    EXPECT_EQ(ReadFile(players / "notes"), "the player's own");
    // Removing is allowed when the link is the last part: the link itself goes, and the player's
    // file behind it stays, as the listing below confirms.
    RemoveFile(data / "Data/GameData_V1.data");
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "Data/GameData_V1.data")));
    EXPECT_EQ(Entries(players.Path()), (std::set<std::string>{"Log", "Log/RVK_log_System.txt", "notes"}));

    // Folders missing on the way are made when writing. When reading, a missing folder gives
    // nullopt, like a missing file.
    ReplaceFile(data / "Bundle/media/a", "made on the way");
    EXPECT_EQ(ReadRegularFile(data / "Bundle/media/a", 100), "made on the way");
    EXPECT_EQ(ReadRegularFile(data / "Bundle/missing/a", 100), std::nullopt);
}

// A folder removed or renamed is no longer the one held: nothing is written, and it is not made again at its path.
TEST(HeldFolders, AreWrittenOnlyWhileTheyAreAtTheirPath) {
    const support::TempFolder place;
    const fs::path data = place / "data";
    const fs::path moved = place / "moved";
    ReplaceFile(data / "Data/save", "first");
    const Held held(data);
    // Kept as functions so that the same writes can be tried in several states of the folder; the
    // first is run again after a new folder has taken the path and once the held one is back.
    const std::function<void()> writes[] = {
        [&] { ReplaceFile(data / "Data/save", "second"); },
        [&] { ReplaceFile(data / "new/file", "second"); },
        [&] { OpenInPlace(data / "Log/log", InPlace::Emptied); },
        [&] { RenameInItsFolder(data / "Data/save", "other"); },
        [&] { RemoveFile(data / "Data/save"); },
    };

    // An open descriptor follows its folder through a rename. Writes that relied on the descriptor
    // alone would therefore land in "moved", and writes by path alone would make "data" again; the
    // checks below exclude both.
    fs::rename(data, moved);
    for (const auto& write : writes) EXPECT_THROW(write(), std::system_error);
    EXPECT_EQ(SetAside(data / "Data/save"), std::nullopt);
    EXPECT_FALSE(fs::exists(data));
    EXPECT_EQ(Entries(moved), (std::set<std::string>{"Data", "Data/save"}));

    // The path exists again but leads to a different folder, so checking that something is there
    // would not be enough.
    fs::create_directory(data);
    EXPECT_THROW(writes[0](), std::system_error) << "a new folder at the path is not the one held";
    EXPECT_TRUE(fs::is_empty(data));
    fs::remove(data);

    // Once the held folder is back at its path, writing works again without holding it anew.
    fs::rename(moved, data);
    writes[0]();
    EXPECT_EQ(ReadRegularFile(data / "Data/save", 100), "second");
}

// The log and the analytics are written in place: nothing at their name but a regular file of its own is opened.
TEST(WritingInPlace, RefusesLinksPipesFoldersAndFilesWithAnotherName) {
    const support::TempFolder folder;
    ReplaceFile(folder / "players", "the player's own");
    fs::create_symlink(folder / "players", folder / "link");
    fs::create_symlink(folder / "missing", folder / "dangling");
    // A hard link is a second name of the same file: emptying it would empty "players" as well,
    // though no symbolic link is involved.
    fs::create_hard_link(folder / "players", folder / "hard");
    fs::create_directory(folder / "folder");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((folder / "read pipe").c_str(), 0600), 0);
    // With a reader present, opening the pipe for writing succeeds, so the refusal has to come
    // from looking at what was opened. O_NONBLOCK lets this open return although nobody writes
    // yet.
    const int reader = open((folder / "read pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    const std::pair<const char*, const char*> refused[] = {{"link", "a link"},
                                                           {"dangling", "a link"},
                                                           {"hard", "a file with another name"},
                                                           {"folder", "not a regular file"},
                                                           {"pipe", "not a regular file"},
                                                           {"read pipe", "not a regular file"}};
    for (const auto& [name, why] : refused) {
        EXPECT_EQ(RefusalOf<RefusedFile>([&] { OpenInPlace(folder / name, InPlace::Emptied); }),
                  fmt::format("{} is refused: it is {}", (folder / name).string(), why));
    }
    close(reader);
    EXPECT_EQ(ReadFile(folder / "players"), "the player's own");
    // Opening the dangling link to create a file would have made this one.
    EXPECT_FALSE(fs::exists(folder / "missing"));

    // The file is let go at the end of each call, so the text is written out before it is read
    // back.
    const auto write = [&](InPlace mode, std::string_view line) {
        const OpenFile file = OpenInPlace(folder / "Log/log", mode);
        std::fputs(std::string(line).c_str(), file.get());
    };
    // Opening makes the missing "Log" folder and the file. Appending then gives "one two", and
    // emptying leaves "three" without a rest of the longer text.
    write(InPlace::Emptied, "one ");
    write(InPlace::Appended, "two");
    EXPECT_EQ(ReadFile(folder / "Log/log"), "one two");
    write(InPlace::Emptied, "three");
    EXPECT_EQ(ReadFile(folder / "Log/log"), "three");
}

}  // namespace
}  // namespace base
