// Every tap of a shipped song is heard: a tile starts with a note at full volume, the melody's, or with one that
// stands out above each note still ringing. The game never damps a note, so what rings is every sample struck in the
// last seconds, at the tempos of the clear mode.

#include <cmath>
#include <map>
#include <numeric>

#include <fmt/format.h>

#include "data/tables/csv_data_manager.h"
#include "engine/resources.h"
#include "frame/sound_ids/instrument_samples.h"
#include "play/chart_format/guitar_json_data.h"
#include "support/fixtures/engine_test.h"
#include "support/reading/sound_measures.h"

namespace SW {
namespace {

constexpr double kWindowSeconds = 0.05;
// A new note this much above the loudest that rings is heard as a new note.
constexpr double kStandOutDb = 1;
constexpr double kRingSeconds = 3;
constexpr double kSilentDb = -200;
// Nothing is louder: a melody that runs on over its own ringing notes is heard.
constexpr float kFullVolume = 1;

// The energy of a sample from its start, for the level of any stretch of it.
class SampleLevels {
public:
    explicit SampleLevels(std::string folder) : _folder(std::move(folder)) {}

    // Decibels of the stretch, as the sample plays at `volume`.
    double Level(FXSound sound, float volume, double from, double to) {
        const Energy& energy = EnergyOf(sound);
        const auto index = [&](double seconds) {
            return std::clamp<std::size_t>(std::lround(std::max(seconds, 0.0) * energy.perSecond), 0,
                                           energy.sums.size() - 1);
        };
        const double power = (energy.sums[index(to)] - energy.sums[index(from)]) / ((to - from) * energy.perSecond);
        return power > 0 ? 10 * std::log10(power) + 20 * std::log10(volume) : kSilentDb;
    }

private:
    struct Energy {
        std::vector<double> sums;
        double perSecond = 0;
    };

    const Energy& EnergyOf(FXSound sound) {
        if (const auto found = _energies.find(sound); found != _energies.end()) return found->second;
        const std::string path =
            fmt::format("Sound/Midi/{}/{}", _folder, SampleFileName(DescribeSample(sound).value()));
        const auto file = engine::Global<engine::Resources>().FindFile(path, {".wav"});
        if (!file) throw std::runtime_error(path + " is missing");
        const platform::Pcm pcm = platform::ReadSoundFile(*file).value();
        const std::vector<float> samples = support::ToFloats(pcm);
        Energy energy{{0}, static_cast<double>(pcm.sampleRate)};
        for (std::size_t i = 0; i + pcm.channels <= samples.size(); i += pcm.channels) {
            const float mono = std::reduce(&samples[i], &samples[i] + pcm.channels) / static_cast<float>(pcm.channels);
            energy.sums.push_back(energy.sums.back() + mono * mono);
        }
        return _energies.emplace(sound, std::move(energy)).first->second;
    }

    std::string _folder;
    std::map<FXSound, Energy> _energies;
};

struct Struck {
    double seconds = 0;
    GuitarSoundInfo sound;
};

// Every sample in the order in which it sounds, at the tempos of the clear mode, which steps up at each step point.
std::vector<Struck> StrikesOf(const std::vector<GuitarNoteInfo>& entries, const MusicInfoCSVData& song) {
    std::vector<Struck> strikes;
    double seconds = 0;
    int step = 0;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const double secondsPerTick = 60.0 / (song.BpmStep.at(step) * 480);
        seconds += (entries[i].StartTick - entries[i - 1].StartTick) * secondsPerTick;
        if (entries[i].NoteType == SWUtility::NoteType::Event) ++step;
        if (!entries[i].IsTile()) continue;
        for (const GuitarSoundInfo& sound : entries[i].SoundInfoList) {
            strikes.push_back({seconds + sound.StartTick * secondsPerTick, sound});
        }
    }
    std::ranges::stable_sort(strikes, {}, &Struck::seconds);
    return strikes;
}

struct Onset {
    double seconds = 0;
    // Of the loudest note that starts with it, and of the loudest that rings in the window before it.
    double startsDb = kSilentDb;
    double ringsDb = kSilentDb;
    bool startsAtFullVolume = false;
};

std::vector<Onset> OnsetsOf(const std::vector<Struck>& strikes, SampleLevels& levels) {
    std::vector<Onset> taps;
    for (const Struck& strike : strikes) {
        if (strike.sound.StartTick != 0) continue;
        if (taps.empty() || taps.back().seconds != strike.seconds) taps.push_back({strike.seconds});
        taps.back().startsAtFullVolume |= strike.sound.Volume >= kFullVolume;
        taps.back().startsDb =
            std::max(taps.back().startsDb, levels.Level(strike.sound.Sound, strike.sound.Volume, 0, kWindowSeconds));
    }
    for (Onset& tap : taps) {
        for (const Struck& strike : strikes) {
            const double age = tap.seconds - strike.seconds;
            if (age <= 0 || age > kRingSeconds) continue;
            tap.ringsDb =
                std::max(tap.ringsDb, levels.Level(strike.sound.Sound, strike.sound.Volume, age - kWindowSeconds, age));
        }
    }
    return taps;
}

class HeardTaps : public support::EngineTest {
protected:
    HeardTaps() { CSVDataManager::Instance().LoadCSVData(); }
};

TEST_F(HeardTaps, EveryTileStartsWithANoteAboveAllThatStillRings) {
    for (const MusicInfoCSVData& song : CSVDataManager::Instance().MUSICINFO) {
        SCOPED_TRACE(song.MusicFileName);
        const auto text = engine::LoadResource<engine::TextResource>("GuitarMode/" + song.MusicFileName);
        const auto entries = GuitarJsonData::FromJson(text ? text->text : "").GuitarNoteList;
        SampleLevels levels(song.instrumentType == InstrumentType::PIANO ? "Piano" : "ClassicGuitar");
        const std::vector<Onset> taps = OnsetsOf(StrikesOf(entries, song), levels);
        ASSERT_GT(taps.size(), 50);
        std::vector<std::string> unheard;
        for (const Onset& tap : taps) {
            if (!tap.startsAtFullVolume && tap.startsDb < tap.ringsDb + kStandOutDb) {
                unheard.push_back(
                    fmt::format("{:.2f} s ({:.1f} dB under {:.1f})", tap.seconds, tap.startsDb, tap.ringsDb));
            }
        }
        EXPECT_THAT(unheard, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace SW
