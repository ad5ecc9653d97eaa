// A song's chart: its tiles and, inside each, the samples that sound when it is hit. 480 ticks are a quarter note.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "frame/sound_ids/fx_sound.h"

namespace SWUtility {

// Normal is a tap tile; an Event is a step point and no tile.
enum class NoteType { None, Start, Normal, Long, Event };
enum class NoteLine { None, Line_1, Line_2, Line_3, Line_4 };

}  // namespace SWUtility

namespace SW {

// The length of a tap tile: an eighth note.
inline constexpr int kTileTicks = 240;

// Its ticks count from the start of its entry.
struct GuitarSoundInfo {
    int Channel = 0;
    FXSound Sound = FXSound::None;
    int StartTick = 0;
    int EndTick = 0;
    float Volume = 0;
    FXSound EndSound = FXSound::None;
    RECORD(Channel, Sound, StartTick, EndTick, Volume, EndSound)

    int Length() const { return EndTick - StartTick; }
};

struct GuitarNoteInfo {
    int Channel = 0;
    int SoundGroupIndex = 0;
    SWUtility::NoteLine NoteLine = SWUtility::NoteLine::None;
    SWUtility::NoteType NoteType = SWUtility::NoteType::None;
    int StartTick = 0;
    int EndTick = 0;
    std::vector<GuitarSoundInfo> SoundInfoList;
    RECORD(Channel, SoundGroupIndex, NoteLine, NoteType, StartTick, EndTick, SoundInfoList)

    int Length() const { return EndTick - StartTick; }
    bool IsTile() const { return NoteType == SWUtility::NoteType::Normal || NoteType == SWUtility::NoteType::Long; }
    // 1 for a tap; for a long tile, the number of its eighths in which a sample starts.
    int GetSoundGroupCount() const;
    // What the tile scores when hit, or held to its end.
    int GetNoteScorePoint() const;
};

struct GuitarJsonData {
    std::vector<GuitarNoteInfo> GuitarNoteList;
    RECORD(GuitarNoteList)

    // Throws base::JsonError.
    static GuitarJsonData FromJson(std::string_view text);
    std::string ToJson() const;

    // Each sample once, in the order of first use.
    std::vector<FXSound> GetUseSoundList() const;
    void Clear() { GuitarNoteList.clear(); }
};

}  // namespace SW
