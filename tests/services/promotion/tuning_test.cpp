/*
 * Checks how promotion settings are read from JSON, counted across runs and overwritten by a
 * remote service. StartWith puts the records in place and then calls Init, so anything Init should
 * find, such as a remote service, has to be set before it.
 */
#include "base/console.h"
#include "engine/resources.h"
#include "services/promotion/cross_promo_config.h"
#include "support/fixtures/engine_test.h"

namespace KestrelFramework::LiveTuning {
namespace {

class Tuning : public support::EngineTest {
protected:
    static CrossPromoConfig& StartWith(const std::string& records) {
        engine::Global<engine::Resources>().OverrideText("Config/LiveTuningSettings",
                                                         R"({"crossPromo":[)" + records + "]}");
        LiveTuning::Init();
        return *ConfigUtility::Get<CrossPromoConfig>();
    }
};

TEST_F(Tuning, OnlyTheContinuousCounterGoesOnInTheNextRun) {
    const std::string record = R"({"isEnabled":true,"showAt":[2]})";
    // The counter is 1 after this run. The next one starts from 1 and reaches the 2 of showAt with
    // one more step, while the count of that session alone is only 1.
    StartWith(record).IncreaseCounter();
    Restart();
    CrossPromoConfig& config = StartWith(record);
    EXPECT_FALSE(config.CanShow());
    config.IncreaseCounter();
    EXPECT_TRUE(config.CanShow());
    config.counterMode = CrossPromoConfig::CounterMode::PerSession;
    EXPECT_FALSE(config.CanShow());
}

TEST_F(Tuning, ARemoteServiceOverwritesOnlyTheNamedFieldsOfItsOwnRecords) {
    struct Remote : LiveTuningBase {
        void Init() override {}
        std::string GetValue(const std::string& key) override { return key == "promo" ? R"({"isEnabled":true})" : ""; }
    };
    const auto remote = std::make_shared<Remote>();
    LiveTuning::Service()[LiveTuningService::FirstRemote] = remote;
    std::string console;
    const base::console::Listener listener([&](auto, std::string_view line) { console += line; });

    // Both records name the same key, which is reported, but only the first names a service.
    CrossPromoConfig& first = StartWith(R"({"serverConfigName":"promo","liveTuningService":1,"showAt":[0]},
                                           {"serverConfigName":"promo","name":"Second"})");
    EXPECT_EQ(console, "Duplicate ServerKey found with config : Second");
    int updates = 0;
    first.ConfigUpdatedEvent.Add([&] { ++updates; });
    remote->FetchCompleteEvent();
    // Showing at count 0 needs isEnabled from the remote and showAt from the local record, so the
    // fields that the remote left out were kept.
    EXPECT_TRUE(first.CanShow());
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(ConfigUtility::GetAll<CrossPromoConfig>().at(1)->IsEnabled());

    EXPECT_THROW(first.ApplyJson(R"({"isEnabled":false,"showAt":"x"})"), base::JsonError);
    // The valid isEnabled came before the bad showAt and was still not applied: a record is taken
    // whole or not at all.
    EXPECT_TRUE(first.CanShow());
}

}  // namespace
}  // namespace KestrelFramework::LiveTuning
