/*
 * Keeps one ComponentCache per object in a global map under the object's instance id, and empties
 * the map when a scene is unloaded.
 */
#include "frame/behaviour/component_cacher.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/scenes.h"

namespace ComponentCacher {
namespace {

struct GlobalCache : base::Tracked {
    GlobalCache() {
        Global<engine::Scenes>().unloaded.Add(Tie(this, [this](const std::string&) { byInstanceId.clear(); }));
    }

    std::unordered_map<std::uint64_t, ComponentCache> byInstanceId;
};

}  // namespace

ComponentCache& CacheOf(const Object& object) {
    // The first request makes an empty cache. The reference is good only until the next clearing,
    // so do not store it.
    return Global<GlobalCache>().byInstanceId[object.InstanceId()];
}

void ClearGlobalCache() {
    Global<GlobalCache>().byInstanceId.clear();
}

}  // namespace ComponentCacher
