#include "frame/callbacks/event_delegate_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/errors.h"

void EventDelegateList::Execute() {
    for (int i = 0; i < Count();) {
        const Entry entry = _list[i];
        if (entry) engine::Guarded([&] { entry->Execute(); });
        // Whatever has moved into this place runs next.
        if (i >= Count() || _list[i] != entry) continue;
        if (entry && entry->oneShot) {
            RemoveAt(i);
        } else {
            ++i;
        }
    }
}

void EventDelegateList::Cancel() {
    for (const Entry& entry : _list) {
        if (entry) entry->Cancel();
    }
}

bool EventDelegateList::IsValid() const {
    return std::ranges::any_of(_list, [](const Entry& entry) { return entry && entry->isValid(); });
}

EventDelegateList::Entry EventDelegateList::Add(const EventDelegate& entry, bool oneShot) {
    if (const auto listed = Find(entry); listed != end()) return *listed;
    const Entry& added = _list.emplace_back(std::make_shared<EventDelegate>(entry));
    added->delay = 0;
    added->oneShot = oneShot;
    return added;
}

EventDelegateList::Entry EventDelegateList::Set(const EventDelegate& entry) {
    _list = {std::make_shared<EventDelegate>(entry)};
    return _list.front();
}

bool EventDelegateList::Remove(const EventDelegate& entry) {
    const auto listed = Find(entry);
    if (listed == end()) return false;
    _list.erase(listed);
    return true;
}

void EventDelegateList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("the callback list has no such entry");
    _list.erase(_list.begin() + index);
}

std::vector<EventDelegateList::Entry>::const_iterator EventDelegateList::Find(const EventDelegate& wanted) const {
    return std::ranges::find_if(_list, [&](const Entry& entry) { return entry && entry->Equals(wanted); });
}
