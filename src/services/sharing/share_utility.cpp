/*
 * Opens the share sheet with a text, an image file or a strip cut from the screen. A screenshot
 * passes from the capture through StripOf to ShareTexture, which writes a picture into the data
 * folder before the sheet opens. The completion flag is one global value, and of the functions
 * here only the screenshot routine sets it.
 */
#include "services/sharing/share_utility.h"

#include "base/console.h"
#include "base/files.h"
#include "engine/application.h"
#include "engine/core/service.h"
#include "engine/draw/screen/screen.h"
#include "frame/utility/data_folder_names.h"
#include "platform/video/bitmap.h"
#include "sdk/share/share_services.h"

namespace SWUtility::ShareUtility {
namespace {

struct ShareProgress {
    bool _isCompelte = false;
};

// The capture has the window's real size. The strip is shared without its alpha, as an RGB image.
platform::Bitmap StripOf(const platform::Bitmap& capture) {
    // Multiplying before dividing means that integer division rounds only once. With a capture
    // half as high as kHeight, a length of 100 becomes 50.
    const auto scaled = [&](int length) { return length * capture.height / engine::screen::kHeight; };
    const int top = scaled(engine::screen::kHeight - kStripBottom - kStripHeight);
    return capture.Cropped(0, top, capture.width, scaled(kStripHeight));
}

}  // namespace

ShareResult StartShareLink(const SW::ShareInfo& /*info*/) {
    return {kShareDisabled};
}

ShareResult ShareScreenShot(const std::string& /*msg*/) {
    return {kShareDisabled};
}

bool& ISComplete() {
    return Global<ShareProgress>()._isCompelte;
}

void ShareText(const std::string& msg) {
    if (!msg.empty()) engine::Service<sdk::ShareSheet>().Open({.text = msg});
}

void ShareTexture(const platform::Bitmap& texture, const std::string& msg, platform::ImageFormat format) {
    if (texture.pixels.empty()) return;
    const std::filesystem::path file = engine::application::DataFolder() / SW::DataFolderNames::kSharedPicture;
    // A std::runtime_error from encoding or writing ends the share here, so the sheet never opens
    // on a picture left by an earlier share.
    try {
        base::ReplaceFile(file, platform::EncodeImage(texture, format));
    } catch (const std::runtime_error& error) {
        return base::console::Error(error.what());
    }
    engine::Service<sdk::ShareSheet>().Open({msg, file});
}

Routine StartShareScreenShot(std::string msg) {
    co_await EndOfFrame();
    ShareTexture(StripOf(engine::screen::Capture()), msg, platform::ImageFormat::PngRgb);
    // Reached even when ShareTexture returned early, so a waiter is not left hanging by an empty
    // capture or a caught write error.
    ISComplete() = true;
}

}  // namespace SWUtility::ShareUtility
