// Asks for a toast: a short text that shows for a moment, once no fade or scene load is running.
#pragma once

#include <string>

#include "frame/vocabulary.h"

namespace SWUtility::InstanceMessageUtility {

void SetInstanceMessage(std::string msg);
Routine SetCheckInstanceMessage(std::string msg);

}  // namespace SWUtility::InstanceMessageUtility
