/*
 * Gives the base service's start-up, which only logs that nothing is implemented.
 */
#include "services/ads/mediation/pennant_base.h"

#include "base/console.h"

namespace TidyKit::Pennant {

void PennantBase::Init() {
    base::console::Info("Initialized PennantBase. No ads service seems to be implemented");
}

}  // namespace TidyKit::Pennant
