/*
 * Builds the gallery pages for controls, messages and numbers. Each page function adds sections to
 * the column it is given and binds their buttons to sample actions. Where a sample needs methods
 * or state, a demo component is added to the page's own object: one calls up the message boxes and
 * overlays, the other sends a single value to three number displays. The sample popup is built
 * anew for each opening.
 */
#include "app/gallery/pages.h"
#include "data/language/language_utility.h"
#include "ui/message/common_ui_system.h"
#include "ui/message/instance_message_utility.h"
#include "ui/message/message_box.h"
#include "ui/numbers/animation_number.h"
#include "ui/numbers/levelup_gauge_animation.h"
#include "ui/numbers/score_ui_manager.h"
#include "ui/overlay/fade_in_out.h"
#include "ui/overlay/loading_block_utility.h"
#include "ui/popup/tween_animation_utility.h"

namespace app::gallery {

using namespace ui;

namespace {

// The action keeps its own copy of the text, so it can run long after the caller's string is gone.
Action Toast(std::string text) {
    return [text = std::move(text)] { SWUtility::InstanceMessageUtility::SetInstanceMessage(text); };
}

class MessageDemo : public Component {
public:
    void OnFirstFrame() override {
        // Another CommonUISystem may already exist, for example from an earlier visit to this
        // page; a second one is not made.
        if (CommonUISystem::Instance()) return;
        auto& front = engine::NewObject("CommonUISystem").Add<CommonUISystem>();
        front.block = LoadingBlockUI::Instance();
        front.messageBox = SW::MessageBox::Instance();
    }
    void Notice() { SWUtility::MessageBoxUtility::MessageBoxConfirm(Text("OFFLINE_MSG_02")); }
    void Question() {
        SWUtility::MessageBoxUtility::MessageBoxConfirmCancel(Text("GAME_QUIT"), Toast(Text("CONFIRM")));
    }
    void Wait() {
        SW::MessageBox::Instance()->TestWaitMessageBox();
        // The delayed call is bound to the message box and not to this demo, so it does not depend
        // on the page still being open two seconds later.
        engine::tween::After(2, BIND(SW::MessageBox::Instance(), SW::MessageBox::TestWaitMessageBoxEnd));
    }
    // Toast only makes the action; the last pair of parentheses runs it.
    void ShowToast() { Toast(Text("OFFLINE_MSG_02"))(); }
    // The routine finishes after two seconds and stands in for real work that the block waits on.
    void Block() { SWUtility::LoadingBlockUtility::Loading(Owner(), Pause()); }
    void TimeOut() {
        // The condition is always false, so it can never end the wait; only the limit, given as 1,
        // is left to do so.
        CommonUISystem::Loading(Owner(), 1, {[] { return false; }});
    }
    void Fade() { SW::FadeInOut::Instance()->FadeIn(); }

private:
    static std::string Text(std::string_view key) { return SWUtility::LanguageUtility::GetDescription(key); }
    static Routine Pause() { co_await Seconds(2); }
};

class SamplePopup : public SW::CreatedPopup<SamplePopup> {
public:
    void Open() { Show(); }
    void Close() { Hide(); }
};

// Makes a popup as a window or over the whole screen, depending on the options, and opens it. The
// builder holds a reference to the options, which the callers pass as temporaries, so it must not
// be kept and run after this function returns.
void OpenSamplePopup(const PopupOptions& options) {
    const auto build = [&options] {
        auto [popup, panel] = PopupFrame<SamplePopup>(options);
        // A whole-screen popup gets its own backdrop, which is moved behind the panel's other
        // content.
        if (!options.window) DuskBackdrop(panel)->Owner().MoveToBack();
        CloseButtonOn(popup->_mainUIGroup, BIND(popup, SamplePopup::Close));
        // This tiny box is only a common centre. Rays, glow and gift are added in that order, so
        // the gift is drawn on top.
        const Ref<Object> prize = Put(panel, AtCentre(0, 60), Box(1, 1));
        Put(prize, AtCentre(), Rays(options.window ? 380 : 900));
        Put(prize, AtCentre(), Glow(400));
        Put(prize, AtCentre(), Icon(art::kGift, 200));
        // One value serves both as the distance from the bottom and as the side inset: 0 in a
        // window, 120 on the whole screen.
        const float inset = options.window ? 0 : 120;
        Put(panel, AtBottom(inset).Inset(inset), PrimaryButton("CONFIRM", BIND(popup, SamplePopup::Close)));
        return popup;
    };
    engine::Instantiate<SamplePopup>(engine::TemplateOf(build))->Open();
}

class NumberDemo : public Component {
public:
    void OnFirstFrame() override { Show(1234); }
    // The remainder keeps the value below 10,000,000, so tripling it cannot overflow an int:
    // 8,096,274 becomes 24,288,822 and is shown as 4,288,822.
    void Raise() { Show(_value * 3 % 10'000'000); }
    void Reset() { Show(7); }

