/*
 * Checks how the packet manager passes a reply on, without any server. A small group registers a
 * receiver for one code, listeners bind to that code and to others, and OnRecv is called by hand.
 * The receiver first sends its value, then its return value goes to the listeners as the result,
 * and last the manager raises its own event.
 */
#include <nlohmann/json.hpp>

#include "services/server/packet_manager.h"
#include "support/fixtures/engine_test.h"

namespace SW {
namespace {

constexpr auto kSpin = PacketProtocol::MISSION::ROULET_MISSON_COMPLETE;
// The listener binds this code, but SpinGroup registers nothing for it, so a reply with it must
// reach nobody.
constexpr auto kWithoutReceiver = PacketProtocol::MISSION::GET_MISSION;

class SpinGroup : public BasePacket {
public:
    SpinGroup() : BasePacket(SWUtility::ServerType::GameServer, PacketProtocol::MAJOR::MISSION) {
        // Values go out before the result is returned, and on an error none go out at all.
        _packetReceiver[static_cast<std::uint16_t>(kSpin)] = [this](std::uint16_t minor, const auto&, bool isError) {
            if (!isError) SendParameterCallback(minor, 7);
            return isError ? kResultRefused : kResultDone;
        };
    }
};

class ReplyListener : public Component, public IPacketCallbackBase {
public:
    PacketBindings BindPackets() override {
        // Holds a duplicate and a major number without a group on purpose. Neither may disturb the
        // binding or deliver a result twice.
        return {kSpin, kSpin, kWithoutReceiver, WITH_VALUES(kSpin, ReplyListener::OnReward),
                PacketCode(static_cast<PacketProtocol::MAJOR>(11), 0)};
    }
    bool ValidPacketRecvState() const override { return isReady; }
    void PacketResultCallback(PacketCode /*code*/, short result) override {
        heard += "result " + std::to_string(result) + ";";
        onResult();
    }
    void OnReward(int reward) { heard += "reward " + std::to_string(reward) + ";"; }

    std::string heard;
    Action onResult;
    bool isReady = true;
};

class PacketDispatch : public support::EngineTest {
protected:
    PacketDispatch() { manager.AddGroup<SpinGroup>(); }

    static ReplyListener& NewListener() {
        auto& listener = engine::NewObject("Listener").Add<ReplyListener>();
        listener.AddPacketBaseCallback();
        return listener;
    }

    PacketManager& manager = *PacketManager::Instance();
};

TEST_F(PacketDispatch, AReplyReachesValuesThenResultsThenTheManagersEvent) {
    ReplyListener &listener = NewListener(), &deaf = NewListener();
    // A second registration must not double what the listener hears.
    listener.AddPacketBaseCallback();
    deaf.isReady = false;
    manager.OnPacketResult.Add([&](int major, int minor, int /*result*/, const std::string& message) {
        listener.heard += std::to_string(major) + "." + std::to_string(minor) + " '" + message + "';";
    });

    manager.OnRecv(kWithoutReceiver, {}, false);
    // Cut down to one byte, 256 + 8 would be 8, the major number of the spin, and the reply would
    // wrongly reach its receiver.
    manager.OnRecv({static_cast<PacketProtocol::MAJOR>(256 + 8), 2}, {}, false);
    manager.OnRecv(kSpin, {{"code", 200}}, false);
    manager.OnRecv(kSpin, "refused", true);
    EXPECT_EQ(listener.heard, "reward 7;result 0;8.2 '';result -1;8.2 'refused';");
    EXPECT_EQ(deaf.heard, "");
}

TEST_F(PacketDispatch, ListenersMayComeAndGoWhileTheyAreTold) {
    ReplyListener &first = NewListener(), &next = NewListener(), &removed = NewListener(), &destroyed = NewListener();
    ReplyListener* newcomer = nullptr;
    // Runs in the middle of the dispatch and changes the list being walked: the first listener
    // leaves, two later ones are removed or destroyed, and a new one joins.
    first.onResult = [&] {
        first.RemovePacketBaseCallback();
        removed.RemovePacketBaseCallback();
        destroyed.Owner().DestroyNow();
        newcomer = &NewListener();
    };
    manager.OnRecv(kSpin, {}, true);
    EXPECT_EQ(next.heard, "result -1;");
    // Those that left before their turn hear nothing, nor does the one that came during the
    // dispatch.
    EXPECT_EQ(removed.heard + destroyed.heard + newcomer->heard, "");
}

}  // namespace
}  // namespace SW
