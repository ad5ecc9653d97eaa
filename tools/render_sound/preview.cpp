/*
 * Mixes the tiles of a chart into one Take, using an instrument's sample files. The chart is first
 * flattened into strikes sorted by tick; each is then placed at its time after the first one,
 * faded from its written end by the instrument's release, and added to the mix. A missing file, a
 * chart without tiles or samples of unequal form end the work with an exception.
 */
#include "render_sound/preview.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "frame/sound_ids/instrument_release.h"
#include "frame/sound_ids/instrument_samples.h"
#include "platform/audio/note_end.h"
#include "play/chart_format/song_timeline.h"

namespace render_sound {
namespace {

// The chart's kinds of entry that are tiles, and so sound.
constexpr int kTapTile = 2;
constexpr int kLongTile = 3;

// One sound of one tile; a tile that lists three sounds gives three strikes.
struct Strike {
    int tick = 0;
    // Its written length; none that it gives is 0.
    int heldTicks = 0;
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
            const int start = sample.at("StartTick");
            // The sample's ticks count from its tile's start. A tile at 960 with a sample from 120
            // to 360 gives a strike at 1080 that is held for 240.
            strikes.push_back({entry.at("StartTick").get<int>() + start, sample.at("EndTick").get<int>() - start,
                               SW::FXSound{sample.at("Sound").get<int>()}, sample.at("Volume").get<float>()});
        }
    }
    // MixChart() takes the first strike as its zero, so there must be one.
    if (strikes.empty()) throw std::runtime_error(chart.string() + " has no tiles");
    std::ranges::sort(strikes, {}, &Strike::tick);
    return strikes;
}

float ReleaseOf(const std::filesystem::path& sampleFolder) {
    const auto release = SW::ReadReleaseIn(sampleFolder);
    if (!release) throw std::runtime_error("no release in " + sampleFolder.string());
    return static_cast<float>(*release);
}

}  // namespace

Take MixChart(const std::filesystem::path& chart, const std::filesystem::path& sampleFolder, double quartersPerMinute,
              double seconds) {
    const std::vector<Strike> strikes = StrikesOf(chart);
    const SW::SongTimeline timeline({}, {quartersPerMinute});
    const float release = ReleaseOf(sampleFolder);
    std::map<SW::FXSound, Take> samples;
    Take mix;
    for (const Strike& strike : strikes) {
        const double at = timeline.Seconds(strike.tick - strikes.front().tick);
        // The strikes are sorted, so all that follow are too late as well. Earlier ones may ring
        // on past this point, so the mix can be longer than asked and the caller has to end it.
        if (at >= seconds) break;
        const auto description = SW::DescribeSample(strike.sound);
        if (!description) throw std::runtime_error(chart.string() + " names no sample");
        // Puts in an empty Take when the sound is new, so each file is loaded once however often
        // it is struck.
        auto [found, isNew] = samples.try_emplace(strike.sound);
        if (isNew) found->second = Load(sampleFolder / (SW::SampleFileName(*description) + ".wav"));
        const Take& sample = found->second;
        // No channels means that nothing has been mixed yet: the first sample sets the form that
        // the others must share.
        if (mix.channels == 0) mix = {sample.sampleRate, sample.channels};
        if (sample.sampleRate != mix.sampleRate || sample.channels != mix.channels) {
            throw std::runtime_error("the samples differ in their form");
        }
        const auto end = platform::NoteEnd::After(timeline.Seconds(strike.heldTicks), release);
        // Channels are interleaved, so a frame's position is multiplied by their number. Taking
        // the larger size below keeps a short sample from cutting off a longer one that began
        // earlier.
        const std::size_t start = mix.FramesIn(at) * mix.channels;
        mix.samples.resize(std::max(mix.samples.size(), start + sample.samples.size()));
        for (std::size_t frame = 0; frame < sample.Frames(); ++frame) {
            // Hides the parameter of the same name: here it is the time since this strike began.
            const double seconds = static_cast<double>(frame) / sample.sampleRate;
            if (end.HasDiedAway(seconds)) break;
            const auto gain = static_cast<float>(strike.volume * end.Gain(seconds));
            for (int channel = 0; channel < sample.channels; ++channel) {
                const std::size_t i = frame * sample.channels + channel;
                // Overlapping strikes add up with no limit here; Preview() sets the level
                // afterwards.
                mix.samples[start + i] += gain * sample.samples[i];
            }
        }
    }
    return mix;
}

}  // namespace render_sound
