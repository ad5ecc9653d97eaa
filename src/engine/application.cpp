#include "engine/application.h"

#include <stdexcept>

#include "engine/core/globals.h"
#include "engine/services.h"

namespace engine::application {
namespace {

Services& Running() {
    auto* services = FindGlobal<Services>();
    if (!services) throw std::logic_error("there is no Engine");
    return *services;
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
    if (!address.empty()) Host().OpenAddress(address);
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
