/*
 * Fills the popup from one app's record, and opens and closes it. UpdateView starts the downloads
 * as routines of the manager, so Initialized must have handed the manager over before. SaveGif
 * then keeps the GIF's path and raises the manager's IsReady, without which Show does nothing. A
 * decoration that fails only hides itself, whereas a GIF that fails clears IsReady and keeps the
 * popup shut.
 */
#include "services/promotion/cross_promo_view.h"

#include "services/promotion/cross_promo_manager.h"
#include "services/promotion/gif/internet_utils.h"

namespace KestrelGames::GifCrossPromo {
namespace {

void Decorate(Ref<engine::Image> image, const engine::SpriteRef& sprite) {
    image->Owner().SetActive(sprite != nullptr);
    image->sprite = sprite;
}

}  // namespace

void CrossPromoView::SetEnable(bool enable) const {
    canvasGroup->alpha = enable ? 1 : 0;
    canvasGroup->blocksPointer = enable;
    canvasGroup->interactable = enable;
    if (enable) return;
    // The jumps also cancel tweens that still run, so the next Show starts from the closed poses
    // and not from a half-finished one.
    BackgroundAnimator->JumpToEndOf(kFadeOut);
    PopupAnimator->JumpToEndOf(kDisappear);
    gifPlayer->Stop();
}

void CrossPromoView::Show() const {
    if (!m_Manager || !m_Manager->IsReady) return;
    // After SetEnable(false), as in OnWake, the group's alpha is 0 and the animations would play
    // unseen.
    SetEnable(true);
    BackgroundAnimator->Play(kFadeIn);
    PopupAnimator->Play(kAppear);
    if (!gifPath.empty()) gifPlayer->Play(gifPath);
}

void CrossPromoView::Close() const {
    BackgroundAnimator->Play(kFadeOut);
    PopupAnimator->Play(kDisappear);
    gifPlayer->Stop();
}

void CrossPromoView::UpdateView(const RemoteCrossPromoData& app) {
    const auto onFail = Tie(this, [this](DownloadResult /*result*/) { m_Manager->IsReady = false; });
    InternetUtils::DownloadFile(*m_Manager, app.GifURL, BIND(this, CrossPromoView::SaveGif), onFail, true);
    LoadDecoration(app.UpperLeftElementEnabled, app.UpperLeftElementURL,
                   BIND(this, CrossPromoView::SetUpperLeftSprite));
    LoadDecoration(app.UpperRightElementEnabled, app.UpperRightElementURL,
                   BIND(this, CrossPromoView::SetUpperRightSprite));
    LoadDecoration(app.DownCenterElementEnabled, app.DownCenterElementURL,
                   BIND(this, CrossPromoView::SetDownCenterSprite));
    LoadDecoration(app.ParticleElementEnabled, app.ParticleElementURL, BIND(this, CrossPromoView::SetParticle));
    LoadDecoration(app.GlowElementEnabled, app.GlowElementURL, BIND(this, CrossPromoView::SetGlowSprite));
}

void CrossPromoView::LoadDecoration(bool isEnabled, const std::string& url,
                                    const Callback<engine::SpriteRef>& set) const {
    // Passing null at once also clears a sprite that an earlier app left behind.
    if (!isEnabled) return set(nullptr);
    // The failure handler copies `set`, because the reference may be gone when the download ends.
    InternetUtils::DownloadImage(*m_Manager, url, set, [set](DownloadResult /*result*/) { set(nullptr); }, true);
}

void CrossPromoView::SaveGif(const std::string& path) {
    // An empty path leaves both the earlier path and IsReady as they were.
    if (path.empty()) return;
    gifPath = path;
    m_Manager->IsReady = true;
}

void CrossPromoView::SetUpperLeftSprite(const engine::SpriteRef& sprite) const {
    Decorate(UpperLeft, sprite);
}

void CrossPromoView::SetUpperRightSprite(const engine::SpriteRef& sprite) const {
    Decorate(UpperRight, sprite);
}

void CrossPromoView::SetDownCenterSprite(const engine::SpriteRef& sprite) const {
    Decorate(DownCenter, sprite);
}

void CrossPromoView::SetParticle(const engine::SpriteRef& sprite) const {
    for (const Ref<engine::Image>& image : {Particle1, Particle2, Particle3}) Decorate(image, sprite);
}

void CrossPromoView::SetGlowSprite(const engine::SpriteRef& sprite) const {
    Decorate(Glow, sprite);
}

}  // namespace KestrelGames::GifCrossPromo
