#include "base/ref.h"

#include <vector>

namespace base {
namespace {

struct LifetimeTable {
    std::vector<std::uint64_t> ids;
    std::vector<Tracked*> targets;
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t lastId = 0;
};

LifetimeTable& Lifetimes() {
    static LifetimeTable table;
    return table;
}

}  // namespace

bool Lifetime::IsAlive() const {
    return id != 0 && Lifetimes().ids[slot] == id;
}

Tracked* Lifetime::Target() const {
    return IsAlive() ? Lifetimes().targets[slot] : nullptr;
}

Tracked::Tracked() {
    LifetimeTable& table = Lifetimes();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.ids.size()));
        table.ids.push_back(0);
        table.targets.push_back(nullptr);
    }
    _lifetime = {table.freeSlots.back(), ++table.lastId};
    table.freeSlots.pop_back();
    table.ids[_lifetime.slot] = _lifetime.id;
    table.targets[_lifetime.slot] = this;
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (!IsAlive()) return;
    Lifetimes().ids[_lifetime.slot] = 0;
    Lifetimes().freeSlots.push_back(_lifetime.slot);
}

}  // namespace base
