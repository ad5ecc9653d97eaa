// tap_levels --data-dir DIR [--song N]
// Plays every song, or song N, in auto-play and records it to DIR/NAME.wav. Then tells for each how much its taps
// raise the level of the mix over the 50 ms before them, and whether the melody's taps are the loudest. Exits with 1
// when a tap rises by less than 3 dB.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/text/numbers.h"
#include "platform/launch/program.h"
#include "tap_levels/auto_play.h"

namespace {

using tap_levels::SongFigures;

void PrintHeader() {
    fmt::print("| Song | Taps | Under {} dB | Smallest rise | Median rise | Melody share of the loudest |\n",
               tap_levels::kHeardRise);
    fmt::print("|---|---|---|---|---|---|\n");
}

void PrintRow(const std::string& song, const SongFigures& figures) {
    fmt::print("| {} | {} | {} | {:.1f} dB | {:.1f} dB | {:.0f}% |\n", song, figures.taps, figures.unheard,
               figures.smallestRise, figures.medianRise, 100 * figures.melodyShareOfLoudest);
}

void ListUnheard(const tap_levels::Recording& recording, std::span<const tap_levels::TapLevel> levels) {
    std::vector<std::string> unheard;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].rise < tap_levels::kHeardRise) {
            unheard.push_back(fmt::format("{} ({:.1f} dB{})", recording.taps[i].tick, levels[i].rise,
                                          recording.taps[i].melody ? ", melody" : ""));
        }
    }
    if (!unheard.empty())
        fmt::print(stderr, "{}: under {} dB at ticks {}\n", recording.song, tap_levels::kHeardRise,
                   fmt::join(unheard, ", "));
}

int Run(playtest::Setup setup, int onlySong) {
    const std::filesystem::path folder = setup.options.dataFolder;
    if (folder == platform::DefaultDataFolder()) throw platform::UsageError("give tap_levels a --data-dir of its own");
    PrintHeader();
    bool allHeard = true;
    for (int song = onlySong ? onlySong : 1, last = song; song <= last; ++song) {
        setup.options.dataFolder = folder / fmt::format("player{}", song);
        const auto recording = tap_levels::RecordSong(setup, song, folder / fmt::format("song{}.wav", song));
        if (!onlySong) last = recording.songCount;
        const auto levels = tap_levels::MeasureTaps(recording.mono, recording.sampleRate, recording.taps);
        const SongFigures figures = tap_levels::Summarise(recording.taps, levels);
        PrintRow(recording.song, figures);
        ListUnheard(recording, levels);
        allHeard = allHeard && figures.unheard == 0;
    }
    return allHeard ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    playtest::Setup setup;
    int song = 0;
    int status = 0;
    const platform::ProgramOption songOption{
        "--song", "N", "Only this song of the table, from 1", [&song](const std::string& text) {
            const auto number = base::TryParse<int>(text);
            if (!number || *number < 1) throw platform::UsageError("--song takes a whole number from 1 up");
            song = *number;
        }};
    const auto run = [&](const platform::GameOptions& options) {
        setup.options = options;
        status = Run(setup, song);
    };
    const int failure = platform::RunProgram(
        {"tap_levels",
         "Plays the songs in auto-play and measures how much each tap raises the level of the mix.",
         {songOption},
         run},
        argc, argv);
    return failure ? failure : status;
}
