// An ordered list of callbacks that a layout binds to an event: `fade._fadeOutEnd.Add(BIND(loader, ...))`.
#pragma once

#include <memory>
#include <vector>

#include "frame/callbacks/event_delegate.h"

class EventDelegateList {
public:
    // Shared, because a running entry may take itself off the list. Null entries are skipped.
    using Entry = std::shared_ptr<EventDelegate>;

    // An entry may change the list or destroy its owner. One that throws is reported, and the next one runs.
    void Execute();
    void Cancel();
    // Whether any entry would reach something.
    bool IsValid() const;

    // A callback that is listed already is not added again; either way its entry is returned.
    Entry Add(const Action& callback, bool oneShot = false) { return Add(EventDelegate(callback), oneShot); }
    // What is added is a copy without the delay.
    Entry Add(const EventDelegate& entry, bool oneShot);
    Entry Add(const EventDelegate& entry) { return Add(entry, entry.oneShot); }
    void DirectAdd(Entry entry) { _list.push_back(std::move(entry)); }
    // Replaces the whole list.
    Entry Set(const Action& callback) { return Set(EventDelegate(callback)); }
    Entry Set(const EventDelegate& entry);
    bool Remove(const Action& callback) { return Remove(EventDelegate(callback)); }
    bool Remove(const EventDelegate& entry);
    void RemoveAt(int index);

    int Count() const { return static_cast<int>(_list.size()); }
    Entry& operator[](int index) { return _list.at(index); }
    const Entry& operator[](int index) const { return _list.at(index); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    EventDelegateList& operator+=(const auto& callbackOrEntry) {
        Add(callbackOrEntry);
        return *this;
    }
    EventDelegateList& operator-=(const auto& callbackOrEntry) {
        Remove(callbackOrEntry);
        return *this;
    }

private:
    std::vector<Entry>::const_iterator Find(const EventDelegate& wanted) const;

    std::vector<Entry> _list;
};
