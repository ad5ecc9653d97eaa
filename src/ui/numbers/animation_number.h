// A counting number drawn with one image for each digit and comma.
#pragma once

#include <vector>

#include "engine/draw/images/image.h"
#include "frame/behaviour/button_attribute.h"
#include "ui/numbers/counting_display.h"
#include "ui/numbers/digits.h"

namespace SW {

// Requests made before it has woken wait for that. A number too long for its images leaves what was shown.
class AnimationNumber : public CountingDisplay {
public:
    void UpdateValue(int value);
    // Back to showing nothing; ignored during a count.
    void InitializeValue();
    void UpdateValueEnd() { FinishCount(); }
    std::vector<ButtonAttribute> TestEntries();

    void OnWake() override;

    std::vector<NumberUIInfo> _numberInfo;
    // Copied, under its parent, for every image.
    Ref<engine::Image> _defaultNumImage;
    Ref<Object> _scaleGroup;
    // Optional: stands before the first digit, as a sign does.
    engine::SpriteRef _special;
    ScoreAlign _align = ScoreAlign::Align_Left;
    int _maxNumberCount = 8;
    float _commaOffSetY = 0;
    bool _viewZero = false;
    bool _useComma = false;
    bool _valueChangeAnimation = false;
    // The step to a digit, and to either side of a comma, as shares of a sprite's width.
    float _valueSizeRate = 1;
    float _commaSizeRate = 1;
    // Shown while a number shows, and scaled by the pulse.
    std::vector<Ref<Object>> _scaleAniTrasform;
    int _testValue = 0;

private:
    struct Glyph {
        engine::SpriteRef sprite;
        // How far left of the previous one it stands.
        float step;
        float y = 0;
    };

    void Draw(int value, float pulse) override;
    // From right to left.
    std::vector<Glyph> GlyphsOf(const std::vector<NumType>& digits) const;
    float GetStartPosition(int digits) const;
    float GetValueSize() const { return _sizedelta.x * _valueSizeRate; }
    float GetCommaSize() const { return _sizedelta.x * _commaSizeRate; }
    int CommasIn(int digits) const { return _useComma ? GetCommaCount(digits) : 0; }
    static Routine WhenSetUp(Ref<AnimationNumber> display, Action request);

    std::vector<Ref<engine::Image>> _numberImage;
    Vec2 _sizedelta{0, 0};
    bool _initializeDone = false;
};

}  // namespace SW
