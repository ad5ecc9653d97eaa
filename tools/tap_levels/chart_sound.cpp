#include "tap_levels/chart_sound.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/resources.h"
#include "frame/sound_ids/instrument_samples.h"
#include "platform/audio/sound_file.h"

namespace tap_levels {
namespace {

constexpr double kTicksPerQuarter = 480;
constexpr double kWindowSeconds = 0.05;
constexpr double kFallFromSeconds = 0.15;
// Longer than any sample rings.
constexpr double kLongestRingSeconds = 12;

double Decibels(double power) {
    return 10 * std::log10(std::max(power, 1e-20));
}

struct Timed {
    double seconds = 0;
    double secondsPerTick = 0;
};

std::vector<Timed> TimeEntries(const std::vector<SW::GuitarNoteInfo>& entries, std::span<const float> bpmSteps) {
    std::vector<Timed> times;
    double seconds = 0;
    std::size_t step = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double secondsPerTick = 60.0 / (bpmSteps[std::min(step, bpmSteps.size() - 1)] * kTicksPerQuarter);
        if (i > 0) seconds += (entries[i].StartTick - entries[i - 1].StartTick) * secondsPerTick;
        times.push_back({seconds, secondsPerTick});
        if (entries[i].NoteType == SWUtility::NoteType::Event) ++step;
    }
    return times;
}

int PitchOf(SW::FXSound sound) {
    const auto sample = SW::DescribeSample(sound);
    return sample ? sample->pitch : 0;
}

bool IsMelody(const SW::GuitarSoundInfo& sound) {
    return sound.Volume >= kMelodyVolume;
}

// In each row of tiles that no melody note starts, the highest note that starts with it.
void MarkFills(std::vector<Strike>& strikes, const std::vector<std::size_t>& rowStarts) {
    for (std::size_t row = 0; row < rowStarts.size(); ++row) {
        const auto first = strikes.begin() + static_cast<long>(rowStarts[row]);
        const auto last =
            row + 1 < rowStarts.size() ? strikes.begin() + static_cast<long>(rowStarts[row + 1]) : strikes.end();
        std::vector<Strike*> starting;
        for (auto strike = first; strike != last; ++strike) {
            if (strike->seconds == first->seconds) starting.push_back(&*strike);
        }
        if (std::ranges::any_of(starting, [](const Strike* strike) { return strike->voice == Voice::Melody; }))
            continue;
        const auto top =
            std::ranges::max_element(starting, {}, [](const Strike* strike) { return PitchOf(strike->sound); });
        if (top != starting.end()) (*top)->voice = Voice::Fill;
    }
}

}  // namespace

std::vector<Strike> StrikesOf(const std::vector<SW::GuitarNoteInfo>& entries, std::span<const float> bpmSteps) {
    const std::vector<Timed> times = TimeEntries(entries, bpmSteps);
    std::vector<Strike> strikes;
    std::vector<std::size_t> rowStarts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].IsTile()) continue;
        if (i == 0 || entries[i - 1].StartTick != entries[i].StartTick || !entries[i - 1].IsTile())
            rowStarts.push_back(strikes.size());
        for (const SW::GuitarSoundInfo& sound : entries[i].SoundInfoList) {
            strikes.push_back({times[i].seconds + sound.StartTick * times[i].secondsPerTick,
                               times[i].seconds + sound.EndTick * times[i].secondsPerTick, sound.Sound, sound.Volume,
                               IsMelody(sound) ? Voice::Melody : Voice::Accompaniment});
        }
    }
    // A row's notes that start within it come after the ones that start with it.
    for (std::size_t row = 0; row < rowStarts.size(); ++row) {
        const auto first = strikes.begin() + static_cast<long>(rowStarts[row]);
        const auto last =
            row + 1 < rowStarts.size() ? strikes.begin() + static_cast<long>(rowStarts[row + 1]) : strikes.end();
        std::stable_sort(first, last, [](const Strike& a, const Strike& b) { return a.seconds < b.seconds; });
    }
    MarkFills(strikes, rowStarts);
    std::ranges::stable_sort(strikes, {}, &Strike::seconds);
    return strikes;
}

const std::vector<double>& Envelopes::Of(SW::FXSound sound) {
    if (const auto found = _envelopes.find(sound); found != _envelopes.end()) return found->second;
    const auto sample = SW::DescribeSample(sound);
    if (!sample) throw std::runtime_error(fmt::format("sound {} is no instrument sample", static_cast<int>(sound)));
    const std::string path = fmt::format("Sound/Midi/{}/{}", _instrument, SW::SampleFileName(*sample));
    const auto file = engine::Global<engine::Resources>().FindFile(path, {".wav"});
    const auto pcm = file ? platform::ReadSoundFile(*file) : std::nullopt;
    if (!pcm) throw std::runtime_error(path + " is missing");
    const auto step = static_cast<std::size_t>(std::lround(kStepSeconds * pcm->sampleRate));
    const auto frames = pcm->samples.size() / pcm->channels;
    std::vector<double> envelope;
    for (std::size_t from = 0; from + step <= frames; from += step) {
        double power = 0;
        for (std::size_t frame = from; frame < from + step; ++frame) {
            double mono = 0;
            for (int channel = 0; channel < pcm->channels; ++channel)
                mono += pcm->samples[frame * pcm->channels + channel] / 32768.0;
            mono /= pcm->channels;
            power += mono * mono;
        }
        envelope.push_back(power / static_cast<double>(step));
    }
    return _envelopes.emplace(sound, std::move(envelope)).first->second;
}

