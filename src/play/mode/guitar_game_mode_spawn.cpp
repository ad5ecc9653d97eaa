// The play mode's frame step, and the spawners of chart tiles, bonus tiles and bonus boxes.
#include "base/text/format.h"
#include "engine/application.h"
#include "frame/boot/game_manager.h"
#include "play/mode/guitar_game_mode.h"
#include "play/notes/guitar_long_note.h"
#include "play/notes/guitar_miss_note.h"

namespace SW::Mode::Guitar {
namespace {

// Past every chart index, so that miss notes lie behind all tiles.
constexpr int kMissNoteIndex = 10000;

SWUtility::NoteLine LineOfLane(int lane) {
    return static_cast<SWUtility::NoteLine>(lane + 1);
}

}  // namespace

bool GuitarGameMode::IsPlaying() const {
    return _isLoaded && MusicState() == SWUtility::BGMState::State_Play && !GameManager::Instance()->IsPause();
}

void GuitarGameMode::OnFrame() {
    if (!IsPlaying()) return;
    // The clock moves first, because the spawners measure by it what is due. Doubled miss notes go
    // after all spawning, and the field is updated last, so new notes take part in the same frame.
    // During bonus time the chart and box spawners rest.
    CalculateCurrentTimeInfo();
    if (_gameState == GameStateType::BonusTime) {
        CheckBonusSkillList();
    } else {
        CheckBonusBoxSkillData();
        CheckSkillList();
        _field.RemoveDupMissNote();
    }
    _field.UpdateNote(true);
}

void GuitarGameMode::CheckSkillList() {
    const auto& entries = Plan().Entries();
    bool isWaiting = false;
    for (int index = _prevCheckIndex; index < std::ssize(entries); ++index) {
        const GuitarNoteInfo& entry = entries[index];
        // Events put nothing on the field, and passing over them here keeps them from holding up
        // the end of the chart.
        if (entry.NoteType == SWUtility::NoteType::Event) continue;
        isWaiting = !IsDue(entry);
        if (isWaiting) continue;
        SpawnEntry(entry, index);
        // The next frame resumes behind the last spawned entry: after entry 7 it starts at 8, so
        // no tile is spawned twice.
        _prevCheckIndex = index + 1;
    }
    // isWaiting tells of the last non-event entry looked at, and stays false when none was left.
    // Only then can the chart be at its end.
    if (!isWaiting) CheckChartEnd();
}

void GuitarGameMode::CheckBonusSkillList() {
    const int count = static_cast<int>(_bonusTimeSkillData.size());
    for (int index = _prevCheckBonusTileIndex; index < count; ++index) {
        const GuitarNoteInfo& entry = _bonusTimeSkillData[index];
        // A line for every tile in every frame is too much for a player's log.
        if (engine::application::IsDeveloper()) {
            logf("BonusCheckTime checktime: {0}, starttime: {1}", CurrentTime(), SpawnTime(entry));
        }
        if (!IsDue(entry)) continue;
        // Each bonus tile carries its place in the list as note index and is worth one point.
        SpawnPrize(_pools._bonusNotePool, entry, index, 1);
        _prevCheckBonusTileIndex = index + 1;
    }
    // True only once every bonus tile has been spawned, and at once for an empty list.
    if (_prevCheckBonusTileIndex >= count) CheckBonusTimeEnd();
}

void GuitarGameMode::CheckBonusBoxSkillData() {
    const std::vector<int>& kinds = _playMusicInfo.BonusBoxList;
    // The test for an empty list also keeps the remainder below from dividing by zero.
    if (kinds.empty() || _bonusBoxCreateCount >= _bonusBoxCreateMaxCount) return;
    for (int index = _prevCheckBonusBoxIndex; index < std::ssize(_bonusBoxSkillData); ++index) {
        const GuitarNoteInfo& entry = _bonusBoxSkillData[index];
        if (!IsDue(entry)) continue;
        // The kinds take turns: with three of them, the fourth box has count 3 and gets the first
        // kind again. The kind travels as the note index, which CollectBox stores for the result.
        SpawnPrize(_pools._bonusBoxNotePool, entry, kinds[_bonusBoxCreateCount % kinds.size()], 0);
        _prevCheckBonusBoxIndex = index + 1;
        ++_bonusBoxCreateCount;
    }
}

float GuitarGameMode::SpawnTime(const GuitarNoteInfo& entry) const {
    return SpawnTimeOf(Plan().GetStartTick(entry.StartTick));
}

std::optional<int> GuitarGameMode::LaneOf(const GuitarNoteInfo& entry) const {
    // The chart's line goes through this run's lane shuffle first. An entry that ends up off the
    // lanes is logged and left out, and the run goes on.
    const int lane = _lanes.GetShiftNoteLine(entry.NoteLine);
    if (_lanes.IsValid(lane)) return lane;
    logError(base::Format("채보 라인 안맞음! Index : {0} Line : {1} Type : {2} StartTick : {3} EndTick : {4}",
                          entry.Channel, static_cast<int>(entry.NoteLine), static_cast<int>(entry.NoteType),
                          entry.StartTick, entry.EndTick));
    return std::nullopt;
}

NoteSpawn GuitarGameMode::SpawnOf(const GuitarNoteInfo& entry, int noteIndex, int lane, int scorePoint) const {
    // The base ticks below stay those of the chart, while noteStartTick is the plan's tick for the
    // hit. The lane is used as an index unchecked, so callers pass one from LaneOf or from a loop
    // over _noteLines.
    const int hitTick = Plan().GetStartTick(entry.StartTick);
    return {.noteIndex = noteIndex,
            .baseStartTick = entry.StartTick,
            .baseEndTick = entry.EndTick,
            .startPos = _noteLines[lane]._startObject->WorldPosition(),
            .endPos = _noteLines[lane]._endObject->WorldPosition(),
            .bpm = BPM(),
            .timing = _field.TimingOf(hitTick),
            .noteStartTick = hitTick,
            .noteLength = static_cast<float>(entry.Length()),
            .scorePoint = scorePoint,
            .noteLine = LineOfLane(lane)};
}

void GuitarGameMode::SpawnEntry(const GuitarNoteInfo& entry, int index) {
    const std::optional<int> lane = LaneOf(entry);
    // CheckSkillList moves on past such an entry all the same, so it is not tried again in the
    // next frame.
    if (!lane || !entry.IsTile()) return;
    NoteSpawn spawn = SpawnOf(entry, index, *lane, entry.GetNoteScorePoint());
    spawn.soundList = entry.SoundInfoList;
    if (entry.NoteType == SWUtility::NoteType::Long) {
        TakeNote(_pools._longNotePool).As<GuitarLongNote>()->StartLongNote(spawn);
    } else {
        TakeNote(_pools._tapNotePool)->StartNote(spawn);
    }
    // Stands after TakeNote, so the tile is already on the field when CheckValidAddMissNote is
    // asked about its lane.
    SpawnMissNotes(entry);
}

// A row gets them once, with its first tile; those under its other tap tiles are removed again in the same frame.
void GuitarGameMode::SpawnMissNotes(const GuitarNoteInfo& entry) {
    const int hitTick = Plan().GetStartTick(entry.StartTick);
    // Of two tiles at tick 480 the first stores 480 and the second returns here. An entry with an
    // earlier tick than the last row gets none either.
    if (hitTick <= _lastMissNoteCreateTick) return;
    _lastMissNoteCreateTick = hitTick;
    for (int lane = 0; lane < std::ssize(_noteLines); ++lane) {
        // Asks about the whole length of the entry, so a lane has to be free for as long as a long
        // tile lasts.
        if (!_field.CheckValidAddMissNote(hitTick, hitTick + entry.Length(), LineOfLane(lane))) continue;
        TakeNote(_pools._missNotePool).As<GuitarMissNote>()->StartMissNote(SpawnOf(entry, kMissNoteIndex, lane, 0));
    }
}

void GuitarGameMode::SpawnPrize(NotePool& pool, const GuitarNoteInfo& entry, int noteIndex, int scorePoint) {
    const std::optional<int> lane = LaneOf(entry);
    if (!lane) return;
    const Ref<GuitarNoteBase> note = TakeNote(pool);
    note->StartNote(SpawnOf(entry, noteIndex, *lane, scorePoint));
    // Prizes can be touched from the moment they appear; SpawnEntry sets no such flag on its
    // tiles.
    note->SetJudgeMentValid(true);
}

Ref<GuitarNoteBase> GuitarGameMode::TakeNote(NotePool& pool) {
    // The note joins the field before the caller starts it, so each caller must start it straight
    // away.
    const Ref<GuitarNoteBase> note = pool.Take().Value;
    _field.Add(note);
    return note;
}

}  // namespace SW::Mode::Guitar
