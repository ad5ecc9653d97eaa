/*
 * Measures strings and renders labels to check the fonts, shaping, wrapping and placement of text.
 * Label puts a Text on the page, and a test then queries it or judges the picture, where Ink finds
 * the rectangle that the glyphs really cover. Style fields are written directly with no call to
 * announce the change, so the next query or picture has to notice it by itself.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <string>

#include "support/fixtures/picture_test.h"

namespace engine {
namespace {

using base::Rect;
using base::Vec2;

class Texts : public support::PictureTest {
protected:
    Text& Label(const std::string& text, const TextStyle& style, Vec2 box = {400, 200}) {
        return Page().AddChild("Label", {.size = box}).Add<Text>(text, style);
    }

    // Around the pixels that are not black, from the top left.
    Rect Ink() {
        const platform::Bitmap& shot = Shoot();
        Vec2 min(shot.width, shot.height), max(0);
        for (int y = 0; y < shot.height; ++y) {
            const platform::Pixel* row = &shot.At(0, y);
            for (int x = 0; x < shot.width; ++x) {
                if (row[x].r == 0) continue;
                min = {std::min<float>(min.x, x), std::min<float>(min.y, y)};
                // The far edge is exclusive: a lone pixel at x = 5 spans 5 to 6, a width of 1.
                max = {std::max<float>(max.x, x + 1), y + 1};
            }
        }
        return Rect::Between(min, max);
    }
};

TEST_F(Texts, EveryScriptHasGlyphsWhateverTheFont) {
    // A missing glyph is drawn as a box, and those of one plane are all equally wide.
    for (const FontRef& font :
         {BuiltInFont(), LoadFont("Font/NanumBarunGothicBold"), LoadFont("Font/NotoSerifThai-Bold")}) {
        ASSERT_TRUE(font);
        // None of the fonts is expected to hold this Ethiopic letter, so its width is that of the
        // box.
        const float box = MeasureText("\u1200", {.font = font}).x;
        for (const char* letter : {"ß", "ệ", "ğ", "Ж", "한", "あ", "乐", "樂", "ก", "ع", "क", "★", "♪", "…"}) {
            EXPECT_NE(MeasureText(letter, {.font = font}).x, box) << font->name << ' ' << letter;
        }
    }
    EXPECT_FALSE(LoadFont("Font/Unknown"));
}

TEST_F(Texts, ArabicIsJoinedAndRunsFromTheRight) {
    EXPECT_LT(MeasureText("ببب", {}).x, MeasureText("ب", {}).x * 2.2f);

    // The tall letter comes first, so it stands right of the flat line.
    Text& label = Label("", {.size = 100});
    // The second text opens with a Latin letter, which must still stand at the right because
    // Arabic follows it.
    for (const char* text : {"ا ــــــــ", "I بــــــــ"}) {
        label.SetText(text);
        const Rect ink = Ink();
        const platform::Bitmap top = Shoot().Cropped(ink.x, ink.y, ink.width / 2, ink.height / 2);
        EXPECT_TRUE(std::ranges::all_of(top.pixels, [](platform::Pixel pixel) { return pixel.r == 0; })) << text;
    }
}

TEST_F(Texts, HanCharactersTakeTheFormOfTheLanguage) {
    Label("直骨", {.size = 80});
    SetTextLanguage("ja");
    const platform::Bitmap japanese = Shoot();
    SetTextLanguage("zh-CN");
    EXPECT_FALSE(Shoot() == japanese);
}

TEST_F(Texts, WrapsShrinksAndSaysWhenItStillDoesNotFit) {
    Text& text = Label("one two three four five six", {.size = 40}, {200, 60});
    EXPECT_EQ(text.LineCount(), 3);
    EXPECT_EQ(text.PreferredHeight(), 3 * 40 * kLineHeight);
    EXPECT_GT(text.PreferredWidth(), 400);
    EXPECT_TRUE(text.IsClipped());

    text.style.minSize = 10;
    EXPECT_FALSE(text.IsClipped());
    // This should be the largest size that fits: a minimum one unit above it has to clip again.
    const float fitted = text.FittedSize();
    text.style.minSize = fitted + 1;
    EXPECT_TRUE(text.IsClipped());

    text.Owner().SetSize({text.PreferredWidth(), 60});
    EXPECT_EQ(text.FittedSize(), 40);
    EXPECT_EQ(text.LineCount(), 1);
}

TEST_F(Texts, AWordShrinksBeforeItIsBroken) {
    Text& text = Label("Einstellungen", {.size = 40, .minSize = 20}, {200, 200});
    EXPECT_EQ(text.LineCount(), 1);
    // Without a minimum the size stays at 40, and the word is broken over two lines instead.
    text.style.minSize = 0;
    EXPECT_EQ(text.LineCount(), 2);
    EXPECT_FALSE(text.IsClipped());
}

TEST_F(Texts, StandsWhereItIsAlignedAndFollowsChanges) {
    Text& text = Label("H", {.size = 40});
    EXPECT_NEAR(Ink().Center().x, 360, 1.5);
    EXPECT_NEAR(Ink().Center().y, 640, 1.5);

    text.style.align = TextAlign::Right;
    text.style.verticalAlign = TextVerticalAlign::Top;
    text.SetText("HHH");
    const Rect ink = Ink();
    // The picture's centre is (360, 640), so the 400 by 200 box spans 160 to 560 across and 540 to
    // 740 down. The ink stands a little inside its top right corner.
    EXPECT_NEAR(ink.Max().x, 556, 3);
    EXPECT_NEAR(ink.y, 550, 3);
    EXPECT_GT(ink.width, 70);

    text.style.outlineWidth = 4;
    text.outlineColor = base::kWhite;
    EXPECT_NEAR(Ink().width, ink.width + 8, 1);

    // The byte FF never occurs in UTF-8 and C3 lacks its second byte; something must be drawn all
    // the same.
    text.SetText("broken \xFF\xC3");
    EXPECT_FALSE(Ink().IsEmpty());
}

TEST_F(Texts, IsSharpInALargerWindowAndWhenScaledUp) {
    UseWindow(900, 1600);
    Text& text = Label("H", {.size = 40});
    // The label is drawn once at normal scale, so the enlargement has to sharpen a text already in
    // use.
    Shoot();
    Step();
    text.Owner().localScale = {4, 4, 1};
    Shoot();

    int blurred = 0, solid = 0;
    for (int x = -100; x < 100; ++x) {
        // The row at 40 cuts both stems of the H but misses its crossbar, which gives four edges.
        const float coverage = At(x, 40).r;
        solid += coverage == 1;
        blurred += coverage > 0 && coverage < 1;
    }
    EXPECT_GT(solid, 25);
    EXPECT_LE(blurred, 4) << "one pixel for each edge of the two stems";
}

}  // namespace
}  // namespace engine
