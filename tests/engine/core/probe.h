// A component that writes its hooks in a journal and can be told what to do in them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace core_test {

using Journal = std::vector<std::string>;

class Probe : public engine::Component {
public:
    using Reactions = std::map<std::string, std::function<void(Probe&)>>;

    // Only the hooks that have a reaction, even an empty one, are written down: as "object.hook".
    Probe(Journal& journal, Reactions reactions) : _journal(journal), _reactions(std::move(reactions)) {}

    void OnWake() override { Heard("wake"); }
    void OnEnable() override { Heard("enable"); }
    void OnFirstFrame() override { Heard("first"); }
    void OnFixedStep() override { Heard("fixed"); }
    void OnFrame() override { Heard("frame"); }
    void OnLateFrame() override { Heard("late"); }
    void OnDisable() override { Heard("disable"); }
    void OnDestroy() override { Heard("destroy"); }
    void OnBackground() override { Heard("background"); }
    void OnForeground() override { Heard("foreground"); }
    void OnQuit() override { Heard("quit"); }

    void Heard(const std::string& hook) {
        const auto reaction = _reactions.find(hook);
        if (reaction == _reactions.end()) return;
        if (reaction->second) reaction->second(*this);
        // After the reaction, so that a component freed too early is caught.
        _journal.push_back(Owner().name + "." + hook);
    }

private:
    Journal& _journal;
    Reactions _reactions;
};

}  // namespace core_test
