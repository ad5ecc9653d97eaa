/*
 * Plays the game while its data folder cannot be written, and checks that the old save stays
 * whole, that the player is told once per trouble, and that the withheld data reaches the file
 * later. A trouble is an object whose lifetime is the outage: PlayThrough and CatchUp build it in
 * an inner scope from the arguments passed on, so one course serves both a full disk and a
 * read-only folder. Toasts are gathered by a component that looks at each frame, so Heard has to
 * be called once before the outage. The last two tests make their trouble by moving or linking
 * folders instead.
 */
#include <array>
#include <optional>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "base/files.h"
#include "base/text/strings.h"
#include "data/language/language_utility.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "playtest/look.h"
#include "support/fixtures/play_test.h"
#include "support/surroundings/full_disk.h"
#include "ui/message/instance_message.h"

namespace SW {
namespace {

namespace fs = std::filesystem;

// Root also gives up its right to write in spite of the permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
        ChangeWriting(fs::perm_options::remove);
        // The rights found here are kept for the destructor. Only the effective set of the copy is
        // changed; the permitted set stays, and that is what allows the right to be raised again
        // later.
        syscall(SYS_capget, &_header, _rightsBefore.data());
        auto rights = _rightsBefore;
        // CAP_DAC_OVERRIDE lets a process ignore permission bits, so removing the write bit alone
        // would not stop root. Its number is below 32, so it lies in the first of the two words.
        rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &_header, rights.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &_header, _rightsBefore.data());
        ChangeWriting(fs::perm_options::add);
    }

private:
    // Only the owner's write bit changes. Read and search bits stay, so the walk can still enter
    // folders whose write bit has just been taken away.
    void ChangeWriting(fs::perm_options change) const {
        fs::permissions(_folder, fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
    }

    fs::path _folder;
    // Version 3 of the interface passes 64 capability bits as two structs, hence the size of the
    // array below. The pid is left at zero, which means the calling thread.
    __user_cap_header_struct _header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _rightsBefore{};
};

// Kept with the toast, so that it hears every toast of the run.
class ToastsHeard : public Component {
public:
    // A toast is noted on the first frame that shows one after a frame that showed none, so one
    // that stays for 100 frames gives one text. Two toasts count as two only if at least one frame
    // between them is empty.
    void OnFrame() override {
        const std::optional<playtest::ShownToast> toast = playtest::CurrentToast();
        if (toast && !_wasShown) texts.push_back(toast->text);
        _wasShown = toast.has_value();
    }
    std::vector<std::string> texts;

private:
    bool _wasShown = false;
};

class DiskTrouble : public support::PlayTest {
protected:
    // The first call attaches the listener, and toasts from before it are not in the list. The
    // list is never cleared, so later calls return everything since then: one text after the first
    // trouble, two after the second.
    std::vector<std::string> Heard() {
        const Ref<InstanceMessage> toast = InstanceMessage::Instance();
        auto heard = toast->Owner().Get<ToastsHeard>();
        if (!heard) heard = toast->Owner().Add<ToastsHeard>();
        return heard->texts;
    }
    // Tries a real write of 4096 bytes, because a trouble may not take hold on every machine. Only
    // a system_error counts as unable to write; another exception would fail the test.
    bool CanWrite() const {
        try {
            base::ReplaceFile(dataFolder / "probe", std::string(4096, 'x'));
        } catch (const std::system_error&) {
            return false;
        }
        fs::remove(dataFolder / "probe");
        return true;
    }
    // The description may spell a line break as a backslash and an n. These become real line
    // breaks, as in the text of the toast it is compared with.
    static std::string Notice(const char* key) {
        return base::Replace(SWUtility::LanguageUtility::GetDescription(key), "\\n", "\n");
    }

