// The steps of the start-up process that need the game: tables and save, consent, sounds, advertisements and sign-in,
// the boxes it shows, and the download steps.
#pragma once

#include "frame/boot/login_manager.h"

namespace app {

class LoginManagerSteps final : public SW::LoginManager {
public:
    void ErrorMsgProcess(const std::string& errorMsg) override;
    void LoadingMessage(const std::string& msg, bool languageKey) const override;
    void ShowQuitNotice(std::string_view textKey) override;

    Routine LoginProcess(float delayTime) override;
    Routine CheckPolicy() override;
    Routine ADManagerInit() override;

    Routine CheckPreferenceData() override;
    Routine ATTInit() override;
    Routine FirstDownLoadCheck() override;
    Routine DownLoadSizeCheck() override;
    Routine ThemaResourceDownload() override;
    Routine MusicResourceDownload() override;

private:
    void LoadTablesAndSave();
};

}  // namespace app
