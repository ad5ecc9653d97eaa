#include "song_arranger/accents.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/options.h"
#include "song_arranger/velocities.h"

namespace {

using songs::kBassVelocity;
using songs::kHarmonyVelocity;
using songs::kMelodyVelocity;
using songs::Note;

constexpr int kOctave = 12;

// A piano's melody climbs in eighths to a long G6 at tick 1200 over two chords, and a bass note alone starts a tile
// after it.
class RunUpToAHeldNote {
public:
    explicit RunUpToAHeldNote(Note fill) : _fill(fill), _score(ScoreWith(fill)) {}

    // Before the taps are voiced; the tiles stay as they were laid.
    void Add(Note note) { _score.accompaniment.push_back(note); }

    // The notes of the accompaniment that start with the fill note, once the taps are voiced.
    std::vector<Note> VoicedFill() {
        songs::AccentAccompanimentTaps(_score, _rows, _timeline, _levels, _listener);
        std::vector<Note> starting;
        for (const Note& note : _score.accompaniment) {
            if (note.start == _fill.start) starting.push_back(note);
        }
        return starting;
    }

    bool Heard() { return _listener.Unheard(_score, {_fill.start}).empty(); }

    void DropTheOctave() {
        std::erase_if(_score.accompaniment, [&](const Note& note) {
            return note.start == _fill.start && note.pitch == _fill.pitch + kOctave;
        });
    }

private:
    static songs::Score ScoreWith(Note fill) {
        songs::Score score;
        const int climb[] = {76, 79, 83, 84, 88, 91};
        for (int i = 0; i < 6; ++i)
            score.melody.push_back({240 * i, i < 5 ? 240 * (i + 1) : 2400, climb[i], kMelodyVelocity});
        score.accompaniment = {{0, 480, 45, kBassVelocity},      {0, 480, 57, kHarmonyVelocity},
                               {0, 480, 60, kHarmonyVelocity},   {0, 480, 64, kHarmonyVelocity},
                               {480, 960, 52, kBassVelocity},    {480, 960, 57, kHarmonyVelocity},
                               {480, 960, 60, kHarmonyVelocity}, fill};
        return score;
    }

    static std::vector<int> StartsOf(const std::vector<songs::Row>& rows) {
        std::vector<int> starts;
        for (const songs::Row& row : rows) starts.push_back(row.start);
        return starts;
    }

    inline static const std::filesystem::path kSamples = platform::DefaultResourceFolder() / "Sound/Midi/Piano";
    Note _fill;
    songs::Score _score;
    std::vector<songs::Row> _rows = songs::LayTiles(_score);
    songs::Timeline _timeline{{}, {100}};
    songs::SampleLevels _levels{kSamples};
    songs::Listener _listener{kSamples, _timeline, StartsOf(_rows)};
};

TEST(AccentAccompanimentTaps, ALowFillNoteNotHeardAloneIsDoubledAnOctaveAbove) {
    RunUpToAHeldNote song({1440, 1680, 45, kBassVelocity});
    const std::vector<Note> fill = song.VoicedFill();
    ASSERT_EQ(fill.size(), 2u);
    EXPECT_EQ(fill[1].pitch, fill[0].pitch + kOctave);
    EXPECT_EQ(fill[1].velocity, fill[0].velocity);
    EXPECT_TRUE(song.Heard());
    song.DropTheOctave();
    EXPECT_FALSE(song.Heard());
}

TEST(AccentAccompanimentTaps, AFillNoteHeardAloneStaysAlone) {
    RunUpToAHeldNote song({1680, 1920, 48, kBassVelocity});
    EXPECT_EQ(song.VoicedFill().size(), 1u);
    EXPECT_TRUE(song.Heard());
}

TEST(AccentAccompanimentTaps, NoOctaveIsAddedOverANoteOfThatPitchThatStillSounds) {
    RunUpToAHeldNote song({1440, 1680, 45, kBassVelocity});
    song.Add({1200, 1920, 57, kHarmonyVelocity});
    const std::vector<Note> fill = song.VoicedFill();
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].pitch, 45);
}

}  // namespace

// A fill note keeps the balance it is written at where that leaves the melody on top, and is softer under a melody note
// that has faded, but never under 0.15.
TEST(AccentAccompanimentTaps, AFillNoteSpeaksAtItsWrittenBalanceOrSofterUnderAFadedMelodyNote) {
    struct Case {
        Note fill;
        int softest;
        int loudest;
    };
    const Case cases[] = {
        // Once the held G6 has ended, nothing of the tune stands against it.
        {{2400, 2640, 64, kHarmonyVelocity}, kHarmonyVelocity, kHarmonyVelocity},
        // The bass as written would stand far over the held G6 1.2 s after it was struck: it starts from 0.15 and is
        // raised only as far as it takes to be heard, well under the 0.56 it is written at.
        {{2160, 2400, 45, kBassVelocity}, songs::VelocityFor(0.15), songs::VelocityFor(0.3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill.start);
        RunUpToAHeldNote song(c.fill);
        const std::vector<Note> fill = song.VoicedFill();
        ASSERT_EQ(fill.size(), 1u);
        EXPECT_GE(fill[0].velocity, c.softest);
        EXPECT_LE(fill[0].velocity, c.loudest);
        EXPECT_TRUE(song.Heard());
    }
}
