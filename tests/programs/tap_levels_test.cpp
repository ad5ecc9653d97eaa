#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/surroundings/shell.h"
#include "support/surroundings/temp_folder.h"

namespace {

// The tutorial's taps all come over silence or soft notes: each is found where the game placed it, and heard.
TEST(TapLevels, RecordsTheTutorialInAutoPlayAndFindsEveryTapHeard) {
    const support::TempFolder folder;
    const support::ShellResult run =
        support::RunShell(fmt::format("tap_levels --data-dir '{}' --network off --song 1", folder.Path().string()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, testing::ContainsRegex(R"(\| ode_to_joy \| 1[0-9][0-9] \| 0 \| [0-9.]+ dB \|)"));
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "song1.wav"), 48000 * 4 * 45);
}

// Song 20, the Prelude in C, is one line of eighths and sixteenths: each tap is heard over the notes that still ring
// only while every sample falls fast after its attack.
TEST(TapLevels, HearsEveryTapOfTheLongestRunOfOneLine) {
    const support::TempFolder folder;
    const support::ShellResult run =
        support::RunShell(fmt::format("tap_levels --data-dir '{}' --network off --song 20", folder.Path().string()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, testing::ContainsRegex(R"(\| prelude_in_c \| [0-9]+ \| 0 \| [0-9.]+ dB \|)"));
}

}  // namespace
