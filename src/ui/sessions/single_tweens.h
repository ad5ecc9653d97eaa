// Components that play one tween step on their own object, and the presets of that step.
#pragma once

#include <memory>

#include "ui/sessions/tweener_session.h"

class _base_tween : public Component {
public:
    _base_tween() : _base_tween(TweenStep()) {}

    // Each time it is enabled.
    bool playOnWake = true;
    std::shared_ptr<TweenerSession> session;

    void Play() const { session->Play(); }
    void Stop() const { session->Stop(); }
    // Back to the preset, as it was when added.
    virtual void Reset();

    void OnWake() override { session->Init(Owner()); }
    void OnEnable() override;

protected:
    explicit _base_tween(TweenStep preset);

private:
    TweenStep _preset;
};

class TweenAlpha : public _base_tween {
public:
    TweenAlpha()
        : _base_tween({.type = TweenStep::TweenType::ColorAlpha, .fromColor = base::kBlack, .toColor = base::kClear}) {}
};

class TweenColor : public _base_tween {
public:
    TweenColor() : _base_tween({.type = TweenStep::TweenType::Color}) {}
    void Reset() override;
};

class TweenPosition : public _base_tween {
public:
    TweenPosition() : _base_tween({.type = TweenStep::TweenType::Move, .to = Vec3(1)}) {}
};

class TweenRotation : public _base_tween {
public:
    TweenRotation() : _base_tween({.type = TweenStep::TweenType::Rotate, .to = {0, 180, 0}}) {}
};

class TweenScale : public _base_tween {
public:
    TweenScale() : _base_tween({.type = TweenStep::TweenType::Scale, .from = Vec3(1), .to = Vec3(2)}) {}
};
