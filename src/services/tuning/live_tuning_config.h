// The base of the configuration records that ship with the build and that a remote service may overwrite.
#pragma once

#include <memory>
#include <string>

#include "base/json/json.h"
#include "base/record.h"
#include "base/signal.h"

namespace KestrelFramework::LiveTuning {

// Who may overwrite a record: nobody, or one of two remote services. The numbers are those of the settings file.
enum class LiveTuningService { Local, FirstRemote, SecondRemote };

class LiveTuningBaseConfig {
public:
    virtual ~LiveTuningBaseConfig() = default;

    virtual void Init() {}
    virtual void ConfigUpdated() {}
    // Overwrites the fields that the text names. Throws base::JsonError, and then changes nothing.
    void ApplyJson(const std::string& json);

    virtual void Overwrite(const base::json::Node& fields) = 0;
    virtual std::shared_ptr<LiveTuningBaseConfig> Clone() const = 0;

    std::string name;
    // The key under which a remote service holds this record's JSON.
    std::string serverConfigName;
    LiveTuningService liveTuningService = LiveTuningService::Local;
    bool useEditorData = false;
    RECORD(name, serverConfigName, liveTuningService, useEditorData)

    base::Signal<> ConfigUpdatedEvent;
};

// What a record derives from; it lists its own fields with DERIVED_RECORD(LiveTuningBaseConfig, ...).
template <class T>
class LiveTuningConfig : public LiveTuningBaseConfig {
public:
    void Overwrite(const base::json::Node& fields) override {
        T changed = static_cast<T&>(*this);
        base::json::Read(fields, changed);
        static_cast<T&>(*this) = std::move(changed);
    }
    std::shared_ptr<LiveTuningBaseConfig> Clone() const override {
        return std::make_shared<T>(static_cast<const T&>(*this));
    }
};

}  // namespace KestrelFramework::LiveTuning
