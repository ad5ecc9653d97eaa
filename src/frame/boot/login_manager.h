// The start-up process behind the title screen: tables, the save, consent, sounds, advertisements and sign-in. It is a
// service, engine::Service<LoginManager>(): this base holds its state, its gauge and its waits, and app/ implements the
// steps that need the game above the frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/vocabulary.h"

namespace SW {

class LoginManager : public base::Tracked {
public:
    enum class ProgressStep : int { PS_NONE, PS_DOWNLOAD, PS_DATELOAD, PS_NETWORK };
    // How long to wait for advertisements, in seconds.
    static constexpr float LOGIN_TIMEOUT = 5;

    ~LoginManager() override = default;

    void Init();
    void StartLogin();
    // Stops the process, its gauge and any package download.
    void StopLogin();
    // Stops the process and its gauge.
    void StopAllCoroutine();
    bool IsLoginProcessSuccess() const { return _isLoginProcessSuccess; }
    // Whether a game-server login is recorded. Nothing records one.
    bool CheckGameServerLoginAuth() const { return _checkGameServerLoginAuth; }

    void SetProgressGauge(ProgressStep step);
    ProgressStep Step() const { return _progressStep; }
    // Stops the process and tells the player, who can then only quit.
    virtual void ErrorMsgProcess(const std::string& errorMsg) = 0;
    static void CheckErrorCount();
    virtual void LoadingMessage(const std::string& msg, bool languageKey) const = 0;
    // A message box with the key's text. However it is closed, the program quits.
    virtual void ShowQuitNotice(std::string_view textKey) = 0;

    // Waits, in unscaled time, for the condition; `onResult` hears whether the time ran out.
    static Routine CheckTimeout(std::function<bool()> condition, Callback<bool> onResult, float timeout);
    Routine ProcessGaugeProc(float delayTime);
    virtual Routine LoginProcess(float delayTime) = 0;
    virtual Routine CheckPolicy() = 0;
    virtual Routine ADManagerInit() = 0;

    // Steps for a start-up with downloadable content; this game's own start-up runs none of them.
    Routine StartLogin_Cor();
    // Maintenance and too old a version end in a box that quits; the test version selects the test servers.
    virtual Routine CheckPreferenceData() = 0;
    virtual Routine ATTInit() = 0;
    virtual Routine FirstDownLoadCheck() = 0;
    virtual Routine DownLoadSizeCheck() = 0;
    Routine DefaultResourceDownload();
    virtual Routine ThemaResourceDownload() = 0;
    virtual Routine MusicResourceDownload() = 0;
    Routine ResourceDownload(std::vector<std::string> downloadList);

    // The current count, the full count, the gauge from 0 to 1, and a file name.
    Signal<int, int, float, const std::string&> OnProgress;
    Signal<> OnDownloadStart;
    Signal<> OnDownloadCompleted;
    Signal<const std::string&> OnLoadingMessage;

    bool CheckConflictIDProcessDone = false;
    bool ReqFriendUpdate = false;
    // No usable local save was found.
    bool IsNewData = false;

protected:
    // Adds the package to a download list unless it is cached or listed already.
    static void AddIfMissing(std::vector<std::string>& list, const std::string& bundleName);

    RoutineHandle _loginProcess;
    bool _isLoginProcessSuccess = false;
    bool _checkPolicy = false;
    bool _checkFirstDownLoad = false;

private:
    void RaiseProgress() const;

    RoutineHandle _ProgressGauge;
    bool _checkGameServerLoginAuth = false;
    ProgressStep _progressStep = ProgressStep::PS_NONE;
    float _gaugeProgress = 0.25f;
    float _maxProgress = 0.25f;
};

}  // namespace SW
