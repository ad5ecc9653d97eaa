// The developer gallery: every widget at work, a page at a time, in any language.
#pragma once

namespace app {

void BuildGalleryScene();

}  // namespace app
