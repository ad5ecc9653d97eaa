// How a listener declares the (major, minor) events it wants. The play-data commands and the server packets share it.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>

namespace SW {

inline constexpr short kResultDone = 0;
inline constexpr short kResultRefused = -1;

// An enumeration of minors names its major with a function `constexpr Major MajorOf(Minor)` declared beside it.
template <class Minor, class Major>
concept MinorOf = requires(Minor minor) {
    { MajorOf(minor) } -> std::same_as<Major>;
};

// A minor converts to its whole code, so `code == LOBBY::CHARGE_AP` compares both halves.
template <class Major>
struct EventCode {
    constexpr EventCode(Major majorCode, std::uint16_t minorCode) : major(majorCode), minor(minorCode) {}
    template <MinorOf<Major> Minor>
    constexpr EventCode(Minor code) : EventCode(MajorOf(code), static_cast<std::uint16_t>(code)) {}

    bool operator==(const EventCode&) const = default;

    Major major;
    std::uint16_t minor;
};

// A method of a listener that takes the values sent with an event, or takes nothing.
class ParameterMethod {
public:
    template <class Target, class Class, class... Parameters>
    ParameterMethod(Target* target, void (Class::*method)(Parameters...), std::string_view qualifiedName)
        : _qualifiedName(qualifiedName), _invoke([target, method]([[maybe_unused]] const std::any& values) {
              if constexpr (sizeof...(Parameters) == 0) {
                  (target->*method)();
                  return true;
              } else {
                  const auto* typed = std::any_cast<std::tuple<std::remove_cvref_t<Parameters>...>>(&values);
                  if (typed) std::apply(std::bind_front(method, target), *typed);
                  return typed != nullptr;
              }
          }) {}

    // `values` holds a tuple. Unless its types are exactly the method's, this only logs the mismatch.
    void Invoke(const std::any& values) const;
    std::string_view QualifiedName() const { return _qualifiedName; }

private:
    std::string_view _qualifiedName;
    std::function<bool(const std::any&)> _invoke;
};

// A bare minor subscribes the listener's result callback; WITH_VALUES subscribes one of its methods instead.
template <class Major>
struct EventBinding {
    template <MinorOf<Major> Minor>
    EventBinding(Minor minor) : code(minor) {}
    EventBinding(EventCode<Major> boundCode, std::optional<ParameterMethod> boundMethod = {})
        : code(boundCode), method(std::move(boundMethod)) {}

    EventCode<Major> code;
    std::optional<ParameterMethod> method;
};

}  // namespace SW

// In a list of bindings: WITH_VALUES(LOBBY::CHANGE_OFFLINE_DATA, BottomMenu::SetOptionNotiIcon).
#define WITH_VALUES(minor, method) {minor, ::SW::ParameterMethod(this, &method, #method)}  // NOLINT
