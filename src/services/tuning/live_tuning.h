// Typed access to the configuration records of Config/LiveTuningSettings.json.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/tuning/live_tuning_config.h"

namespace KestrelFramework::LiveTuning {

// A remote configuration service.
class LiveTuningBase {
public:
    virtual ~LiveTuningBase() = default;
    virtual void Init() = 0;
    // The JSON text held under the key, or an empty one.
    virtual std::string GetValue(const std::string& key) = 0;

    base::Signal<> FetchCompleteEvent;
};

class LiveTuningSettings {
public:
    using Configs = std::vector<std::shared_ptr<LiveTuningBaseConfig>>;
    static constexpr bool IsEditor = false;

    void Init() { EditorCopy.reset(); }
    const Configs& GetEditorCopy();

    Configs liveTuningConfigsList;

private:
    std::optional<Configs> EditorCopy;
};

class LiveTuning {
public:
    static constexpr std::string_view ModuleName = "LiveTuning";
    static constexpr std::string_view Version = "1.0.5";

    // Once a run. Missing or damaged settings leave no records.
    static void Init();
    static LiveTuningSettings& Settings();
    // To be filled before Init. The game registers none.
    static std::map<LiveTuningService, std::shared_ptr<LiveTuningBase>>& Service();

    // The first record of the type, shared by all callers; null when there is none.
    template <class T>
    static T* GetConfig() {
        const std::vector<T*> all = GetAllConfig<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<T*> GetAllConfig() {
        std::vector<T*> all;
        GetAllConfig(all);
        return all;
    }
    template <class T>
    static void GetAllConfig(std::vector<T*>& list) {
        for (const auto& config : Settings().liveTuningConfigsList) {
            if (auto* typed = dynamic_cast<T*>(config.get())) list.push_back(typed);
        }
    }
};

namespace LiveTuningDebug {
void Log(const std::string& message);
void Error(const std::string& message);
}  // namespace LiveTuningDebug

}  // namespace KestrelFramework::LiveTuning

namespace ConfigUtility {

// Null when the build has no such record.
template <class T>
T* Get() {
    return KestrelFramework::LiveTuning::LiveTuning::GetConfig<T>();
}

template <class T>
std::vector<T*> GetAll() {
    return KestrelFramework::LiveTuning::LiveTuning::GetAllConfig<T>();
}

template <class T>
void GetAll(std::vector<T*>& list) {
    KestrelFramework::LiveTuning::LiveTuning::GetAllConfig(list);
}

}  // namespace ConfigUtility
