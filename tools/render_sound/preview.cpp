#include "render_sound/preview.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "frame/sound_ids/instrument_samples.h"

namespace render_sound {
namespace {

constexpr double kTicksPerQuarter = 480;
// The chart's kinds of entry that are tiles, and so sound.
constexpr int kTapTile = 2;
constexpr int kLongTile = 3;

struct Strike {
    int tick = 0;
    SW::FXSound sound = SW::FXSound::None;
    float volume = 0;
};

std::vector<Strike> StrikesOf(const std::filesystem::path& chart) {
    std::ifstream file(chart);
    if (!file) throw std::runtime_error("cannot read " + chart.string());
    const nlohmann::json entries = nlohmann::json::parse(file).at("GuitarNoteList");
    std::vector<Strike> strikes;
    for (const nlohmann::json& entry : entries) {
        const int type = entry.at("NoteType");
        if (type != kTapTile && type != kLongTile) continue;
        for (const nlohmann::json& sample : entry.at("SoundInfoList")) {
            strikes.push_back({entry.at("StartTick").get<int>() + sample.at("StartTick").get<int>(),
                               SW::FXSound{sample.at("Sound").get<int>()}, sample.at("Volume").get<float>()});
        }
    }
    if (strikes.empty()) throw std::runtime_error(chart.string() + " has no tiles");
    std::ranges::sort(strikes, {}, &Strike::tick);
    return strikes;
}

}  // namespace

Take MixChart(const std::filesystem::path& chart, const std::filesystem::path& sampleFolder, double quartersPerMinute,
              double seconds) {
    const std::vector<Strike> strikes = StrikesOf(chart);
    const double secondsPerTick = 60 / quartersPerMinute / kTicksPerQuarter;
    std::map<SW::FXSound, Take> samples;
    Take mix;
    for (const Strike& strike : strikes) {
        const double at = (strike.tick - strikes.front().tick) * secondsPerTick;
        if (at >= seconds) break;
        const auto description = SW::DescribeSample(strike.sound);
        if (!description) throw std::runtime_error(chart.string() + " names no sample");
        auto [found, isNew] = samples.try_emplace(strike.sound);
        if (isNew) found->second = Load(sampleFolder / (SW::SampleFileName(*description) + ".wav"));
        const Take& sample = found->second;
        if (mix.channels == 0) mix = {sample.sampleRate, sample.channels};
        if (sample.sampleRate != mix.sampleRate || sample.channels != mix.channels) {
            throw std::runtime_error("the samples differ in their form");
        }
        const std::size_t start = mix.FramesIn(at) * mix.channels;
        mix.samples.resize(std::max(mix.samples.size(), start + sample.samples.size()));
        for (std::size_t i = 0; i < sample.samples.size(); ++i)
            mix.samples[start + i] += strike.volume * sample.samples[i];
    }
    return mix;
}

}  // namespace render_sound
