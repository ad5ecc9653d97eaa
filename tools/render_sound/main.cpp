// render_sound: makes the game's sound files from the General MIDI sound font, and the song previews from those.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "render_sound/instrument.h"
#include "render_sound/preview.h"
#include "render_sound/synthesiser.h"

namespace render_sound {
namespace {

using Arguments = std::span<const std::string>;

// The mixer's own rate.
constexpr int kClipRate = 48000;
constexpr float kClipPeak = 0.7f;

// Builds a new synthesiser for each performance, so nothing carries over from an earlier one.
Take Perform(const std::string& midiFile, double seconds) {
    return Synthesiser(kClipRate, Synthesiser::Space::Room).PlayFile(midiFile, seconds);
}

// Like the other commands, it indexes its arguments unchecked, because Run() has already matched
// their number. Text that does not begin with a number makes std::stoi throw, which main()
// reports.
void Instrument(Arguments arguments) {
    RenderInstrument(std::stoi(arguments[0]), arguments[1]);
}

double FadeSecondsOf(double seconds) {
    constexpr double kLongestFadeSeconds = 2;
    constexpr double kFadeShare = 0.4;
    // The share applies to clips shorter than 5 s: one of 3 s fades for 1.2 s, while one of 10 s
    // fades for 2 s and not 4.
    return std::min(seconds * kFadeShare, kLongestFadeSeconds);
}

// Faded out to end at `seconds`.
void SaveClip(Take take, const std::string& file, double seconds, float levelDb) {
    FadeOutAt(take, seconds, FadeSecondsOf(seconds));
    // Comes after the fade, so that the level is set on the clip as it will be saved.
    Normalise(take, levelDb, kClipPeak);
    Save(take, file);
}

void Clip(Arguments arguments) {
    constexpr double kLongestLeadSeconds = 2;

    const double seconds = std::stod(arguments[2]);
    // Renders more than was asked, since trimming to the attack takes the lead away. For 10 s it
    // renders 12 s, so a lead of up to 2 s still leaves the full length.
    Take take = Perform(arguments[0], seconds + kLongestLeadSeconds);
    TrimToAttack(take);
    SaveClip(std::move(take), arguments[1], seconds, std::stof(arguments[3]));
}

// At the loudness of the lobby music, which it takes the place of.
void Preview(Arguments arguments) {
    const double seconds = std::stod(arguments[4]);
    Take take = MixChart(arguments[0], arguments[1], std::stod(arguments[2]), seconds);
    // Needs no trimming to the attack, because MixChart() already puts the first strike at 0.
    FadeOutAt(take, seconds, FadeSecondsOf(seconds));
    NormaliseLoudness(take, std::stof(arguments[5]), kClipPeak);
    Save(take, arguments[3]);
}

void Loop(Arguments arguments) {
    constexpr double kTailSeconds = 3;

    const double seconds = std::stod(arguments[2]);
    Take take = Perform(arguments[0], seconds + kTailSeconds);
    // The fade lies wholly in the tail, so the loop's own span keeps its level. For a loop of 20
    // s, 23 s are rendered and the fade runs from 21.5 s to 23 s, before the tail is folded in.
    FadeOutAt(take, seconds + kTailSeconds, kTailSeconds / 2);
    FoldIntoLoop(take, seconds);
    Normalise(take, std::stof(arguments[3]), kClipPeak);
    Save(take, arguments[1]);
}

void Silence(Arguments arguments) {
    Take take{kClipRate, 1};
    // Resizing fills the new samples with zeros, which is the silence. Half a second at 48000 Hz
    // makes 24000 frames.
    take.samples.resize(take.FramesIn(std::stod(arguments[1])));
    Save(take, arguments[0]);
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    void (*run)(Arguments);
};

constexpr Command kCommands[] = {
    {"instrument", "PROGRAM FOLDER", "every sample of a General MIDI program (from 0)", Instrument},
    {"clip", "IN.mid OUT.wav SECONDS LEVEL_DB", "the music from its first attack, faded out", Clip},
    {"preview", "CHART.json SAMPLE_FOLDER QUARTERS_PER_MINUTE OUT.wav SECONDS LOUDNESS_DB",
     "a song's tiles as the game sounds them, from its first attack, faded out", Preview},
    {"loop", "IN.mid OUT.wav SECONDS LEVEL_DB", "music of exactly that length, as a seamless loop", Loop},
    {"silence", "OUT.wav SECONDS", "nothing at all", Silence},
};

int Run(Arguments words) {
    for (const Command& command : kCommands) {
        // The usage text also sets the number of arguments, so it must name each one as a single
        // word with one space between. "OUT.wav SECONDS" holds one space and so means two
        // arguments.
        const auto argumentCount = std::ranges::count(command.arguments, ' ') + 1;
        // The size is compared first, so words[0] is not read when there are no words. A known
        // command with the wrong number of arguments is passed over too, and ends in the usage
        // text and exit code 2.
        if (std::ssize(words) != argumentCount + 1 || words[0] != command.name) continue;
        command.run(words.subspan(1));
        return 0;
    }
    fmt::print(stderr, "Usage:\n");
    for (const Command& command : kCommands) {
        fmt::print(stderr, "  render_sound {} {}\n      {}\n", command.name, command.arguments, command.purpose);
    }
    return 2;
}

}  // namespace
}  // namespace render_sound

int main(int argc, char** argv) {
    try {
        // Leaves out the program's own name. The temporary vector lives until Run() returns, so
        // the spans into it stay valid throughout.
        return render_sound::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        fmt::print(stderr, "render_sound: {}\n", error.what());
        return 1;
    }
}
