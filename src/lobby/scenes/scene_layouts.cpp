/*
 * Puts together the logo, title and loading scenes in code: each builder makes a canvas, adds the
 * scene's component and places the pictures and texts around it. The title's component is also
 * handed the objects that it drives later. The logo's spare time serves the title, whose fonts and
 * largest pictures are loaded and held until the title's builder lets the pictures go.
 */
#include "lobby/scenes/scene_layouts.h"

#include <array>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/draw/images/atlas_pages.h"
#include "engine/text/font.h"
#include "frame/boot/game_manager.h"
#include "lobby/scenes/loading_scene.h"
#include "lobby/scenes/logo_scene.h"
#include "lobby/scenes/title_scene.h"
#include "services/notifications/notification_manager.h"
#include "ui/layout/layout.h"
#include "ui/movers/mover_layout.h"
#include "ui/movers/random_movers.h"
#include "ui/overlay/scene_fixtures.h"
#include "ui/sessions/tween_session.h"
#include "ui/text/text_effects.h"

namespace SW {
namespace {

using namespace ui;
using engine::Ease;

constexpr std::array<Vec2, 7> kFireflies{
    {{-290, 470}, {-170, 130}, {-310, 20}, {250, 500}, {60, 560}, {300, 160}, {130, 60}}};

// A pick that strums four strings.
Ref<engine::Skeleton> Emblem(float scale = 1) {
    return Figure("title/emblem", Vec2(200), "idle", scale);
}

void AddFireflies(Node sky) {
    for (const Vec2 place : kFireflies) {
        const ImageRef light = Put(sky, AtCentre(place.x, place.y), Icon(art::kSparkle, 26, theme::kCream));
        // Each light gets random movers of its own, with times between 0.8 and 2 seconds for the
        // twinkle, so the seven do not blink in step.
        auto& wander = light->Owner().Add<RandomMoveObject>();
        wander._moveDistance = {70, 70};
        wander._isSpline = true;
        auto& twinkle = light->Owner().Add<RandomAlpha>();
        twinkle._alphaImageList = {light};
        twinkle._isPingpong = true;
        twinkle._maxAlpha = 1;
        twinkle._minAniTime = 0.8f;
        twinkle._maxAniTime = 2;
    }
}

// Pops in, and then floats.
void Enliven(Node logo) {
    using Type = TweenStep::TweenType;
    // OutBack shoots past full size before it settles at 1, which makes the pop. The second step
    // swings to a height of 14 and back, and InOutSine slows it at both ends so that it turns
    // without a jerk.
    const TweenStep steps[] = {
        {.type = Type::Scale,
         .from = Vec3(0.6f),
         .to = Vec3(1),
         .duration = 0.6f,
         .blendTime = 0,
         .easing = Ease::OutBack},
        {.type = Type::LocalMoveY,
         .to = Vec3(14),
         .duration = 1.4f,
         .blendTime = 0,
         .loopType = TweenStep::LoopType::PingPong,
         .easing = Ease::InOutSine},
    };
    auto& session = logo->Add<TweenSession>();
    session.playType = TweenSession::PlayType::Continue;
    for (const TweenStep& step : steps) session.AddSession(std::make_shared<TweenerSession>(step));
}

void AddTitleLogo(TitleScene& title) {
    // Enliven scales and moves the inner group, while the outer box keeps the logo's place on the
    // screen.
    const Ref<Object> logo = Group(Put(title, AtTop(250), Box(640, 200)), "Logo");
    title._titleBI = Put(logo, Stretch(), Picture(art::kGuitar));
    // SetTitleBI may swap in a picture of other proportions, which the stretched box would distort
    // without this.
    title._titleBI->preserveAspect = true;
    const std::string name(engine::application::kProductName);
    // The product's name shows until SetTitleBI has loaded a logo for the player's language and
    // hides it.
    title._premiumBI = ObjectOf(Put(logo, AtBottom(-90), Label(name, theme::kDisplay.OnDark())));
    Enliven(logo);
}

void AddTitleGauge(TitleScene& title) {
    const Column gauge(title, AtBottom(96).Inset(110), {.gap = theme::kSmallGap});
    title.objGaugeGroup = gauge.object;
    const Row captions = gauge.Add(Row({.padding = Sides(6)}));
    title.textLoading = captions.AddGrowing(LocalisedLabel("TITLE_TUNING", theme::kDetail.In(theme::kLavender).Left()));
    title.textDownloadPercent = captions.Add(Label("", theme::kBody.In(theme::kWhite)));
    // Only the fill is kept, as OnDownloadProgress moves the bar by setting its fillAmount.
    title.spriteDownloadLoadingBar = gauge.Add(Gauge({.track = theme::kGlass})).fill;
}

// Takes the fonts and the largest pictures off the title's first frame, which has the services to boot.
void ReadAheadForTheTitle() {
    engine::BuiltInFont();
    auto& pages = Global<engine::AtlasPages>();
    pages.KeepReady(engine::LoadSprites("title"));
    for (const char* musician : {"musicians/pianist", "musicians/guitarist"}) {
        if (const auto figure = engine::LoadSkeleton(musician)) pages.KeepReady(figure->sprites);
    }
}

}  // namespace

void BuildLogoScene() {
    const Ref<Object> screen = ScreenCanvas("LogoScene");
    screen->Add<Modules::Splash_Screen::Scripts::LogoScene>();
    Put(screen, Stretch(), Solid(theme::kDim));
    const Ref<engine::Skeleton> emblem = Put(screen, AtCentre(0, 90), Emblem(1.2f));
    emblem->Play("intro");
    emblem->Queue("idle", {.loop = true});
    const ImageRef name = Put(screen, AtCentre(0, -120).Sized(384, 120),
                              Picture("Texture/TitleBI/title_logo", theme::kWhite.WithAlpha(0)));
    // The picture starts fully transparent, waits 0.4 seconds and fades in for another 0.4, so it
    // is complete at 0.8.
    engine::tween::Fade(name->Owner(), 1, 0.4f).Delay(0.4f);
    constexpr float kEmblemAtRest = 1.3f;
    // Loading may hold up a frame, so it waits until 1.3 seconds, when the name has long faded in,
    // and still has 0.45 seconds before LogoScene moves on at 1.75.
    engine::tween::After(*screen, kEmblemAtRest, ReadAheadForTheTitle);
}

void BuildTitleScene() {
    Global<engine::AtlasPages>().LetGo();
    GameManager::Instance();
    BuildPersistentObjects();
    engine::NewObject("NotificationManager").Add<NotificationManager>();
    // The start-up takes a few frames, so the title is seen only for as long as its two fades leave it clear.
    const Ref<FadeInOut> fade = BuildSceneFixtures().fade;
    // TitleScene waits for this same value before it goes on with the start-up. The curves clear
    // the screen quickly on the way in and darken it late on the way out.
    fade->_fadeDurationTime = 1;
    fade->_fadeInEase = Ease::OutExpo;
    fade->_fadeOutEase = Ease::InExpo;

    auto& title = ScreenCanvas("TitleScene")->Add<TitleScene>();
    title._titleBGM = title.Owner().Add<engine::AudioSource>();
    title._titleBGM->SetLoop(true);
    Put(title, Stretch(), Picture("title/dusk"));
    AddFireflies(title);
    AddTitleLogo(title);
    // Starting a second into the idle keeps the pianist from moving in step with the guitarist.
    Put(title, AtBottom(280, 178), Figure("musicians/pianist", Vec2(2), "idle", 0.95f))->SetTime(1);
    Put(title, AtBottom(272, -160), Figure("musicians/guitarist", Vec2(2), "idle", 0.95f));
    AddTitleGauge(title);

    const TextRef ready = Put(title, AtBottom(30), LocalisedLabel("TITLE_READY", theme::kHeading.In(theme::kGold)));
    // The caption is handed over as a mover because TitleScene lets it appear only after the login
    // has succeeded.
    title._appearDisappearObject = {SlidingIn(ready, {0, -90})};
    title.policyUI = BuildPublisherPolicyUI();
}

void BuildLoadingScene() {
    // The fixtures come first, as LoadingProcess asks for the fade on the scene's first frame.
    BuildSceneFixtures();
    const Ref<Object> screen = ScreenCanvas("LoadingScene");
    screen->Add<LoadingScene>();
    DuskBackdrop(screen);
    Put(screen, AtCentre(0, 60), Emblem());
    // Set from the left, so that the word stands still while its dots come and go.
    const TextRef caption =
        Put(screen, AtCentre(48, -90).Sized(200, 40), Label("", theme::kBody.In(theme::kLavender).Left()));
    caption->Owner().Add<LoadingTextCtrl>();
}

}  // namespace SW
