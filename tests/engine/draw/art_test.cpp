/*
 * Packs small SVG drawings with the art builder, loads the sprites it wrote and draws them. Each
 * drawing is saved as sheet.svg and packed into Art/ui below the folder that the resources are
 * pointed at, so its sprites are found under "ui/sheet". A separate test at the end takes bitmaps
 * through PNG and back.
 */
#include <cstdlib>
#include <sstream>
#include <string>

#include "base/files.h"
#include "engine/draw/images/image.h"
#include "engine/resources.h"
#include "support/fixtures/picture_test.h"

namespace engine {
namespace {

// Runs the real art builder on small drawings, and loads what it made.
class ArtBuild : public support::PictureTest {
protected:
    ArtBuild() { Global<Resources>().SetFolder(_folder.Path()); }

    // The attributes go on the svg element and the body inside it. The builder is expected beside
    // the running test program, which is found through /proc on Linux. Streaming a path puts it in
    // quotes, so spaces do no harm in the shell. Only an exit status of 0 counts as success.
    bool Pack(const std::string& attributes, const std::string& body) {
        const auto svg = _folder.Path() / "sheet.svg";
        base::ReplaceFile(svg, "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>");
        const auto tool = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pack_art";
        std::ostringstream command;
        command << tool << ' ' << _folder.Path() / "Art/ui" << ' ' << svg << " 2>/dev/null";
        return std::system(command.str().c_str()) == 0;
    }

private:
    support::TempFolder _folder;
};

TEST_F(ArtBuild, ViewsBecomeSpritesThatNeverBleedIntoEachOther) {
    ASSERT_TRUE(Pack("width='200' height='60' data-slice='4'",
                     "<view id='red' viewBox='0 0 100 60' data-slice='1 2 3 4' data-pivot='0 1'/>"
                     "<view id='blue' viewBox='100 0 100 60'/>"
                     "<rect width='100' height='60' fill='red'/><rect x='100' width='100' height='60' fill='blue'/>"));
    const SpriteRef red = LoadSprite("ui/sheet/red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->name, "red");
    // The pivot of 0 1 is the upper left corner, so the sprite reaches from 0 down to -60.
    EXPECT_EQ(red->Bounds(), (base::Rect{0, -60, 100, 60}));
    EXPECT_EQ(red->border.top, 2);
    // The blue view has no slice of its own and takes the 4 of the whole drawing.
    EXPECT_EQ(LoadSprite("ui/sheet/blue")->border.top, 4);
    EXPECT_EQ(LoadSprites("ui/sheet").size(), 2);
    EXPECT_FALSE(LoadSprite("ui/sheet/green"));

    Page().AddChild("Tiny", {.size = {10, 6}}).Add<Image>().sprite = red;
    Shoot();
    EXPECT_THAT(At(-5, -3), support::IsNear({1, 0, 0}));
    // Drawn at a tenth of its size, the sprite is still pure red at its right edge, the side where
    // blue adjoins it in the drawing.
    EXPECT_THAT(At(4, 2), support::IsNear({1, 0, 0}));
}

TEST_F(ArtBuild, FineDetailAveragesOutWhenDrawnSmall) {
    ASSERT_TRUE(Pack("width='120' height='120' data-scale='2'",
                     "<path d='M0 60H120' stroke='white' stroke-width='120' stroke-dasharray='1'/>"));
    Page().AddChild("Stripes", {.size = {34, 34}}).Add<Image>(LoadSprite("ui/sheet"));
    Shoot();
    // Stripes one unit wide, half white and half clear, shrink from 120 to 34, so each pixel
    // covers about 3.5 units and should come out near one half.
    for (int x = -10; x < 10; ++x) EXPECT_NEAR(At(x, 0).r, 0.5, 0.05) << x;
}

TEST_F(ArtBuild, AFaultyDrawingFailsTheBuild) {
    EXPECT_FALSE(Pack("", ""));
    EXPECT_FALSE(Pack("width='10' height='10'", "<g>"));
    // Borders of 6 on both sides need 12 and do not fit in 10.
    EXPECT_FALSE(Pack("width='10' height='10' data-slice='6'", ""));
    EXPECT_FALSE(Pack("width='10' height='10' data-slice='1 2'", ""));
}

TEST(Pictures, SurviveAPngFileAndRefuseOtherBytes) {
    const support::TempFolder folder;
    const platform::Bitmap bitmap{1, 2, {{200, 100, 50, 25}, {1, 2, 3, 255}}};
    platform::WritePng(bitmap, folder.Path() / "a.png");
    const std::string bytes = base::ReadFile(folder.Path() / "a.png").value();

    const TextureRef texture = Texture::Decode(bytes);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Pixels(), bitmap);
    // The bitmap lists its top row first, while GetPixel counts from the bottom, so this is the
    // opaque second pixel.
    EXPECT_EQ(texture->GetPixel(0, 0).a, 1);
    EXPECT_FALSE(Texture::Decode(bytes.substr(0, 40)));
    EXPECT_FALSE(Texture::Decode(""));
    EXPECT_FALSE(Texture::Decode(R"(<svg width="8" height="8"></svg>)"));
    EXPECT_FALSE(Texture::Decode(platform::EncodeImage(platform::Bitmap::Filled(1, 5000), platform::ImageFormat::Png)));
    EXPECT_THROW(platform::WritePng(bitmap, folder.Path() / "missing/a.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
