// What game code asks of the application it runs in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "platform/host/device.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace platform {
class Host;
}

namespace engine::application {

inline constexpr std::string_view kProductName = "Strumwell";
// As the content server knows us.
inline constexpr std::string_view kPlatformName = "Android";

// "1.0.0"
std::string Version();
// --developer: the debug build's behaviour and tools.
bool IsDeveloper();
const platform::Settings& Settings();

// A request: the frame runs to its end first.
void Quit();

// Exists, is writable, and is ours alone.
const std::filesystem::path& DataFolder();
// In the data folder.
std::uint64_t FreeDiskBytes();
// Flushed by itself after the background and quit notices.
platform::Preferences& Preferences();
// Where the preferences are kept, in the data folder.
inline constexpr std::string_view kPreferencesFile = "preferences.json";

platform::Reachability Reachability();
// Completes at the start of a later frame. While the network is unreachable it fails without leaving the machine.
std::shared_ptr<platform::HttpTransfer> SendHttp(const platform::HttpRequest& request,
                                                 platform::HttpClient::OnDone onDone = {});
// In the user's browser or mail program: an http, https or mailto address, or the promoted app's in the store.
// Others are refused with a warning (ReportWarning); an empty address does nothing.
void OpenAddress(const std::string& address);
void ShowDesktopNotice(const std::string& title, const std::string& text);

const platform::DeviceInfo& Device();
platform::SystemLanguage SystemLanguage();
// The sleep time-out: never, or the system's own.
void KeepScreenAwake(bool awake);
// Frames are paced by the clock, never by vertical sync.
void SetFrameRate(int framesPerSecond);

// Calls `action` at the start of the next frame.
void Post(base::Action action);

// For services that are not components; each is raised after the components have heard. Reach it as Global<Notices>().
struct Notices {
    // At the start of every frame, after input.
    base::Signal<> frame;
    // Several times a second while the frames are stopped in the background.
    base::Signal<> idle;
    base::Signal<> background;
    base::Signal<> foreground;
    base::Signal<> quit;
};

// For the engine's own drawing and audio.
platform::Host& Host();

}  // namespace engine::application
