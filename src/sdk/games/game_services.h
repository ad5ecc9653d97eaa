// The platform's game services: sign-in, leaderboards and achievements. Reach them as engine::Service<GameServices>().
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/signal.h"
#include "sdk/common/error.h"

namespace sdk {

enum class AuthStatus { SignedOut, SigningIn, SignedIn };

struct Player {
    std::string id;
    std::string displayName;
};

struct AuthNotice {
    AuthStatus status = AuthStatus::SignedOut;
    Player player;
    Error error;
};

struct Achievement {
    static constexpr double kComplete = 100;

    std::string id;
    double percent = 0;
    RECORD(id, percent)

    bool IsCompleted() const { return percent >= kComplete; }
};

enum class TimeScope { Today, Week, AllTime };
enum class ViewResult { Unknown, ClosedByPlayer };

// Every notice and completion arrives on a later frame, never inside the call.
class GameServices {
public:
    using Completion = base::Callback<const Error&>;
    using ViewCompletion = base::Callback<ViewResult, const Error&>;

    virtual ~GameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    // Empty texts while nobody is signed in.
    virtual Player LocalPlayer() const = 0;
    // The answer is an authChanged notice.
    virtual void SignIn() = 0;

    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Completion done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Completion done) = 0;
    // Lists the achievements that have any progress.
    virtual void LoadAchievements(base::Callback<const std::vector<Achievement>&, const Error&> done) = 0;

    virtual void ShowLeaderboard(const std::string& leaderboardId, TimeScope scope, ViewCompletion done) = 0;
    virtual void ShowAchievements(ViewCompletion done) = 0;

    base::Signal<const AuthNotice&> authChanged;
};

}  // namespace sdk
