// Every tap of a shipped song is heard as a new note: the songs are played in auto-play, and an onset detector looks
// for a new note near each tap in the recorded mix.

#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/surroundings/shell.h"
#include "support/surroundings/temp_folder.h"

namespace {

// Of all the songs' taps together. The few missed are fill notes that the arranger cannot bring out within what a
// song allows above the melody, or at all, and melody notes that follow too closely on what rings before them.
constexpr double kHeardShare = 0.999;

TEST(HeardTaps, NearlyEveryTapOfTheSongsIsHeardAsANewNote) {
    const support::TempFolder folder;
    const support::ShellResult run =
        support::RunShell(fmt::format("tap_levels --data-dir '{}' --network off", folder.Path().string()));
    // It exits with 1 when a tap is missed, and lists those on standard error.
    ASSERT_LE(run.status, 1) << run.err;
    std::smatch all;
    ASSERT_TRUE(std::regex_search(run.out, all, std::regex(R"(\| all \| ([0-9]+) \| ([0-9]+) \|)"))) << run.out;
    const int taps = std::stoi(all[1]);
    EXPECT_GT(taps, 4000);
    EXPECT_GE(std::stoi(all[2]), kHeardShare * taps) << run.err;
}

}  // namespace