    // Each trouble is told once, for all the saves that it spoils, and then no more.
    template <class Trouble>
    void PlayThrough(const char* noticeKey, const auto&... arguments) {
        constexpr int kSong = 3;
        // Reads the player data in memory, with 0 for a song that has no record. After the new
        // start at the end, it therefore shows what came back from the file.
        const auto stars = [] {
            const auto* record = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(kSong);
            return record ? record->GetStar : 0;
        };
        const fs::path file = dataFolder / "Data/GameData_V1.data";
        setup.options.network = platform::NetworkMode::On;
        StartWithPlayer();
        ReplaceChart(kSong, support::ChartOf("1 2 | 3 4 | 1 2"));
        const auto oldSave = base::ReadFile(file);
        // Called only to attach the listener before the trouble begins.
        Heard();
        {
            const Trouble trouble{arguments...};
            // The skip returns from this helper alone, but the helper is the whole body of its
            // tests, so nothing runs after it. The trouble is undone on the way out.
            if (CanWrite()) GTEST_SKIP() << "the trouble cannot be made here: a file of 4 KB can still be written";
            StartRun(kSong);
            Player().PlayToTheEnd();
            StepUntilResult();
            StepSeconds(5);
            // Going to the background is one more moment at which the game writes what is pending,
            // so it belongs inside the outage and must not bring a second notice.
            Game().Background();
            Game().Foreground();
            Step();
            StepSeconds(3);
        }
        // No frame is stepped between the end of the trouble and these checks, so the file is
        // still as the outage left it.
        EXPECT_THAT(Heard(), testing::ElementsAre(Notice(noticeKey)));
        EXPECT_FALSE(Game().HasQuit());
        EXPECT_EQ(base::ReadFile(file), oldSave);
        for (const auto& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
            EXPECT_NE(entry.path().extension(), ".tmp");
        }

        // The first save that succeeds catches up, and a new trouble is told again.
        OffLineDataManager::Instance().SaveGameData();
        // A save that succeeds shows no toast, so the count stays at one.
        StepSeconds(3);
        EXPECT_EQ(Heard().size(), 1U);
        {
            // Two failed saves within one new outage add a single notice, taking the count from
            // one to two.
            const Trouble trouble{arguments...};
            OffLineDataManager::Instance().SaveGameData();
            OffLineDataManager::Instance().SaveGameData();
            StepSeconds(3);
        }
        EXPECT_EQ(Heard().size(), 2U);
        OffLineDataManager::Instance().SaveGameData();
        // The game starts anew and loads the file, so the three stars below prove that the run
        // played during the first outage was saved in the end.
        Start();
        StepUntilScene("Lobby");
        EXPECT_EQ(stars(), 3);
    }
    // What could not be written is written at the next chance once the trouble is over, and told once.
    template <class Trouble>
    void CatchUp(const char* noticeKey, const auto&... arguments) {
        constexpr int kSong = 3;
        // One point short of the next level, so that the run lifts the player from level 1 to 2.
        // The level then tells memory and file apart.
        StartWithPlayer([](auto& player) { player.Exp = player.MaxExp() - 1; });
        ReplaceChart(kSong, support::ChartOf("1 2 | 3 4 | 1 2"));
        Heard();
        {
            const Trouble trouble{arguments...};
            if (CanWrite()) GTEST_SKIP() << "the trouble cannot be made here: a file of 4 KB can still be written";
            StartRun(kSong);
            Player().PlayToTheEnd();
            // Goes back, once per check, until the button to the lobby is on offer.
            StepUntil([&] {
                if (Offers(kToLobby)) return true;
                Game().Back();
                return false;
            });
        }
        // Saved is the player in memory, already at level 2; Stored is the file, still at level 1.
        EXPECT_EQ(std::pair(Saved().Level, Stored().Level), std::pair(2, 1));
        // The trouble is over, but a passing frame alone must not write; the change of scene below
        // does.
        Step();
        EXPECT_EQ(Stored().Level, 1) << "no chance came yet";
        Click(kToLobby);
        StepUntilScene("Lobby");
        Step();
        EXPECT_EQ(Stored().Level, 2) << "written as the scene changed";
        EXPECT_THAT(Heard(), testing::ElementsAre(Notice(noticeKey)));

        // Each call is a short outage of its own that ends on return, leaving one value pending.
        // The amounts 1, 2 and 3 differ, so a value found in the file can only come from the
        // chance just tested.
        const auto failToSaveGold = [&](int gold) {
            const Trouble trouble{arguments...};
            Saved().SetRealGold(gold);
            OffLineDataManager::Instance().SaveGameData();
            EXPECT_NE(Stored().RealGold, gold);
        };
        failToSaveGold(1);
        // Brackets the timed retry: not yet after 20 seconds, done by 40.
        StepSeconds(20);
        EXPECT_NE(Stored().RealGold, 1);
        StepSeconds(20);
        EXPECT_EQ(Stored().RealGold, 1) << "written after a while";
        failToSaveGold(2);
        Game().Background();
        EXPECT_EQ(Stored().RealGold, 2) << "written as the game went to the background";
        Game().Foreground();
        failToSaveGold(3);
        Game().Quit();
        EXPECT_EQ(Stored().RealGold, 3) << "written as the game quit";
    }

