// Routines that run on the frame object, and so survive scene changes, and small helpers for objects and texts.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/draw/meshes/tintable.h"
#include "frame/utility/wait_second.h"
#include "frame/vocabulary.h"

namespace SWUtility {

enum class InvokeDelayType : int { NextFrame, EndOfFrame, FixedStep };

namespace CommonUtility {

// Creates the frame object when there is none.
RoutineHandle StartCoroutine(Routine routine);
void StopCoroutine(RoutineHandle handle);
void StopCoroutineAndInitialize(RoutineHandle& handle);

// An empty action starts nothing. Delays go through WaitSecond::Get.
RoutineHandle Invoke(Action action, InvokeDelayType type);
RoutineHandle Invoke(Action action, int skipFrame);
RoutineHandle InvokeDelay(Action action, float delay);
// Waits, then calls, for as long as the action returns true; a positive count limits the calls.
RoutineHandle InvokeDelayRepeat(std::function<bool()> action, float delay, int count);

// The colour of the object's sprite renderer, or else of its UI graphic. It must have one of the two.
// A `target` names a colour of the sprite renderer's material instead.
Color GetColor(const Object& object, const std::string& target = {});
void SetColor(Object& object, Color color, const std::string& target = {});
float GetAlpha(const Object& object);
void SetAlpha(const Object& object, float alpha);
void SetAlpha(engine::Tintable& graphic, float alpha);

// Absent objects are skipped.
void SetActive(Ref<Object> object, bool active);
void SetActive(std::span<const Ref<Object>> objects, bool active);
// With `child`, also for every active descendant.
void SetLayer(Ref<Object> object, int layerIndex, bool child);
// Destroys every object tagged "ClearObject" at once.
void DestroyClearTag();

// Unlike std::clamp it allows min > max, and gives min then.
template <class T>
constexpr T MinMax(T value, T min, T max) {
    return std::max(min, std::min(max, value));
}
Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1);
Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2);
// Turns (point.x, 0, 0) about the origin by angles in degrees; the pivot and the rest of the point play no part.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);

// The caller runs it. One of the two callbacks gets a text: the reply, or the transfer's error.
Routine DownloadString(std::string path, Callback<const std::string&> doneCallback,
                       Callback<const std::string&> errorCallback);

void DeleteFile(const std::filesystem::path& path);
// Percent escapes for the subject or the body of a mail link.
std::string MyEscapeURL(std::string_view url);

}  // namespace CommonUtility
}  // namespace SWUtility
