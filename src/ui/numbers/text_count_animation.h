// A number in a text that counts to its new value.
#pragma once

#include "engine/text/text.h"
#include "ui/numbers/counting_display.h"

namespace SW {

class TextCountAnimation : public CountingDisplay {
public:
    TextCountAnimation();

    void SetCount(int count, bool isAnimation = true);
    // Takes the text's scale as its resting one, and starts again from 0.
    void Initialize();
    // Only writes; the count is untouched.
    void SetCountText(int count) const;
    void UpdateEnd() { FinishCount(); }

    void OnWake() override { Initialize(); }

    Ref<engine::Text> _animationText;
    // Else 0 shows nothing.
    bool viewZero = false;
    bool _useComma = false;
    bool _usePlusMark = false;
    bool _valueChangeAnimation = true;

private:
    void Draw(int value, float pulse) override;

    Vec3 _orgScale{1, 1, 1};
};

}  // namespace SW
