// A song's preview, made from the chart's own samples as the game plays them.
#pragma once

#include <filesystem>

#include "render_sound/take.h"

namespace render_sound {

// Every sample of every tile of the chart, at its volume, from the first tile on. `sampleFolder` holds the samples of
// the song's instrument.
Take MixChart(const std::filesystem::path& chart, const std::filesystem::path& sampleFolder, double quartersPerMinute,
              double seconds);

}  // namespace render_sound
