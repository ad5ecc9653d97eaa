/*
 * Hands a text to the persistent toast through a coroutine, which first waits until the toast
 * exists and no scene change is running.
 */
#include "ui/message/instance_message_utility.h"

#include "data/language/language_utility.h"
#include "frame/utility/common_utility.h"
#include "ui/message/instance_message.h"
#include "ui/overlay/fade_in_out.h"

namespace SWUtility::InstanceMessageUtility {

void SetInstanceMessage(std::string msg) {
    CommonUtility::StartCoroutine(SetCheckInstanceMessage(std::move(msg)));
}

// The key is looked up at once, so a toast that has to wait keeps the words of the moment it was
// asked for.
void Toast(std::string_view languageKey) {
    SetInstanceMessage(LanguageUtility::GetDescription(languageKey));
}

Routine SetCheckInstanceMessage(std::string msg) {
    // The toast may not exist yet when a request is made, so it is fetched only after the wait.
    co_await Until([] { return SW::InstanceMessage::Instance() && !SW::IsSceneChanging(); });
    SW::InstanceMessage::Instance()->SetInstanceMessage(std::move(msg));
}

}  // namespace SWUtility::InstanceMessageUtility
