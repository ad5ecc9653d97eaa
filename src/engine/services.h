// The platform's parts that one running program owns. Game code reaches them through application.h.
#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"
#include "engine/application.h"
#include "platform/data_folder.h"
#include "platform/host/host.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace engine {

struct Services {
    Services(platform::Host& runningOn, const platform::GameOptions& options)
        : host(runningOn),
          developer(options.developer),
          settings(platform::LoadSettings(options)),
          dataFolder(options.dataFolder),
          preferences(dataFolder.Path() / application::kPreferencesFile) {}

    // Made when something is first drawn, which most headless runs never do.
    platform::Renderer& Renderer() {
        if (!renderer) {
            renderer =
                host.Window() ? platform::CreateWindowRenderer(host.Window()) : platform::CreateOffscreenRenderer();
        }
        return *renderer;
    }

    platform::Host& host;
    const bool developer;
    const platform::Settings settings;
    const platform::DataFolder dataFolder;
    platform::Preferences preferences;
    platform::HttpClient http;
    std::unique_ptr<platform::Renderer> renderer;
    std::vector<base::Action> posted;
    bool quitRequested = false;
};

}  // namespace engine
