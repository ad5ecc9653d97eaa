/*
 * Turns the raw cells of song and theme rows into display titles and colour gradients.
 */
#include "data/tables/music_rows.h"

#include <algorithm>

#include "base/text/format.h"

namespace SW {

std::string MusicInfoCSVData::NumberedTitle() const {
    if (StageType != SWUtility::StageType::Special) return base::Format("{0}. {1}", StageNum, Title());
    // A negative number shows as 0, so -1 gives "S0." before the title.
    return base::Format("S{0}. {1}", std::max(0, StageNum), Title());
}

std::vector<MusicThemaInfoCSVData::StepColorInfo> MusicThemaInfoCSVData::StepColorInfos() const {
    std::vector<StepColorInfo> steps;
    for (const auto& colors : _gradientColor) {
        auto& keys = steps.emplace_back().colorKeys;
        // The positions decide how many keys a step gets: colours without a position are dropped,
        // and a position after the fourth gets a clear colour. A position of 50 becomes time 0.5.
        for (std::size_t key = 0; key < _gradientPos.size(); ++key) {
            keys.push_back({_gradientPos[key] / 100, key < kKeys ? ConvertToColor(colors[key]) : base::kClear});
        }
    }
    return steps;
}

base::Color MusicThemaInfoCSVData::ConvertToColor(const std::vector<int>& numbers) {
    if (numbers.size() < 3) return base::kBlack;
    const auto channel = [&numbers](std::size_t i) {
        // Only alpha can be missing here, and it then counts as opaque: 255, 0, 0 gives 1, 0, 0,
        // 1.
        return i < numbers.size() ? static_cast<float>(numbers[i]) / 255 : 1;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string MusicThemaInfoCSVData::ColorColumn(std::size_t step, std::size_t key) {
    // Columns count from 1: step 0 and key 1 give "GradientColor1_2".
    return base::Format("GradientColor{0}_{1}", step + 1, key + 1);
}

}  // namespace SW
