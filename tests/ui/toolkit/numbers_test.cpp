/*
 * Checks three ways of showing a number: a text that counts up, a row of images and a score built
 * from slots. The text is read directly, while for the images Digits turns the visible sprites
 * back into characters. Several checks set a value that does not fit and expect the earlier number
 * to remain whole.
 */
#include <map>

#include "ui/numbers/animation_number.h"
#include "ui/numbers/score_ui_manager.h"
#include "ui/toolkit/toolkit_fixture.h"

namespace {

class Numbers : public ToolkitTest {
protected:
    // The visible digit sprites from left to right, with "c" for the comma and "p" for the plus.
    std::string Digits() const {
        // Keyed by horizontal position, so the map sorts the images from left to right whatever
        // their order in the tree. Two images at the same x would count as one.
        std::map<float, char> shown;
        for (const auto& image : canvas->GetAllInChildren<engine::Image>()) {
            if (!image->IsEnabled() || image->color.a == 0) continue;
            // std::size counts the terminating zero, so it gives 6, the index of the first
            // character after the underscore in names such as digit_0 and digit_plus.
            shown[image->Owner().WorldPosition().x] = image->sprite->name.at(std::size("digit"));
        }
        std::string digits;
        for (const auto& [x, digit] : shown) digits += digit;
        return digits;
    }
};

TEST_F(Numbers, ATextCountsAndANewTargetFinishesTheOldCount) {
    Ref<SW::TextCountAnimation> counter;
    engine::Build([&] { counter = ui::CountingLabel(ui::theme::kBody); });
    const auto text = counter->_animationText;
    counter->SetCount(100);
    StepSeconds(0.25f);
    // Halfway through a count of half a second; the 4 allows for a frame or two.
    EXPECT_NEAR(std::stoi(text->GetText()), 50, 4);
    EXPECT_GT(text->Owner().localScale.x, 1);
    counter->SetCount(1234);
    // The new target first completes the old count, so 100 appears at once and not some number
    // near 50.
    EXPECT_EQ(text->GetText(), "100");
    StepSeconds(0.6f);
    EXPECT_EQ(text->GetText(), "1,234");
    EXPECT_EQ(text->Owner().localScale.x, 1);

    counter->_usePlusMark = true;
    counter->viewZero = false;
    for (const auto& [value, shown] : {std::pair{5, "+5"}, {0, ""}, {-5, "-5"}}) {
        // Passing false sets the value without counting, so the text is right without a step.
        counter->SetCount(value, false);
        EXPECT_EQ(text->GetText(), shown);
    }
}

TEST_F(Numbers, ImagesWaitForWakingAndKeepWhatWasShownWhenTooFew) {
    const auto group = ui::Hidden(ui::Group(canvas, "Number"));
    auto& number = group->Add<SW::AnimationNumber>();
    number._numberInfo = SW::CommonDigits();
    number._defaultNumImage = ui::Put(group, ui::AtCentre(), ui::Picture("common/digit_0"));
    number._special = engine::LoadSprite("common/digit_plus");
    number._maxNumberCount = 4;
    number._useComma = true;
    // The group is still hidden, so the value has to be kept until the images wake.
    number.UpdateValue(1234);
    group->SetActive(true);
    Step();
    EXPECT_EQ(Digits(), "p1c234");
    // 56789 has five digits for four places and is ignored as a whole. 70 drops the spare places
    // and the comma, and -1 clears everything, including the plus.
    for (const auto& [value, shown] : {std::pair{56789, "p1c234"}, {70, "p70"}, {-1, ""}}) {
        number.UpdateValue(value);
        EXPECT_EQ(Digits(), shown);
    }
}

TEST_F(Numbers, SlotsShowCommasFadeAndKeepWhatWasShownWhenTooFew) {
    const auto group = ui::Hidden(ui::Group(canvas, "Score"));
    auto& score = group->Add<SW::ScoreUIManager>();
    score._numberInfo = score._specialInfo = SW::CommonDigits();
    score._numGroupBase = group->AddChild("Digits");
    score._commaGroupBase = group->AddChild("Commas");
    score._numLayoutGroup = score._numGroupBase->Add<engine::LayoutGroup>();
    score._useComma = true;
    // Slots and their images are made on demand, so the templates are functions that return a new
    // object on each call.
    score._numGroupTemplate = [] {
        const auto slot = ui::Box();
        slot->Add<SW::ScoreUIGroup>()._scoreUITemplate = [] { return ui::ObjectOf(ui::Solid({})); };
        return slot;
    };
    group->SetActive(true);
    // Eight digits fit and nine do not, so the last value leaves 1204 standing. Nothing steps in
    // between: the digits must already be in place when UpdateScore returns.
    for (const auto& [value, shown] : {std::pair{12345678, "12c345c678"}, {1204, "1c204"}, {123456789, "1c204"}}) {
        score.UpdateScore(value);
        EXPECT_EQ(Digits(), shown);
    }
    // The images may stay enabled, as Digits also leaves out those with no alpha.
    score.SetAlpha(0);
    EXPECT_EQ(Digits(), "");
}

}  // namespace
