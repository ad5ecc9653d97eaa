#include <filesystem>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/surroundings/shell.h"
#include "support/surroundings/temp_folder.h"

namespace {

const std::regex kCount("[0-9]+");

// The tutorial's taps all come over silence or soft notes: each is found where the game placed it, and every detector
// hears its fill taps and all but the odd melody note, on which ringing before it may set an onset just out of reach.
TEST(TapLevels, RecordsTheTutorialInAutoPlayAndHearsEveryTap) {
    const support::TempFolder folder;
    const support::ShellResult run =
        support::RunShell(fmt::format("tap_levels --data-dir '{}' --network off --song 1", folder.Path().string()));
    ASSERT_LE(run.status, 1) << run.err;
    std::smatch row;
    ASSERT_TRUE(std::regex_search(
        run.out, row,
        std::regex(R"(\| ode_to_joy \| ([0-9]+) \| ([0-9 /]+) \| ([0-9]+) \| ([0-9 /]+) \| [0-9.]+ dB \|)")))
        << run.out;
    const int taps = std::stoi(row[1]);
    EXPECT_GT(taps, 100);
    const std::string heard = row[2];
    for (auto count = std::sregex_iterator(heard.begin(), heard.end(), kCount); count != std::sregex_iterator();
         ++count)
        EXPECT_GE(std::stoi(count->str()), taps - 1) << run.err;
    EXPECT_EQ(row[4], fmt::format("{0} / {0} / {0}", row[3].str()));
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "song1.wav"), 48000 * 4 * 45);
}

}  // namespace
