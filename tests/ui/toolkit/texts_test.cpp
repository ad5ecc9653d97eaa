/*
 * Checks how text is wrapped, cut, looked up, given a font and scrolled. The LineRules tests call
 * plain functions with a made-up measure, so they need no scene. The Labels tests run in the
 * fixture's scene, because late fonts and scrolling show only after game steps.
 */
#include "data/language/language_type.h"
#include "engine/text/characters.h"
#include "ui/text/font_utility.h"
#include "ui/text/line_rules.h"
#include "ui/text/text_effects.h"
#include "ui/toolkit/toolkit_fixture.h"

namespace {

using Labels = ToolkitTest;

// Every character is one unit square.
SW::UI::TextBox Cells(float across, float down) {
    // The measure counts characters, not bytes, so a Hangul syllable is as wide as a Latin letter.
    // Cells(6, 2) holds two lines of six.
    return {{across, down}, 0, [](std::string_view text) { return Vec2(engine::SplitCharacters(text).size(), 1); }};
}

TEST(LineRules, WrapStepsByWholeCharacters) {
    // A space counts towards the width but is dropped at the start of a wrapped line: " efg" fills
    // four cells and comes out as "efg". Thai marks stay with their consonant, and a line break
    // already in the text restarts the count.
    const std::pair<const char*, const char*> cases[] = {
        {"abcdefghij", "abcd\nefgh\nij"}, {"abcd efgh", "abcd\nefg\nh"}, {"ab\ncdef", "ab\ncdef"},
        {"가나다라마", "가나다라\n마"},   {"abc😀😀", "abc😀\n😀"},      {"abcที่นี่", "abcที่\nนี่"},
    };
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(WrapByCharacter(text, Cells(4, 9)), wrapped);
}

TEST(LineRules, EllipsisEndsTheLastLineThatFits) {
    EXPECT_EQ(CutWithEllipsis("abcdef", Cells(6, 1)), "abcdef");
    // The dots take room from the text: three syllables and three dots fill the six cells. In a
    // box two wide the dots themselves are cut to two.
    EXPECT_EQ(CutWithEllipsis("가나다라마바사", Cells(6, 1)), "가나다...");
    EXPECT_EQ(CutWithEllipsis("abcdefghijklmno", Cells(6, 2)), "abcdef\nghi...");
    EXPECT_EQ(CutWithEllipsis("abc", Cells(2, 1)), "..");
}

TEST_F(Labels, AKeyIsLookedUpOnWakingAndAnEllipsisFitsItsBox) {
    const auto label = ui::Put(canvas, ui::AtCentre().Sized(200, 40), ui::LocalisedLabel("CANCEL"));
    EXPECT_EQ(label->GetText(), "Cancel");
    label->style.minSize = 0;
    label->_ellipsisMode = label->_wrapMode = true;
    label->SetText("A title that is far too long for its box");
    // GetText() gives the shortened text, not the string passed to SetText.
    EXPECT_THAT(label->GetText(), testing::AllOf(testing::StartsWith("A title"), testing::EndsWith("...")));
    EXPECT_FALSE(label->IsClipped());
}

TEST_F(Labels, OneFontServesUntilItIsCleared) {
    auto& fonts = SWUtility::FontUtility::Instance();
    EXPECT_EQ(fonts.GetFontResource(SW::LanguageType::Thai)->name, "NanumBarunGothicBold");
    // Until this call Thai is served by the font already held. Afterwards the next request chooses
    // anew.
    fonts.ClearFont();
    const auto label = ui::Label("waits for the font");
    EXPECT_EQ(fonts.GetFontResource(SW::LanguageType::Thai)->name, "NotoSerifThai-Bold");
    StepSeconds(0.2f);
    // An ASSERT, since the next line dereferences the font.
    ASSERT_TRUE(label->style.font);
    EXPECT_EQ(label->style.font->name, "NotoSerifThai-Bold");
    fonts.ClearFont();
    EXPECT_EQ(fonts.GetFontResource(SW::LanguageType::Japanese)->name, engine::BuiltInFont()->name);
}

TEST_F(Labels, AMarqueeRunsTwoCopiesOnlyWhileTheTextIsTooWide) {
    const auto box = ui::Put(canvas, ui::AtCentre(), ui::Box(200, 40));
    const auto text = ui::ObjectOf(ui::Put(box, ui::AtCentre().Sized(300, 40), ui::Label("wide")));
    box->Add<SW::UI::TextScrollAnimation>()._originObject = text;
    Step();
    ASSERT_EQ(box->ChildCount(), 2);
    // The copy follows at text width plus a gap: 300 + 100 = 400.
    EXPECT_EQ(box->Child(1).placement.position.x, 400);
    StepSeconds(4.5f);
    // At 100 a second both move 450 to the left. The copy goes from 400 to -50; the text jumps
    // from -400 to 400 on the way and reaches 350.
    EXPECT_NEAR(text->placement.position.x, 350, 3);
    EXPECT_NEAR(box->Child(1).placement.position.x, -50, 3);

    // 100 fits in the box of 200, so the copy goes and the text returns to 0.
    text->SetSize({100, 40});
    Step();
    EXPECT_EQ(box->ChildCount(), 1);
    EXPECT_EQ(text->placement.position.x, 0);
}

}  // namespace
