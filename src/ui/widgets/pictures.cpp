/*
 * Makes the images from which the other widgets are built. Nearly all come from NewImage, which
 * turns touches off, so a picture laid over a button does not get in its way; Blocker turns them
 * on again. Rounded shapes are drawn by RoundedImage, which fits the corners to the rectangle when
 * the mesh is built, so they can be resized freely afterwards. CardBehind combines such a shape
 * with a shadow and slips both behind a widget's contents.
 */
#include "ui/widgets/pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "ui/theme/art.h"

namespace ui {
namespace {

// How far the shadow's sprite reaches beyond the shape that casts it.
constexpr float kShadowReach = 32;
constexpr float kShadowDrop = 9;
constexpr float kRuleThickness = 3;

// A sliced sprite whose corners keep a radius at any size. Filled from the left, its end stays round too.
class RoundedImage : public engine::Image {
public:
    RoundedImage(engine::SpriteRef shape, Color shade, float radius)
        : Image(std::move(shape), shade), _radius(radius) {}

    void BuildMesh(engine::Mesh& mesh) override {
        // Without a sprite or a top border there are no corners to scale, and the division below
        // would have nothing to go by.
        if (!sprite || sprite->border.top <= 0) return Image::BuildMesh(mesh);
        Rect rect = Owner().LocalRect();
        // Narrows the rectangle before the radius is taken, which is what keeps the end round. A
        // bar of 200 x 22 at 0.05 is 10 wide, so its radius drops from 11 to 5; at 0 the rectangle
        // is empty and nothing is drawn.
        if (mode == Mode::Filled) rect.width *= base::Clamp01(fillAmount);
        if (rect.IsEmpty()) return;
        const float radius = std::min({_radius, rect.width / 2, rect.height / 2});
        // Scales the two borders to two radii together: with borders of 32 and a radius of 16 that
        // is 32 / 64 = 0.5.
        mesh.AddSliced(*sprite, rect, color, 2 * radius / (sprite->border.top + sprite->border.bottom));
    }

private:
    float _radius;
};

class Turning : public Component {
public:
    explicit Turning(float degreesPerSecond) : _speed(degreesPerSecond) {}
    // Takes the angle from the clock instead of adding to it, so pictures of one speed turn in
    // step, and one that was hidden shows no lag. The remainder keeps the angle within a single
    // turn.
    void OnFrame() override { Owner().localAngles.z = -std::fmod(engine::time::Real() * _speed, 360.0f); }

private:
    float _speed;
};

template <class Kind = engine::Image, class... Args>
ImageRef NewImage(std::string_view name, Args... args) {
    engine::Image& image = engine::NewObject(std::string(name)).Add<Kind>(std::move(args)...);
    image.hitTarget = false;
    return image;
}

// A sprite drawn near its own size has the cleanest edge.
std::string_view RoundShapeFor(float radius) {
    if (radius <= 10) return "common/round_8";
    if (radius <= 20) return "common/round_16";
    // kPill stands for "as round as possible" and is cut to half the shorter side when drawn, so
    // it is picked out here before its size would lead to the largest sprite.
    return radius <= 48 || radius == theme::kPill ? "common/round_32" : "common/round_64";
}

ImageRef TurningPicture(std::string_view path, float size, Color color, float degreesPerSecond) {
    const ImageRef image = Sized(size, size, Picture(path, color));
    image->Owner().Add<Turning>(degreesPerSecond);
    return image;
}

}  // namespace

ImageRef Picture(std::string_view path, Color tint) {
    // Names the object after the last part of the path. Without a slash, rfind gives npos, which
    // wraps to 0 when 1 is added, and the whole path is used.
    const ImageRef image = NewImage(path.substr(path.rfind('/') + 1), engine::LoadSprite(path), tint);
    image->SizeToSprite();
    return image;
}

ImageRef Icon(std::string_view path, float size, Color tint) {
    // Only glyphs under the icon prefix take the tint. Other art keeps its own colours, and a tint
    // given for it is ignored.
    const ImageRef image = Sized(size, size, Picture(path, path.starts_with(icon::kPrefix) ? tint : theme::kWhite));
    image->preserveAspect = true;
    return image;
}

ImageRef Solid(Color color) {
    return NewImage("Solid", engine::SpriteRef(), color);
}

ImageRef Rounded(Color color, float radius) {
    // Has no size yet: the caller gives one by Sized, or by stretching it over a parent.
    return NewImage<RoundedImage>("Shape", engine::LoadSprite(RoundShapeFor(radius)), color, radius);
}

ImageRef Pill(Color color) {
    return Rounded(color, theme::kPill);
}

ImageRef ButtonFace(Color color) {
    return NewImage<RoundedImage>("Face", engine::LoadSprite(art::kButton), color, theme::kPill);
}

ImageRef Blocker(Color color) {
    const ImageRef image = Named("Blocker", Solid(color));
    image->hitTarget = true;
    return image;
}

ImageRef Rule(Color color) {
    return Sized(0, kRuleThickness, Solid(color));
}

CardParts Card(const CardOptions& options) {
    const Ref<Object> object = Named("Card", Box(options.width, options.height));
    return {object, CardBehind(object, options)};
}

ImageRef CardBehind(Node widget, const CardOptions& options) {
    const ImageRef face = Put(widget, Stretch(), Rounded(options.color, options.radius));
    // The face goes back first and the shadow after it, so the order from behind is shadow, face,
    // contents. This lets a card be added to a widget that is already filled.
    face->Owner().MoveToBack();
    if (options.lift > 0) {
        // Scaling the sprite matches its corners to the card's.
        const float scale = std::min(options.radius / theme::kPanelRadius, 1.0f);
        // With the panel's radius and a lift of 1, the reach is 30 and the drop 9, so the shadow
        // shows 30 at the sides, 21 above and 39 below. A lift of 0.25 lowers the drop to 2.25.
        const float reach = kShadowReach * scale - 2, drop = kShadowDrop * options.lift;
        // The strength runs from half the theme's shadow near a lift of 0 to all of it at 1.
        const Color shade = theme::kShadow.WithAlpha(theme::kShadow.a * (1 + options.lift) / 2);
        const ImageRef shadow =
            Put(widget, Stretch({-reach, -reach, drop - reach, -drop - reach}), Picture(art::kShadow, shade));
        shadow->borderScale = scale;
        shadow->Owner().MoveToBack();
    }
    return face;
}

ImageRef Glow(float size, Color color) {
    return Sized(size, size, Picture(art::kGlow, color));
}

ImageRef Rays(float size, Color color) {
    // Twelve degrees a second, a full turn in 30 seconds; the spinner below takes one second.
    return TurningPicture(art::kRays, size, color, 12);
}

ImageRef Spinner(float size, Color color) {
    return TurningPicture(art::kSpinner, size, color, 360);
}

Ref<engine::Skeleton> Figure(std::string_view path, Vec2 size, std::string_view animation, float scale) {
    const Ref<Object> object = Named("Figure", Box(size.x, size.y));
    // Scales the object and not its box, so on the screen the figure takes up `size` times
    // `scale`.
    object->localScale = {scale, scale, 1};
    auto& skeleton = object->Add<engine::Skeleton>(engine::LoadSkeleton(path), animation);
    skeleton.hitTarget = false;
    return skeleton;
}

}  // namespace ui
