#include "ui/rendering/skeleton_utility.h"

#include "engine/core/time.h"

namespace SWUtility::SkeletonUtility {
namespace {

using engine::Skeleton;

struct Materials {
    std::shared_ptr<engine::Material> plain, gray;
};

}  // namespace

std::shared_ptr<engine::Material>& DefaultMaterial() {
    return Global<Materials>().plain;
}

std::shared_ptr<engine::Material>& GrayMaterial() {
    return Global<Materials>().gray;
}

void SetAnimation(Ref<Skeleton> graphic, int, std::string_view animationName, bool loop, bool isBlend,
                  float blendDuration) {
    if (graphic) graphic->Play(animationName, {.loop = loop, .fade = isBlend ? blendDuration : 0});
}

void AddAnimation(Ref<Skeleton> graphic, int, std::string_view animationName, bool loop, bool isBlend,
                  float blendDuration) {
    if (graphic) graphic->Queue(animationName, {.loop = loop, .fade = isBlend ? blendDuration : 0});
}

void StopAnimation(Ref<Skeleton> graphic) {
    if (graphic) graphic->Stop();
}

float GetAnimationTime(Ref<Skeleton> graphic, std::string_view animationName) {
    return graphic && graphic->timeScale != 0 ? graphic->Length(animationName) / graphic->timeScale : 0;
}

void SetTimeScale(Ref<Skeleton> graphic, float timeScale) {
    if (graphic) graphic->timeScale = timeScale;
}

void SetMaterial(Ref<Skeleton> graphic, bool isGrayMaterial) {
    if (graphic)
        graphic->Owner().GetOrAdd<engine::Surface>().material = isGrayMaterial ? GrayMaterial() : DefaultMaterial();
}

void SetColor(Ref<Skeleton> graphic, Color color) {
    if (graphic) graphic->color = color;
}

void SetMix(Ref<Skeleton> graphic, std::string from, std::string to, float blendDuration) {
    if (graphic) graphic->SetFade(std::move(from), std::move(to), blendDuration);
}

void AnimationSync(Ref<Skeleton> graphic) {
    if (graphic) graphic->SetTime(engine::time::Scaled());
}

}  // namespace SWUtility::SkeletonUtility
