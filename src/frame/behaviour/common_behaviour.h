// The base of the game's scene components: a component cache, delayed calls, sound effects and logging.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

#include "frame/behaviour/component_cacher.h"
#include "frame/logging/common_debug.h"
#include "frame/vocabulary.h"

namespace SW {

enum class FXSound : std::int32_t;

class CommonBehaviour : public Component {
public:
    // "[ClassName] object name".
    virtual std::string ToString() const;

    template <class T>
    Ref<T> GetComponentCache() {
        return mComponents.Find<T>(Owner());
    }

    // Calls `action` after WaitSecond::Get(delay), which cuts the delay to tenths of a second.
    RoutineHandle Invoke(Action action, float delay);
    // StopAllRoutines, with a line on the console.
    void StopAll();

    void PlaySound(FXSound sound, bool use3D = false) { PlaySound(sound, 1, use3D); }
    void PlaySound(FXSound sound, int volume, bool use3D);

    // Without a context of their own, these name this component's object.
    void log(const LogValue& text, Ref<Object> context = {}) const;
    void logWarning(const LogValue& text, Ref<Object> context = {}) const;
    void logError(const LogValue& text, Ref<Object> context = {}) const;
    void logException(const std::exception& exception, Ref<Object> context = {}) const;
    template <class... Args>
    void logf(std::string_view format, const Args&... args) const {
        log(FormatLogValues(format, std::initializer_list<LogValue>{LogValue(args)...}));
    }
    template <class... Args>
    void logs(const Args&... values) const {
        CommonDebug::Logs(values...);
    }
    // Logs the calling function and its line.
    void printStack(std::string_view text = {}, std::source_location caller = std::source_location::current()) const;

private:
    Ref<Object> OrOwner(Ref<Object> context) const { return context ? context : Ref(Owner()); }

    ComponentCache mComponents;
};

}  // namespace SW
