// A journey that begins in the lobby, once it has come to rest.
#pragma once

#include "engine/core/object.h"
#include "frame/utility/global_value_utility.h"
#include "lobby/navigation/lobby_menu_controller.h"
#include "lobby/scenes/lobby_scene.h"
#include "services/server/packet_manager.h"
#include "support/analytics.h"
#include "support/journey_test.h"

// Entering waits in two stages, first for the scene to exist and be loaded, then for its menu to
// accept a selection. Clicking a tab earlier could be ignored.
class LobbyJourney : public support::JourneyTest {
protected:
    // The edit is handed to the start, so it shapes the player before the lobby is built.
    void EnterLobby(support::PlayerEdit edit = [](auto&) {}) {
        StartWithPlayer(std::move(edit));
        AwaitLobby();
    }
    void AwaitLobby() {
        // Find yields null while another scene is up, so existence is tested before LoadedDone.
        StepUntil([] { return Find<SW::LobbyScene>() && Find<SW::LobbyScene>()->LoadedDone(); });
        AwaitSlide();
    }
    void AwaitSlide() {
        // Does not test for null, so it must be called when the lobby exists.
        StepUntil([] { return Find<SW::LobbyScene>()->IsValidSelectMenu(); });
    }
    void OpenTab(SW::BottomMenuType tab) {
        // The tab's enum value doubles as the index of its button.
        Click("BottomMenu::OnClickMenu", static_cast<int>(tab));
        AwaitSlide();
    }

    // As if the game server had answered.
    static void Reply(auto minor, short result) {
        SW::BasePacket* group = SW::PacketManager::Instance()->GetPacketProc(MajorOf(minor));
        // Ends this helper before a missing packet group is dereferenced.
        ASSERT_NE(group, nullptr);
        group->PacketResultProcess(minor, result);
    }

    // The first that is shown.
    template <class T>
    static Ref<T> Find() {
        return engine::SceneRoot().GetInChildren<T>();
    }
    static SW::GameData::PlayerInfoData& Player() { return SW::DataManager::PlayerInfo(); }
    static SW::LobbyMenuType ShownPage() { return Find<SW::LobbyMenuController>()->CurrentMenu(); }
    std::vector<std::string> Events() const { return support::AnalyticsEvents(dataFolder.Path()); }
};
