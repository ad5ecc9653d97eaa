// A social service without a network. It only counts activations, and never covers the game.
#pragma once

#include "engine/application.h"
#include "sdk/social/social.h"

namespace sdk {

class LocalSocial : public Social {
public:
    bool IsStarted() const override { return _isStarted; }
    void Start(base::Action done, base::Callback<bool> /*onCover*/) override {
        engine::application::Post([this, done = std::move(done)] {
            _isStarted = !failures.start;
            done();
        });
    }
    void ReportActivation() override { ++_activations; }

    int Activations() const { return _activations; }

    struct Failures {
        bool start = false;
    } failures;

private:
    bool _isStarted = false;
    int _activations = 0;
};

}  // namespace sdk
