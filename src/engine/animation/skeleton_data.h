// The parts and animations of a skeleton, as read from a file of content/skeletons (see docs/content.md).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/draw/meshes/mesh.h"

namespace engine {

// Everything about a part that can be keyed.
struct PartPose {
    enum Channel { X, Y, Angle, ScaleX, ScaleY, Red, Green, Blue, Alpha, Picture, ChannelCount };
    static constexpr float kNoPicture = -1;

    // Picture is an index into SkeletonData::sprites.
    std::array<float, ChannelCount> values{0, 0, 0, 1, 1, 1, 1, 1, 1, kNoPicture};
};

struct SkeletonPart {
    static constexpr int kNoParent = -1;

    std::string name;
    int parent = kNoParent;
    PartPose rest;
    // These replace the sprite's own.
    std::optional<base::Vec2> pivot, size;
    Blend blend = Blend::Normal;
};

struct SkeletonTrack {
    struct Key {
        float time = 0;
        float value = 0;
        // Of the way to this key. Without one the earlier value holds until then.
        std::optional<Ease> ease;
    };

    int part = 0;
    PartPose::Channel channel = PartPose::X;
    // At least one, in rising time.
    std::vector<Key> keys;

    float At(float time) const;
};

struct SkeletonAnimation {
    std::string name;
    float length = 0;
    std::vector<SkeletonTrack> tracks;
};

struct SkeletonData {
    // Back to front.
    std::vector<SkeletonPart> parts;
    // Indices of all parts, each after its parent.
    std::vector<int> parentsFirst;
    std::vector<SpriteRef> sprites;
    std::vector<SkeletonAnimation> animations;

    // Null for an unknown name.
    const SkeletonAnimation* FindAnimation(std::string_view name) const;
    std::optional<int> FindPart(std::string_view name) const;

    // Throws std::runtime_error, saying what is wrong.
    static std::shared_ptr<SkeletonData> Parse(std::string_view json);
    static std::shared_ptr<SkeletonData> LoadResource(std::string_view path);
};

using SkeletonDataRef = std::shared_ptr<const SkeletonData>;

// The packaged content/skeletons/<path>.json. Null when it is missing, or faulty, which is reported.
SkeletonDataRef LoadSkeleton(std::string_view path);

}  // namespace engine
