// The last word of a start-up that cannot go on.
#pragma once

#include <string_view>

namespace SW {

// A message box with the key's text. However it is closed, the program quits.
void ShowQuitNotice(std::string_view textKey);

}  // namespace SW
