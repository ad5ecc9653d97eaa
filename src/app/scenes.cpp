#include "engine/core/scenes.h"

#include "app/wiring.h"

namespace app {

void RegisterScenes() {
    auto& scenes = engine::Global<engine::Scenes>();
    scenes.Register("Gallery", [] {});
}

}  // namespace app
