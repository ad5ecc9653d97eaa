// Pictures, rounded shapes, cards and skeletons. None of them catches touches, except a Blocker.
#pragma once

#include <string_view>

#include "engine/animation/skeleton.h"
#include "engine/draw/images/image.h"
#include "ui/layout/place.h"
#include "ui/theme/theme.h"

namespace ui {

using ImageRef = Ref<engine::Image>;

// At the sprite's own size.
ImageRef Picture(std::string_view path, Color tint = theme::kWhite);
// Fitted into a square. The tint is for the white glyphs of `icon::`; other art keeps its colours.
ImageRef Icon(std::string_view path, float size, Color tint = theme::kWhite);

// These have automatic sides.
ImageRef Solid(Color color);
ImageRef Rounded(Color color, float radius = theme::kRadius);
ImageRef Pill(Color color);
// A pill with a darker lip under it.
ImageRef ButtonFace(Color color);
// Catches every touch over its area.
ImageRef Blocker(Color color = theme::kClear);
// A thin line across.
ImageRef Rule(Color color = theme::kSand);

struct CardOptions {
    float width = 0;
    float height = 0;
    Color color = theme::kWhite;
    float radius = theme::kRadius;
    // How far it floats above what is behind: 0 casts no shadow, 1 is a popup.
    float lift = 0.5f;
};

struct CardParts {
    Ref<Object> object;
    ImageRef face;
};

CardParts Card(const CardOptions& options = {});
// Puts a card behind what a row, a column or any other object holds, and gives its face. The options' size is unused.
ImageRef CardBehind(Node widget, const CardOptions& options = {});

// Soft light, and slowly turning rays, to stand behind a reward.
ImageRef Glow(float size, Color color = theme::kGold.WithAlpha(0.6f));
ImageRef Rays(float size, Color color = theme::kWhite.WithAlpha(0.25f));
// Turns for as long as it is shown, also while the game is paused.
ImageRef Spinner(float size, Color color = theme::kWhite);

// A skeleton whose origin is the middle of a box of the given size, looping `animation` if there is one.
Ref<engine::Skeleton> Figure(std::string_view path, Vec2 size, std::string_view animation = {}, float scale = 1);

}  // namespace ui
