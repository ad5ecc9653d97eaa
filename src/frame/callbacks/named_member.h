// The static table through which a class lets its methods and fields be reached by name.
//
//     std::span<const NamedMember> Door::NamedMembers() const {
//         static const std::array members{Expose<&Door::Open>("Open"), Expose<&Door::width>("width")};
//         return members;
//     }
#pragma once

#include <any>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/ref.h"

struct ParameterInfo {
    const std::type_info* type;
    bool isEnum;
    // A reference through which the method may write.
    bool isOut;
    // Turns nothing into the default, a number into an enum and a Ref<Tracked> into its own kind. False when the value
    // is then still of another type.
    bool (*adapt)(std::any& value);
};

// A field reads like a method without parameters.
struct NamedMember {
    std::string_view name;
    std::vector<ParameterInfo> parameters;
    // The arguments must have been adapted.
    std::any (*call)(base::Tracked& target, std::span<std::any> arguments);
};

struct INamedMembers {
    virtual ~INamedMembers() = default;
    virtual std::span<const NamedMember> NamedMembers() const = 0;
};

// Empty for an absent target, and for one without a table.
inline std::span<const NamedMember> NamedMembersOf(base::Ref<base::Tracked> target) {
    const auto table = target.As<INamedMembers>();
    return table ? table->NamedMembers() : std::span<const NamedMember>();
}

// The first of that name, or null.
inline const NamedMember* FindNamedMember(base::Ref<base::Tracked> target, std::string_view name) {
    for (const NamedMember& member : NamedMembersOf(target)) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

namespace named_member_detail {

template <class T>
void Convert(std::any& value, std::type_identity<T>) {
    if constexpr (std::is_enum_v<T>) {
        if (const int* number = std::any_cast<int>(&value)) value = static_cast<T>(*number);
    }
}

template <class T>
void Convert(std::any& value, std::type_identity<base::Ref<T>>) {
    const auto* object = std::any_cast<base::Ref<base::Tracked>>(&value);
    if (object && object->As<T>()) value = object->As<T>();
}

template <class Parameter, class T = std::remove_cvref_t<Parameter>>
ParameterInfo Describe() {
    return {&typeid(T), std::is_enum_v<T>, std::is_same_v<Parameter, T&>, [](std::any& value) {
                if (!value.has_value()) value = T{};
                Convert(value, std::type_identity<T>());
                return value.type() == typeid(T);
            }};
}

template <auto Member, class Class, class... Parameters>
NamedMember Make(std::string_view name) {
    const auto call = [](base::Tracked& target, std::span<std::any> arguments) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) -> std::any {
            const auto invoke = [&] {
                return std::invoke(Member, dynamic_cast<Class&>(target),
                                   std::any_cast<std::remove_cvref_t<Parameters>&>(arguments[I])...);
            };
            if constexpr (std::is_void_v<decltype(invoke())>) {
                invoke();
                return {};
            } else {
                return invoke();
            }
        }(std::index_sequence_for<Parameters...>());
    };
    return {name, {Describe<Parameters>()...}, call};
}

template <auto Member, class Class, class Result, class... Parameters>
NamedMember Deduce(std::string_view name, Result (Class::*)(Parameters...)) {
    return Make<Member, Class, Parameters...>(name);
}
template <auto Member, class Class, class Result, class... Parameters>
NamedMember Deduce(std::string_view name, Result (Class::*)(Parameters...) const) {
    return Make<Member, Class, Parameters...>(name);
}
template <auto Member, class Class, class Field>
    requires std::is_object_v<Field>
NamedMember Deduce(std::string_view name, Field Class::*) {
    return Make<Member, Class>(name);
}

}  // namespace named_member_detail

template <auto Member>
NamedMember Expose(std::string_view name) {
    return named_member_detail::Deduce<Member>(name, Member);
}
