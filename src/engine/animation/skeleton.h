// A graphic that plays the animations of a skeleton, one at a time, around its object's pivot.
//
//     auto& heart = object.Add<Skeleton>(LoadSkeleton("lobby/heart"), "idle");
//     heart.Play("burst");
//     heart.Queue("idle", {.loop = true, .fade = 0.1f});
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/core/object.h"
#include "engine/draw/meshes/graphic.h"

namespace engine {

struct PlayOptions {
    // Else the last pose holds.
    bool loop = false;
    // Seconds of cross-fade from what played before; when not given, what SetFade said, or none.
    std::optional<float> fade;
};

// Its lengths are screen pixels, on a canvas and in the world alike. Time passes only while it is active and enabled.
class Skeleton : public Graphic {
public:
    // Starts with `looping`, if it is given.
    explicit Skeleton(SkeletonDataRef data = {}, std::string_view looping = {});

    float timeScale = 1;
    // Runs on real time, so also while the game is paused.
    bool unscaled = false;

    const SkeletonDataRef& Data() const { return _data; }
    // Starts afresh, in the rest pose.
    void SetData(SkeletonDataRef data);

    // An unknown name changes nothing. Play drops what was queued.
    void Play(std::string_view name, const PlayOptions& options = {});
    // Follows the last queued animation or the current one; after a looping one, at the end of a pass.
    void Queue(std::string_view name, const PlayOptions& options = {});
    // Back to the rest pose.
    void Stop();
    void SetFade(std::string from, std::string to, float seconds);

    // In seconds at a time scale of 1; 0 for an unknown name.
    float Length(std::string_view name) const;
    // Empty when none is set.
    std::string_view Current() const;
    float Time() const { return _current.time; }
    // Of the current animation, if there is one.
    void SetTime(float seconds);

    // Makes a child object follow a part's place, turn, scale and alpha: a text on a banner, a popup's whole panel.
    void Attach(std::string part, Ref<Object> child);
    // Where a part is now, in the skeleton's pixels; nothing for an unknown one.
    std::optional<base::Affine> PlaceOf(std::string_view part);

    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void BuildMesh(Mesh& mesh) override;

private:
    struct Playback {
        const SkeletonAnimation* animation = nullptr;
        PlayOptions options;
        float time = 0;

        float TimeInPass() const;
    };
    struct PlacedPart {
        base::Affine place;
        base::Color color;
    };

    const SkeletonAnimation* Find(std::string_view name) const;
    void SwitchTo(const Playback& next);
    void Sample(const Playback& playback, std::vector<PartPose>& poses) const;
    void Pose();
    void MoveAttached();
    float UnitsPerPixel() const;

    SkeletonDataRef _data;
    Playback _current, _fadingOut;
    float _fadeSeconds = 0, _fadeLeft = 0;
    std::deque<Playback> _queue;
    std::map<std::pair<std::string, std::string>, float> _fades;
    std::vector<std::pair<std::string, Ref<Object>>> _attached;
    // Worked out only when something looks.
    std::vector<PartPose> _poses, _fadingPoses;
    std::vector<PlacedPart> _placed;
};

// The frame loop's phase.
void StepSkeletons();

}  // namespace engine
