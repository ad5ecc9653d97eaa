// The persistent toast. It shows queued texts one at a time; ask for it through InstanceMessageUtility.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/maths.h"
#include "base/ref.h"
#include "engine/animation/ease.h"
#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "ui/message/language_listener.h"
#include "ui/text/common_text.h"

namespace SW {

class InstanceMessage : public DontDestroyOnLoadObject<InstanceMessage>, public LanguageListener {
public:
    // A backslash and an n in the text become a line break.
    void SetInstanceMessage(std::string msg);
    void UpdateFont() override;

    void OnFirstFrame() override;
    void OnLateFrame() override;

    Ref<Object> _uiGroup;
    std::vector<Ref<engine::Graphic>> _alphaObjectList;
    Ref<UI::CommonText> _messageText;
    float _appearTime = 0.2f;
    float _waitTime = 1.8f;
    float _disAppearTime = 0.2f;
    // Between the toast and the foot of the screen, or what it stands over.
    float _clearance = 0;
    engine::Ease _appearTweenType = engine::Ease::Linear;
    engine::Ease _disAppearTweenType = engine::Ease::Linear;

private:
    // The scene and the newest popup that a toast was placed for.
    struct Facing {
        base::Lifetime scene, popup;
        bool operator==(const Facing&) const = default;
    };
    // More than a popup's opening takes.
    static constexpr int kFramesToSettle = 20;

    static Facing Faced();
    void StartInstanceMessage();
    void StandClear(std::vector<base::Rect> taken);
    Routine InstanceMessageAnimation();
    void Unfold(float amount);

    std::deque<std::string> _instanceMessageQueue;
    bool _isMessage = false;
    Facing _placedFacing;
    std::vector<base::Rect> _lastTaken;
    int _framesUnsettled = 0;
};

}  // namespace SW
