// Every tap of a shipped song is heard as a new note: the songs are played in auto-play, and three standard onset
// detectors each look for a new note near each tap in the recorded mix.

#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/surroundings/shell.h"
#include "support/surroundings/temp_folder.h"

namespace {

// Of all the songs' taps together, and of the fill taps, which no melody note starts, for each detector.
constexpr double kHeardShare = 0.995;
constexpr double kFillsHeardShare = 0.98;

std::vector<int> Counts(const std::string& cell) {
    static const std::regex kNumber("[0-9]+");
    std::vector<int> counts;
    for (auto number = std::sregex_iterator(cell.begin(), cell.end(), kNumber); number != std::sregex_iterator();
         ++number) {
        counts.push_back(std::stoi(number->str()));
    }
    return counts;
}

TEST(HeardTaps, EveryDetectorHearsNearlyEveryTapOfTheSongsAsANewNote) {
    const support::TempFolder folder;
    const support::ShellResult run =
        support::RunShell(fmt::format("tap_levels --data-dir '{}' --network off", folder.Path().string()));
    // It exits with 1 when a tap is missed, and lists those on standard error.
    ASSERT_LE(run.status, 1) << run.err;
    std::smatch all;
    ASSERT_TRUE(
        std::regex_search(run.out, all, std::regex(R"(\| all \| ([0-9]+) \| ([0-9 /]+) \| ([0-9]+) \| ([0-9 /]+) \|)")))
        << run.out;
    const int taps = std::stoi(all[1]);
    const int fillTaps = std::stoi(all[3]);
    EXPECT_GT(taps, 4000);
    EXPECT_GT(fillTaps, 500);
    const std::vector<int> heard = Counts(all[2].str());
    const std::vector<int> fillsHeard = Counts(all[4].str());
    ASSERT_EQ(heard.size(), 3u) << run.out;
    ASSERT_EQ(fillsHeard.size(), 3u) << run.out;
    for (std::size_t detector = 0; detector < heard.size(); ++detector) {
        EXPECT_GE(heard[detector], kHeardShare * taps) << run.err;
        EXPECT_GE(fillsHeard[detector], kFillsHeardShare * fillTaps) << run.err;
    }
}

}  // namespace
