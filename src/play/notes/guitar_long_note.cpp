/*
 * Runs a long tile from press to release. InputDown notes the finger and judges the press; on a
 * hit, SetHitAction starts PlayAction, which plays the samples, passes the dots and raises the
 * highlight frame by frame. The hold ends through EndPressAction, either from InputUp or when the
 * highlight reaches the tile's top.
 */
#include "play/notes/guitar_long_note.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace SW::Mode::Guitar {
namespace {

constexpr int kPointsForPressing = 3;
// The share of the highlight's top cap that lies above the finger.
constexpr float kCapAboveFinger = 0.75f;

}  // namespace

void GuitarLongNote::Initialize() {
    GuitarNoteBase::Initialize();
    _press = false;
    _longEnd = false;
    _longGetPoint = 0;
    // The dots are released while the list still holds them; clearing it first would lose them.
    ReleaseDots();
    _centerDotList.clear();
    _successTween.Clear();
    _dotCoroutine.Stop();
    _frontNoteEffectCoroutine.Stop();

    ResetRenderers(true);
    ShowSuccess(false);
    SetFadeAlpha(1);
    _frontNoteEffectImage->SetEnabled(false);
    _frontDotEffectImage->SetEnabled(false);
    for (const Renderer& effect : _frontPressEffectImages) {
        effect->Owner().SetActive(false);
        effect->SetAlpha(0);
    }
}

void GuitarLongNote::StartLongNote(const NoteSpawn& spawn) {
    StartNote(spawn);
    GroupSamples();
    ShapeBody();
}

// Sorts the samples into groups one tile long, by their offset from the note's start. A length of
// 2.5 tiles gives 3 groups; if a tile had 240 ticks, a sample at tick 500 would go into group 2,
// which starts at 480, with offset 20. A sample beyond the last group is left out.
void GuitarLongNote::GroupSamples() {
    groupList.resize(static_cast<std::size_t>(std::max(0.0f, std::ceil(LengthInTiles()))));
    for (int index = 0; JudgeMentGroupInfo & group : groupList) {
        group.Index = index++;
        group.StartTick = static_cast<float>(group.Index * kTileTicks);
        // The list is resized, not rebuilt, so the groups still hold the samples of the note's
        // last use.
        group.SoundInfos.clear();
        for (const GuitarSoundInfo& sample : SoundInfoList()) {
            const float offset = static_cast<float>(sample.StartTick) - group.StartTick;
            if (offset >= 0 && offset < kTileTicks) group.SoundInfos.push_back({offset, sample});
        }
    }
}

void GuitarLongNote::SetRestart() {
    GuitarNoteBase::SetRestart();
    _longGetPoint = 0;
    _press = false;
    _longEnd = false;
    ResetRenderers(true);
}

void GuitarLongNote::ReleaseWrapper() {
    ReleaseDots();
    _centerDotList.clear();
    // PlayAction may still be playing the melody of a finished hold, and must not go on with a
    // note that is back in its pool.
    _soundCor.Stop();
    GuitarNoteBase::ReleaseWrapper();
}

void GuitarLongNote::InputDown(Vec2 pos) {
    if (_press || !ValidInputDown()) return;
    _press = true;
    _touchPos = pos;
    _touchOffSetPosY = std::abs(_noteGroup->WorldPosition().y - pos.y);
    // This comes last, since PlayAction reads the touch position and its offset.
    SetJudgeMent(false);
}

void GuitarLongNote::InputUp() {
    if (!ValidInputUp()) return;
    _press = false;
    // After a complete hold this does nothing, because `_longEnd` is already set.
    EndPressAction(false);
}

void GuitarLongNote::SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgeMent, judgeMentOut);
    if (judgeMentOut) StartBlink();
    if (!IsHit(judgeMent, judgeMentOut)) return;
    _longGetPoint += kPointsForPressing;
    _soundCor = StartRoutine(PlayAction());
}

