/*
 * Shows a theme's scenery and sky and moves both from step to step. LoadThemaBg fills _skies with
 * one opaque gradient for each step. SetStep picks from that list, plays the matching scenery
 * animation and either sets the sky at once or tweens it through BlendSky. While _skies is empty,
 * SetStep and NextStep do nothing, so a theme has to be loaded first.
 */
#include "play/hud/ingame_bg_ui.h"

#include <algorithm>
#include <string>

#include "base/console.h"
#include "base/text/format.h"
#include "data/lookups/music_thema_info_utility.h"

namespace SW {

void IngameBgUI::LoadThemaBg(int themaIndex) {
    const MusicThemaInfoCSVData* thema = MusicThemaInfoUtility::GetThemaData(themaIndex);
    if (!thema) return;
    _currentStep = 0;
    // A theme without scenery keeps the skeleton that is already there.
    if (auto scenery = MusicThemaInfoUtility::Instance().GetIngameThema(thema->Index)) {
        _bgSkeleton->SetData(std::move(scenery));
    }

    _skies.clear();
    for (const auto& step : thema->StepColorInfos()) {
        engine::Gradient& sky = _skies.emplace_back();
        for (const auto& key : step.colorKeys) sky.keys.push_back({key.color.WithAlpha(1), key.time});
    }
    if (_skies.empty()) return CommonDebug::LogError(base::Format("배경 Step 정보 오류! Thema : {0}", themaIndex));
    _bgGradient->EffectGradient = _skies.front();
}

void IngameBgUI::SetStep(int step, bool isAnimation) {
    if (_skies.empty()) return;
    _currentStep = std::clamp(step, 0, static_cast<int>(_skies.size()) - 1);
    // Steps count from 0 but animations from 1, so step 0 plays animation 1.
    _bgSkeleton->Play(std::to_string(_currentStep + 1), {.loop = true, .fade = isAnimation ? _mixTime : 0});

    // A copy, because the blend overwrites the gradient it starts from. A change in mid-blend thus
    // starts from the colours on screen.
    const engine::Gradient from = _bgGradient->EffectGradient;
    const engine::Gradient& to = _skies[_currentStep];
    _changeTween.Clear();
    if (isAnimation) {
        _changeTween = engine::tween::Value(Owner(), 0, 1, _changeTime, BIND(this, IngameBgUI::BlendSky, from, to));
    } else {
        _bgGradient->EffectGradient = to;
    }
}

void IngameBgUI::BlendSky(const engine::Gradient& from, const engine::Gradient& to, float progress) const {
    auto& keys = _bgGradient->EffectGradient.keys;
    // The number and times of the keys come from the target at once, and just the colours blend.
    // Going from 2 keys to 3, the third has its final colour from the start.
    keys = to.keys;
    for (std::size_t i = 0; i < std::min(keys.size(), from.keys.size()); ++i) {
        keys[i].color = base::Lerp(from.keys[i].color, to.keys[i].color, progress);
    }
}

void IngameBgUI::NextStep(bool /*isLoop*/) {
    // With three skies, step 2 leads to (2 + 1) % 3 = 0.
    if (!_skies.empty()) SetStep((_currentStep + 1) % static_cast<int>(_skies.size()), true);
}

void IngameBgUI::TestChange() {
    SetStep(_testStep, _testAnimation);
    base::console::Info("===========================");
    for (const auto& [color, time] : _bgGradient->EffectGradient.keys) {
        base::console::Info(
            base::Format("Time : {0} / Color : ({1}, {2}, {3}, {4})", time, color.r, color.g, color.b, color.a));
    }
    // The sky is opaque from end to end.
    for (const int time : {0, 1}) base::console::Info(base::Format("Time : {0} / alpha : 1", time));
}

}  // namespace SW
