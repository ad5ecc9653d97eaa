#include "app/wiring.h"
#include "engine/application.h"
#include "engine/core/globals.h"

namespace app {

void InstallServices() {}

}  // namespace app