    // NumbersPage sets these three after adding the component. Show uses them without a test, so
    // they must be in place before the first frame.
    Ref<SW::TextCountAnimation> text;
    Ref<SW::AnimationNumber> images;
    Ref<SW::ScoreUIManager> slots;

private:
    // The value is kept for the next Raise, then sent to all three displays so that they can be
    // compared side by side.
    void Show(int value) {
        _value = value;
        text->SetCount(value);
        images->UpdateValue(value);
        slots->UpdateScore(value);
    }

    int _value = 0;
};

// Adds a display to a coloured box and sets what both kinds have in common. It is a template
// because the two types are set through fields of the same names; each caller then adds its own
// settings.
template <class Display>
Display& DigitDisplay(const Column& card, Color ground) {
    auto& display = card.Add(Sized(0, 96, Rounded(ground, theme::kSmallRadius)))->Owner().template Add<Display>();
    display._numberInfo = SW::CommonDigits();
    display._align = SW::ScoreAlign::Align_Center;
    display._useComma = display._viewZero = true;
    display._sclaeCurve = SW::PulseCurve();
    display._animationTime = 0.5f;
    display._scaleRate = 0.2f;
    display._testValue = 90210;
    return display;
}

Ref<SW::AnimationNumber> ImageNumber(const Column& card) {
    auto& number = DigitDisplay<SW::AnimationNumber>(card, theme::kTeal);
    // The group has to exist before the default digit image, which is placed inside it.
    number._scaleGroup = Group(number, "Digits");
    number._defaultNumImage = Put(number._scaleGroup, AtCentre(), Picture("common/digit_0"));
    number._special = engine::LoadSprite("common/digit_plus");
    number._valueSizeRate = 0.9f;
    number._commaSizeRate = 0.58f;
    number._valueChangeAnimation = true;
    return number;
}

Ref<SW::ScoreUIManager> SlotNumber(const Column& card) {
    auto& score = DigitDisplay<SW::ScoreUIManager>(card, theme::kPlum);
    // Takes the last entry of the digits that DigitDisplay has just assigned, so it must come
    // after that call, and the set must not be empty.
    score._specialInfo = {score._numberInfo.back()};
    score._numGroupBase = Put(score, AtCentre(), Box(1, 1));
    score._numLayoutGroup = score._numGroupBase->Add<engine::LayoutGroup>();
    score._commaGroupBase = Put(score, AtCentre(), Box(1, 1));
    score._commaOffset = {0, -6, 0};
    score._numberChangeAnimation = true;
    // Two levels of template: each call makes a new slot, and the slot carries a function of its
    // own that makes the plain white image for a digit.
    score._numGroupTemplate = [] {
        const Ref<Object> slot = Box();
        slot->Add<SW::ScoreUIGroup>()._scoreUITemplate = [] { return ObjectOf(Solid(theme::kWhite)); };
        return slot;
    };
    return score;
}

}  // namespace

void ControlsPage(const Column& page) {
    page.Add(TabToggles({{Plain("Stage"), {}}, {Plain("Special"), {}}, {Plain("Liked"), {}}}));

    const Column buttons = Section(page, "Buttons");
    const Row answers(buttons, {});
    answers.Add(QuietButton("CANCEL", {}));
    answers.Add(PrimaryButton("CONFIRM", {}));
    const Row offers(buttons, {});
    offers.Add(RewardButton(Plain("Needs network"), Toast("Online"), {.needsNetwork = true}));
    NoticeMarkOn(offers.Add(SecondaryButton(Plain("35"), {}, {.icon = art::kRuby, .width = 200})));
    const Row guarded(buttons, {});
    // A short tap and a long press are bound to different toasts, so the two can be told apart.
    guarded.Add(TryButton("Hold me", Toast("Clicked"))).button->onLongClick().Add(Toast("Held"));
    guarded.Add(TryButton("No double taps", Toast("Clicked"))).button->_useClickDelay = true;

    const Row round(buttons, {.padding = All(14)});
    CardBehind(round, {.color = theme::kPlum, .radius = theme::kPill, .lift = 0});
    for (const auto glyph : {icon::kHeart, icon::kRanking, icon::kShare, icon::kRetry, icon::kPause}) {
        round.Add(IconButton(glyph, {}));
    }

    const Column toggles = Section(page, "Toggles");
    // Shows both states: first the bell with YES, switched on, then the moon with NO, switched
    // off.
    for (const bool on : {true, false}) {
        const Row option(toggles, {});
        option.Add(Icon(on ? icon::kBell : icon::kMoon, 44, theme::kPlum));
        option.AddGrowing(LocalisedLabel(on ? "YES" : "NO", theme::kBody.Left()));
        option.Add(Switch())->isOnDefault = on;
    }
    toggles.Add(CheckBox("OFFLINE_MSG_02"))->SetOnQuietly(true);
    toggles.Add(CheckBox(Plain("Hold me")))->onLongClick.Add(Toast("Held"));
}

void MessagesPage(const Column& page) {
    // The demo sits on the page's object because the buttons below are bound to it and need it for
    // as long as they can be pressed.
    auto& demo = page.object->Add<MessageDemo>();
    const Column boxes = Section(page, "Message box");
    const Row first(boxes, {});
    first.Add(TryButton("Notice", BIND(demo, MessageDemo::Notice)));
    first.Add(TryButton("Question", BIND(demo, MessageDemo::Question)));
    const Row second(boxes, {});
    second.Add(TryButton("Waiting", BIND(demo, MessageDemo::Wait)));
    second.Add(TryButton("Count-down", &SW::MessageBox::TestMessageTimeWait));
    // All three are requested in one tap, without waiting for an answer, so the message box has to
    // hold the later ones back.
    boxes.Add(TryButton("Three in a queue", [] {
        SW::MessageBox::TestMessageBox();
        SW::MessageBox::Test213213();
        SW::MessageBox::TestGuest();
    }));

    const Row overlays(Section(page, "Overlays"), {});
    overlays.Add(TryButton("Toast", BIND(demo, MessageDemo::ShowToast)));
    overlays.Add(TryButton("Block", BIND(demo, MessageDemo::Block)));
    overlays.Add(TryButton("Stuck", BIND(demo, MessageDemo::TimeOut)));
    overlays.Add(TryButton("Fade", BIND(demo, MessageDemo::Fade)));

    const Row popups(Section(page, "Popups"), {});
    popups.Add(TryButton("Window", [] { OpenSamplePopup({.height = 620, .title = "COMMON_NOTICE"}); }));
    popups.Add(TryButton("Whole screen", [] { OpenSamplePopup({.title = "COMMON_NOTICE", .window = false}); }));

    const Row shake(Section(page, "Clock shake"), {});
    const Ref<Object> clock = shake.Add(Icon(icon::kClock, 72, theme::kAmber))->Owner();
    // The clock is captured by value, since the local reference is gone once the page is built.
    shake.Add(TryButton("Shake", [clock] { SWUtility::TweenAnimationUtility::ClockRotateTween(clock); }));
}

void NumbersPage(const Column& page) {
    auto& demo = page.object->Add<NumberDemo>();
    const Column counting = Section(page, "Counting: text, images and slots");
    demo.text = counting.Add(CountingLabel(theme::kDisplay));
    demo.images = ImageNumber(counting);
    demo.slots = SlotNumber(counting);
    const Row buttons(counting, {});
    buttons.Add(TryButton("Reset", BIND(demo, NumberDemo::Reset)));
    buttons.Add(TryButton("Triple", BIND(demo, NumberDemo::Raise)));

    // These buttons call the displays' own test methods and bypass NumberDemo, whose stored value
    // stays as it was; Triple then goes on from that value and not from the sample on show.
    for (const auto& entries : {demo.images->TestEntries(), demo.slots->TestEntries()}) {
        const Row samples(counting, {.gap = theme::kSmallGap});
        for (const SW::ButtonAttribute& entry : entries) samples.Add(TryButton(entry.labelName, entry.method));
    }

    const Column amounts = Section(page, "Gauges and marks");
    const Row level(amounts, {});
    const GaugeParts ring = level.Add(RingGauge(76, theme::kTeal, theme::kSand));
    ring.fill->fillAmount = 0.7f;
    Put(ring, AtCentre(), Label("3", theme::kHeading));
    const GaugeParts bar = level.Add(Gauge({.width = 400}));
    bar.fill->fillAmount = 0.65f;
    // The animation sits on a translucent pill of the bar's own width, centred over the bar.
    Put(bar, AtCentre().Sized(400, 10), Pill(theme::kWhite.WithAlpha(0.5f)))->Owner().Add<SW::LevelupGaugeAnimation>();

    const Row wallet(amounts, {.gap = theme::kLargeGap});
    wallet.Add(PriceTag(art::kHeart, "18/20"));
    wallet.Add(PriceTag(art::kGold, "1,240"));
    wallet.Add(PriceTag(art::kRuby, "35"));
    const Row marks(amounts, {.gap = theme::kLargeGap});
    marks.Add(StarRow(52)).Light(2);
    marks.Add(CrownRow(52)).Light(1);
    marks.Add(Badge(Plain("New record"), 190));
}

}  // namespace app::gallery
