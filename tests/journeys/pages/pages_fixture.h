// Journeys that begin on one of the lobby's pages.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/draw/screen/screen.h"
#include "support/driving/ads.h"
#include "support/fixtures/journey_test.h"
#include "support/reading/listed_songs.h"
#include "ui/theme/theme.h"

namespace pages {

using support::ListedSongs;

class PagesTest : public support::JourneyTest {
protected:
    PagesTest() { setup.options.network = platform::NetworkMode::On; }

    void StartOn(SW::BottomMenuType page, support::PlayerEdit edit = [](auto&) {}) {
        StartWithPlayer(std::move(edit));
        GoTo(page);
    }
    void GoTo(SW::BottomMenuType page) {
        AwaitLobby();
        OpenPage(page);
    }

    void ScrollUp(float distance) {
        constexpr int kMoves = 10;
        const base::Vec2 from{400, 1100};
        Game().Down(0, from);
        for (int move = 0; move <= kMoves; ++move) {
            Step();
            Game().Move(0, from - base::Vec2(0, distance * move / kMoves));
        }
        StepSeconds(0.5f);
        Game().Up(0);
        StepSeconds(0.5f);
    }

    // Frame by frame through `scenes` to the end of the last one's fade-in: the screen darkens and lightens only as
    // fast as a fade does, so none is cut off half-lit, and nothing lights up before it has gone dark.
    void ExpectOnlyFadesThrough(const std::vector<std::string>& scenes) {
        const float fadeFrames = ui::theme::kFadeSeconds * platform::HeadlessHost::kFramesPerSecond;
        std::vector<float> frames;
        std::size_t seen = 0;
        for (int after = 0; after < fadeFrames + 10; after += seen == scenes.size() ? 1 : 0) {
            ASSERT_LT(frames.size(), 300U) << "did not reach " << scenes.back();
            Step();
            frames.push_back(Brightness());
            if (seen < scenes.size() && Game().Scene() == scenes[seen]) ++seen;
        }
        const float lightest = std::ranges::max(frames), darkest = std::ranges::min(frames);
        const float fadeStep = (lightest - darkest) / fadeFrames;
        std::string figures;
        for (const float frame : frames) figures += fmt::format(" {:.3f}", frame);
        for (std::size_t frame = 1; frame < frames.size(); ++frame) {
            EXPECT_LT(frames[frame - 1] - frames[frame], 1.5f * fadeStep) << "frame " << frame << " of" << figures;
        }
        const auto dark = std::ranges::min_element(frames) - frames.begin();
        for (std::ptrdiff_t frame = 1; frame < dark; ++frame) {
            EXPECT_LT(frames[frame] - frames[frame - 1], 0.5f * fadeStep)
                << "lighter at frame " << frame << " of" << figures;
        }
    }

private:
    // The mean of red, green and blue over the whole screen, 0 to 1.
    static float Brightness() {
        const platform::Bitmap shot = engine::screen::Capture();
        double sum = 0;
        for (const platform::Pixel& pixel : shot.pixels) sum += pixel.r + pixel.g + pixel.b;
        return static_cast<float>(sum / (3.0 * 255 * static_cast<double>(shot.pixels.size())));
    }
};

}  // namespace pages
