/*
 * Shows a number by choosing which image in each slot is opaque, so no sprites change during a
 * count. Waking builds the slots, sized after the zero sprite, and leaves them inactive. Draw
 * gives the digits to the slots from the right, and calls LayOut only when the number of digits
 * changes. The commas lie outside the row's layout, so PlaceCommas derives their positions from
 * the slots, after each layout and on each frame.
 */
#include "ui/numbers/score_ui_manager.h"

#include <algorithm>

#include <glm/common.hpp>

#include "base/text/enum_names.h"

namespace SW {

void ScoreUIGroup::SetData(const std::vector<NumberUIInfo>& sprites) {
    if (!_scoreUITemplate) return;
    for (const NumInfo& old : std::exchange(_uiData, {})) old._image->Owner().Destroy();
    // Without this, SetNumber with the type shown before would return early and leave the new
    // images transparent.
    _currentType = NumType::Num_Max;
    for (const auto& [type, sprite] : sprites) {
        // Tested before the image is made, since AddUIData would skip a duplicate and leave its
        // object behind.
        if (ValidType(type)) continue;
        const auto image = engine::Instantiate<engine::Image>(_scoreUITemplate, Owner());
        image->Owner().name = base::EnumName(type);
        AddUIData(type, image, sprite);
    }
}

void ScoreUIGroup::AddUIData(NumType type, Ref<engine::Image> image, engine::SpriteRef sprite) {
    if (ValidType(type)) return;
    image->sprite = std::move(sprite);
    image->SizeToSprite();
    Shade(image, 0);
    _uiData.push_back({type, image});
}

void ScoreUIGroup::SetNumber(NumType type) {
    // An unchanged digit returns here and so keeps an alpha set by SetCurrentNumAlpha. A type
    // without an image leaves the slot blank.
    if (std::exchange(_currentType, type) == type) return;
    ActiveAll(false);
    Active(type, true);
}

void ScoreUIGroup::SetAlphaAll(float alpha) const {
    for (const NumInfo& entry : _uiData) Shade(entry._image, alpha);
}

Ref<engine::Image> ScoreUIGroup::ImageOf(NumType type) const {
    const auto found = std::ranges::find(_uiData, type, &NumInfo::_type);
    return found == _uiData.end() ? nullptr : found->_image;
}

void ScoreUIGroup::Shade(Ref<engine::Image> image, float amount) {
    if (image) image->color = base::kWhite * amount;
}

void ScoreUIManager::OnWake() {
    const engine::SpriteRef zero = GetSprite(_numberInfo, NumType::Num_0);
    // Without a zero sprite there is no size to build from, and the display stays without slots.
    if (!zero) return;
    _digitSize = glm::trunc(zero->size);
    const Vec2 rowSize(SlotWidth() * _positionalNumberCount, zero->size.y);
    _numGroupBase->SetSize(rowSize);
    _numLayoutGroup->spacing = SlotWidth() - _digitSize.x;
    if (_commaGroupBase) _commaGroupBase->SetSize(rowSize);

    for (int slot = 0; slot < _positionalNumberCount; ++slot) _numList.push_back(NewSlot(_numGroupBase, _numberInfo));
    for (int slot = 0; _useComma && slot < GetCommaCount(_positionalNumberCount); ++slot) {
        _commaList.push_back(NewSlot(_commaGroupBase, _specialInfo));
        // Set once for good; later draws just scale the commas and LayOut switches them on or off.
        _commaList.back()->SetNumber(NumType::Num_Comma);
    }
    if (_defaultAniObject) _defaultAniObject->SetActive(false);
}

void ScoreUIManager::SetAlpha(float rate) const {
    for (const auto& slot : _numList) slot->SetCurrentNumAlpha(rate);
    for (const auto& slot : _commaList) slot->SetCurrentNumAlpha(rate);
}

std::vector<ButtonAttribute> ScoreUIManager::TestEntries() {
    std::vector<ButtonAttribute> entries;
    for (const int score : {1, 12, 123, 1234, _testValue}) {
        entries.emplace_back(BIND(this, ScoreUIManager::UpdateScore, score), std::to_string(score), true);
    }
    return entries;
}

Ref<ScoreUIGroup> ScoreUIManager::NewSlot(Ref<Object> parent, const std::vector<NumberUIInfo>& sprites) const {
    const auto slot = engine::Instantiate<ScoreUIGroup>(_numGroupTemplate, parent);
    slot->SetData(sprites);
    slot->Owner().SetSize(_digitSize);
    slot->Owner().SetActive(false);
    return slot;
}

void ScoreUIManager::Draw(int value, float pulse) {
    const std::vector<NumType> digits = DigitsOf(value, _viewZero);
    if (digits.size() > _numList.size()) return;
    const int length = static_cast<int>(digits.size());
    // The length starts at 0, which matches the inactive slots, so the first number with digits
    // gets laid out.
    if (std::exchange(_prevLength, length) != length) LayOut(length);

    auto slot = _numList.rbegin();
    for (const NumType digit : digits) {
        (*slot)->SetNumber(digit);
        (*slot++)->SetScale(_scaleRate * pulse);
    }
    for (const auto& comma : _commaList) comma->SetScale(_scaleRate * pulse);
    if (_defaultAniObject) {
        _defaultAniObject->SetActive(length > 0);
        _defaultAniObject->localScale = Vec3(ScaleAt(pulse));
    }
}

void ScoreUIManager::LayOut(int digits) {
    const int unused = _positionalNumberCount - digits;
    // With 8 slots and 3 digits, slots 5 to 7 are on. The commas count from the right instead, so
    // the first ones are kept.
    for (int slot = 0; slot < std::ssize(_numList); ++slot) _numList[slot]->Owner().SetActive(slot >= unused);
    for (int slot = 0; slot < std::ssize(_commaList); ++slot)
        _commaList[slot]->Owner().SetActive(slot < GetCommaCount(digits));

    _numGroupBase->SetSize({SlotWidth() * digits, _digitSize.y});
    if (_align != ScoreAlign::Align_Center) {
        // Shifts the centred row so that its first or its last digit stays on the middle.
        const int step = static_cast<int>(SlotWidth());
        // Equal padding on both sides keeps the row centred, and the difference moves it. With a
        // step of 20, 3 digits and 5 unused slots, spare is 50 and shift 20: left alignment pads
        // 70 and 30, which moves the row 20 to the right, one digit's step.
        const int spare = step * unused / 2;
        const int shift = (_align == ScoreAlign::Align_Left ? 1 : -1) * (step * (digits - 1) / 2);
        _numLayoutGroup->padding.left = spare + shift;
        _numLayoutGroup->padding.right = spare - shift;
    }
    // Has to come before PlaceCommas, which reads the positions that the layout gives the slots.
    _numLayoutGroup->Arrange();
    PlaceCommas();
}

void ScoreUIManager::PlaceCommas() const {
    for (std::size_t comma = 0; comma < _commaList.size(); ++comma) {
        // With 8 slots the commas fall between slots 4 and 5, then 1 and 2. GetCommaCount leaves
        // at least one slot to the left of the last comma, so after - 1 stays in range.
        const std::size_t after = _numList.size() - kDigitsPerGroup * (comma + 1);
        const Vec3 between =
            (_numList[after - 1]->Owner().LocalPosition() + _numList[after]->Owner().LocalPosition()) / 2.0f;
        // Slot positions are relative to the row, so the row's own position is added.
        _commaList[comma]->Owner().SetLocalPosition(between + _numGroupBase->LocalPosition() + _commaOffset);
    }
}

}  // namespace SW
