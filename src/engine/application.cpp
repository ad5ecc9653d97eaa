/*
 * Passes game code's requests on to the one Services global, which is looked up again at each
 * call, so nothing is cached here. Requests that touch the desktop, the screen or the device go
 * through Host(). Quit and Post act on nothing themselves: they leave a flag or a queued action in
 * Services. OpenAddress alone judges its input before passing it on.
 */
#include "engine/application.h"

#include <stdexcept>
#include <string_view>

#include "base/text/strings.h"
#include "engine/core/errors.h"
#include "engine/core/globals.h"
#include "engine/services.h"

namespace engine::application {
namespace {

// FindGlobal makes nothing when the slot is empty, whereas Global would construct a Services on
// first use. A call that comes before the engine is set up therefore throws.
Services& Running() {
    auto* services = FindGlobal<Services>();
    if (!services) throw std::logic_error("there is no Engine");
    return *services;
}

bool HasScheme(std::string_view address, std::string_view scheme) {
    return address.size() > scheme.size() && address[scheme.size()] == ':' &&
           base::EqualsIgnoringCase(address.substr(0, scheme.size()), scheme);
}

// The desktop hands an address to whatever program claims its scheme, so only these reach it.
bool MayOpen(std::string_view address) {
    // Every string starts with the empty string, so without the empty() test an unset promoted URL
    // would admit any address.
    const std::string& promoted = Running().settings.promotedAppUrl;
    return HasScheme(address, "http") || HasScheme(address, "https") || HasScheme(address, "mailto") ||
           (!promoted.empty() && address.starts_with(promoted));
}

}  // namespace

std::string Version() {
    return platform::Version();
}

bool IsDeveloper() {
    return Running().developer;
}

const platform::Settings& Settings() {
    return Running().settings;
}

void Quit() {
    // The call returns normally, so the code after it in the caller still runs.
    Running().quitRequested = true;
}

const std::filesystem::path& DataFolder() {
    return Running().dataFolder.Path();
}

std::uint64_t FreeDiskBytes() {
    return platform::FreeBytes(DataFolder());
}

platform::Preferences& Preferences() {
    return Running().preferences;
}

platform::Reachability Reachability() {
    return Host().Network();
}

std::shared_ptr<platform::HttpTransfer> SendHttp(const platform::HttpRequest& request,
                                                 platform::HttpClient::OnDone onDone) {
    return Running().http.Send(request, std::move(onDone));
}

void OpenAddress(const std::string& address) {
    if (address.empty()) return;
    if (!MayOpen(address)) return ReportWarning("Not opened, as it is no web or mail address: " + address);
    Host().OpenAddress(address);
}

void ShowDesktopNotice(const std::string& title, const std::string& text) {
    Host().ShowNotice(title, text);
}

const platform::DeviceInfo& Device() {
    return Host().Device();
}

platform::SystemLanguage SystemLanguage() {
    return Device().locale.Language();
}

void KeepScreenAwake(bool awake) {
    Host().KeepScreenAwake(awake);
}

void SetFrameRate(int framesPerSecond) {
    Host().SetFrameRate(framesPerSecond);
}

void Post(base::Action action) {
    Running().posted.push_back(std::move(action));
}

platform::Host& Host() {
    return Running().host;
}

}  // namespace engine::application
