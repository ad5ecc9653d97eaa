/*
 * Draws large pages frame by frame through a renderer that counts what is read and held. Pages
 * over the budget are dropped when a frame finishes, the one drawn longest ago first, except those
 * on the screen or asked to be kept ready.
 */
#include "engine/draw/images/atlas_pages.h"

#include <gtest/gtest.h>

#include "support/surroundings/counting_renderer.h"
#include "support/surroundings/temp_folder.h"

namespace engine {
namespace {

TEST(AtlasPages, ThoseDrawnLongestAgoMakeRoomButNeverAKeptOne) {
    // Two fit the budget.
    constexpr int kSide = 1600;
    const support::TempFolder folder;
    platform::WritePng(platform::Bitmap::Filled(kSide, kSide), folder / "page.png");
    support::CountingRenderer renderer;
    AtlasPages pages;
    const auto add = [&] { return pages.Add(folder / "page.png", kSide, kSide); };
    const TextureRef first = add(), second = add(), third = add();
    // Gives the number of pages that the frame read.
    const auto drawFrame = [&](std::initializer_list<TextureRef> drawn) {
        renderer.pagesRead = 0;
        for (const TextureRef& page : drawn) {
            page->OnDevice(renderer);
            pages.NoteDrawn(*page);
        }
        pages.FinishFrame(renderer);
        return renderer.pagesRead;
    };

    // The first page is drawn again before the third comes in, so the second is the one to go.
    for (const TextureRef& page : {first, second, first, third}) drawFrame({page});
    EXPECT_EQ(renderer.PagesHeld(), 2);
    EXPECT_EQ(drawFrame({first, third}), 0);

    pages.KeepReady(std::vector{MakeSprite(second)});
    // Nothing is drawn here, so the one read is the kept page being fetched as the frame finishes.
    EXPECT_EQ(drawFrame({}), 1);
    drawFrame({first, third});
    EXPECT_EQ(drawFrame({first, second, third}), 0) << "what is kept or on the screen stays, whatever the budget";

    pages.LetGo();
    drawFrame({first, add()});
    EXPECT_EQ(renderer.PagesHeld(), 2);
}

}  // namespace
}  // namespace engine
