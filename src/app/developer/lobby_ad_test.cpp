/*
 * Requests a rewarded video at the start, builds two buttons that choose a note skin, and shows
 * advertisements on demand.
 */
#include "app/developer/lobby_ad_test.h"

#include <string>

#include "engine/core/build.h"
#include "play/notes/skin_utility.h"
#include "ui/layout/layout.h"

namespace SW {

void LobbyAdTest::OnFirstFrame() {
    ADManager::Instance()->Request(AdFormat::REWARDED_VIDEO, {}, {});
    engine::Build([this] { BuildSkinButtons(); });
}

void LobbyAdTest::BuildSkinButtons() {
    const Ref<Object> canvas = ui::ScreenCanvas("LobbyAdTest", ui::theme::kToastOrder);
    canvas->SetParent(Owner());
    // The first pair spells out its type so that the list's element type can be deduced; the
    // second needs only braces.
    for (const auto& [index, top] : {std::pair{1, 100.0f}, {2, 400.0f}}) {
        const ui::Caption caption = ui::Plain("Skin " + std::to_string(index));
        const Action select = BIND(this, LobbyAdTest::SelectSkin, index);
        ui::Put(canvas, ui::AtTopLeft(100, top), ui::SecondaryButton(caption, select, {.width = 200, .height = 200}));
    }
}

void LobbyAdTest::SelectSkin(int index) {
    SkinUtility::SelectSkinIndex() = index;
}

void LobbyAdTest::ShowOrRequest(AdFormat format, RewardAdType type) {
    // One action serves both paths: it runs at once if an advertisement is ready, and otherwise
    // goes to the request to be run later. Format and type are captured by value because this call
    // may be over by then.
    const Action show = Tie(this, [format, type] {
        const auto onStarted = [] { CommonDebug::Log("LobbyAdTest: started"); };
        const auto onClosed = [](bool reward, RewardAdType /*type*/) {
            CommonDebug::Logf("LobbyAdTest: closed, reward {0}", reward);
        };
        ADManager::Instance()->ShowAd(format, type, onStarted, onClosed, {}, true);
    });
    if (ADManager::Instance()->IsValidAd(format)) return show();
    ADManager::Instance()->Request(format, show, {});
}

}  // namespace SW