    // Reads and parses the file on every call, so it shows what is on the disk and not what the
    // game holds in memory.
    LocalPlayerInfoData Stored() const {
        const auto bytes = base::ReadFile(dataFolder / "Data/GameData_V1.data").value_or("");
        return SWUtility::OffLineDataUtility::FromBytes<LocalGameData>(bytes).value().GetPlayerInfoData();
    }

    static constexpr std::string_view kToLobby = "IngameResultUI::OnClickLobby";
};

TEST_F(DiskTrouble, AFullDiskLeavesTheOldSaveWholeAndTheGameRunning) {
    PlayThrough<support::FullDisk>("SAVE_FAILED_DISK_FULL_MSG");
}

TEST_F(DiskTrouble, AReadOnlyFolderLeavesTheOldSaveWholeAndTheGameRunning) {
    // The folder is handed to every ReadOnlyFolder that the course creates; FullDisk needs no
    // argument.
    PlayThrough<ReadOnlyFolder>("SAVE_FAILED_NOT_WRITABLE_MSG", dataFolder.Path());
}

TEST_F(DiskTrouble, WhatAFullDiskKeptFromTheFileIsWrittenAtTheNextChance) {
    CatchUp<support::FullDisk>("SAVE_FAILED_DISK_FULL_MSG");
}

TEST_F(DiskTrouble, WhatAReadOnlyFolderKeptFromTheFileIsWrittenAtTheNextChance) {
    CatchUp<ReadOnlyFolder>("SAVE_FAILED_NOT_WRITABLE_MSG", dataFolder.Path());
}

// The game writes only into the folder that it holds. Moved away, the folder is not made again at its old path, where
// a second copy could then start; the save fails, is told, and catches up once the folder is back.
TEST_F(DiskTrouble, ADataFolderMovedAwayIsNeverMadeAgainAndTheSaveCatchesUpWhenItIsBack) {
    // A sibling of the data folder, so that the rename stays within one file system.
    const fs::path moved = dataFolder.Path().string() + ".moved";
    StartWithPlayer();
    StepUntilScene("Lobby");
    Heard();
    fs::rename(dataFolder.Path(), moved);
    Saved().SetRealGold(1);
    OffLineDataManager::Instance().SaveGameData();
    StepSeconds(3);
    EXPECT_FALSE(fs::exists(dataFolder.Path()));
    EXPECT_THAT(Heard(), testing::ElementsAre(Notice("SAVE_FAILED_NOT_WRITABLE_MSG")));

    // An empty folder now stands at the old path. The 40 seconds are long enough for a timed
    // retry, which must leave it empty.
    fs::create_directory(dataFolder.Path());
    StepSeconds(40);
    EXPECT_TRUE(fs::is_empty(dataFolder.Path())) << "a new folder at the path is not the one held";
    fs::remove(dataFolder.Path());

    fs::rename(moved, dataFolder.Path());
    StepSeconds(40);
    EXPECT_EQ(Stored().RealGold, 1);
    // The retries that failed meanwhile belong to the same trouble and are not told again.
    EXPECT_EQ(Heard().size(), 1U);
}

// A save that can be neither read nor set aside, here behind a linked folder, is not written over; the player, who
// meets a new player's lobby, is told that the run is not saved.
TEST_F(DiskTrouble, ASaveThatIsRefusedAndCannotBeSetAsideIsToldAndLeftWhole) {
    const fs::path elsewhere = dataFolder.Path().string() + ".elsewhere";
    StartWithPlayer([](auto& player) { player.Level = 5; });
    // The game has to quit first, so that the save is complete before its folder is moved away.
    Game().Quit();
    fs::rename(dataFolder / "Data", elsewhere);
    fs::create_directory_symlink(elsewhere, dataFolder / "Data");
    const auto oldSave = base::ReadFile(elsewhere / "GameData_V1.data");
    Start();
    StepUntilScene("Lobby");
    Heard();
    Saved().SetRealGold(1);
    OffLineDataManager::Instance().SaveGameData();
    OffLineDataManager::Instance().SaveGameData();
    StepSeconds(3);
    EXPECT_THAT(Heard(), testing::ElementsAre(Notice("SAVE_FAILED_NOT_WRITABLE_MSG")));
    EXPECT_THAT(Log(), testing::HasSubstr("Data on the way is a link"));
    Game().Quit();
    // Compared after quitting, since that too is a moment at which a pending save is written.
    EXPECT_EQ(base::ReadFile(elsewhere / "GameData_V1.data"), oldSave);
    // This folder lies beside the data folder, not in it, so it is removed here.
    fs::remove_all(elsewhere);
}

}  // namespace
}  // namespace SW
