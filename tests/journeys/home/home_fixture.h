// A journey that looks into the lobby's scene, and can play the game server's part.
#pragma once

#include "lobby/navigation/lobby_menu_controller.h"
#include "lobby/scenes/lobby_scene.h"
#include "services/server/packet_manager.h"
#include "support/fixtures/journey_test.h"

class HomeJourney : public support::JourneyTest {
protected:
    void AwaitSlide() {
        StepUntil([] { return Find<SW::LobbyScene>()->IsValidSelectMenu(); });
    }

    // As if the game server had answered.
    static void Reply(auto minor, short result) {
        SW::BasePacket* group = SW::PacketManager::Instance()->GetPacketProc(MajorOf(minor));
        ASSERT_NE(group, nullptr);
        group->PacketResultProcess(minor, result);
    }

    static SW::LobbyMenuType ShownPage() { return Find<SW::LobbyMenuController>()->CurrentMenu(); }
};
