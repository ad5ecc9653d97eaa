/*
 * Builds the sample page, the text page and the art page. The first shows a figure on a card, a
 * song card and a scrolling list of scripts, the second tries text modes and effects, and the
 * third lays out the shared sprites in rows. The first two both draw on the kScripts table, one by
 * walking it and the other by fixed indices. Small helpers each add one finished sample to the
 * column they are given.
 */
#include <optional>

#include "app/gallery/pages.h"
#include "frame/sound_ids/fx_sound.h"
#include "ui/screen/followers.h"
#include "ui/text/text_effects.h"

namespace app::gallery {

using namespace ui;

namespace {

struct ScriptSample {
    const char* language;
    const char* text;
};

// TextsPage picks entries 1, 3 and 6 by index for their lack of spaces, so a change of order here
// changes that sample.
constexpr ScriptSample kScripts[] = {
    {"Korean", "타일을 눌러 노래를 연주하세요"}, {"Thai", "แตะที่แผ่นเพื่อบรรเลงเพลงนี้"},
    {"Arabic", "المس المربعات لتعزف الأغنية"},   {"Japanese", "タイルを叩いて曲を奏でよう"},
    {"Russian", "Касайтесь плиток и играйте"},   {"Vietnamese", "Chạm vào ô để chơi bản nhạc"},
    {"Chinese", "点击方块，弹奏乐曲"},           {"German", "Tippe auf die Kacheln"},
};

void SongCard(const Column& page) {
    // The height is the cover's 116 plus the padding of 16 above and below.
    const Row card(page, {.padding = All(16), .height = 148});
    CardBehind(card);
    const ImageRef cover = card.Add(Sized(116, 116, Rounded(theme::kViolet, theme::kSmallRadius)));
    Put(cover, AtCentre(), Icon(art::kGuitar, 104));
    const Column about = card.AddGrowing(Column({.gap = 2, .align = align::kLeft}));
    about.Add(Label("1. Ode to Joy", theme::kHeading.Left()));
    about.Add(Label("Beethoven", theme::kDetail.Left()));
    about.Add(StarRow(34)).Light(2);
    // The action is left empty, so a press does no more than the button itself does, such as its
    // click sound.
    const ButtonParts play =
        card.Add(PrimaryButton(Plain("Play"), {}, {.width = 152, .height = theme::kSmallButtonHeight}));
    play.button->_clickSound = SW::FXSound::GetStar_1;
}

TextRef FixedSizeText(const Column& card, float height, std::string text) {
    // The extra 20 makes up for the inset of 10 at the top and the bottom, so the label gets
    // exactly the height asked for: 76 gives a well of 96.
    const ImageRef well = card.Add(Sized(0, height + 20, Rounded(theme::kLinen, theme::kSmallRadius)));
    const TextRef label = Put(well, Stretch(Sides(16, 10)), Label(std::move(text), theme::kBody.Left()));
    label->style.minSize = 0;
    // The label's own wrapping is turned off, and the caller then switches on the one mode it
    // wants to show.
    label->style.wrap = false;
    return label;
}

void Marquee(const Column& card) {
    const Ref<Object> box = card.Add(Box(0, 44));
    box->Add<engine::RectMask>();
    const TextRef title = Label("Eine kleine Nachtmusik, Serenade No. 13 for strings in G major", theme::kBody.Left());
    // The pivot is moved to the left edge, so the title's position is that of its first letter and
    // not of its middle. The box's mask hides what runs past it.
    Put(box, AtLeft().Sized(860, 44), title)->Owner().placement.pivot.x = 0;
    box->Add<SW::UI::TextScrollAnimation>()._originObject = title->Owner();
}

void Underline(const Column& card) {
    const TextRef link = card.Add(Label("Privacy policy", theme::kBody.In(theme::kTeal)));
    auto& underline = link->Owner().Add<SW::UnderLineText>();
    underline._text = link;
    // The bar is made 1 by 1 and handed to the component together with the text it belongs to.
    underline._rt = ObjectOf(Put(link, AtBottom().Sized(1, 1), Solid(theme::kTeal)));
    underline._heightOffset = 2;
}

// A star goes round; a heart keeps under it, and the sparkles are born at its angle.
void Followers(const Column& card) {
    const Ref<Object> stage = card.Add(Box(0, 190));
    const ImageRef wheel = Put(stage, AtTop(), Spinner(120, theme::kSand));
    // The star is a child of the wheel, so it is carried round by the wheel's turning and needs no
    // mover of its own.
    const ImageRef star = Put(wheel, AtRight(-20), Icon(art::kStar, 44));
    auto& tracker = Put(stage, AtBottom(), Icon(art::kHeart, 44))->Owner().Add<ObjectPositionTracker>();
    tracker.target = star->Owner();
    // With y frozen the heart follows the star just from side to side and stays at the bottom of
    // the stage.
    tracker.freezeY = true;

    const Ref<Object> source = Put(stage, AtLeft(60), Box(1, 1));
    source
        ->Add<engine::ParticleEmitter>(engine::ParticleSettings{
            .sprite = engine::LoadSprite(icon::kPlay), .perSecond = 8, .speed = {60, 60}, .width = {26, 26}})
        .color = theme::kAmber;
    source->Add<ParticleFollowRotate>()._followObject = wheel->Owner();
}

}  // namespace

void SamplePage(const Column& page) {
    const CardParts stage = page.Add(Card({.height = 330, .color = theme::kPlum}));
    // Just the rays go into the masked group, as at 460 they are taller than the 330 card. The
    // figure and the title are put on the card itself, after the rays, and are not cut off.
    const Ref<Object> clip = Group(stage, "Clip");
    clip->Add<engine::RectMask>();
    Put(clip, AtCentre(0, 30), Rays(460));
    Put(stage, AtCentre(0, 30), Figure("common/guitar", {200, 200}, "idle", 1.15f));
    Put(stage, AtBottom(20), Label("Strumwell", theme::kTitle.OnDark()));

    SongCard(page);

    const auto view = Section(page, "Scripts, in a masked scroll view").Add(Sized(0, 480, ScrollArea()));
    const Column list = ScrollingColumn(view, {.gap = theme::kSmallGap});
    for (const auto& [language, text] : kScripts) {
        const Row row(list, {.padding = Sides(theme::kGap), .height = 76});
        CardBehind(row, {.color = theme::kLinen, .radius = theme::kSmallRadius, .lift = 0});
        row.Add(Label(language, theme::kDetail));
        row.AddGrowing(InAnyScript(Label(text, theme::kBody.Right())));
    }
}

void TextsPage(const Column& page) {
    const Column localised = Section(page, "Localised");
    localised.Add(LocalisedLabel("COMMON_NOTICE", theme::kTitle));
    localised.Add(LocalisedParagraph("OFFLINE_MSG_02"));

    const Column rules = Section(page, "Wrap by character, and ellipsis");
    // Thai, Japanese and Chinese run together without a space, so there is no word gap at which a
    // line could break.
    const std::string unspaced = std::string(kScripts[1].text) + kScripts[3].text + kScripts[6].text;
    FixedSizeText(rules, 76, unspaced)->_wrapMode = true;
    // Half the height of the sample above, for the same text.
    FixedSizeText(rules, 38, unspaced)->_ellipsisMode = true;

    const Column effects = Section(page, "Marquee, underline and loading caption");
    Marquee(effects);
    Underline(effects);
    effects.Add(Label("", theme::kBody.In(theme::kMuted)))->Owner().Add<SW::LoadingTextCtrl>();

    Followers(Section(page, "Followers"));
}

void ArtPage(const Column& page) {
    constexpr int kAcross = 7;
    const Column sheet(page, {.gap = 16, .padding = All(theme::kMargin), .align = align::kLeft});
    CardBehind(sheet, {.color = theme::kPlum});
    // Empty until the first sprite opens a row, so an empty folder leaves no empty row behind.
    std::optional<Row> row;
    int shown = 0;
    for (const engine::SpriteRef& sprite : engine::LoadSprites("common")) {
        // A new row starts at sprites 0, 7, 14 and so on, so 16 sprites make rows of 7, 7 and 2.
        // Sprite 0 always opens one, which is why the row can be used without a check.
        if (shown++ % kAcross == 0) row = sheet.Add(Row({.align = align::kLeft}));
        row->Add(Icon("common/" + sprite->name, 72))->mode = engine::Image::Mode::Simple;
    }
}

}  // namespace app::gallery
