#include "engine/draw/atlas_pages.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace engine {
namespace {

// Draws nothing, and counts its textures.
class CountingRenderer final : public platform::Renderer {
public:
    std::unique_ptr<platform::DeviceTexture> Upload(platform::Bitmap, bool) override {
        ++uploads;
        auto texture = std::make_unique<Counted>();
        texture->share = _share;
        return texture;
    }
    base::Vec2 Begin(base::Color) override { return {}; }
    void Draw(const platform::DeviceTexture*, std::span<const platform::DeviceVertex>, const base::Rect&) override {}
    platform::Bitmap ReadPixels() override { return {}; }
    void Present() override {}

    long Held() const { return _share.use_count() - 1; }
    int uploads = 0;

private:
    struct Counted : platform::DeviceTexture {
        std::shared_ptr<int> share;
    };
    std::shared_ptr<int> _share = std::make_shared<int>();
};

TEST(AtlasPages, ThoseDrawnLongestAgoMakeRoomButNeverAKeptOne) {
    // Two fit the budget.
    constexpr int kSide = 1600;
    const support::TempFolder folder;
    platform::WritePng(platform::Bitmap::Filled(kSide, kSide), folder / "page.png");
    CountingRenderer renderer;
    AtlasPages pages;
    const auto add = [&] { return pages.Add(folder / "page.png", kSide, kSide); };
    const TextureRef first = add(), second = add(), third = add();
    // Gives the number of pages that the frame read.
    const auto drawFrame = [&](std::initializer_list<TextureRef> drawn) {
        renderer.uploads = 0;
        for (const TextureRef& page : drawn) {
            page->OnDevice(renderer);
            pages.NoteDrawn(*page);
        }
        pages.FinishFrame(renderer);
        return renderer.uploads;
    };

    for (const TextureRef& page : {first, second, first, third}) drawFrame({page});
    EXPECT_EQ(renderer.Held(), 2);
    EXPECT_EQ(drawFrame({first, third}), 0);

    pages.KeepReady(std::vector{MakeSprite(second)});
    EXPECT_EQ(drawFrame({}), 1);
    drawFrame({first, third});
    EXPECT_EQ(drawFrame({first, second, third}), 0) << "what is kept or on the screen stays, whatever the budget";

    pages.LetGo();
    drawFrame({first, add()});
    EXPECT_EQ(renderer.Held(), 2);
}

}  // namespace
}  // namespace engine
