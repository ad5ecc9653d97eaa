// The fixture of the tests of objects, routines and scenes.
#pragma once

#include "probe.h"
#include "support/fixtures/engine_test.h"

namespace core_test {

// A base of its own, so that the journal outlives the engine's last hooks.
struct HasJournal {
    Journal journal;
};

class CoreTest : protected HasJournal, public support::EngineTest {
protected:
    Probe& NewProbe(std::string name, Probe::Reactions reactions = {}) {
        return engine::NewObject(std::move(name)).Add<Probe>(journal, std::move(reactions));
    }
    Journal TakeJournal() { return std::exchange(journal, {}); }
};

}  // namespace core_test
