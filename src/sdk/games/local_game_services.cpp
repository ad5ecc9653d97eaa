#include "sdk/games/local_game_services.h"

#include <algorithm>
#include <functional>
#include <system_error>

#include "base/files.h"
#include "base/json/json.h"
#include "engine/application.h"
#include "sdk/common/stored_record.h"

namespace sdk {
namespace {

using engine::application::Post;

constexpr int kDaysInWeek = 7;

base::DateTime ScopeStart(TimeScope scope) {
    if (scope == TimeScope::AllTime) return base::DateTime::MinValue();
    return base::DateTime::Today().AddDays(scope == TimeScope::Week ? 1 - kDaysInWeek : 0);
}

}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path file)
    : _file(std::move(file)), _stored(ReadStoredRecord<Stored>(_file)) {}

Player LocalGameServices::LocalPlayer() const {
    return IsSignedIn() ? Player{"local-player", "Player"} : Player{};
}

void LocalGameServices::SignIn() {
    Post([this] {
        _isSignedIn = IsAvailable() && !failures.signIn;
        authChanged(_isSignedIn ? AuthNotice{AuthStatus::SignedIn, LocalPlayer()}
                                : AuthNotice{.error = "the sign-in failed"});
    });
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, Completion done) {
    Stored changed = _stored;
    const DayScore reported{leaderboardId, score, base::DateTimeOffset::Now()};
    const auto today = std::ranges::find_if(changed.scores, [&](const DayScore& day) {
        return day.leaderboardId == leaderboardId && day.time.LocalDateTime().Date() == reported.time.Reading().Date();
    });
    if (today == changed.scores.end()) {
        changed.scores.push_back(reported);
    } else if (score > today->score) {
        *today = reported;
    }
    Post(std::bind_front(std::move(done), Commit(std::move(changed))));
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, Completion done) {
    Stored changed = _stored;
    auto found = std::ranges::find(changed.achievements, achievementId, &Achievement::id);
    if (found == changed.achievements.end()) found = changed.achievements.insert(found, {achievementId});
    found->percent = std::clamp(percent, found->percent, std::max(found->percent, Achievement::kComplete));
    Post(std::bind_front(std::move(done), Commit(std::move(changed))));
}

void LocalGameServices::LoadAchievements(base::Callback<const std::vector<Achievement>&, const Error&> done) {
    const Error error = Refusal();
    Post(std::bind_front(std::move(done), error ? std::vector<Achievement>() : _stored.achievements, error));
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId, TimeScope scope, ViewCompletion done) {
    const base::Action closed = OpenView(static_cast<bool>(views.leaderboard), std::move(done));
    if (!closed) return;
    std::vector<DayScore> scores = _stored.scores;
    std::erase_if(scores, [&, start = ScopeStart(scope)](const DayScore& day) {
        return day.leaderboardId != leaderboardId || day.time.LocalDateTime() < start;
    });
    std::ranges::stable_sort(scores, std::greater(), &DayScore::score);
    views.leaderboard(scores, scope, closed);
}

void LocalGameServices::ShowAchievements(ViewCompletion done) {
    const base::Action closed = OpenView(static_cast<bool>(views.achievements), std::move(done));
    if (closed) views.achievements(_stored.achievements, closed);
}

Error LocalGameServices::Refusal() const {
    if (!IsSignedIn()) return "nobody is signed in";
    if (failures.requests) return "the request failed";
    return {};
}

Error LocalGameServices::Commit(Stored changed) {
    if (Error refusal = Refusal()) return refusal;
    try {
        base::ReplaceFile(_file, base::ToJson(changed, base::JsonStyle::Indented));
    } catch (const std::system_error& error) {
        return error.what();
    }
    _stored = std::move(changed);
    return {};
}

base::Action LocalGameServices::OpenView(bool canDraw, ViewCompletion done) const {
    if (const Error error = canDraw ? Refusal() : "the game has no such view") {
        Post(std::bind_front(std::move(done), ViewResult::Unknown, error));
        return {};
    }
    return [done = std::move(done)] { Post(std::bind_front(done, ViewResult::ClosedByPlayer, Error())); };
}

}  // namespace sdk
