/*
 * Builds a session from a preset that is kept, so that Reset can replace the session with a fresh
 * one, and plays it on enabling if asked to.
 */
#include "ui/sessions/single_tweens.h"

#include "base/console.h"

_base_tween::_base_tween(TweenStep preset) : _preset(std::move(preset)) {
    _preset.easing = engine::Ease::InOutSine;
    session = std::make_shared<TweenerSession>(_preset);
}

void _base_tween::Reset() {
    session = std::make_shared<TweenerSession>(_preset);
    // OnWake initialised only the session that was replaced, so the new one needs its object here.
    session->Init(Owner());
    playOnWake = true;
}

void _base_tween::OnEnable() {
    if (playOnWake) Play();
}

void TweenColor::Reset() {
    base::console::Info("Reset");
    _base_tween::Reset();
}
