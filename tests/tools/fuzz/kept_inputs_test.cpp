/*
 * Feeds the stored inputs of each reader to one harness, whole and cut in half, and expects no
 * exception.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "fuzz/harness.h"
#include "support/surroundings/source_path.h"
#include "support/surroundings/temp_folder.h"

namespace fuzz {
namespace {

TEST(Fuzzing, TheSeedsAndTheInputsThatOnceFoundFaultsAreReadWithoutHarm) {
    const support::TempFolder folder;
    Harness harness(folder.Path());
    for (const Reader& reader : Readers()) {
        const auto inputs = support::SourcePath("tests/fixtures/fuzz") / reader.name;
        // An empty folder would let the loop below pass without having tested anything.
        ASSERT_FALSE(std::filesystem::is_empty(inputs));
        for (const auto& input : std::filesystem::directory_iterator(inputs)) {
            const std::string bytes = base::ReadFile(input).value();
            EXPECT_NO_THROW(harness.Feed(reader, bytes)) << input.path();
            // Cuts the input off midway: of 9 bytes the first 4 remain.
            EXPECT_NO_THROW(harness.Feed(reader, bytes.substr(0, bytes.size() / 2))) << "half of " << input.path();
        }
    }
}

}  // namespace
}  // namespace fuzz
