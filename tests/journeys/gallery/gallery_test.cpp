/*
 * Leafs through the gallery's pages in four languages and checks that no text is cut off, after
 * showing that the gallery refuses to start without the developer option.
 */
#include "app/gallery/pages.h"
#include "support/fixtures/journey_test.h"

namespace {

class GalleryJourney : public support::JourneyTest {
protected:
    GalleryJourney() { setup.launch.scene = "Gallery"; }
};

TEST_F(GalleryJourney, IsOnlyForDevelopers) {
    EXPECT_THROW(Start(), platform::UsageError);
}

TEST_F(GalleryJourney, EveryPageFitsItsTextsInKoreanRussianThaiAndArabic) {
    setup.options.developer = true;
    Start();
    for (const int language : {0, 7, 13, 15}) {
        Click("LanguagePicker::Open");
        StepSeconds(0.2f);
        Click("LanguagePicker::Choose", language);
        StepSeconds(0.3f);
        for (const auto& page : app::gallery::Pages()) {
            Step(3);
            EXPECT_TRUE(Shows(page.title));
            // A word that stays English reveals a page that did not follow the change of language.
            EXPECT_FALSE(Shows("Cancel")) << "still in English";
            for (const auto& shown : playtest::ShownTexts()) {
                // The texts page cuts one short on purpose, to show its ellipsis.
                const bool showsEllipsis = std::string_view(page.title) == "Texts" && shown.text.ends_with("...");
                EXPECT_EQ(shown.clipped, showsEllipsis) << language << shown.text;
            }
            // Also clicked on the last page; the next language expects the first title again.
            Click("Gallery::Next");
        }
    }
}

}  // namespace
