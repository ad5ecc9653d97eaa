/*
 * Moves a note down its lane, has it judged once and provides the sounds and animations that the
 * note types share. StartNote resets and places it, SetJudgeMentValid(true) opens it to judgement,
 * and UpdateMove then follows the clock. A touch and the end of the window both go through
 * SetJudgeMent, which asks the callback for a result and passes it to the virtual SetHitAction.
 * Derived notes add their reactions there, and their resets in Initialize and SetRestart.
 */
#include "play/notes/guitar_note_base.h"

#include <optional>
#include <utility>

#include "frame/boot/game_manager.h"
#include "frame/utility/common_utility.h"
#include "play/run/auto_play_utility.h"
#include "play/sound/sound_manager.h"

namespace SW::Mode::Guitar {
namespace {

using SWUtility::BGMState;
using SWUtility::JudgeMent;

// Earlier entries are drawn over later ones, and are nearer to a touch.
constexpr int kFirstNoteOrder = 10000;
constexpr float kDepthPerIndex = 0.0001f;
constexpr float kAutoPlayTouchY = -2.9f;
// Ten steps of 0.2 seconds make a blink of two seconds, ending on a visible step.
constexpr int kBlinkSteps = 10;
constexpr float kBlinkStepSeconds = 0.2f;

// Takes all it needs by value and touches no note, so it can finish after the note is back in its
// pool.
Routine PlaySound(float delay, FXSound sound, float volume, std::optional<float> heldSeconds) {
    if (delay > 0) co_await Seconds(delay);
    SoundManager::Instance()->PlayNote(sound, volume, heldSeconds);
}

}  // namespace

// Undoes what a previous use left behind, such as the collider that a touch switched off. The note
// cannot be judged until SetJudgeMentValid(true) is called.
void GuitarNoteBase::Initialize() {
    _judgeMent = JudgeMent::Miss;
    _judgeMentValid = false;
    _input = false;
    _noteTickLength = 0;
    _noteGroup->SetLocalPosition(Vec3(0));
    _noteGroup->localScale = Vec3(1);
    if (_baseNote_Normal) _baseNote_Normal->Owner().SetActive(true);
    if (_colliderObj) _colliderObj->SetEnabled(true);
}

void GuitarNoteBase::StartNote(const NoteSpawn& spawn) {
    // Runs before the fields are filled, because it clears the tick length and moves the group to
    // the origin. Being virtual, it resets the derived note as well.
    Initialize();
    _noteIndex = spawn.noteIndex;
    _baseStartTick = spawn.baseStartTick;
    _baseEndTick = spawn.baseEndTick;
    _soundInfoList.assign(spawn.soundList.begin(), spawn.soundList.end());
    _noteStartTick = spawn.noteStartTick;
    _noteTickLength = spawn.noteLength;
    _scorePoint = spawn.scorePoint;
    _noteLine = spawn.noteLine;
    _noteState = NoteStateType::Normal;

    // Note 3 gets order 9997 and depth 0.0003.
    _sortingGroup->sortingOrder = kFirstNoteOrder - _noteIndex;
    Owner().localZ = static_cast<float>(_noteIndex) * kDepthPerIndex;
    SetGamePlayStartNote(false);
    SetBpm(spawn.bpm, false, spawn.timing);

    // Relies on the tick length set above: 480 ticks give a scale of 2 and a height of 6.44.
    _noteScalePositionGroup->localScale.y = LengthInTiles();
    _noteHeight = LengthInTiles() * _baseNoteHeight;
    _noteStartPos = spawn.startPos;
    _noteEndPos = spawn.endPos;
    _noteGroup->SetLocalPosition(spawn.startPos);
}

void GuitarNoteBase::SetBpm(float /*bpm*/, bool /*isChange*/, const NoteTiming& timing) {
    _timing = timing;
}

void GuitarNoteBase::UpdateMove(float playTime, const NoteTiming& timing) {
    _timing = timing;
    const float elapsed = playTime - timing.startTime;
    // The foot meets the line in the middle of the window. With a delay of 1.8 and a window of
    // 0.4, that is 2.0 seconds after the start; at 2.2 progress is 1.1, and the unclamped lerp
    // carries the note on past the line.
    const float timeToLine = timing.judgeMentDelayTime + timing.judgeMentDuration / 2;
    const float progress = timeToLine > 0 && elapsed > 0 ? elapsed / timeToLine : 0;
    _noteGroup->placement.position.y = base::LerpUnclamped(_noteStartPos.y, _noteEndPos.y, progress);

    const float windowOpens = timing.startTime + timing.judgeMentDelayTime;
    if (_noteType == GuitarNoteType::Miss || playTime < windowOpens) return;
    // Comes before the time-out below, so an update that jumps past the whole window still lets
    // auto-play touch the note first.
    if (SWUtility::AutoPlayUtility::IsAutoPlay()) InputDown({_noteStartPos.x, kAutoPlayTouchY});
    if (playTime >= windowOpens + timing.judgeMentDuration && _gameState == BGMState::State_Play) SetJudgeMent(true);
}

bool GuitarNoteBase::IsNoteEnd() const {
    // With the line at 0, a note of height 6.44 has ended once its foot is below -9.66.
    return _noteGroup->placement.position.y + _noteHeight < _noteEndPos.y - _baseNoteHeight;
}

void GuitarNoteBase::ReleaseWrapper() {
    if (!_noteWrapper) return Owner().Destroy();
    // The member is emptied before the release, so the note keeps no wrapper that was given back.
    // Another call without a new wrapper would destroy the object.
    std::exchange(_noteWrapper, {}).Release();
}

Ref<Object> GuitarNoteBase::InputObject() const {
    return _collider ? Ref(_collider->Owner()) : nullptr;
}

bool GuitarNoteBase::IsJudgeMentValid() const {
    return _judgeMentValid && !_input && !GameManager::Instance()->IsPause();
}

void GuitarNoteBase::SetJudgeMentValid(bool active) {
    _judgeMentValid = active;
    // Opening the note again forgets the earlier judgement; closing it leaves IsInput as it was.
    if (active) _input = false;
}

bool GuitarNoteBase::ValidInputDown() const {
    return IsJudgeMentValid() && _gameState == BGMState::State_Play;
}

void GuitarNoteBase::InputDown(Vec2 /*pos*/) {
    if (ValidInputDown()) SetJudgeMent(false);
}

void GuitarNoteBase::SetJudgeMent(bool judgeMentOut) {
    if (!_judgeMentValid || _input) return;
    // Both flags change before the callbacks run, so a nested or repeated call returns at the top.
    // Without a callback the note is still used up, but SetHitAction is not called.
    _judgeMentValid = false;
    _input = true;
    _noteState = judgeMentOut ? NoteStateType::JudgeMentOut : NoteStateType::Hit;
    if (!_judgeMentCallback) return;

    const NoteReport report = Report(_noteType, _noteGroup);
    _judgeMent = _judgeMentCallback(report, 0, judgeMentOut);
    _judgeMentDefaultCallback(report, _judgeMent, false, 0);
    SetHitAction(_judgeMent, judgeMentOut);
}

void GuitarNoteBase::SetHitAction(JudgeMent /*judgeMent*/, bool judgeMentOut) {
    // A note that timed out keeps its collider, while a touch switches it off even if it was
    // judged a miss.
    if (!judgeMentOut && _colliderObj) _colliderObj->SetEnabled(false);
}

bool GuitarNoteBase::IsHit(JudgeMent judgeMent, bool judgeMentOut) {
    return !judgeMentOut && judgeMent != JudgeMent::Miss;
}

NoteReport GuitarNoteBase::Report(GuitarNoteType type, Ref<Object> pos) const {
    return {_noteIndex, _baseStartTick, _baseEndTick, _noteLine, type, pos};
}

float GuitarNoteBase::ScaleBetweenCaps(float topCap, float bottomCap) const {
    // Two tiles with caps of 1.67 give 2 - 3.34 / 3.22, about 0.96. The result is positive only
    // while the note is taller than both caps together.
    return LengthInTiles() - (topCap + bottomCap) / _baseNoteHeight;
}

void GuitarNoteBase::PlaySample(const GuitarSoundInfo& sample, float ticks) const {
    if (sample.Sound == FXSound::None) return;
    // Its written length, at the tempo at which it is struck; a sample written without one rings as it is.
    const auto heldSeconds = sample.Length() > 0
                                 ? std::optional(static_cast<float>(sample.Length()) * _timing.divideTickTime)
                                 : std::nullopt;
    // At 0.002 seconds a tick, 120 ticks delay the sample by 0.24 seconds. Later tempo changes do
    // not move it, as the delay is fixed here.
    SWUtility::CommonUtility::StartCoroutine(
        Guitar::PlaySound(ticks * _timing.divideTickTime, sample.Sound, sample.Volume, heldSeconds));
}

void GuitarNoteBase::PlaySamples() const {
    for (const GuitarSoundInfo& sample : _soundInfoList) PlaySample(sample, static_cast<float>(sample.StartTick));
}

void GuitarNoteBase::ApplySkin(const SkinUtility::NoteSkin& skin) {
    if (skin.NoteBase_Normal) {
        // Kept apart from the renderer, whose sprite the hit animation overwrites, so that a tap
        // note can put it back.
        _baseNote_NormalSprite = skin.NoteBase_Normal;
        if (_baseNote_Normal) _baseNote_Normal->sprite = skin.NoteBase_Normal;
    }
    if (!skin.NoteBase_Success.empty()) _baseNote_SuccessAniSprites = skin.NoteBase_Success;
}

void GuitarNoteBase::ResetRenderers(bool shown) {
    // The blink has to stop first, or its next step would change the alpha again.
    _judgeMentOutCoroutine.Stop();
    for (const Renderer& renderer : _notes) renderer->SetEnabled(shown);
    SetNotesAlpha(1);
}

void GuitarNoteBase::SetNotesAlpha(float alpha) const {
    for (const Renderer& renderer : _notes) renderer->SetAlpha(alpha);
}

void GuitarNoteBase::StartBlink() {
    // The handle is kept so that ResetRenderers can end the blink early.
    _judgeMentOutCoroutine = StartRoutine(JudgeMentOutAnimation());
}

Routine GuitarNoteBase::JudgeMentOutAnimation() {
    co_await NextFrame();
    for (const Renderer& renderer : _notes) renderer->SetEnabled(true);
    for (int step = 0; step < kBlinkSteps; ++step) {
        SetNotesAlpha(step % 2 == 0 ? 0.0f : 1.0f);
        co_await Seconds(kBlinkStepSeconds);
    }
    SetNotesAlpha(1);
}

Routine GuitarNoteBase::DefaultHitAnimation() {
    co_await NextFrame();
    for (std::size_t frame = 0; frame < _baseNote_SuccessAniSprites.size(); ++frame) {
        _baseNote_Normal->sprite = _baseNote_SuccessAniSprites[frame];
        // A frame without a delay of its own waits 0 seconds. The last sprite stays on the
        // renderer when the animation ends.
        co_await Seconds(frame < _baseSuccessSpritesAniDelay.size() ? _baseSuccessSpritesAniDelay[frame] : 0);
    }
}

}  // namespace SW::Mode::Guitar