double Envelopes::PowerAt(const Strike& strike, double seconds) {
    if (seconds < strike.seconds) return 0;
    const std::vector<double>& envelope = Of(strike.sound);
    const auto step = static_cast<std::size_t>((seconds - strike.seconds) / kStepSeconds);
    return step < envelope.size() ? envelope[step] * strike.volume * strike.volume : 0;
}

double Envelopes::MeanPower(SW::FXSound sound, double from, double to) {
    const std::vector<double>& envelope = Of(sound);
    const auto first = std::min(envelope.size(), static_cast<std::size_t>(std::lround(from / kStepSeconds)));
    const auto last = std::clamp(static_cast<std::size_t>(std::lround(to / kStepSeconds)), first, envelope.size());
    if (first == last) return 0;
    return std::reduce(envelope.begin() + static_cast<long>(first), envelope.begin() + static_cast<long>(last)) /
           static_cast<double>(last - first);
}

namespace {

void MeasureBurial(const std::vector<Strike>& strikes, Envelopes& envelopes, ChartFigures& figures) {
    const double buried = std::pow(10, kBuriedDb / 10);
    std::vector<const Strike*> melody;
    for (const Strike& strike : strikes) {
        if (strike.voice == Voice::Melody) melody.push_back(&strike);
    }
    if (melody.empty()) return;
    std::size_t oldest = 0;
    std::size_t nextMelody = 0;
    for (double t = melody.front()->seconds; t < melody.back()->endSeconds; t += Envelopes::kStepSeconds) {
        while (nextMelody < melody.size() && melody[nextMelody]->seconds <= t) ++nextMelody;
        // The latest melody note that is still written to sound.
        const Strike* tune = nullptr;
        for (std::size_t i = nextMelody; i-- > 0 && !tune;) {
            if (melody[i]->endSeconds > t) tune = melody[i];
            if (t - melody[i]->seconds > kLongestRingSeconds) break;
        }
        if (!tune) continue;
        const double tunePower = envelopes.PowerAt(*tune, t);
        while (oldest < strikes.size() && strikes[oldest].seconds < t - kLongestRingSeconds) ++oldest;
        double fill = 0;
        double accompaniment = 0;
        for (std::size_t i = oldest; i < strikes.size() && strikes[i].seconds <= t; ++i) {
            if (strikes[i].voice == Voice::Melody) continue;
            const double power = envelopes.PowerAt(strikes[i], t);
            accompaniment += power;
            if (strikes[i].voice == Voice::Fill) fill = std::max(fill, power);
        }
        if (fill > buried * tunePower) figures.underFillSeconds += Envelopes::kStepSeconds;
        if (accompaniment > buried * tunePower) figures.underAccompanimentSeconds += Envelopes::kStepSeconds;
    }
}

void MeasureLongTiles(const std::vector<SW::GuitarNoteInfo>& entries, std::span<const float> bpmSteps,
                      Envelopes& envelopes, ChartFigures& figures) {
    const std::vector<Timed> times = TimeEntries(entries, bpmSteps);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].NoteType != SWUtility::NoteType::Long) continue;
        const auto& sounds = entries[i].SoundInfoList;
        const auto note = std::ranges::find_if(sounds, IsMelody);
        if (note == sounds.end()) continue;
        ++figures.longTiles;
        const double end = (entries[i].EndTick - entries[i].StartTick - note->StartTick) * times[i].secondsPerTick;
        const double attack = envelopes.MeanPower(note->Sound, 0, kWindowSeconds);
        const double atEnd = envelopes.MeanPower(note->Sound, end - kWindowSeconds, end);
        if (atEnd == 0) ++figures.longTilesSilent;
        if (Decibels(atEnd) >= Decibels(attack) - kHeldDb) ++figures.longTilesHeld;
    }
}

double MedianEarlyFall(const std::vector<Strike>& strikes, Envelopes& envelopes) {
    std::set<SW::FXSound> sounds;
    for (const Strike& strike : strikes) sounds.insert(strike.sound);
    std::vector<double> falls;
    for (const SW::FXSound sound : sounds) {
        falls.push_back(Decibels(envelopes.MeanPower(sound, 0, kWindowSeconds)) -
                        Decibels(envelopes.MeanPower(sound, kFallFromSeconds, kFallFromSeconds + kWindowSeconds)));
    }
    if (falls.empty()) return 0;
    std::ranges::sort(falls);
    const std::size_t middle = falls.size() / 2;
    return falls.size() % 2 ? falls[middle] : (falls[middle - 1] + falls[middle]) / 2;
}

}  // namespace

ChartFigures MeasureChart(const std::vector<SW::GuitarNoteInfo>& entries, std::span<const float> bpmSteps,
                          Envelopes& envelopes) {
    ChartFigures figures;
    const std::vector<Strike> strikes = StrikesOf(entries, bpmSteps);
    MeasureBurial(strikes, envelopes, figures);
    MeasureLongTiles(entries, bpmSteps, envelopes, figures);
    figures.earlyFallDb = MedianEarlyFall(strikes, envelopes);
    return figures;
}

}  // namespace tap_levels
