/*
 * Builds the promotion popup once: a canvas that carries the manager, a layer below it that
 * carries the view, and a window with the GIF screen, two buttons and the decorations. The buttons
 * call the manager, while the view receives references to the widgets it fills and animates. The
 * image slots start without content, since their pictures are downloaded.
 */
#include "services/promotion/cross_promo_manager.h"
#include "services/promotion/cross_promo_view.h"
#include "ui/layout/layout.h"

namespace KestrelGames::GifCrossPromo {
namespace {

using namespace ui;

constexpr float kScreenHeight = 548;
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kClosedScale = 0.8f;

// Both states share the widget's canvas group and differ in their end values. A closedScale of 1
// keeps the dim at full size, so it only fades, while 0.8 also shrinks the window. Opening takes
// 0.3 seconds and closing 0.2.
Ref<StateAnimator> Animated(Node widget, float closedScale, const char* openState, const char* closeState) {
    widget->Add<engine::CanvasGroup>();
    auto& animator = widget->Add<StateAnimator>();
    animator.states = {{openState, {1, 1, kOpenSeconds, engine::Ease::OutBack}},
                       {closeState, {0, closedScale, kCloseSeconds, engine::Ease::InQuad}}};
    return animator;
}

// An image that keeps the shape of whatever is downloaded for it.
ImageRef Slot(Node parent, const Place& place) {
    const ImageRef image = Put(parent, place, Solid(theme::kWhite));
    image->preserveAspect = true;
    return image;
}

// Every decoration starts hidden. Most hang on the window and stick out over its edges through
// negative offsets, but DownCenter belongs to the screen and so stays with the GIF's lower edge.
void AddDecorations(CrossPromoView& view, Node window, Node screen) {
    view.Glow = Hidden(Slot(window, AtCentre().Sized(1100, 1100)));
    // The glow is far larger than the rest and would cover the window's other parts if it were not
    // moved behind them.
    view.Glow->Owner().MoveToBack();
    view.UpperLeft = Hidden(Slot(window, AtTopLeft(-40, -70).Sized(150, 150)));
    view.UpperRight = Hidden(Slot(window, AtTopRight(-40, -70).Sized(150, 150)));
    view.DownCenter = Hidden(Slot(screen, AtBottom(-16).Sized(320, 130)));
    view.Particle1 = Hidden(Slot(window, AtLeft(-34, 140).Sized(64, 64)));
    view.Particle2 = Hidden(Slot(window, AtRight(-38, 20).Sized(76, 76)));
    view.Particle3 = Hidden(Slot(window, AtLeft(-24, -170).Sized(48, 48)));
}

}  // namespace

void BuildCrossPromo() {
    const Ref<Object> canvas = ScreenCanvas("CrossPromo", theme::kPromotionOrder);
    auto& manager = canvas->Add<CrossPromoManager>();
    // The manager writes to this group when it wakes and again on each show or answer, so the
    // field has to be set before then. The view has a separate group on its own layer.
    manager.canvasGroup = canvas->Add<engine::CanvasGroup>();

    const Ref<Object> layer = Group(canvas, "View");
    auto& view = layer->Add<CrossPromoView>();
    view.canvasGroup = layer->Add<engine::CanvasGroup>();
    manager.view = view;

    const WindowParts window = PopupWindow(layer, {.title = "PROMOTION_TITLE"});
    window.dim->SetColor(theme::kDim.WithAlpha(0.8f));
    view.BackgroundAnimator = Animated(window.dim, 1, CrossPromoView::kFadeIn, CrossPromoView::kFadeOut);
    view.PopupAnimator = Animated(window.group, kClosedScale, CrossPromoView::kAppear, CrossPromoView::kDisappear);

    const Column body(window.panel, {.gap = theme::kGap});
    const ImageRef screen = body.Add(Sized(0, kScreenHeight, Rounded(theme::kInk)));
    // The player is added to the same object that holds the slot's image, with a margin of 12
    // inside the screen.
    view.gifPlayer = Slot(screen, Stretch(12))->Owner().Add<GifUIPlayer>();
    view.gifPlayer->Reset();
    body.Add(PrimaryButton("PROMOTION_ACCEPT", BIND(manager, CrossPromoManager::OnPositiveButtonClicked)));
    body.Add(QuietButton("PROMOTION_DECLINE", BIND(manager, CrossPromoManager::OnNegativeButtonClicked),
                         {.height = theme::kSmallButtonHeight}));
    AddDecorations(view, window.group, screen);
}

}  // namespace KestrelGames::GifCrossPromo
