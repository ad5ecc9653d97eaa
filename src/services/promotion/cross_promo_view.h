// The promotion popup, and the downloads of its GIF and decorations.
#pragma once

#include <string>

#include "engine/draw/canvas/canvas.h"
#include "engine/draw/images/image.h"
#include "services/promotion/cross_promo_data.h"
#include "services/promotion/gif/gif_ui_player.h"
#include "services/promotion/state_animator.h"

namespace KestrelGames::GifCrossPromo {

class CrossPromoManager;

class CrossPromoView : public Component {
public:
    static constexpr const char* kFadeIn = "CrossPromoFadeIn";
    static constexpr const char* kFadeOut = "CrossPromoFadeOut";
    static constexpr const char* kAppear = "PopupAppear";
    static constexpr const char* kDisappear = "PopupDisappear";

    void Initialized(Ref<CrossPromoManager> manager) { m_Manager = manager; }
    // Disabling hides it at once, for the eye and for touches, and leaves it ready to open again.
    void SetEnable(bool enable) const;
    void Show() const;
    // The view stays enabled: it is the two animations that hide it.
    void Close() const;

    void UpdateView(const RemoteCrossPromoData& app);
    void SaveGif(const std::string& path);
    // Without a sprite the decoration is hidden.
    void SetUpperLeftSprite(const engine::SpriteRef& sprite) const;
    void SetUpperRightSprite(const engine::SpriteRef& sprite) const;
    void SetDownCenterSprite(const engine::SpriteRef& sprite) const;
    void SetParticle(const engine::SpriteRef& sprite) const;
    void SetGlowSprite(const engine::SpriteRef& sprite) const;

    void OnWake() override { SetEnable(false); }

    Ref<StateAnimator> BackgroundAnimator, PopupAnimator;
    Ref<engine::Image> UpperLeft, UpperRight, DownCenter, Particle1, Particle2, Particle3, Glow;
    Ref<GifUIPlayer> gifPlayer;
    Ref<engine::CanvasGroup> canvasGroup;

private:
    void LoadDecoration(bool isEnabled, const std::string& url, const Callback<engine::SpriteRef>& set) const;

    Ref<CrossPromoManager> m_Manager;
    std::string gifPath;
};

}  // namespace KestrelGames::GifCrossPromo
