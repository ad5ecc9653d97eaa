// Hands a text, a strip of the screen or a link to a ranking result to the share sheet.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/screen/screen.h"
#include "frame/vocabulary.h"
#include "platform/video/bitmap.h"

namespace SW {

enum class SharePopType { Global_Rank, Music_Rank };

// A player's place in a ranking, as it is shared.
struct ShareInfo {
    SharePopType type = SharePopType::Global_Rank;
    std::string musicTitle;
    std::string nickName;
    std::string fbID;
    int rank = 0;
    int level = 0;
    int highScore = 0;
    int starcount = 0;
    int crowncount = 0;
};

}  // namespace SW

namespace SWUtility::ShareUtility {

struct [[nodiscard]] ShareResult {
    // Empty when sharing has started.
    std::string_view error;
};

// The two entry points are switched off: they share nothing, leave ISComplete alone and give this error.
inline constexpr std::string_view kShareDisabled = "Share Feature Disabled";
ShareResult StartShareLink(const SW::ShareInfo& info);
ShareResult ShareScreenShot(const std::string& msg);

// Set when a share routine has finished; whoever waits for one clears it first.
bool& ISComplete();

// An empty text or image shares nothing.
void ShareText(const std::string& msg);
// The image goes as a PNG file, with its alpha channel unless it is to be RGB.
void ShareTexture(const platform::Bitmap& texture, const std::string& msg,
                  platform::ImageFormat format = platform::ImageFormat::Png);

// The strip of the screen that a screenshot holds, in screen pixels from the bottom.
inline constexpr int kStripBottom = engine::screen::kHeight / 2 - 282;
inline constexpr int kStripHeight = static_cast<int>(engine::screen::kHeight / 3.4);
Routine StartShareScreenShot(std::string msg);
// Shares a short link that it gets from the link service's REST interface.
Routine GetLink(std::string destUri, SW::ShareInfo info);
// Shares a short link that it gets from the link SDK. The routine ends before the link arrives.
Routine ShareLink(SW::ShareInfo info);

}  // namespace SWUtility::ShareUtility
