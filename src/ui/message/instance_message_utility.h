// Asks for a toast: a short text that shows for a moment, once no fade or scene load is running.
#pragma once

#include <string>
#include <string_view>

#include "frame/vocabulary.h"

namespace SWUtility::InstanceMessageUtility {

void SetInstanceMessage(std::string msg);
// The same for a text of the Language table.
void Toast(std::string_view languageKey);
Routine SetCheckInstanceMessage(std::string msg);

}  // namespace SWUtility::InstanceMessageUtility
