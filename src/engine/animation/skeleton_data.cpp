/*
 * Looks up and samples loaded skeleton data, and loads it from text resources. LoadResource hands
 * the text to Parse and turns what that throws into a reported error and a null result, so callers
 * only have to check for null.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/resources.h"

namespace engine {

float SkeletonTrack::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key its value holds. With no keys this would read past the end, hence the
    // rule of at least one.
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || !next->ease) return last.value;
    const float along = Eased(*next->ease, (time - last.time) / (next->time - last.time));
    // Unclamped, because eases such as outBack go past 1 on the way.
    return base::LerpUnclamped(last.value, next->value, along);
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

std::optional<int> SkeletonData::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &SkeletonPart::name);
    if (found == parts.end()) return std::nullopt;
    return static_cast<int>(found - parts.begin());
}

std::shared_ptr<SkeletonData> SkeletonData::LoadResource(std::string_view path) {
    // Qualified, as the plain name would find this member function instead of the template.
    const auto file = engine::LoadResource<TextResource>(fmt::format("Skeletons/{}", path));
    if (!file) return nullptr;
    try {
        return Parse(file->text);
    } catch (const std::exception& error) {
        ReportError(std::runtime_error(fmt::format("skeleton {}: {}", path, error.what())));
        return nullptr;
    }
}

SkeletonDataRef LoadSkeleton(std::string_view path) {
    return LoadResource<SkeletonData>(path);
}

}  // namespace engine
