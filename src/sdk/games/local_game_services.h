// Game services without a network: one local player, whose scores and achievements are kept in a file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/time/date_time.h"
#include "sdk/games/game_services.h"

namespace sdk {

// The best score of one day on one leaderboard.
struct DayScore {
    std::string leaderboardId;
    std::int64_t score = 0;
    base::DateTimeOffset time;
    RECORD(leaderboardId, score, time)
};

class LocalGameServices : public GameServices {
public:
    // A damaged file is set aside.
    explicit LocalGameServices(std::filesystem::path file);

    bool IsAvailable() const override { return !failures.unavailable; }
    bool IsSignedIn() const override { return _isSignedIn && IsAvailable(); }
    Player LocalPlayer() const override;
    void SignIn() override;

    void ReportScore(const std::string& leaderboardId, std::int64_t score, Completion done) override;
    void ReportProgress(const std::string& achievementId, double percent, Completion done) override;
    void LoadAchievements(base::Callback<const std::vector<Achievement>&, const Error&> done) override;
    void ShowLeaderboard(const std::string& leaderboardId, TimeScope scope, ViewCompletion done) override;
    void ShowAchievements(ViewCompletion done) override;

    // The game draws the views in its own style, and calls `closed` when the player leaves one.
    struct Views {
        // The scores come best first.
        base::Callback<const std::vector<DayScore>&, TimeScope, base::Action /*closed*/> leaderboard;
        base::Callback<const std::vector<Achievement>&, base::Action /*closed*/> achievements;
    } views;

    struct Failures {
        bool unavailable = false;
        bool signIn = false;
        bool requests = false;
    } failures;

private:
    struct Stored {
        std::vector<DayScore> scores;
        std::vector<Achievement> achievements;
        RECORD(scores, achievements)
    };

    Error Refusal() const;
    // Nothing changes unless the file is written.
    Error Commit(Stored changed);
    // What the view calls when it closes; empty, with `done` told why, when it cannot open.
    base::Action OpenView(bool canDraw, ViewCompletion done) const;

    std::filesystem::path _file;
    Stored _stored;
    bool _isSignedIn = false;
};

}  // namespace sdk
