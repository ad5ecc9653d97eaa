// tap_levels --data-dir DIR [--song N]
// Plays every song, or song N, in auto-play and records it to DIR/songN.wav. Then tells for each how many of its taps,
// and of its fill taps, each onset detector hears as a new note, and, from its chart and samples, whether the melody
// stays on top and the long tiles sound to their end. Exits with 1 when a detector misses a tap.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/text/numbers.h"
#include "onsets/onsets.h"
#include "platform/launch/program.h"
#include "tap_levels/auto_play.h"

namespace {

using onsets::Detector;
using onsets::kDetectors;
using tap_levels::ChartFigures;

// Taps heard by each detector, in the order of kDetectors.
using Counts = std::array<int, kDetectors.size()>;

struct Row {
    int taps = 0;
    // Those of tiles that no melody note starts, which a fill note makes heard.
    int fillTaps = 0;
    // Zeroed, because Run adds to the counts of a Row that starts empty.
    Counts found{};
    Counts fillsFound{};
    ChartFigures chart;
};

std::string Joined(const Counts& counts) {
    return fmt::format("{}", fmt::join(counts, " / "));
}

void PrintHeader() {
    std::vector<std::string_view> names;
    for (const Detector detector : kDetectors) names.push_back(onsets::NameOf(detector));
    const std::string by = fmt::format("{}", fmt::join(names, " / "));
    fmt::print(
        "| Song | Taps | Heard ({0}) | Fill taps | Fill taps heard | Early fall | Melody under a fill note | "
        "Melody under the accompaniment | Long tiles within {1} dB at their end | Blur | Notes within {2} dB | Melody "
        "notes within {1} dB at their end |\n",
        by, tap_levels::kHeldDb, tap_levels::kAudibleDb);
    fmt::print("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
}

// The cells must keep the number and order of PrintHeader's columns. The row of all songs goes
// without the early fall, because ChartFigures::Add leaves that median out.
void PrintRow(const std::string& song, const Row& row, bool withFall = true) {
    const ChartFigures& chart = row.chart;
    fmt::print("| {} | {} | {} | {} | {} | {} | {:.1f} s | {:.1f} s | {} of {} | {:.1f}% | {} | {} of {} |\n", song,
               row.taps, Joined(row.found), row.fillTaps, Joined(row.fillsFound),
               withFall ? fmt::format("{:.1f} dB", chart.earlyFallDb) : "", chart.underFillSeconds,
               chart.underAccompanimentSeconds, chart.longTilesHeld, chart.longTiles,
               chart.melodySeconds > 0 ? 100 * chart.blurSeconds / chart.melodySeconds : 0.0,
               chart.MedianAudibleNotes(), chart.longMelodyNotesHeld, chart.longMelodyNotes);
}

// Where the onset nearest to a missed tap lies, so that one just out of reach tells from a note not heard at all.
std::string NearestOnset(std::span<const long> onsets, long tap, int sampleRate) {
    // The nearest is either the first onset at or after the tap or the one just before it. With
    // onsets at 100 and 900 and a tap at 400, `nearest` starts at 900, 500 away, and gives way to
    // 100, 300 away. At equal distance the later one stays.
    const auto after = std::ranges::lower_bound(onsets, tap);
    // -1 stands for no onset from the tap on; the last one before the tap is then taken, if there
    // is one.
    long nearest = after != onsets.end() ? *after : -1;
    if (after != onsets.begin() && (nearest < 0 || tap - *(after - 1) < nearest - tap)) nearest = *(after - 1);
    if (nearest < 0) return "no onset in the song";
    const double ms = 1000.0 * static_cast<double>(nearest - tap) / sampleRate;
    return fmt::format("the nearest onset {:.1f} ms {}", std::abs(ms), ms < 0 ? "before" : "after");
}

// Goes to stderr, which keeps these lines out of the table on stdout. `missed` holds indices into
// recording.taps; when it is empty, nothing is printed.
void ListMissed(const tap_levels::Recording& recording, Detector detector, std::span<const long> onsets,
                std::span<const std::size_t> missed) {
    std::vector<std::string> ticks;
    for (const std::size_t i : missed) {
        const tap_levels::Tap& tap = recording.taps[i];
        ticks.push_back(
            fmt::format("{} ({:.2f} s{}, {})", tap.tick, static_cast<double>(tap.sample) / recording.sampleRate,
                        tap.melody ? ", melody" : "", NearestOnset(onsets, tap.sample, recording.sampleRate)));
    }
    if (!ticks.empty())
        fmt::print(stderr, "{}: {} finds no onset within {} ms of the taps at ticks {}\n", recording.song,
                   onsets::NameOf(detector), 1000 * onsets::kReachSeconds, fmt::join(ticks, ", "));
}

// Runs each detector over the whole recording and gets what it heard by taking the misses from the
// totals: of 200 taps, 60 of them fills, with 5 missed, 3 of them fills, it found 195 and 57.
Row Hear(const tap_levels::Recording& recording) {
    // These values follow the order of Row's fields, so a field added or moved there must be
    // matched here.
    Row row{static_cast<int>(recording.taps.size()), 0, {}, {}, recording.chart};
    // Kept in the order of recording.taps, as the indices from Unheard are used to look up the
    // taps there.
    std::vector<long> taps;
    for (const tap_levels::Tap& tap : recording.taps) {
        taps.push_back(tap.sample);
        if (!tap.melody) ++row.fillTaps;
    }
    for (std::size_t d = 0; d < kDetectors.size(); ++d) {
        const std::vector<long> found = onsets::Find(recording.mono, recording.sampleRate, kDetectors[d]);
        const auto missed = onsets::Unheard(taps, found, recording.sampleRate);
        const auto missedFills =
            std::ranges::count_if(missed, [&](std::size_t i) { return !recording.taps[i].melody; });
        row.found[d] = row.taps - static_cast<int>(missed.size());
        row.fillsFound[d] = row.fillTaps - static_cast<int>(missedFills);
        ListMissed(recording, kDetectors[d], found, missed);
    }
    if (recording.chart.longTilesSilent > 0)
        fmt::print(stderr, "{}: {} long tiles outlast their melody note\n", recording.song,
                   recording.chart.longTilesSilent);
    return row;
}

void Add(Row& total, const Row& row) {
    total.taps += row.taps;
    total.fillTaps += row.fillTaps;
    for (std::size_t d = 0; d < kDetectors.size(); ++d) {
        total.found[d] += row.found[d];
        total.fillsFound[d] += row.fillsFound[d];
    }
    total.chart.Add(row.chart);
}

int Run(playtest::Setup setup, int onlySong) {
    // Copied before the loop replaces setup's data folder, or the second song's folder would lie
    // inside the first's.
    const std::filesystem::path folder = setup.options.dataFolder;
    // The player folders and recordings are written here, so the default data folder is refused
    // before a song is played or the header printed.
    if (folder == platform::DefaultDataFolder()) throw platform::UsageError("give tap_levels a --data-dir of its own");
    PrintHeader();
    Row total;
    // An `onlySong` of 0 means all songs. Their number comes with a recording, so `last` starts at
    // the first song and is raised inside the loop: with 12 songs, song 1 is recorded, `last`
    // becomes 12 and the loop goes on. With song 5 alone, `last` stays 5 and one pass is made.
    for (int song = onlySong ? onlySong : 1, last = song; song <= last; ++song) {
        setup.options.dataFolder = folder / fmt::format("player{}", song);
        const auto recording = tap_levels::RecordSong(setup, song, folder / fmt::format("song{}.wav", song));
        if (!onlySong) last = recording.songCount;
        const Row row = Hear(recording);
        PrintRow(recording.song, row);
        Add(total, row);
    }
    if (!onlySong) PrintRow("all", total, false);
    // The totals are enough to tell: one miss by one detector in one song leaves its sum below
    // total.taps.
    return std::ranges::all_of(total.found, [&](int found) { return found == total.taps; }) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    playtest::Setup setup;
    int song = 0;
    int status = 0;
    const platform::ProgramOption songOption{
        "--song", "N", "Only this song of the table, from 1", [&song](const std::string& text) {
            // Text that does not parse and numbers below 1 are both refused, which leaves 0 free
            // to mean all songs.
            const auto number = base::TryParse<int>(text);
            if (!number || *number < 1) throw platform::UsageError("--song takes a whole number from 1 up");
            song = *number;
        }};
    const auto run = [&](const platform::GameOptions& options) {
        setup.options = options;
        status = Run(setup, song);
    };
    const int failure =
        platform::RunProgram({"tap_levels",
                              "Plays the songs in auto-play and finds whether each tap is heard as a new note.",
                              {songOption},
                              run},
                             argc, argv);
    // A failure of RunProgram itself comes first; otherwise the exit status is the one that Run
    // gave.
    return failure ? failure : status;
}
