// Delivers (major, minor) events to listeners. The play-data commands and the server packets each make a family of it.
//
// A Family names its `Major` enumeration, its `Listener` interface and three methods of that interface:
//   kBindings  gives a list of EventBinding<Major>
//   kIsReady   says whether the listener wants events now
//   kOnResult  takes (EventCode<Major>, short result)
// Its kReachesNewcomers says whether a listener that subscribes during a report still hears that report.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "base/ref.h"
#include "data/events/event_binding.h"

namespace SW {

// A listener's result callback, or one of its methods.
template <class Listener>
struct EventSubscriber {
    base::Ref<Listener> listener;
    std::optional<ParameterMethod> method;

    std::string_view MethodName() const { return method ? method->QualifiedName() : std::string_view(); }
    bool operator==(const EventSubscriber& other) const {
        return listener.GetLifetime() == other.listener.GetLifetime() && MethodName() == other.MethodName();
    }
};

// The listeners of one major. An enumerator or a plain number serves as a minor.
template <class Family>
class EventChannel {
public:
    using Listener = typename Family::Listener;
    using MajorCode = typename Family::Major;

    explicit EventChannel(MajorCode major) : _major(major) {}
    virtual ~EventChannel() = default;

    MajorCode Major() const { return _major; }

    void AddResultCallback(auto minor, base::Ref<Listener> listener) {
        Add(_resultCallback[Number(minor)], {listener});
    }
    void AddParameterCallback(auto minor, base::Ref<Listener> listener, const ParameterMethod& method) {
        Add(_parameterCallback[Number(minor)], {listener, method});
    }
    void RemoveResultCallback(auto minor, base::Ref<Listener> listener) {
        std::erase(_resultCallback[Number(minor)], Entry{listener});
    }
    void RemoveParameterCallback(auto minor, base::Ref<Listener> listener, const ParameterMethod& method) {
        std::erase(_parameterCallback[Number(minor)], Entry{listener, method});
    }
    void RemoveAllResultCallback() { EmptyAll(_resultCallback); }
    void RemoveAllParameterCallback() { EmptyAll(_parameterCallback); }

    void ReportResult(auto minor, short result) {
        const EventCode<MajorCode> code(_major, Number(minor));
        Walk(_resultCallback[code.minor],
             [&](const Entry& entry) { (*entry.listener.*Family::kOnResult)(code, result); });
    }

    template <class... Values>
    void SendParameterCallback(auto minor, Values... values) {
        const std::any packed = std::tuple<Values...>(std::move(values)...);
        Walk(_parameterCallback[Number(minor)], [&](const Entry& entry) { entry.method->Invoke(packed); });
    }

private:
    using Entry = EventSubscriber<Listener>;
    using List = std::vector<Entry>;
    // Lists are never taken out of the map, so a walk's list outlasts whatever its listeners do.
    using Lists = std::map<std::uint16_t, List>;

    struct WalkScope {
        explicit WalkScope(int& walkCount) : count(++walkCount) {}
        ~WalkScope() { --count; }
        int& count;
    };

    static std::uint16_t Number(auto minor) { return static_cast<std::uint16_t>(minor); }

    static void EmptyAll(Lists& lists) {
        for (auto& [minor, list] : lists) list.clear();
    }

    void Add(List& list, Entry added) {
        if (_walks == 0) std::erase_if(list, [](const Entry& entry) { return !entry.listener; });
        if (std::find(list.begin(), list.end(), added) == list.end()) list.push_back(std::move(added));
    }

    // Listeners come and go during the walk, so it never holds an iterator into the list.
    void Walk(const List& list, const auto& deliver) {
        const WalkScope scope(_walks);
        const auto visit = [&deliver](const Entry& entry) {
            if (entry.listener && (*entry.listener.*Family::kIsReady)()) deliver(entry);
        };
        if constexpr (Family::kReachesNewcomers) {
            for (std::size_t i = 0; i < list.size(); ++i) visit(Entry(list[i]));
        } else {
            for (const Entry& entry : List(list)) {
                if (std::find(list.begin(), list.end(), entry) != list.end()) visit(entry);
            }
        }
    }

    MajorCode _major;
    Lists _resultCallback;
    Lists _parameterCallback;
    int _walks = 0;
};

// The handlers of all majors, each derived from EventChannel<Family>, and the registration of listeners with them.
template <class Family, class Handler>
class EventDispatcher {
public:
    using Listener = typename Family::Listener;

    template <std::derived_from<Handler> T>
    T& AddHandler() {
        auto handler = std::make_unique<T>();
        T& added = *handler;
        _handlers[added.Major()] = std::move(handler);
        return added;
    }

    Handler* Find(typename Family::Major major) const {
        const auto found = _handlers.find(major);
        return found == _handlers.end() ? nullptr : found->second.get();
    }

    // The listener is a component, or anything else that is Tracked. A binding to a major without a handler is ignored.
    void Subscribe(Listener& listener) {
        ForEachBinding(listener, [](Handler& handler, const auto& binding, base::Ref<Listener> ref) {
            if (binding.method) return handler.AddParameterCallback(binding.code.minor, ref, *binding.method);
            handler.AddResultCallback(binding.code.minor, ref);
        });
    }

    void Unsubscribe(Listener& listener) {
        ForEachBinding(listener, [](Handler& handler, const auto& binding, base::Ref<Listener> ref) {
            if (binding.method) return handler.RemoveParameterCallback(binding.code.minor, ref, *binding.method);
            handler.RemoveResultCallback(binding.code.minor, ref);
        });
    }

private:
    void ForEachBinding(Listener& listener, const auto& apply) {
        const base::Ref<Listener> ref(&listener, dynamic_cast<base::Tracked&>(listener).GetLifetime());
        for (const auto& binding : (listener.*Family::kBindings)()) {
            if (Handler* handler = Find(binding.code.major)) apply(*handler, binding, ref);
        }
    }

    std::map<typename Family::Major, std::unique_ptr<Handler>> _handlers;
};

}  // namespace SW
