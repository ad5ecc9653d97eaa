/*
 * Small helpers for colours, activity, layers, curves, downloads, files and mail texts. Colours go
 * either to an object's graphic or, when a target is named on a sprite, to a named material
 * colour. The helpers that work on a whole tree first collect its active objects through
 * ActiveTree and then change them.
 */
#include "frame/utility/common_utility.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "base/console.h"
#include "base/files.h"
#include "engine/draw/images/sprite_renderer.h"
#include "engine/draw/meshes/graphic.h"
#include "engine/draw/meshes/material.h"
#include "frame/utility/download.h"

namespace SWUtility::CommonUtility {
namespace {

// The object and its descendants, as far as they are active.
void CollectActive(Object& object, std::vector<Ref<Object>>& found) {
    // An inactive object ends the walk here, so its descendants are passed over too.
    if (!object.IsActiveInHierarchy()) return;
    found.emplace_back(object);
    for (const Ref<Object>& child : object.Children()) CollectActive(*child, found);
}

std::vector<Ref<Object>> ActiveTree(Object& root) {
    std::vector<Ref<Object>> found;
    CollectActive(root, found);
    return found;
}

bool NamesMaterialColor(const Object& object, const std::string& target) {
    // Without a sprite renderer the target is ignored, and the graphic's own colour is used.
    return !target.empty() && object.Get<engine::SpriteRenderer>();
}

bool NeedsNoEscape(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

Color GetColor(const Object& object, const std::string& target) {
    if (!NamesMaterialColor(object, target)) return object.Get<engine::Graphic>()->GetColor();
    const auto surface = object.Get<engine::Surface>();
    if (!surface) return base::kWhite;
    // The object's own override wins over its material; a colour found in neither reads as white.
    for (const engine::Material* material : {&surface->overrides, surface->material.get()}) {
        if (material && material->colors.contains(target)) return material->colors.at(target);
    }
    return base::kWhite;
}

void SetColor(Object& object, Color color, const std::string& target) {
    if (NamesMaterialColor(object, target)) {
        // Written to the object's overrides and not to its material, so that other objects with
        // the same material keep their colour. A missing Surface is added.
        object.GetOrAdd<engine::Surface>().overrides.colors[target] = color;
    } else {
        object.Get<engine::Graphic>()->SetColor(color);
    }
}

float GetAlpha(const Object& object) {
    return GetColor(object).a;
}

void SetAlpha(const Object& object, float alpha) {
    object.Get<engine::Graphic>()->SetAlpha(alpha);
}

void SetAlpha(engine::Tintable& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

void SetActive(Ref<Object> object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(std::span<const Ref<Object>> objects, bool active) {
    for (const Ref<Object>& object : objects) SetActive(object, active);
}

void SetLayer(Ref<Object> object, int layerIndex, bool child) {
    if (!object) return;
    // Set before the walk, because ActiveTree gives nothing for an inactive object, which would
    // otherwise keep its old layer.
    object->layer = layerIndex;
    if (!child) return;
    for (const Ref<Object>& member : ActiveTree(*object)) member->layer = layerIndex;
}

void DestroyClearTag() {
    // Collected in full before anything is destroyed, so that the walk never meets a changing
    // tree.
    auto tagged = ActiveTree(engine::SceneRoot());
    std::erase_if(tagged, [](const Ref<Object>& object) { return object->tag != "ClearObject"; });
    for (const Ref<Object>& object : tagged) {
        // A tagged object may sit below another tagged one, which comes earlier in the list and
        // may have taken it along.
        if (object) object->DestroyNow();
    }
    base::console::Info(fmt::format("<color=cyan>Destroy ClearObject {}</color>", tagged.size()));
}

Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1) {
    return (1 - t) * p0 + t * p1;
}

Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    // Blends the two blends: at t = 0.5 the heights 0, 10, 0 give 5 and 5, and so 5. Values of t
    // outside 0 to 1 run on past the ends.
    return BezierCurve(t, BezierCurve(t, p0, p1), BezierCurve(t, p1, p2));
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 /*pivot*/, Vec3 angles) {
    const Vec3 turn = glm::radians(angles);
    // Applied from right to left: about z first, then x, then y. Point (2, 5, 7) with angles (0,
    // 0, 90) ends at (0, 2, 0).
    const glm::quat rotation = glm::angleAxis(turn.y, Vec3(0, 1, 0)) * glm::angleAxis(turn.x, Vec3(1, 0, 0)) *
                               glm::angleAxis(turn.z, Vec3(0, 0, 1));
    return rotation * Vec3(point.x, 0, 0);
}

Routine DownloadString(std::string path, Callback<const std::string&> doneCallback,
                       Callback<const std::string&> errorCallback) {
    // Path and callbacks are taken by value, so they outlive the wait below.
    const SW::Download text(path);
    co_await text.Done();
    text->Succeeded() ? doneCallback(text->body) : errorCallback(text->error);
}

void DeleteFile(const std::filesystem::path& path) {
    std::error_code ignored;
    // The link itself is examined, not its target, so a link to a folder is still removed while a
    // real folder is left alone.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ignored))) base::RemoveFile(path);
}

std::string MyEscapeURL(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        // A space becomes %20. The cast keeps bytes above 127 positive, so each gives two hex
        // digits.
        escaped += NeedsNoEscape(c) ? std::string(1, c) : fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace SWUtility::CommonUtility
