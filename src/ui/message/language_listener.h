// For the persistent objects, whose texts outlive the scene reload that follows a change of language.
#pragma once

#include "data/commands/play_data_listener.h"

namespace SW {

class LanguageListener : public IPlayDataCallbackBase {
public:
    virtual void UpdateFont() = 0;

    PlayDataBindings BindPlayData() override { return {LOBBY::CHANGE_LANGUAGE}; }
    void PlayDataResultCallback(PlayDataCode code, short result) override {
        if (code == LOBBY::CHANGE_LANGUAGE && result == 0) UpdateFont();
    }

protected:
    ~LanguageListener() = default;
};

}  // namespace SW
