/*
 * Reads a chart from JSON text, writes it back, and answers questions about it: how many sound
 * groups a tile holds, what it scores and which samples the chart uses. FromJson checks the ticks
 * right after parsing, so Length() on a chart that came through it cannot overflow. A chart filled
 * in by other code has had no such check.
 */
#include "play/chart_format/guitar_json_data.h"

#include <algorithm>
#include <set>

#include "base/json/json.h"

namespace SW {
namespace {

// Hours of music, and still far from overflowing when a run adds its offsets.
constexpr int kLargestTick = 1 << 24;

// Takes notes and samples alike, as both have StartTick and EndTick. The sign is checked too, but
// an end before its start passes.
void RequireSensibleTicks(const auto& span) {
    for (const int tick : {span.StartTick, span.EndTick}) {
        if (tick < -kLargestTick || tick > kLargestTick) throw base::JsonError("a tick of the chart is out of range");
    }
}

}  // namespace

int GuitarNoteInfo::GetSoundGroupCount() const {
    if (NoteType != SWUtility::NoteType::Long) return IsTile() ? 1 : 0;
    std::set<int> eighths;
    for (const GuitarSoundInfo& sound : SoundInfoList) {
        // Division rounds towards zero, so a start of -100 would land in eighth 0 without the test
        // for negatives below. In a long tile of 480 ticks, samples at 0, 120, 240 and 480 give
        // eighths 0, 0, 1 and 2; the last begins at the tile's end and is dropped, which leaves 2.
        const int eighth = sound.StartTick / kTileTicks;
        if (sound.StartTick >= 0 && eighth * kTileTicks < Length()) eighths.insert(eighth);
    }
    return static_cast<int>(eighths.size());
}

int GuitarNoteInfo::GetNoteScorePoint() const {
    // A long tile with 2 sound groups scores 4, and one with no samples still scores 2.
    constexpr int kHoldBonus = 2;
    return GetSoundGroupCount() + (NoteType == SWUtility::NoteType::Long ? kHoldBonus : 0);
}

GuitarJsonData GuitarJsonData::FromJson(std::string_view text) {
    auto chart = base::FromJson<GuitarJsonData>(text);
    for (const GuitarNoteInfo& note : chart.GuitarNoteList) {
        RequireSensibleTicks(note);
        for (const GuitarSoundInfo& sound : note.SoundInfoList) RequireSensibleTicks(sound);
    }
    return chart;
}

std::string GuitarJsonData::ToJson() const {
    return base::ToJson(*this, base::JsonStyle::Indented);
}

std::vector<FXSound> GuitarJsonData::GetUseSoundList() const {
    std::vector<FXSound> sounds;
    for (const GuitarNoteInfo& note : GuitarNoteList) {
        for (const GuitarSoundInfo& sound : note.SoundInfoList) {
            // A linear search in place of a set, because the result keeps the order of first use.
            if (std::ranges::find(sounds, sound.Sound) == sounds.end()) sounds.push_back(sound.Sound);
        }
    }
    return sounds;
}

}  // namespace SW
