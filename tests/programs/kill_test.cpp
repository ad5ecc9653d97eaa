/*
 * Runs save_killer on a fresh data folder and accepts only status 0 together with its exact
 * one-line report.
 */
#include <gtest/gtest.h>

#include "support/surroundings/shell.h"
#include "support/surroundings/temp_folder.h"

namespace {

TEST(Killing, NoFinishedSaveIsLost) {
    const support::TempFolder folder;
    const auto result = support::RunShell("save_killer --kills 15 --data-dir " + folder.Path().string());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "15 kills, no save lost\n");
}

}  // namespace
