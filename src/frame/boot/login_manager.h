// The start-up process behind the title screen: tables, the save, consent, sounds, advertisements and sign-in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/vocabulary.h"

namespace SW {

class LoginManager : public base::Tracked {
public:
    enum class ProgressStep : int { PS_NONE, PS_DOWNLOAD, PS_DATELOAD, PS_NETWORK };
    // How long to wait for advertisements, in seconds.
    static constexpr float LOGIN_TIMEOUT = 5;

    static LoginManager& Instance() { return Global<LoginManager>(); }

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
    void ErrorMsgProcess(const std::string& errorMsg);
    static void CheckErrorCount();
    void LoadingMessage(const std::string& msg, bool languageKey) const;

    // Waits, in unscaled time, for the condition; `onResult` hears whether the time ran out.
    static Routine CheckTimeout(std::function<bool()> condition, Callback<bool> onResult, float timeout);
    Routine ProcessGaugeProc(float delayTime);
    Routine LoginProcess(float delayTime);
    Routine CheckPolicy();
    static Routine ADManagerInit();

    // Steps for a start-up with downloadable content; this game's own start-up runs none of them.
    Routine StartLogin_Cor();
    // Maintenance and too old a version end in a box that quits; the test version selects the test servers.
    Routine CheckPreferenceData();
    static Routine ATTInit();
    Routine FirstDownLoadCheck();
    static Routine DownLoadSizeCheck();
    Routine DefaultResourceDownload();
    Routine ThemaResourceDownload();
    Routine MusicResourceDownload();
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

private:
    void LoadTablesAndSave();
    void RaiseProgress() const;

    RoutineHandle _loginProcess;
    RoutineHandle _ProgressGauge;
    bool _isLoginProcessSuccess = false;
    bool _checkPolicy = false;
    bool _checkGameServerLoginAuth = false;
    bool _checkFirstDownLoad = false;
    ProgressStep _progressStep = ProgressStep::PS_NONE;
    float _gaugeProgress = 0.25f;
    float _maxProgress = 0.25f;
};

}  // namespace SW
