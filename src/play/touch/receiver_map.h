// For one input operation, the receiver that each touchable object has registered.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "play/touch/input_interfaces.h"

namespace SW {

// A receiver that does not offer the interface neither adds nor removes anything.
template <class Interface>
class ReceiverMap {
public:
    void Add(const Object& obj, Ref<IObjectInputBase> receiver) {
        if (const Ref<Interface> offered = receiver.As<Interface>())
            _byInstanceId.try_emplace(obj.InstanceId(), offered);
    }
    void Remove(const Object& obj, Ref<IObjectInputBase> receiver) {
        if (receiver.As<Interface>()) _byInstanceId.erase(obj.InstanceId());
    }
    // Null when the object has none.
    Interface* Find(const Object& obj) const {
        const auto found = _byInstanceId.find(obj.InstanceId());
        return found == _byInstanceId.end() ? nullptr : found->second.Get();
    }

private:
    std::unordered_map<std::uint64_t, Ref<Interface>> _byInstanceId;
};

}  // namespace SW
