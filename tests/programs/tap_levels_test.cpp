#include <filesystem>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/surroundings/shell.h"
#include "support/surroundings/temp_folder.h"

namespace {

// The tutorial's taps all come over silence or soft notes: each is found where the game placed it, and heard by every
// detector.
TEST(TapLevels, RecordsTheTutorialInAutoPlayAndHearsEveryTap) {
    const support::TempFolder folder;
    const support::ShellResult run =
        support::RunShell(fmt::format("tap_levels --data-dir '{}' --network off --song 1", folder.Path().string()));
    ASSERT_EQ(run.status, 0) << run.err;
    std::smatch row;
    ASSERT_TRUE(std::regex_search(
        run.out, row,
        std::regex(R"(\| ode_to_joy \| ([0-9]+) \| ([0-9 /]+) \| ([0-9]+) \| ([0-9 /]+) \| [0-9.]+ dB \|)")))
        << run.out;
    EXPECT_GT(std::stoi(row[1]), 100);
    EXPECT_EQ(row[2], fmt::format("{0} / {0} / {0}", row[1].str()));
    EXPECT_EQ(row[4], fmt::format("{0} / {0} / {0}", row[3].str()));
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "song1.wav"), 48000 * 4 * 45);
}

}  // namespace
