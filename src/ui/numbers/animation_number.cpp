/*
 * Lays a number out from right to left over a pool of images made at waking. The inherited count
 * calls Draw with a value and a pulse; Draw turns the value into digits, the digits into glyphs,
 * and walks left from a start that depends on the alignment. UpdateValue and InitializeValue need
 * the pool, so before it exists they wait in a coroutine.
 */
#include "ui/numbers/animation_number.h"

#include "frame/utility/common_utility.h"

namespace SW {

using SWUtility::CommonUtility::SetActive;
using SWUtility::CommonUtility::StartCoroutine;

void AnimationNumber::OnWake() {
    if (_numberInfo.empty()) return;
    _sizedelta = _numberInfo.front()._sprite->size;
    Object& model = _defaultNumImage->Owner();
    // Eight digits with commas need 8 + 2 images, and a special sprite one more.
    const int count = _maxNumberCount + CommasIn(_maxNumberCount) + (_special ? 1 : 0);
    for (int index = 0; index < count; ++index) {
        Object& copy = model.Parent()->AddChild(model.name, model.placement);
        copy.SetSize(_sizedelta);
        auto& image = copy.Add<engine::Image>(_defaultNumImage->sprite, _defaultNumImage->color);
        image.hitTarget = false;
        _numberImage.emplace_back(image);
    }
    model.SetActive(false);
    // Must be set before the call below, which would otherwise put itself off through a coroutine.
    _initializeDone = true;
    InitializeValue();
}

void AnimationNumber::UpdateValue(int value) {
    if (_initializeDone) return CountTo(value, true, _valueChangeAnimation);
    StartCoroutine(WhenSetUp(this, BIND(this, AnimationNumber::UpdateValue, value)));
}

void AnimationNumber::InitializeValue() {
    if (!_initializeDone) {
        StartCoroutine(WhenSetUp(this, BIND(this, AnimationNumber::InitializeValue)));
    } else if (!IsCounting()) {
        for (const auto& image : _numberImage) image->SetEnabled(false);
        SetActive(_scaleAniTrasform, false);
        // Set directly, because drawing 0 would show a digit when _viewZero is on.
        _currentValue = _prevValue = 0;
    }
}

std::vector<ButtonAttribute> AnimationNumber::TestEntries() {
    std::vector<ButtonAttribute> entries;
    for (const int value : {1, 123, 1234, _testValue}) {
        entries.emplace_back(BIND(this, AnimationNumber::UpdateValue, value), std::to_string(value), true);
    }
    return entries;
}

Routine AnimationNumber::WhenSetUp(Ref<AnimationNumber> display, Action request) {
    while (display && !display->_initializeDone) co_await NextFrame();
    request();
}

void AnimationNumber::Draw(int value, float pulse) {
    const std::vector<NumType> digits = DigitsOf(value, _viewZero);
    const std::vector<Glyph> glyphs = GlyphsOf(digits);
    // Checked before an image is switched off, so the number shown before stays whole.
    if (glyphs.size() > _numberImage.size()) return;

    for (const auto& image : _numberImage) image->SetEnabled(false);
    float x = GetStartPosition(static_cast<int>(digits.size()));
    // The glyphs start at the ones digit, so the images are taken from the last one backwards.
    auto image = _numberImage.rbegin();
    for (const Glyph& glyph : glyphs) {
        engine::Image& shown = **image++;
        x -= glyph.step;
        shown.sprite = glyph.sprite;
        shown.SetEnabled(true);
        shown.Owner().SetLocalPosition({x, glyph.y, shown.Owner().localZ});
    }

    const Vec3 scale(ScaleAt(pulse), ScaleAt(pulse), 1);
    if (_scaleGroup) _scaleGroup->localScale = scale;
    for (const Ref<Object>& object : _scaleAniTrasform) object->localScale = scale;
    SetActive(_scaleAniTrasform, !digits.empty());
}

std::vector<AnimationNumber::Glyph> AnimationNumber::GlyphsOf(const std::vector<NumType>& digits) const {
    std::vector<Glyph> glyphs;
    for (std::size_t place = 0; place < digits.size(); ++place) {
        // The digit left of a comma also takes the comma's step, so a comma accounts for two of
        // them.
        const bool afterComma = _useComma && place > 0 && place % kDigitsPerGroup == 0;
        if (afterComma) glyphs.push_back({GetSprite(_numberInfo, NumType::Num_Comma), GetCommaSize(), _commaOffSetY});
        glyphs.push_back({GetSprite(_numberInfo, digits[place]), afterComma ? GetCommaSize() : GetValueSize()});
    }
    if (_special && !digits.empty()) glyphs.push_back({_special, GetValueSize()});
    return glyphs;
}

// A comma swaps one digit step for two comma steps. For 1234 with steps of 20 and 12 the total is
// 3 * 20 + 2 * 12 = 84, and walking left from there puts the 1 at x = 0. The special sprite isn't
// counted, so left-aligned it stands at -20.
float AnimationNumber::GetStartPosition(int digits) const {
    const int commas = CommasIn(digits);
    const float total = GetValueSize() * (digits - commas) + GetCommaSize() * commas * 2;
    if (_align == ScoreAlign::Align_Right) return _sizedelta.x;
    return _align == ScoreAlign::Align_Left ? total : total / 2 + (GetValueSize() + GetCommaSize()) / 4;
}

}  // namespace SW
