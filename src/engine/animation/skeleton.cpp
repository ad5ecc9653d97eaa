/*
 * Plays skeleton animations and turns them into placed, tinted sprites. StepSkeletons advances
 * each enabled skeleton once per call, which moves the clocks, the fade and the queue, and then
 * updates attached objects. Pose does the shared work: it samples the current animation, blends in
 * the one fading out, and combines each part with its parent. BuildMesh, PlaceOf and MoveAttached
 * all call it first, because the pose buffers are not kept up to date between calls.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/globals.h"
#include "engine/core/time.h"
#include "engine/draw/canvas/canvas.h"

namespace engine {
namespace {

struct EnabledSkeletons {
    std::vector<Ref<Skeleton>> all;
};

base::Affine PlaceInParent(const PartPose& pose) {
    const auto& values = pose.values;
    const float angle = glm::radians(values[PartPose::Angle]);
    // The unit x axis after the turn; (-y, x) is the same axis a quarter turn further. At 90
    // degrees they are (0, 1) and (-1, 0).
    const base::Vec2 right(std::cos(angle), std::sin(angle));
    return {right * values[PartPose::ScaleX],
            base::Vec2(-right.y, right.x) * values[PartPose::ScaleY],
            {values[PartPose::X], values[PartPose::Y]}};
}

base::Color ColorOf(const PartPose& pose) {
    const auto channel = [&pose](PartPose::Channel which) { return base::Clamp01(pose.values[which]); };
    return {channel(PartPose::Red), channel(PartPose::Green), channel(PartPose::Blue), channel(PartPose::Alpha)};
}

// Gives the sprite the part's size and pivot.
base::Affine FitToPart(const Sprite& sprite, const SkeletonPart& part) {
    const base::Vec2 size = part.size.value_or(sprite.size);
    const base::Vec2 stretch = size / sprite.size;
    // Pivots are fractions of the size. A sprite pivot of 0.5 and a part pivot of 0 shift a 100
    // pixel wide part by 50 pixels, which brings the part's pivot to the origin.
    return {{stretch.x, 0}, {0, stretch.y}, (sprite.pivot - part.pivot.value_or(sprite.pivot)) * size};
}

}  // namespace

// Needs an animation. A looping one of length 0 takes the second path, as fmod by 0 would give
// NaN.
float Skeleton::Playback::TimeInPass() const {
    if (options.loop && animation->length > 0) return std::fmod(time, animation->length);
    return std::min(time, animation->length);
}

Skeleton::Skeleton(SkeletonDataRef data, std::string_view looping) : _data(std::move(data)) {
    // Nothing is attached yet, so MoveAttached returns before it asks for the owner.
    Play(looping, {.loop = true});
}

void Skeleton::SetData(SkeletonDataRef data) {
    _data = std::move(data);
    // Playbacks hold pointers into the data's animations, so they must be dropped whenever the
    // data changes. Stopping after the swap also lets attached objects take the new rest pose.
    // Fades set by name are kept.
    Stop();
}

const SkeletonAnimation* Skeleton::Find(std::string_view name) const {
    return _data ? _data->FindAnimation(name) : nullptr;
}

void Skeleton::Play(std::string_view name, const PlayOptions& options) {
    const SkeletonAnimation* animation = Find(name);
    // Checked before the queue is cleared, so that an unknown name leaves everything as it was. A
    // known name starts from 0 even if it is already playing.
    if (!animation) return;
    _queue.clear();
    SwitchTo({animation, options});
    MoveAttached();
}

void Skeleton::Queue(std::string_view name, const PlayOptions& options) {
    if (!_current.animation) return Play(name, options);
    if (const SkeletonAnimation* animation = Find(name)) _queue.push_back({animation, options});
}

void Skeleton::Stop() {
    _queue.clear();
    _current = _fadingOut = {};
    _fadeLeft = 0;
    MoveAttached();
}

// A fade in the options wins, even one of 0, over the one set for this pair of names. From the
// rest pose there is no fade. Only one animation fades out at a time, so a switch during a fade
// drops the older one.
void Skeleton::SwitchTo(const Playback& next) {
    std::optional<float> fade = next.options.fade;
    if (!fade && _current.animation && !_fades.empty()) {
        const auto set = _fades.find({_current.animation->name, next.animation->name});
        if (set != _fades.end()) fade = set->second;
    }
    _fadeSeconds = _fadeLeft = _current.animation ? fade.value_or(0) : 0;
    // The outgoing playback keeps its time and options, and so goes on moving while it fades.
    _fadingOut = std::exchange(_current, next);
}

void Skeleton::SetFade(std::string from, std::string to, float seconds) {
    _fades[{std::move(from), std::move(to)}] = seconds;
}

float Skeleton::Length(std::string_view name) const {
    const SkeletonAnimation* animation = Find(name);
    return animation ? animation->length : 0;
}

std::string_view Skeleton::Current() const {
    return _current.animation ? std::string_view(_current.animation->name) : std::string_view();
}

void Skeleton::SetTime(float seconds) {
    if (_current.animation) _current.time = seconds;
}

void Skeleton::Advance(float seconds) {
    if (!_current.animation) return;
    // Measured before the clock moves, and within the pass, so that a looping animation hands over
    // at the end of its current pass. With a length of 2, a time of 5.9 and a step of 0.25 this is
    // 1.9 + 0.25 - 2 = 0.15.
    const float pastEnd = _current.TimeInPass() + seconds - _current.animation->length;
    _current.time += seconds;
    _fadingOut.time += seconds;
    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
    if (!_queue.empty() && pastEnd >= 0) {
        SwitchTo(_queue.front());
        _queue.pop_front();
        // The next animation takes over the time left of the step, which keeps a chain free of
        // drift. At most one queued animation starts per call.
        _current.time = pastEnd;
    }
    MoveAttached();
}

void Skeleton::Sample(const Playback& playback, std::vector<PartPose>& poses) const {
    poses.clear();
    // Starting from the rest pose returns channels without a track to rest, whatever played
    // before.
    for (const SkeletonPart& part : _data->parts) poses.push_back(part.rest);
    if (!playback.animation) return;
    const float time = playback.TimeInPass();
    for (const SkeletonTrack& track : playback.animation->tracks) {
        poses[track.part].values[track.channel] = track.At(time);
    }
}

// Needs _data; each caller checks it.
void Skeleton::Pose() {
    Sample(_current, _poses);
    if (_fadeLeft > 0) Sample(_fadingOut, _fadingPoses);
    _placed.resize(_poses.size());
    // A parent's place must be final before its children use it. Results are stored by part index,
    // which leaves the drawing order untouched.
    for (const int index : _data->parentsFirst) {
        PartPose& pose = _poses[index];
        // The loop stops before Picture, since a blend of two sprite indices would name an
        // unrelated sprite; the picture changes at once.
        for (int channel = 0; _fadeLeft > 0 && channel < PartPose::Picture; ++channel) {
            float& value = pose.values[channel];
            // The weight is that of the old pose: with 0.1 left of a 0.4 second fade it counts for
            // a quarter.
            value = base::Lerp(value, _fadingPoses[index].values[channel], _fadeLeft / _fadeSeconds);
        }
        PlacedPart& placed = _placed[index] = {PlaceInParent(pose), ColorOf(pose)};
        if (const int parent = _data->parts[index].parent; parent != SkeletonPart::kNoParent) {
            placed.place = _placed[parent].place * placed.place;
            // Children inherit alpha but not the parent's red, green and blue.
            placed.color.a *= _placed[parent].color.a;
        }
    }
}

std::optional<base::Affine> Skeleton::PlaceOf(std::string_view part) {
    const std::optional<int> index = _data ? _data->FindPart(part) : std::nullopt;
    if (!index) return std::nullopt;
    Pose();
    return _placed[*index].place;
}

void Skeleton::Attach(std::string part, Ref<Object> child) {
    // The group is what MoveAttached hands the part's alpha to.
    child->GetOrAdd<CanvasGroup>();
    _attached.emplace_back(std::move(part), child);
    MoveAttached();
}

void Skeleton::MoveAttached() {
    if (_attached.empty() || !_data) return;
    Pose();
    for (const auto& [part, child] : _attached) {
        const std::optional<int> index = _data->FindPart(part);
        // Passes over parts this data lacks and children that are gone.
        if (!index || !child) continue;
        const auto& [place, shade] = _placed[*index];
        child->SetLocalPosition({place.origin * UnitsPerPixel(), child->localZ});
        child->localAngles.z = glm::degrees(std::atan2(place.xAxis.y, place.xAxis.x));
        child->localScale = {glm::length(place.xAxis), glm::length(place.yAxis), 1};
        if (const auto group = child->Get<CanvasGroup>()) group->alpha = shade.a;
    }
}

float Skeleton::UnitsPerPixel() const {
    return Owner().GetInParents<Canvas>() ? 1 : 1 / screen::kPixelsPerUnit;
}

void Skeleton::BuildMesh(Mesh& mesh) {
    if (!_data) return;
    Pose();
    const float unit = UnitsPerPixel();
    const base::Affine toUnits{{unit, 0}, {0, unit}};
    // Goes by part index, which is back to front, not by parentsFirst.
    for (std::size_t i = 0; i < _poses.size(); ++i) {
        const float picture = _poses[i].values[PartPose::Picture];
        // An exact comparison works because Picture is never blended.
        if (picture == PartPose::kNoPicture || _placed[i].color.a <= 0) continue;
        const Sprite& sprite = *_data->sprites[static_cast<std::size_t>(picture)];
        const SkeletonPart& part = _data->parts[i];
        // Applied from right to left: fit the sprite to the part, place the part in the skeleton,
        // then turn pixels into units.
        mesh.AddSprite(sprite, toUnits * _placed[i].place * FitToPart(sprite, part), _placed[i].color * color,
                       part.blend);
    }
}

void Skeleton::OnEnable() {
    Global<EnabledSkeletons>().all.emplace_back(this);
}

void Skeleton::OnDisable() {
    std::erase(Global<EnabledSkeletons>().all, Ref(this));
}

void StepSkeletons() {
    // The loop refers into the list itself, so nothing Advance calls may enable or disable a
    // skeleton.
    for (const Ref<Skeleton>& skeleton : Global<EnabledSkeletons>().all) {
        if (skeleton)
            skeleton->Advance((skeleton->unscaled ? time::UnscaledDelta() : time::Delta()) * skeleton->timeScale);
    }
}

}  // namespace engine
