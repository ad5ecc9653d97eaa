/*
 * Checks the GIF decoder on small generated files and the player that shows them in the game.
 * Pictures are turned into strings with one letter for each pixel or frame, so that a whole
 * animation can be compared at a glance. Watch reuses one player, so it clears what the previous
 * animation left before it starts the next.
 */
#include "base/files.h"
#include "services/promotion/gif/gif_decoder.h"
#include "services/promotion/gif/gif_ui_player.h"
#include "support/fixtures/engine_test.h"
#include "support/surroundings/gif_bytes.h"

namespace KestrelGames::GifCrossPromo {
namespace {

using enum support::GifColor;
using support::GifBytes;

// Transparency is tested first, as the colour of such a pixel does not matter. Whatever is neither
// red nor green counts as blue.
char Initial(platform::Pixel pixel) {
    if (pixel.a == 0) return '.';
    if (pixel.r > 0) return 'r';
    return pixel.g > 0 ? 'g' : 'b';
}

TEST(GifDecoding, EachFrameIsPaintedOverWhatThePreviousOneLeft) {
    // The last number of a patch is its disposal. Green has 3, so the red below it returns before
    // blue is drawn. Blue has 2, so its pixel is cleared and shows as a dot in the fourth row. The
    // last patch is 9 by 9 at x = 3 and is clipped to the canvas of 4.
    GifDecoder decoder(GifBytes({{Red, 0, 0, 0, 4, 4},
                                 {Green, 0, 1, 0, 1, 1, 3},
                                 {Blue, 0, 2, 0, 1, 1, 2},
                                 {Transparent, 0, 0, 0, 4, 4},
                                 {Green, 0, 3, 0, 9, 9}},
                                4));
    std::vector<std::string> topRows;
    while (const auto frame = decoder.Next()) {
        std::string& row = topRows.emplace_back();
        for (int x = 0; x < 4; ++x) row += Initial(frame->picture.At(x, 0));
    }
    EXPECT_THAT(topRows, testing::ElementsAre("rrrr", "rgrr", "rrbr", "rr.r", "rr.g"));
}

TEST(GifDecoding, NoCutOffOrAbsurdlyLargeFileIsWhole) {
    const std::string whole = GifBytes({{Red}, {Green}});
    EXPECT_TRUE(GifDecoder::IsWhole(whole));
    // Tries each shorter beginning of the file, from no bytes at all to all but the last one.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(GifDecoder::IsWhole(whole.substr(0, size))) << size;
    EXPECT_FALSE(GifDecoder::IsWhole(GifBytes({{Red}}, 60'000)));
    EXPECT_FALSE(GifDecoder::IsWhole(GifBytes(std::vector<support::GifPatch>(16), GifDecoder::kLongestSide)));
}

class GifPlaying : public support::EngineTest {
protected:
    // What shows in each of the first frames of the game.
    std::string Watch(const std::vector<support::GifPatch>& frames, bool loop) {
        base::ReplaceFile(dataFolder / "a.gif", GifBytes(frames));
        player.Owner().GetOrAdd<engine::Image>().sprite = nullptr;
        player.Reset();
        player.loop = loop;
        player.Play(dataFolder / "a.gif");
        std::string seen;
        // Looks before it steps, so the first letter is what shows right after Play.
        for (int i = 0; i < 12; ++i, Step()) {
            seen += player.image->sprite ? Initial(player.image->sprite->texture->Pixels().At(0, 0)) : '.';
        }
        return seen;
    }

    GifUIPlayer& player = engine::NewObject("Gif").Add<GifUIPlayer>();
};

TEST_F(GifPlaying, EachFrameShowsForItsDelayButAtLeastOnce) {
    const std::vector<support::GifPatch> frames{{Red, 40}, {Green, 0}, {Blue, 20}};
    // The delays 40, 0 and 20 last three, one and two frames, so a round is rrrgbb and twelve
    // frames hold two of them.
    EXPECT_EQ(Watch(frames, true), "rrrgbbrrrgbb");
    // Without the loop the last picture stays, though the player has stopped.
    EXPECT_EQ(Watch(frames, false), "rrrgbbbbbbbb");
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Watch({}, true), "............");
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace KestrelGames::GifCrossPromo
