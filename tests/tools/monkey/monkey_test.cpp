#include "monkey/monkey.h"

#include <gmock/gmock.h>

#include "data/player/data_manager.h"
#include "engine/application.h"
#include "support/temp_folder.h"

namespace monkey {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class MonkeyTest : public testing::Test {
protected:
    MonkeyTest() { setup.options.dataFolder = folder.Path(); }

    // From the first frame of the lobby on, in every launch.
    void Sabotage(void (*deed)()) {
        setup.launch.prepare = [deed] {
            Global<engine::application::Notices>().frame.Add([deed] {
                const auto scene = SW::SceneBase::Current();
                if (scene && scene->Type() == SW::SceneType::Lobby) deed();
            });
        };
    }

    support::TempFolder folder;
    playtest::Setup setup;
};

TEST_F(MonkeyTest, TenMinutesBringNoFault) {
    Monkey monkey(setup);
    monkey.Run(10 * 60);
    EXPECT_GT(monkey.Game().TimesOf("scene Lobby"), 0);
    EXPECT_GT(monkey.Game().TimesOf("run state Normal"), 0);
}

TEST_F(MonkeyTest, ItNoticesAnExceptionAndADebt) {
    Sabotage([] { throw std::runtime_error("sabotage"); });
    EXPECT_THAT([&] { Monkey(setup).Run(300); }, ThrowsMessage<Fault>(HasSubstr("Exception: sabotage")));
    Sabotage([] { SW::DataManager::PlayerInfo().RealRuby = -1; });
    EXPECT_THAT([&] { Monkey(setup).Run(300); }, ThrowsMessage<Fault>(HasSubstr("below zero")));
}

}  // namespace
}  // namespace monkey
