#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The platform's achievements and leaderboards, with its own screens for them.
class GamesServices {
public:
    struct Achievement {
        std::string id;
        double percent = 0;
    };

    struct Score {
        std::string userId;
        std::int64_t value = 0;
    };

    using Outcome = std::function<void(bool succeeded)>;

    virtual ~GamesServices() = default;

    virtual void Init() = 0;
    /// Whether the device has the service at all; without it no sign-in can succeed.
    virtual bool supported() const = 0;
    virtual bool signedIn() const = 0;
    virtual std::string userId() const = 0;
    virtual void SignIn(Outcome done) = 0;

    /// Answers nothing when the list can't be had.
    virtual void LoadAchievements(std::function<void(const std::optional<std::vector<Achievement>>&)> done) = 0;
    virtual void LoadScores(const std::string& leaderboardId, std::function<void(const std::vector<Score>&)> done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Outcome done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t value, Outcome done) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

/// The desktop's has one local player, whose records are in games_services.json and are listed on a `SystemCard`;
/// the settings can switch it off.
GamesServices& gamesServices();

}  // namespace platform
