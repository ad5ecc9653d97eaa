/*
 * Asks the manager for the popup, from Show or on a key press, and logs which of the two answers
 * comes back.
 */
#include "services/promotion/test_cross_promo.h"

#include <string>

#include "base/console.h"
#include "engine/input/input.h"
#include "services/promotion/cross_promo_manager.h"

namespace KestrelGames::GifCrossPromo {
namespace {

bool RequestAndLogAnswer() {
    const Ref<CrossPromoManager> manager = CrossPromoManager::Instance();
    // Without a manager the result is simply false.
    return manager &&
           manager->ShowRequest([](const std::string& appId) { base::console::Info("popup clicked:" + appId); },
                                [](const std::string& appId) { base::console::Info("popup closed:" + appId); });
}

}  // namespace

void TestCrossPromo::Show() const {
    base::console::Info(std::string("result of request: ") + (RequestAndLogAnswer() ? "True" : "False"));
}

void TestCrossPromo::OnFirstFrame() {
    // From here on requests respect the shown and clicked marks, until something sets ForceShow
    // again.
    if (const auto manager = CrossPromoManager::Instance()) manager->ForceShow = false;
}

void TestCrossPromo::OnFrame() {
    // The result is dropped here; only Show logs it.
    if (Global<engine::Input>().LetterPressed() == 'a') RequestAndLogAnswer();
}

}  // namespace KestrelGames::GifCrossPromo
