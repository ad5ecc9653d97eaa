// A counting number in a fixed row of slots, each of which holds an image of every digit.
#pragma once

#include <vector>

#include "engine/core/build.h"
#include "engine/draw/images/image.h"
#include "engine/ui/layout_group.h"
#include "frame/behaviour/button_attribute.h"
#include "ui/numbers/counting_display.h"
#include "ui/numbers/digits.h"

namespace SW {

// One slot. An image that is not shown is transparent.
class ScoreUIGroup : public CommonBehaviour {
public:
    void SetData(const std::vector<NumberUIInfo>& sprites);
    // A type that is present already is skipped.
    void AddUIData(NumType type, Ref<engine::Image> image, engine::SpriteRef sprite);
    bool ValidType(NumType type) const { return static_cast<bool>(ImageOf(type)); }

    void SetNumber(NumType type);
    void Active(NumType type, bool on) const { Shade(ImageOf(type), on ? 1 : 0); }
    void ActiveAll(bool on) const { SetAlphaAll(on ? 1 : 0); }
    void SetScale(float rate) const { Owner().localScale = Vec3(1 + rate); }
    void SetCurrentNumAlpha(float alpha) const { Shade(ImageOf(_currentType), alpha); }
    void SetAlphaAll(float alpha) const;

    // Makes an object with an image.
    engine::Template _scoreUITemplate;

private:
    struct NumInfo {
        NumType _type;
        Ref<engine::Image> _image;
    };

    Ref<engine::Image> ImageOf(NumType type) const;
    static void Shade(Ref<engine::Image> image, float amount);

    std::vector<NumInfo> _uiData;
    NumType _currentType = NumType::Num_Max;
};

// A score with more digits than there are slots leaves what was shown.
class ScoreUIManager : public CountingDisplay {
public:
    void UpdateScore(int score) { CountTo(score, Owner().IsActiveInHierarchy(), _numberChangeAnimation); }
    void InitializeScore(int score) { CountTo(score, false, false); }
    void UpdateScoreEnd() { FinishCount(); }
    void SetAlpha(float rate) const;
    std::vector<ButtonAttribute> TestEntries();

    void OnWake() override;
    void OnEnable() override { FinishCount(); }
    void OnFrame() override { PlaceCommas(); }

    std::vector<NumberUIInfo> _numberInfo;
    // The comma's sprite.
    std::vector<NumberUIInfo> _specialInfo;
    // The row of digit slots, its layout, and the parent of the comma slots.
    Ref<Object> _numGroupBase;
    Ref<engine::LayoutGroup> _numLayoutGroup;
    Ref<Object> _commaGroupBase;
    // Makes an object with a ScoreUIGroup.
    engine::Template _numGroupTemplate;
    int _positionalNumberCount = 8;
    // Room between slots, as a share of a digit's width.
    float _widthOffset = 0;
    bool _useComma = false;
    Vec3 _commaOffset{0, 0, 0};
    ScoreAlign _align = ScoreAlign::Align_Left;
    bool _numberChangeAnimation = false;
    // Optional: shown while a number shows, and scaled by the pulse.
    Ref<Object> _defaultAniObject;
    bool _viewZero = false;
    int _testValue = 0;

private:
    void Draw(int value, float pulse) override;
    Ref<ScoreUIGroup> NewSlot(Ref<Object> parent, const std::vector<NumberUIInfo>& sprites) const;
    void LayOut(int digits);
    void PlaceCommas() const;
    float SlotWidth() const { return _widthOffset * _digitSize.x + _digitSize.x; }

    // From left to right; the commas from right to left.
    std::vector<Ref<ScoreUIGroup>> _numList;
    std::vector<Ref<ScoreUIGroup>> _commaList;
    Vec2 _digitSize{0, 0};
    int _prevLength = 0;
};

}  // namespace SW