Routine GuitarLongNote::PlayAction() {
    // The highlight's top cap stands still in the world while the tile slides under it. A finger too near the tile's
    // foot counts as lying higher, where the highlight has room.
    const float capAbove = kCapAboveFinger * _frontPressTopImageSize;
    const float capAtFinger = _touchPos.y - (_frontPressTopImageSize - capAbove);
    // With the tile at -3, a lowest top of 1 and the cap at -2.5, the lift is 0.5 and the cap's
    // foot stands at -2.
    const float lift = std::max(0.0f, _noteGroup->WorldPosition().y + kLowestHighlightTop - capAtFinger);
    const float capFoot = capAtFinger + lift;
    ShowHighlight();
    UpdateCenterDot(_touchOffSetPosY + capAbove + lift);

    // In ticks, so that the hold keeps pace with its tile while the tempo climbs.
    float heldTicks = 0;
    const auto isDue = [&heldTicks](float tick) { return tick <= heldTicks; };
    std::size_t nextGroup = 0, nextDot = 0;
    // Lifting the finger stops this routine, unless the hold is complete: then the melody plays on.
    while (heldTicks < _noteTickLength) {
        // A frame of 0.02 seconds adds 4 ticks at 0.005 seconds a tick, and 5 at 0.004.
        heldTicks += engine::time::Delta() / _timing.divideTickTime;
        // A loop rather than a single test, so that a long frame which passes several groups plays
        // them all.
        for (; nextGroup < groupList.size() && isDue(groupList[nextGroup].StartTick); ++nextGroup) {
            for (const auto& sound : groupList[nextGroup].SoundInfos) {
                PlaySample(sound.BaseSoundInfo, sound.GroupSoundStartTick);
            }
        }
        for (; nextDot < _centerDotList.size() && isDue(_centerDotList[nextDot].StartTick); ++nextDot) {
            PassDot(_centerDotList[nextDot]);
        }
        if (!_longEnd) {
            const float capInTile = capFoot - _noteGroup->WorldPosition().y;
            const float highest = _noteHeight - _frontPressTopImageSize;
            FillHighlightTo(std::min(capInTile, highest));
            // The cap has reached the top of the tile, so the hold succeeds with the finger still
            // down.
            if (capInTile > highest) EndPressAction(true);
        }
        co_await NextFrame();
    }
}

void GuitarLongNote::PassDot(const CenterDotInfo& dot) {
    _dotCoroutine.Stop();
    _dotCoroutine = StartRoutine(DotEffectSpriteAnimation());
    // Dots within the first tile's length add no point, nor do those that pass after the hold has
    // ended.
    if (dot.StartTick >= kTileTicks && !_longEnd) ++_longGetPoint;
    ReportHold(GuitarNoteType::LongMid, false, 0);
}

void GuitarLongNote::EndPressAction(bool success) {
    // Only the first end counts, so a finger lifted after success can't report again.
    if (std::exchange(_longEnd, true)) return;
    _frontNoteEffectCoroutine.Stop();
    _frontNoteEffectImage->SetEnabled(false);
    SuccessAction();
    // Success reports the full score, whatever was gathered. It returns before the stop below, so
    // PlayAction, which made this call, goes on.
    if (success) return ReportHold(GuitarNoteType::LongEnd, true, ScorePoint());

    // A hold that ends early is paid what it gathered, up to the full score: of 8 points, a press
    // and two dots give 3 + 2 = 5.
    _longGetPoint = std::min(ScorePoint(), _longGetPoint);
    ReportHold(GuitarNoteType::LongMid, true, _longGetPoint);
    _soundCor.Stop();
}

void GuitarLongNote::ReportHold(GuitarNoteType type, bool add, int points) const {
    _judgeMentDefaultCallback(Report(type, _scorePointer), _judgeMent, add, points);
}

}  // namespace SW::Mode::Guitar
