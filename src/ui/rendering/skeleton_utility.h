// What the screens do with skeletons. Every operation does nothing for an absent one, and there is only one track.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/skeleton.h"
#include "engine/draw/meshes/material.h"
#include "frame/vocabulary.h"

namespace SWUtility::SkeletonUtility {

// Both are empty, which is the plain look.
std::shared_ptr<engine::Material>& DefaultMaterial();
std::shared_ptr<engine::Material>& GrayMaterial();
inline void LoadMaterial() {}

void SetAnimation(Ref<engine::Skeleton> graphic, int trackIndex, std::string_view animationName, bool loop,
                  bool isBlend = false, float blendDuration = 0);
// Queued behind the current one.
void AddAnimation(Ref<engine::Skeleton> graphic, int trackIndex, std::string_view animationName, bool loop,
                  bool isBlend = false, float blendDuration = 0);
void StopAnimation(Ref<engine::Skeleton> graphic);
// Seconds at the graphic's time scale; 0 for an unknown name or a time scale of 0.
float GetAnimationTime(Ref<engine::Skeleton> graphic, std::string_view animationName);

void SetTimeScale(Ref<engine::Skeleton> graphic, float timeScale);
void SetMaterial(Ref<engine::Skeleton> graphic, bool isGrayMaterial);
void SetColor(Ref<engine::Skeleton> graphic, Color color);
void SetMix(Ref<engine::Skeleton> graphic, std::string from, std::string to, float blendDuration);
// Puts the current animation on the game's clock, so that the loops of different list cells move in step.
void AnimationSync(Ref<engine::Skeleton> graphic);

}  // namespace SWUtility::SkeletonUtility
