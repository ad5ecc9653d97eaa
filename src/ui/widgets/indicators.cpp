/*
 * Makes small displays of amounts and states, and returns their parts so that the caller can
 * update them. Gauges share EmptyGauge, which lays a fill over a track of the same shape; star and
 * crown rows share MarkRow, which lays lit marks over empty ones. Updating is a matter of setting
 * a fillAmount, calling Light, or writing to a text.
 */
#include "ui/widgets/indicators.h"

#include "ui/layout/stack.h"

namespace ui {
namespace {

constexpr float kBadgeHeight = 48;
// A share of the mark's size.
constexpr float kMarkGap = 0.1f;

GaugeParts EmptyGauge(ImageRef track, ImageRef fill, engine::Image::Fill direction) {
    // The fill covers the whole track at all times; the amount decides how much of it is drawn, so
    // no width has to be worked out.
    Put(track, Stretch(), fill);
    fill->mode = engine::Image::Mode::Filled;
    fill->fill = direction;
    fill->fillAmount = 0;
    return {Named("Gauge", track)->Owner(), fill};
}

StarRowParts MarkRow(std::string_view outline, std::string_view lit, float size, Color empty, int count) {
    const float step = size * (1 + kMarkGap);
    // The gap after the last mark is taken off. Three marks of 40 have a step of 44 and a width of
    // 44 x 3 - 4 = 128.
    StarRowParts parts{Named("Marks", Box(step * count - size * kMarkGap, size))};
    for (int index = 0; index < count; ++index) {
        parts.empty.push_back(Put(parts, AtLeft(step * index), Icon(outline, size, empty)));
        // Same place as the empty mark and put after it, so it covers it once shown.
        parts.lit.push_back(Put(parts, AtLeft(step * index), Hidden(Icon(lit, size))));
    }
    return parts;
}

}  // namespace

GaugeParts Gauge(const GaugeOptions& options) {
    // Half the height makes the ends of the bar half circles.
    const float radius = options.height / 2;
    return EmptyGauge(Sized(options.width, options.height, Rounded(options.track, radius)),
                      Rounded(options.fill, radius), engine::Image::Fill::FromLeft);
}

GaugeParts RingGauge(float size, Color fill, Color track) {
    return EmptyGauge(Sized(size, size, Picture(art::kRing, track)), Picture(art::kRing, fill),
                      engine::Image::Fill::Clockwise);
}

IconTextParts PriceTag(std::string_view icon, std::string amount, const theme::TextLook& look) {
    // Everything scales with the text: a size of 40 gives an icon of 54 and a gap of 10.
    const float iconSize = look.size * 1.35f;
    const Row row({.gap = look.size / 4, .height = iconSize});
    // Braces evaluate from left to right, so the icon joins the row before the text. Parentheses
    // would not promise that order.
    return {row.object, row.Add(Icon(icon, iconSize, look.color)), row.Add(Label(std::move(amount), look))};
}

void StarRowParts::Light(int count) const {
    // Counts down as it goes: Light(2) on three marks tests 2, 1 and 0, and shows the first two.
    // Zero or less hides them all, and a count above the row's length lights them all. It also
    // switches marks off, so it can be called again with a lower count.
    for (const ImageRef& mark : lit) mark->Owner().SetActive(count-- > 0);
}

StarRowParts StarRow(float size, Color empty, int count) {
    return MarkRow(icon::kStar, art::kStar, size, empty, count);
}

StarRowParts CrownRow(float size, Color empty, int count) {
    return MarkRow(icon::kCrown, art::kCrown, size, empty, count);
}

BadgeParts Badge(const Caption& caption, float width, Color color) {
    const ImageRef face = Named("Badge", Sized(width, kBadgeHeight, Pill(color)));
    const TextRef text = LocalisedLabel(caption, theme::kDetail.In(theme::kWhite));
    return {face->Owner(), face, Put(face, AtCentre().Inset(14), text)};
}

ImageRef NoticeMarkOn(Node widget) {
    // Negative insets push the mark out over the corner.
    return Put(widget, AtTopRight(-6, -6), Icon(art::kNotice, 32));
}

BadgeParts CountBadgeOn(Node widget) {
    // A disc of 40 under one inset by 3, which leaves a face of 34 with a rim. The text starts
    // empty, for the caller to set.
    const ImageRef rim = Put(widget, AtTopRight(-14, -16).Sized(40, 40), Named("Count", Picture(art::kDisc)));
    const ImageRef face = Put(rim, Stretch(3), Picture(art::kDisc, theme::kCoral));
    return {rim->Owner(), face, Put(face, Stretch(), Label("", theme::kSmall.In(theme::kWhite)))};
}

SectionParts SectionHeading(const Caption& caption) {
    const Row row({.padding = Sides(8), .height = 48});
    const TextRef text = row.Add(LocalisedLabel(caption, theme::kSection));
    // Without a width of its own, the rule takes what the heading leaves of the row.
    row.Add(Rule());
    return {row.object, text};
}

Ref<SW::TextCountAnimation> CountingLabel(const theme::TextLook& look) {
    // The text matches viewZero, so the label reads 0 even before its first count. RewardCount
    // turns that flag off again.
    const TextRef text = Label("0", look);
    auto& counter = text->Owner().Add<SW::TextCountAnimation>();
    // The counter sits on the label's own object and is pointed at its text.
    counter._animationText = text;
    counter._sclaeCurve = SW::PulseCurve();
    counter._scaleRate = 0.2f;
    counter.viewZero = true;
    counter._useComma = true;
    return counter;
}

}  // namespace ui
