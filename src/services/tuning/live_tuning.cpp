/*
 * Loads the packaged configuration records into one list and lets registered remote services
 * overwrite them. Init reads the settings file, initialises the records and then the services, and
 * ties each service's fetch event to ApplyFetched. That function hands the fetched text to the
 * matching records, whose ApplyJson changes the fields and tells the listeners. The list, the
 * service map and the init flag share one global state, so services have to be registered before
 * Init runs.
 */
#include "services/tuning/live_tuning.h"

#include <set>

#include "base/console.h"
#include "engine/core/globals.h"
#include "engine/resources.h"
#include "services/promotion/cross_promo_config.h"

namespace KestrelFramework::LiveTuning {
namespace {

constexpr const char* kSettingsPath = "Config/LiveTuningSettings";

struct ModuleState {
    bool isInit = false;
    LiveTuningSettings settings;
    std::map<LiveTuningService, std::shared_ptr<LiveTuningBase>> services;
};

// The settings file: a list of records for each type.
struct PackagedConfigs {
    std::vector<std::shared_ptr<CrossPromoConfig>> crossPromo;
    RECORD(crossPromo)
};

LiveTuningSettings::Configs LoadConfigs() {
    LiveTuningSettings::Configs configs;
    const auto file = engine::LoadResource<engine::TextResource>(kSettingsPath);
    if (!file) return configs;
    try {
        // Parsing finishes before anything is inserted, so a damaged file yields an empty list and
        // not half of one.
        const auto packaged = base::FromJson<PackagedConfigs>(file->text);
        // Each member of PackagedConfigs is a list of one record type, and all go into one list in
        // member order. That order decides which record GetConfig finds first.
        base::ForEachMember(packaged, [&configs](std::string_view /*type*/, const auto& records) {
            configs.insert(configs.end(), records.begin(), records.end());
        });
    } catch (const base::JsonError& error) {
        LiveTuningDebug::Error(std::string(kSettingsPath) + " is damaged: " + error.what());
    }
    return configs;
}

void ApplyFetched(LiveTuningService kind) {
    LiveTuningBase& service = *LiveTuning::Service().at(kind);
    for (const auto& config : LiveTuning::Settings().liveTuningConfigsList) {
        if (config->liveTuningService != kind) continue;
        // The try block sits inside the loop, so one damaged text does not keep the service's
        // other records from being updated.
        try {
            config->ApplyJson(service.GetValue(config->serverConfigName));
        } catch (const base::JsonError& error) {
            LiveTuningDebug::Error("The text fetched for " + config->name + " is damaged: " + error.what());
        }
    }
}

std::string WithPrefix(const std::string& message) {
    return "[LiveTuning] : " + message;
}

}  // namespace

void LiveTuningBaseConfig::ApplyJson(const std::string& json) {
    if (json.empty()) return;
    // Overwrite comes first so that the hook and the listeners see the new values. If parsing or
    // reading throws, neither is called.
    Overwrite(*base::json::ParseDocument(json));
    ConfigUpdated();
    ConfigUpdatedEvent();
}

const LiveTuningSettings::Configs& LiveTuningSettings::GetEditorCopy() {
    // The clones are made on the first call and then kept, so later changes to the live records do
    // not show in them until Init drops the copy.
    if (!EditorCopy) {
        EditorCopy.emplace();
        for (const auto& config : liveTuningConfigsList) EditorCopy->push_back(config->Clone());
    }
    return *EditorCopy;
}

void LiveTuning::Init() {
    // The flag is set before any work, so a nested call made while the records initialise returns
    // at once.
    if (std::exchange(engine::Global<ModuleState>().isInit, true)) return;
    Settings().liveTuningConfigsList = LoadConfigs();
    Settings().Init();

    std::set<std::string> serverKeys;
    for (const auto& config : Settings().liveTuningConfigsList) {
        config->Init();
        // A repeated key is only reported: both records stay in the list. Empty keys count as
        // well, so two records without a key are reported.
        if (serverKeys.insert(config->serverConfigName).second) continue;
        base::console::Error("Duplicate ServerKey found with config : " + config->name);
    }
    for (const auto& [kind, service] : Service()) {
        service->Init();
        service->FetchCompleteEvent.Add([kind] { ApplyFetched(kind); });
    }
}

LiveTuningSettings& LiveTuning::Settings() {
    return engine::Global<ModuleState>().settings;
}

std::map<LiveTuningService, std::shared_ptr<LiveTuningBase>>& LiveTuning::Service() {
    return engine::Global<ModuleState>().services;
}

void LiveTuningDebug::Log(const std::string& message) {
    base::console::Info(WithPrefix(message));
}

void LiveTuningDebug::Error(const std::string& message) {
    base::console::Error(WithPrefix(message));
}

}  // namespace KestrelFramework::LiveTuning
