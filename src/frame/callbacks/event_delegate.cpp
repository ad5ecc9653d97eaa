#include "frame/callbacks/event_delegate.h"

#include "base/type_name.h"
#include "frame/boot/game_manager.h"
#include "frame/utility/wait_second.h"

Ref<base::Tracked> EventDelegate::target() const {
    return _callback.Owner().Target();
}

bool EventDelegate::isEnabled() const {
    if (const auto component = target().As<Component>()) return component->IsEnabled();
    if (const auto object = target().As<Object>()) return object->IsActive();
    return isValid();
}

bool EventDelegate::Execute() {
    if (delay <= 0 || !isValid()) return ExecuteDirect();
    _delayRoutine = RoutineHost()->StartRoutine(SWUtility::EnumeratorUtility::WaitForSecond(_callback, delay));
    return true;
}

bool EventDelegate::ExecuteDirect() const {
    if (!isValid()) return false;
    _callback();
    return true;
}

void EventDelegate::Cancel() {
    std::exchange(_delayRoutine, {}).Stop();
}

std::string EventDelegate::ToString() const {
    const base::Tracked* owner = target().Get();
    if (!owner) return isValid() ? "[delegate]" : "";
    return base::ShortTypeName(typeid(*owner)) + "/" + std::string(methodName().empty() ? "[delegate]" : methodName());
}

std::string_view EventDelegate::GetMethodName(const Action& callback) {
    const std::string_view name = callback.Name();
    return name.substr(name.rfind(':') + 1);
}

Ref<Component> EventDelegate::RoutineHost() const {
    const auto component = target().As<Component>();
    return component ? component : Ref<Component>(SW::GameManager::Instance());
}
