/*
 * Lets the monkey play the game, once undisturbed and then with faults planted on purpose, to show
 * both that the game holds up and that the monkey notices trouble. Sabotage plants a deed in the
 * setup, and each Monkey built from that setup afterwards meets it.
 */
#include "monkey/monkey.h"

#include <gmock/gmock.h>

#include "data/player/data_manager.h"
#include "engine/application.h"
#include "support/surroundings/temp_folder.h"
#include "ui/overlay/loading_block_utility.h"

namespace monkey {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class MonkeyTest : public testing::Test {
protected:
    MonkeyTest() { setup.options.dataFolder = folder.Path(); }

    // From the first frame of the lobby on, in every launch.
    void Sabotage(void (*deed)()) {
        // Assigned, not added, so a second Sabotage in the same test replaces the first.
        setup.launch.prepare = [deed] {
            Global<engine::application::Notices>().frame.Add([deed] {
                const auto scene = SW::SceneBase::Current();
                // There may be no current scene yet in a frame, hence the check for null.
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
    // Without these counts a run that never got as far as the lobby could pass.
    EXPECT_GT(monkey.Game().TimesOf("scene Lobby"), 0);
    EXPECT_GT(monkey.Game().TimesOf("run state Normal"), 0);
}

TEST_F(MonkeyTest, ItNoticesAnExceptionAndADebt) {
    Sabotage([] { throw std::runtime_error("sabotage"); });
    EXPECT_THAT([&] { Monkey(setup).Run(300); }, ThrowsMessage<Fault>(HasSubstr("Exception: sabotage")));
    Sabotage([] { SW::DataManager::PlayerInfo().RealRuby = -1; });
    EXPECT_THAT([&] { Monkey(setup).Run(300); }, ThrowsMessage<Fault>(HasSubstr("below zero")));
}

TEST_F(MonkeyTest, ItNoticesAScreenThatCannotBeLeft) {
    Sabotage([] {
        namespace block = SWUtility::LoadingBlockUtility;
        // The deed comes round in every frame, so it starts a block only when none is loading.
        if (!block::IsLoading()) block::Loading(SW::SceneBase::Current()->Owner(), 1e6f, {[] { return false; }});
    });
    EXPECT_THAT([&] { Monkey(setup).Run(3600); }, ThrowsMessage<Fault>(HasSubstr("cannot be left")));
}

}  // namespace
}  // namespace monkey
