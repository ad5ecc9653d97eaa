// Records: plain structs that list their members once, for JSON (json/json.h) and table columns to follow.
//
//     struct Reward { int Type = 0; int Count = 0; RECORD(Type, Count) };
//     struct ApReward : Reward { int LogType = 0; DERIVED_RECORD(Reward, LogType) };
//
// Where a stored name is not the member's, write the function out:
//
//     void Members(auto& visit) { visit("stored-name", member); }
#pragma once

#include <string_view>

#define RECORD(...)                                                     \
    void Members(auto& visit) {                                         \
        ::base::detail::VisitMembers(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

#define DERIVED_RECORD(Base, ...)                                       \
    void Members(auto& visit) {                                         \
        Base::Members(visit);                                           \
        ::base::detail::VisitMembers(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

namespace base {

namespace detail {
// Removes the first name from a comma-separated list.
std::string_view TakeMemberName(std::string_view& names);

void VisitMembers(auto& visit, std::string_view names, auto&... members) {
    (visit(TakeMemberName(names), members), ...);
}

struct IgnoreMembers {
    void operator()(std::string_view /*name*/, auto& /*member*/) const {}
};
}  // namespace detail

template <class T>
concept Record = requires(T& record, detail::IgnoreMembers& visit) { record.Members(visit); };

// Calls visit(name, member) for each member in order, those of the base first.
template <Record T>
void ForEachMember(T& record, auto visit) {
    record.Members(visit);
}

template <Record T>
void ForEachMember(const T& record, auto visit) {
    // The one list serves readers and writers; the visitor sees only const members.
    ForEachMember(const_cast<T&>(record), [&visit](std::string_view name, const auto& member) { visit(name, member); });
}

}  // namespace base
