/*
 * Starts the programs in surroundings where they must refuse, and checks the exit status, the
 * complaint on stderr and that nothing was written. The first test works through a table of
 * commands. The other two set up a user without a home and a data folder that is already in use.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/data_folder.h"
#include "support/surroundings/shell.h"
#include "support/surroundings/temp_folder.h"

namespace {

using testing::HasSubstr;

TEST(Start, BadInputGetsOneLineAndAStatusAndWritesNothing) {
    struct Case {
        std::string command;
        int status;
        std::string complaint;
    };
    // The Gallery scene counts as unknown here because --developer is not given. In the file key
    // with accents each é takes two bytes, so its 5 + 24 + 3 = 32 bytes have the right length and
    // yet are not ASCII. Nobody, not even root, can make a folder below /dev/null.
    const std::vector<Case> cases{
        {"strumwell --frobnicate", 2, "--frobnicate"},
        {"strumwell --network sometimes", 2, "--network"},
        {"strumwell --set nonsense=1", 2, "nonsense"},
        {"strumwell --set proAudio", 2, "KEY=VALUE"},
        {"strumwell --set proAudio=1", 2, "true or false"},
        {"strumwell --set fileKey=hush", 2, "32 ASCII"},
        {"STRUMWELL_FILE_KEY=hush-éééééééééééé567 strumwell", 2, "32 ASCII"},
        {"strumwell --resources /nowhere", 2, "resources are missing"},
        {"strumwell --scene Cellar", 2, "no scene"},
        {"playtest --scene Gallery", 2, "no scene"},
        {"strumwell", 1, "no display"},
        {"DISPLAY=:4711 strumwell", 1, "no display"},
        {"playtest --data-dir /dev/null/data", 1, "cannot write"},
        {"playtest --clock yesterday", 2, "--clock"},
        {"playtest --seed many", 2, "--seed"},
    };
    const support::TempFolder home;
    for (const auto& [command, status, complaint] : cases) {
        SCOPED_TRACE(command);
        // The variables are cleared before the command, so a case can still set its own in front
        // of the program, as the one with DISPLAY does.
        const auto result = support::RunShell("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export XDG_DATA_HOME=" +
                                              home.Path().string() + "; " + command);
        EXPECT_EQ(result.status, status);
        EXPECT_THAT(result.err, HasSubstr(complaint));
        // The file keys in the table contain this word: a complaint must not repeat the key.
        EXPECT_THAT(result.err, Not(HasSubstr("hush")));
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
        // The cases share this folder, so a file left by one also fails those after it.
        EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
    }
}

// A user with no home in the password database, and no absolute HOME, has nowhere to keep the save.
TEST(Start, WithoutAHomeTheStartAsksForADataFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can start the game as a user that the password database lacks";
    const auto result = support::RunShell(
        "cd /tmp && setpriv --reuid=54321 --regid=54321 --clear-groups env -u XDG_DATA_HOME HOME=relative "
        "playtest --network off </dev/null");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("give one with --data-dir DIR"));
    // A relative HOME, if it were used, would make its folder below the /tmp that the command
    // changed to.
    EXPECT_FALSE(std::filesystem::exists("/tmp/relative"));
}

TEST(Start, ASecondCopyOnTheSameDataFolderIsRefused) {
    const support::TempFolder folder;
    // Has to stay alive while the shell runs, as it is what holds the folder against the second
    // process.
    const platform::DataFolder firstCopy(folder.Path());
    const auto second = support::RunShell("playtest --data-dir " + folder.Path().string());
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.err, HasSubstr("another copy"));
}

}  // namespace
