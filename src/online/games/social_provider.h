#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ks {

/// The platform's achievements and leaderboards as `Social` needs them. An empty error text means success.
class ISocialProvider {
public:
    struct Achievement {
        std::string id;
        float percentCompleted = 0;
    };

    struct Leaderboard {
        std::string id;
        std::int64_t value = 0;
    };

    using Error = const std::string&;
    using AchievementsHandler = std::function<void(const std::vector<Achievement>&, Error)>;
    using LeaderboardHandler = std::function<void(const Leaderboard&, Error)>;
    using SubmitHandler = std::function<void(const std::string& id, Error)>;

    virtual ~ISocialProvider() = default;

    virtual bool authenticated() const = 0;
    virtual std::string userID() const = 0;
    virtual void Init() = 0;
    virtual void Authenticate(std::function<void(Error)> handler) = 0;
    virtual void LoadAchievements(const std::vector<std::string>& ids, AchievementsHandler handler) = 0;
    /// Answers the signed-in player's own score.
    virtual void LoadLeaderboard(const std::string& id, LeaderboardHandler handler) = 0;
    virtual void SubmitAchievement(const std::string& id, float percent, SubmitHandler handler) = 0;
    virtual void SubmitLeaderboard(const std::string& id, std::int64_t value, SubmitHandler handler) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    /// False on a device without the games services, where nothing above can ever succeed.
    virtual bool supported() const { return true; }
};

/// The provider on top of the platform's games services.
class Social_Platform final : public ISocialProvider {
public:
    bool authenticated() const override;
    std::string userID() const override;
    void Init() override;
    void Authenticate(std::function<void(Error)> handler) override;
    void LoadAchievements(const std::vector<std::string>& ids, AchievementsHandler handler) override;
    void LoadLeaderboard(const std::string& id, LeaderboardHandler handler) override;
    void SubmitAchievement(const std::string& id, float percent, SubmitHandler handler) override;
    void SubmitLeaderboard(const std::string& id, std::int64_t value, SubmitHandler handler) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    bool supported() const override;
};

}  // namespace ks
