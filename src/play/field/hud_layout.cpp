/*
 * Lays out the score, the prize counters, the points for notes, the flying icons and the ready
 * figure on one canvas, and records them in PlayFieldParts and in the HUD components. BuildHud
 * runs one helper for each group and adds the ready figure itself. AddScore also records the
 * counters' icons as end points for the prizes, while AddFlyingIcons supplies the factories and
 * the parent for the icons that travel there. Numbers share PulsingNumber, and occasional parts
 * such as the bonus banner and the counters start hidden.
 */
#include "play/field/hud_layout.h"

#include "engine/draw/particles/particles.h"
#include "play/hud/note_score_ui.h"
#include "play/hud/play_score_ui.h"
#include "play/hud/speed_up_display.h"
#include "ui/layout/layout.h"

namespace SW::Mode::Guitar {
namespace {

using namespace ui;

// Score, speed-up display and run message all hang from this height, so moving it moves the three
// together.
constexpr float kScoreTop = 62;
// The middle of the row of stars.
constexpr float kRankTop = 222;
constexpr Vec2 kBanner{520, 96};

// It shows each new value at once, with a quick pulse.
Ref<TextCountAnimation> PulsingNumber(const theme::TextLook& look, float width, float pulse) {
    const Ref<TextCountAnimation> number = CountingLabel(look.OnDark());
    number->Owner().placement.size.x = width;
    // The HUD lies over the lanes, so its labels must not take touches meant for the notes.
    number->_animationText->hitTarget = false;
    number->_animationText->shadowColor = theme::kInk.WithAlpha(0.55f);
    number->_useComma = false;
    number->_valueChangeAnimation = false;
    number->_animationTime = 0.18f;
    number->_scaleRate = pulse;
    return number;
}

// Lets AddScore hand the pieces to different owners: the pill and the number to PlayScoreUI, the
// icon to PlayFieldParts.
struct PrizeCounter {
    Ref<Object> object;
    // Where the prizes fly to.
    Ref<Object> icon;
    Ref<TextCountAnimation> number;
};

PrizeCounter AddPrizeCounter(Node hud, std::string_view picture) {
    const ImageRef pill = Put(hud, AtTopRight(theme::kMargin, 30).Sized(170, 66), Pill(theme::kInk.WithAlpha(0.7f)));
    // At 84 the icon is larger than the 66 high pill, so it stands out from it.
    return {pill->Owner(), ObjectOf(Put(pill, AtLeft(-14), Icon(picture, 84))),
            Put(pill, AtRight(12), PulsingNumber(theme::kTitle, 90, 0.3f))};
}

// Words that ride on the part "banner" of a skeleton.
void Inscribe(Ref<engine::Skeleton> figure, const Caption& caption) {
    // The holder has the banner's full size, and the insets leave 392 by 76 of its 520 by 96 for
    // the text. Attaching the holder then makes the words follow the skeleton's part as it moves.
    const Ref<Object> holder = Put(figure, AtCentre(), Box(kBanner.x, kBanner.y));
    Put(holder, Stretch(Sides(64, 10)), LocalisedLabel(caption, theme::kDisplay.Sized(52).OnDark()))->hitTarget = false;
    figure->Attach("banner", holder);
}

Ref<Object> AddBravo(Node hud) {
    const Ref<engine::Skeleton> bravo = Put(hud, AtCentre(0, 150), Hidden(Figure("play/bravo", kBanner)));
    bravo->Play("show");
    Inscribe(bravo, "HUD_BONUS_TIME");
    // A tiny box serves as the coins' source. Their directions, 35 to 145, are centred on 90, so
    // they fan out evenly to both sides before gravity takes them down. MoveToBack puts them
    // behind the words, which were added earlier.
    Put(bravo, AtCentre(), Box(1, 1))
        ->Add<engine::ParticleEmitter>(engine::ParticleSettings{.sprite = engine::LoadSprite(art::kGold),
                                                                .burst = 26,
                                                                .area = {320, 20},
                                                                .lifetime = {0.8f, 1.2f},
                                                                .speed = {420, 900},
                                                                .direction = {35, 145},
                                                                .width = {34, 60},
                                                                .spin = {-240, 240},
                                                                .gravity = {0, -1900}})
        .Owner()
        .MoveToBack();
    return bravo->Owner();
}

Ref<SpeedUpDisplay> AddSpeedUp(Node hud) {
    // The component sits on the HUD group and not on the group it shows, so it stays active while
    // that one is hidden.
    auto& display = hud->Add<SpeedUpDisplay>();
    display._speedUpGroup = Put(hud, AtTop(kScoreTop), Hidden(Named("SpeedUp", Box(260, 130))));
    display._speedUpImage = Put(display._speedUpGroup, AtLeft(), Icon(icon::kBolt, 120, theme::kGold));
    // The bolt stays for 0.4 seconds and the sparkle for 0.08, which makes the sparkle a short
    // flash.
    display._speedUpFrames = {{engine::LoadSprite(icon::kBolt), engine::LoadSprite(art::kSparkle)}, {0.4f, 0.08f}};
    display._speedUpStepText = Put(display._speedUpGroup, AtRight(), PulsingNumber(theme::kScore, 140, 0));
    display._speedUpGraphics = {display._speedUpImage, display._speedUpStepText->_animationText};
    return display;
}

void AddScore(Node canvas, PlayFieldParts& parts) {
    const Ref<Object> hud = Group(canvas, "Score");
    auto& score = hud->Add<PlayScoreUI>();
    parts._playScoreUI = score;

    // The figure is 2 high, so starting 1 above kRankTop puts its middle at exactly 222.
    score._rankSkeleton = Put(hud, AtTop(kRankTop - 1), Figure("play/rank", {2, 2}));
    Inscribe(score._rankSkeleton, "HUD_ENCORE");
    score._scoreTextCountAnimation = Put(hud, AtTop(kScoreTop), PulsingNumber(theme::kScore, 440, 0.14f));
    score._playMsgText = Put(hud, AtTop(kScoreTop + 30).Inset(110), Hidden(Label("", theme::kDisplay.OnDark())));
    score._playMsgText->hitTarget = false;
    score._speedUpDisplay = AddSpeedUp(hud);
    score._bravoEffectObject = AddBravo(hud);

    const PrizeCounter gold = AddPrizeCounter(hud, art::kGold);
    score._bonusGroup = Hidden(gold.object);
    score._bonusTextCountAnimation = gold.number;
    // The prizes end at the icon inside the pill, not at the pill itself.
    parts._bonusIconEndTransform = gold.icon;

    const PrizeCounter boxes = AddPrizeCounter(hud, art::kGift);
    score._bonusBoxGroup = Hidden(boxes.object);
    score._bonusBoxTextCountAnimation = boxes.number;
    parts._bonusBoxEndTransform = boxes.icon;
}

Ref<NoteScoreUI> AddNoteScores(Node canvas) {
    const Ref<Object> layer = Group(canvas, "NoteScores");
    auto& scores = layer->Add<NoteScoreUI>();
    // A factory and not an object: each call builds a new label. It replaces the 0.18 seconds set
    // by PulsingNumber with 0.3.
    scores._noteScoreBaseObject = [] {
        const Ref<TextCountAnimation> label = PulsingNumber(theme::kDisplay, 180, 0.6f);
        label->_usePlusMark = true;
        label->_animationTime = 0.3f;
        return ObjectOf(label);
    };
    // Two parents keep waiting labels apart from those on show.
    scores._poolParent = Group(layer, "Idle");
    scores._useParent = Group(layer, "Shown");
    scores._EndTransform = Put(layer, AtBottom(-50), Named("End", Box(1, 1)));
    return scores;
}

void AddFlyingIcons(Node canvas, PlayFieldParts& parts) {
    const Ref<Object> layer = Group(canvas, "FlyingIcons");
    parts._bonusPointParent = parts._bonusBoxIconParent = parts._noteHitEffectParent = layer;
    parts._bonusPointPrefab = [] { return ObjectOf(Picture(art::kGold)); };
    parts._bonusBoxIconPrefab = [] { return ObjectOf(Picture(art::kGift)); };
    parts._noteHitEffectPrefab = [] { return ObjectOf(Picture(art::kGlow)); };
    // The turning sprite stands on both sides of the edge, so the coin goes from face to edge and
    // back again as the frames repeat.
    parts._bonusPointIconSprites = {engine::LoadSprite(art::kGold), engine::LoadSprite("hud/coin/turning"),
                                    engine::LoadSprite("hud/coin/edge"), engine::LoadSprite("hud/coin/turning")};
}

}  // namespace

void BuildHud(Ref<Object> canvas, PlayFieldParts& parts) {
    parts._noteScoreUI = AddNoteScores(canvas);
    AddScore(canvas, parts);
    // This layer is added after the counters, so that the icons pass in front of them.
    AddFlyingIcons(canvas, parts);
    parts._startReadySkeleton = Put(canvas, AtCentre(0, 150), Hidden(Figure("play/ready", {240, 240})));
}

}  // namespace SW::Mode::Guitar
