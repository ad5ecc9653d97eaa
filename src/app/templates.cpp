#include "app/wiring.h"
#include "engine/core/build.h"

namespace app {

void RegisterTemplates() {}

}  // namespace app
