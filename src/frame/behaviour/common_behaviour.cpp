/*
 * Passes a component's requests on to the routine, sound and log helpers, and supplies what they
 * need from the component. Log calls without a context get the owner through OrOwner, and a 3D
 * sound gets the component itself.
 */
#include "frame/behaviour/common_behaviour.h"

#include <utility>

#include "base/console.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "frame/utility/wait_second.h"

namespace SW {

std::string CommonBehaviour::ToString() const {
    return "[" + ClassName() + "] " + Owner().name;
}

RoutineHandle CommonBehaviour::Invoke(Action action, float delay) {
    // The wait is a routine of this component, so StopAll also cancels calls that are still
    // pending.
    return StartRoutine(SWUtility::EnumeratorUtility::WaitForSecond(std::move(action), delay));
}

void CommonBehaviour::StopAll() {
    base::console::Info("Stop All " + Owner().name);
    StopAllRoutines();
}

void CommonBehaviour::PlaySound(FXSound sound, int volume, bool use3D) {
    if (use3D) {
        SoundManagerEntryExtension::PlayPos(sound, *this, static_cast<float>(volume));
    } else {
        SoundManagerEntryExtension::Play(sound, static_cast<float>(volume));
    }
}

void CommonBehaviour::log(const LogValue& text, Ref<Object> context) const {
    CommonDebug::Log(text, OrOwner(context));
}

void CommonBehaviour::logWarning(const LogValue& text, Ref<Object> context) const {
    CommonDebug::LogWarning(text, OrOwner(context));
}

void CommonBehaviour::logError(const LogValue& text, Ref<Object> context) const {
    CommonDebug::LogError(text, OrOwner(context));
}

void CommonBehaviour::logException(const std::exception& exception, Ref<Object> context) const {
    CommonDebug::LogException(exception, OrOwner(context));
}

void CommonBehaviour::printStack(std::string_view text, std::source_location caller) const {
    // The location is a default argument, so it is taken where printStack is called. The text
    // follows the line number directly: "f", 12 and " here" give "f :12 here".
    logf("{0} :{1}{2}", caller.function_name(), caller.line(), text);
}

}  // namespace SW
