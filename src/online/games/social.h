#pragma once

#include <memory>

#include "account/catalogue/achievement.h"
#include "account/catalogue/leaderboard.h"
#include "account/preferences/player_preferences.h"
#include "core/data/ordered_map.h"
#include "online/games/social_provider.h"

namespace ks {

class LevelStates;

/// The player's achievements and leaderboard values. They add up locally, signed in or not; once a launch they are
/// reconciled with the platform's, the higher value winning. `KS_APP` owns it for good. Before `Init` it does nothing.
class Social {
public:
    struct AchievementData {
        static constexpr double COMPLETE_PERCENT = 99.99;

        Achievement::AchievementType type = Achievement::AchievementType::Kill;
        int value = 0;  ///< The count or the rank to reach.
        double percentCompleted = 0;
        bool uploaded = false;

        bool complete() const { return percentCompleted >= COMPLETE_PERCENT; }
        bool operator==(const AchievementData&) const = default;
    };

    struct LeaderboardData {
        Leaderboard::LeaderboardType type = Leaderboard::LeaderboardType::Kill;
        std::int64_t value = 0;
        bool uploaded = false;

        bool operator==(const LeaderboardData&) const = default;
    };

    explicit Social(std::unique_ptr<ISocialProvider> provider = std::make_unique<Social_Platform>())
        : m_provider(std::move(provider)) {}

    void Init();
    void Load();
    void Save();
    void ManualUpdate();

    /// The device has games services to sign in to. Where it has none, their buttons are not offered.
    bool supported() const { return m_initialized && m_provider->supported(); }
    bool authenticated() const { return m_initialized && m_provider->authenticated(); }
    void Authenticate() { SignIn(ShowUIScreen::None); }
    // These sign in first if need be.
    void ShowAchievementsUI() { SignIn(ShowUIScreen::Achievements); }
    void ShowLeaderboardUI() { SignIn(ShowUIScreen::Leaderboard); }

    void OnLevelEnd(const LevelStates* lstates);
    void OnRankReached(int rank);

    /// Null for an unknown id.
    const AchievementData* GetAchivement(const std::string& id) const { return m_achievements.Find(id); }
    const LeaderboardData* GetLeaderboard(const std::string& id) const { return m_leaderboards.Find(id); }

private:
    enum class ShowUIScreen { None, Achievements, Leaderboard };
    enum class LoginState { Initial, Logined, Refused };

    void ReadDefinitions();
    void SignIn(ShowUIScreen screen);
    void OnSignedIn();
    void RequestPlatformValuesOnce();
    void OnPlatformLeaderboard(const ISocialProvider::Leaderboard& leaderboard, const std::string& error);
    void OnPlatformAchievements(const std::vector<ISocialProvider::Achievement>& achievements,
                                const std::string& error);
    void SubmitValues();

    OrderedMap<std::string, AchievementData> m_achievements;
    OrderedMap<std::string, LeaderboardData> m_leaderboards;
    std::unique_ptr<ISocialProvider> m_provider;
    PlayerPreferences::Prefs m_prefs{"social"};
    ShowUIScreen m_showUIScreenOnAuthenticate = ShowUIScreen::None;
    LoginState m_loginState = LoginState::Initial;
    std::size_t m_leaderboardAnswers = 0;
    bool m_hasAchievements = false;
    bool m_hasLeaderboards = false;
    bool m_uploadValues = false;
    bool m_achievementsAndLeaderboardRequested = false;
    bool m_initialized = false;
};

}  // namespace ks
