/*
 * Draws the held tile: the stretched body, the highlight that climbs it, the dots for its samples
 * and the fade at the end. ShapeBody and UpdateCenterDot work from the height and tick length that
 * StartNote sets, so the note has to be placed before they run, and UpdateCenterDot also needs
 * groupList filled. Dots are borrowed from the pool that OnWake sets up and go back through
 * ReleaseDots.
 */
#include <algorithm>
#include <utility>

#include "frame/utility/common_utility.h"
#include "play/notes/guitar_long_note.h"

namespace SW::Mode::Guitar {

void GuitarLongNote::OnWake() {
    GuitarNoteBase::OnWake();
    // Shared by creation and release, so an idle dot is inactive under the pool's parent whether
    // it is new or used.
    const auto park = [this](Ref<Object> dot) {
        dot->SetParent(_baseCenterDotPoolParent);
        dot->SetActive(false);
        return dot;
    };
    _centerDotPool.InitializeCreateCount = _createCenterDotCount;
    _centerDotPool.ExpandCreateCount = _createCenterDotCount;
    _centerDotPool.OnTake = [this](Ref<Object> dot) {
        dot->SetParent(_centerDotParent);
        dot->SetActive(true);
    };
    _centerDotPool.OnRelease = park;
    _centerDotPool.OnObjectDestroy = [](Ref<Object> dot) { dot->Destroy(); };
    _centerDotPool.SetOnCreate([this, park] { return park(engine::Instantiate(_baseCenterDot)); });
}

void GuitarLongNote::SetSkin(const SkinUtility::NoteSkinGroup& skin) {
    // A part without a renderer, or for which the skin has no sprite, is passed over and keeps its
    // present look.
    const auto dress = [](const Renderer& renderer, const engine::SpriteRef& sprite) {
        if (renderer && sprite) renderer->sprite = sprite;
    };
    const SkinUtility::LongNoteSkin& sprites = skin.LongNoteInfo;
    dress(_baseStart, sprites.NoteBase_Start);
    dress(_baseTop_Normal, sprites.NoteBaseTop_Normal);
    dress(_baseCenter_Normal, sprites.NoteBaseCenter_Normal);
    dress(_baseBottom_Normal, sprites.NoteBaseBottom_Normal);
    dress(_baseTop_Success, sprites.NoteBaseTop_Success);
    dress(_baseCenter_Success, sprites.NoteBaseCenter_Success);
    dress(_baseBottom_Success, sprites.NoteBaseBottom_Success);
    dress(_pressTop, sprites.NotePressTop);
    dress(_pressCenter, sprites.NotePressCenter);
    dress(_pressBottom, sprites.NotePressBottom);
}

void GuitarLongNote::ShapeBody() const {
    _scorePointer->placement.position.y = _noteHeight + _scorePointerOffsetY;
    for (const Ref<Object>& top : _noteTopObjectList) top->placement.position.y = _noteHeight - _topImageSize;
    // With the default caps, a tile of height 6.44 has its top part at 4.77; the centre starts at
    // 1.67 and is scaled to 3.10, which just meets it.
    for (const Ref<Object>& center : _noteCenterObjectList) {
        center->placement.position.y = _bottomImageSize;
        center->localScale.y = ScaleBetweenCaps(_topImageSize, _bottomImageSize);
    }
    for (const Ref<Object>& part : {_frontPressObject, _frontPressBodyObject}) {
        part->SetActive(false);
        part->localScale.y = 0;
    }
    _pressBottom->SetEnabled(false);
}

void GuitarLongNote::ShowHighlight() {
    _frontPressObject->SetActive(true);
    _frontPressObject->localScale.y = 1;
    _frontPressBodyObject->SetActive(true);
    _frontPressBodyObject->placement.position.y = _frontPressBottomImageSize;
    _pressBottom->SetEnabled(true);
    FillHighlightTo(kLowestHighlightTop);
    // The old loop is stopped first, or two of them would drive the same effect renderer.
    _frontNoteEffectCoroutine.Stop();
    _frontNoteEffectCoroutine = StartRoutine(NoteEffectSpriteAnimation());
}

void GuitarLongNote::FillHighlightTo(float topY) const {
    // The body fills what lies between the bottom cap and capY: at 5.09 its scale is (5.09 - 1.87)
    // / 3.22 = 1, and at 0.8 it is held at 0 rather than turning negative.
    const float capY = std::max(topY, kLowestHighlightTop);
    _frontPressObject->placement.position.y = capY;
    _frontPressBodyObject->localScale.y = std::max(capY - _frontPressBottomImageSize, 0.0f) / _baseNoteHeight;
}

void GuitarLongNote::UpdateCenterDot(float offsetY) {
    for (const JudgeMentGroupInfo& group : groupList) {
        if (group.SoundInfos.empty()) continue;
        // Added before the checks below, so a group whose dot is not drawn still has its start
        // tick in the list.
        CenterDotInfo& dot = _centerDotList.emplace_back();
        dot.StartTick = static_cast<float>(group.SoundInfos.front().BaseSoundInfo.StartTick);
        // In a 480-tick tile of height 6.44, a sample at tick 240 gets its dot at 3.22, plus the
        // offset.
        const float y = _noteHeight * dot.StartTick / _noteTickLength + offsetY;
        if (group.Index == 0 || y > _noteHeight) continue;
        dot.DotWrapper = _centerDotPool.Take();
        dot.DotWrapper.Value->SetLocalPosition({0, y, 0});
    }
}

void GuitarLongNote::ReleaseDots() {
    // Each entry is emptied as its dot goes back, so a later call does not return the same dot
    // twice; the entries themselves stay.
    for (CenterDotInfo& dot : _centerDotList) std::exchange(dot.DotWrapper, {}).Release();
}

void GuitarLongNote::SuccessAction() {
    ShowSuccess(true);
    ReleaseDots();
    // Ends a fade still running from an earlier hold, which would otherwise set alpha on the same
    // renderers.
    _successTween.Clear();
    _successTween = engine::tween::Value(Owner(), 1, 0, _successFadeTime, BIND(this, GuitarLongNote::SetFadeAlpha));
}

void GuitarLongNote::ShowSuccess(bool ended) const {
    SWUtility::CommonUtility::SetActive(_successActiveList, ended);
    SWUtility::CommonUtility::SetActive(_successInactiveList, !ended);
}

void GuitarLongNote::SetFadeAlpha(float alpha) const {
    for (const Renderer& renderer : _successFadeRendererList) renderer->SetAlpha(alpha);
}

}  // namespace SW::Mode::Guitar
