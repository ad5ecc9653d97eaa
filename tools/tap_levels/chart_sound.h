// A song's chart as its samples sound it: which note strikes when, and how loud each is over its length. From this,
// whether the melody stays on top and whether long tiles still sound at their end.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "frame/sound_ids/fx_sound.h"
#include "platform/audio/note_end.h"
#include "play/chart_format/guitar_json_data.h"

namespace tap_levels {

// The arranger plays the melody alone at full volume.
inline constexpr float kMelodyVolume = 0.99f;

enum class Voice {
    Melody,
    // The highest accompaniment note of a tile that no melody note starts: the one that makes the tap heard.
    Fill,
    Accompaniment,
};

struct Strike {
    double seconds = 0;
    // Where the note is written to end.
    double endSeconds = 0;
    // As the game lets it go.
    platform::NoteEnd end;
    SW::FXSound sound{};
    float volume = 0;
    Voice voice = Voice::Accompaniment;
};

// Every sample that the chart strikes, in order, at the tempos of the clear mode, which steps up at each step point.
// With a release, each is let go at its written end.
std::vector<Strike> StrikesOf(const std::vector<SW::GuitarNoteInfo>& entries, std::span<const float> bpmSteps,
                              float releaseSeconds);

// Each sample's power over its length, as it plays at volume 1, read through the game's resources.
class Envelopes {
public:
    static constexpr double kStepSeconds = 0.01;

    // The instrument's folder of samples: "Piano" or "ClassicGuitar". Reads its release there.
    explicit Envelopes(std::string instrument);

    // Of the instrument's notes when let go; 0 when it has none, and its notes ring as their samples do.
    float ReleaseSeconds() const { return _releaseSeconds; }
    // Mean power in each step from the start. Throws for a sample that is missing.
    const std::vector<double>& Of(SW::FXSound sound);
    // Of the strike at `seconds`, at its volume and as far as it has died away: none before it or after its sample
    // ends.
    double PowerAt(const Strike& strike, double seconds);
    // Mean power of the sample at volume 1 from `from` to `to` seconds after its start.
    double MeanPower(SW::FXSound sound, double from, double to);

private:
    std::string _instrument;
    float _releaseSeconds = 0;
    std::map<SW::FXSound, std::vector<double>> _envelopes;
};

struct ChartFigures {
    // Seconds of melody time in which the loudest fill note, and all the accompaniment together, sounds more than
    // kBuriedDb above the melody note sounding.
    double underFillSeconds = 0;
    double underAccompanimentSeconds = 0;
    int longTiles = 0;
    // Of them, those whose melody note is at most kHeldDb under its attack at the tile's end, and those that it no
    // longer sounds at all.
    int longTilesHeld = 0;
    int longTilesSilent = 0;
    // The median, over the samples that the song strikes, of the fall from their first 50 ms to the 50 ms from
    // 150 ms on.
    double earlyFallDb = 0;
    // Seconds of melody time, and of it those in which two of the notes within kAudibleDb of the loudest are a
    // semitone apart in any octaves.
    double melodySeconds = 0;
    double blurSeconds = 0;
    // Seconds of melody time by the number of notes (pitches) within kAudibleDb of the loudest.
    std::map<int, double> secondsByAudibleNotes;
    // Melody notes written a quarter or longer, and of them those at most kHeldDb under their attack at their end.
    int longMelodyNotes = 0;
    int longMelodyNotesHeld = 0;

    // The median count of secondsByAudibleNotes.
    int MedianAudibleNotes() const;
    // Adds up another song's figures, but for the early fall.
    void Add(const ChartFigures& song);
};

inline constexpr double kBuriedDb = 6;
inline constexpr double kHeldDb = 20;
inline constexpr double kAudibleDb = 12;

ChartFigures MeasureChart(const std::vector<SW::GuitarNoteInfo>& entries, std::span<const float> bpmSteps,
                          Envelopes& envelopes);

}  // namespace tap_levels
