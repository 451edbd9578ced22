/*
 * Collects achievement progress and leaderboard values from finished levels and new ranks, and
 * brings them to the platform. `Init` reads the definitions from the catalogue and then the stored
 * values. Once the player is signed in, the platform's values are requested one time and merged
 * with the local ones. Only after both kinds have been answered does `ManualUpdate` submit entries
 * that are not marked as uploaded. The provider's answers refer back to this object, so it must
 * outlive them.
 */
#include "online/games/social.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "account/catalogue/global_params.h"
#include "core/ksi_app.h"
#include "level/level_states.h"

namespace ks {
namespace {

constexpr double FULL_PERCENT = 100;

int CountOf(Achievement::AchievementType type, const LevelStates& run) {
    switch (type) {
        case Achievement::AchievementType::Kill: return run.totalZombieKilled();
        case Achievement::AchievementType::Kill_Grenade: return run.zombieKilled_Grenade();
        case Achievement::AchievementType::Kill_Headshot: return run.zombieKilled_Headshot();
        // Types that no level result can advance, such as `Rank`, give 0, which `Advance` ignores.
        default: return 0;
    }
}

int FigureOf(Leaderboard::LeaderboardType type, const LevelStates& run) {
    using Type = Leaderboard::LeaderboardType;
    switch (type) {
        case Type::Kill: return run.totalZombieKilled();
        case Type::Kill_Grenade: return run.zombieKilled_Grenade();
        case Type::Kill_Headshot: return run.zombieKilled_Headshot();
        case Type::MetresSurvived: return run.metersRunned();
        case Type::MaxExplodedZombies: return run.maxExplodedZombies();
        case Type::Kill_Fat:
            return run.fatZombieKilled_Weapon() + run.fatZombieKilled_Headshot() + run.fatZombieKilled_Grenade();
    }
    return 0;
}

// A count of 30 towards a value of 200 adds 30 * 100 / 200 = 15 percent, and the sum stops at 100.
// The check on `value` also prevents a division by zero. An achievement counts as complete from
// 99.99, so a sum that rounding leaves just short of 100 is finished too.
void Advance(Social::AchievementData& achievement, int count) {
    if (count <= 0 || achievement.complete() || achievement.value <= 0) return;
    achievement.percentCompleted =
        std::min(FULL_PERCENT, achievement.percentCompleted + count * FULL_PERCENT / achievement.value);
    achievement.uploaded = false;
}

// A cumulative board at 500 with a figure of 30 goes to 530; any other board keeps its best and
// stays at 500. `room` stops the sum at the largest value instead of overflowing. It relies on the
// stored value never being negative, which `Load` ensures.
void Advance(Social::LeaderboardData& leaderboard, std::int64_t figure) {
    if (figure <= 0) return;
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - leaderboard.value;
    const std::int64_t value =
        Leaderboard::IsCumulativeType(leaderboard.type) ? leaderboard.value + std::min(figure, room) : figure;
    if (value <= leaderboard.value) return;
    leaderboard.value = value;
    leaderboard.uploaded = false;
}

/// The higher value wins; answers whether the platform has it.
template <class Number>
bool Reconcile(Number& local, Number onPlatform) {
    // Local 40 against 60 on the platform becomes 60 and needs no upload. Local 60 against 40
    // stays 60 and answers false, so it will be submitted.
    local = std::max(local, onPlatform);
    return local == onPlatform;
}

// The first definition of an id stays; a later one is reported and dropped.
template <class Data>
void Define(OrderedMap<std::string, Data>& entries, const char* kind, const std::string& id, const Data& data) {
    if (entries.contains(id)) return ksi::App::Error(fmt::format("{} {} is duplicated", kind, id));
    entries[id] = data;
}

// The handler keeps a copy of the entry as it was sent. If the entry has grown from 25 to 40
// percent meanwhile, the two differ and it stays unmarked. After an error it also stays unmarked,
// and goes out again with the next submission.
template <class Data>
ISocialProvider::SubmitHandler MarkingUploaded(OrderedMap<std::string, Data>& entries, const char* failure,
                                               const Data& sent) {
    return [&entries, failure, sent](const std::string& id, const std::string& error) {
        if (!error.empty()) return ksi::App::Log(fmt::format("{}{} error:{}", failure, id, error));
        // What has grown while the answer was under way still has to be submitted.
        if (Data* entry = entries.Find(id); entry && *entry == sent) entry->uploaded = true;
    };
}

}  // namespace

void Social::Init() {
    // The flag has to be set before `Load`, which returns at once without it. The definitions also
    // come first, because `Load` fills only entries that exist.
    if (std::exchange(m_initialized, true)) return;
    m_provider->Init();
    ReadDefinitions();
    Load();
    m_loginState = LoginState::Initial;
}

void Social::Load() {
    if (!m_initialized) return;
    m_loginState = static_cast<LoginState>(m_prefs.GetInt("loginState"));
    for (auto& [id, achievement] : m_achievements) {
        achievement.percentCompleted = m_prefs.GetFloat("achievement", id);
        achievement.uploaded = false;
    }
    for (auto& [id, leaderboard] : m_leaderboards) {
        const std::int64_t stored = m_prefs.GetInt64("leaderboard", id);
        // A negative stored value is ignored and the current one stays. Otherwise the entry is
        // rebuilt with its type, which also clears its uploaded mark.
        if (stored >= 0) leaderboard = {leaderboard.type, stored};
    }
}

void Social::Save() {
    if (!m_initialized) return;
    m_prefs.SetInt(static_cast<int>(m_loginState), "loginState");
    for (const auto& [id, achievement] : m_achievements) {
        m_prefs.SetFloat(static_cast<float>(achievement.percentCompleted), "achievement", id);
    }
    for (const auto& [id, leaderboard] : m_leaderboards) m_prefs.SetInt64(leaderboard.value, "leaderboard", id);
}

void Social::ManualUpdate() {
    if (!authenticated()) return;
    RequestPlatformValuesOnce();
    // The order of the conditions matters: the upload request is taken back only when both answers
    // are in, so one made earlier waits for them.
    if (m_hasAchievements && m_hasLeaderboards && std::exchange(m_uploadValues, false)) SubmitValues();
}

void Social::OnLevelEnd(const LevelStates* lstates) {
    if (!m_initialized || !lstates) return;
    for (auto& [id, achievement] : m_achievements) Advance(achievement, CountOf(achievement.type, *lstates));
    for (auto& [id, leaderboard] : m_leaderboards) Advance(leaderboard, FigureOf(leaderboard.type, *lstates));
    // Only a request: the values go out in a later `ManualUpdate`, once the player is signed in.
    m_uploadValues = true;
}

void Social::OnRankReached(int rank) {
    if (!m_initialized) return;
    for (auto& [id, achievement] : m_achievements) {
        const bool reached = achievement.type == Achievement::AchievementType::Rank && achievement.value <= rank;
        // Passing the achievement's own value as the count adds exactly 100 percent, so a rank is
        // reached in one step. Ranks below the current one are completed as well, for instance
        // value 5 at rank 7.
        if (reached) Advance(achievement, achievement.value);
    }
    m_uploadValues = true;
}

void Social::ReadDefinitions() {
    const GlobalParams& catalogue = ksi::App::globalParams();
    for (const Achievement* it : catalogue._Achievements) {
        if (it)
            Define(m_achievements, "achievement", it->achievementID(), {it->achievementType(), it->achievementValue()});
    }
    for (const Leaderboard* it : catalogue._Leaderboards) {
        if (it) Define(m_leaderboards, "leaderboard", it->leaderboardID(), {it->leaderboardtType()});
    }
}

void Social::SignIn(ShowUIScreen screen) {
    // Switched off, there is nothing to sign in to: the sign-in could only fail.
    if (!supported()) return;
    // Remembered because the sign-in may answer much later; a newer call replaces the screen.
    m_showUIScreenOnAuthenticate = screen;
    if (m_provider->authenticated()) return OnSignedIn();

    m_provider->Authenticate([this](const std::string& error) {
        m_loginState = error.empty() ? LoginState::Logined : LoginState::Refused;
        if (!error.empty()) return ksi::App::Error("Failed to authenticate user. error=" + error);
        ksi::App::Log("Authenticated, checking achievements");
        OnSignedIn();
    });
}

void Social::OnSignedIn() {
    RequestPlatformValuesOnce();
    // Taken out while it is read, so the screen opens once per request.
    const ShowUIScreen screen = std::exchange(m_showUIScreenOnAuthenticate, ShowUIScreen::None);
    if (screen == ShowUIScreen::Achievements) m_provider->ShowAchievementsUI();
    if (screen == ShowUIScreen::Leaderboard) m_provider->ShowLeaderboardUI();
}

// Both `ManualUpdate` and `OnSignedIn` come here, whichever is first. The flag is set before the
// requests and not cleared again, so a failed request is not repeated.
void Social::RequestPlatformValuesOnce() {
    if (std::exchange(m_achievementsAndLeaderboardRequested, true)) return;
    for (const auto& [id, leaderboard] : m_leaderboards) {
        m_provider->LoadLeaderboard(id, std::bind_front(&Social::OnPlatformLeaderboard, this));
    }
    std::vector<std::string> ids;
    for (const auto& [id, achievement] : m_achievements) ids.push_back(id);
    m_provider->LoadAchievements(ids, std::bind_front(&Social::OnPlatformAchievements, this));
}

void Social::OnPlatformLeaderboard(const ISocialProvider::Leaderboard& leaderboard, const std::string& error) {
    if (!error.empty()) {
        ksi::App::Error(error);
    } else if (LeaderboardData* local = m_leaderboards.Find(leaderboard.id)) {
        local->uploaded = Reconcile(local->value, leaderboard.value);
    }
    // Errors count as answers too, so one failing board does not hold back the rest. With three
    // boards the third answer permits submitting. This needs exactly one answer for each request.
    if (++m_leaderboardAnswers == m_leaderboards.size()) m_hasLeaderboards = m_uploadValues = true;
}

void Social::OnPlatformAchievements(const std::vector<ISocialProvider::Achievement>& achievements,
                                    const std::string& error) {
    // Set before the error check: after a failed answer the local values are still submitted.
    m_hasAchievements = m_uploadValues = true;
    if (!error.empty()) return ksi::App::Error(error);
    for (const auto& [id, percent] : achievements) {
        if (AchievementData* local = m_achievements.Find(id))
            local->uploaded = Reconcile<double>(local->percentCompleted, percent);
    }
}

void Social::SubmitValues() {
    for (const auto& [id, achievement] : m_achievements) {
        if (achievement.uploaded) continue;
        // The platform gets whole percents, 12.4 going out as 12, while the local value keeps its
        // fraction for further progress.
        const auto percent = static_cast<float>(std::nearbyint(achievement.percentCompleted));
        m_provider->SubmitAchievement(id, percent,
                                      MarkingUploaded(m_achievements, "unable to submit achievement ", achievement));
    }
    for (const auto& [id, leaderboard] : m_leaderboards) {
        if (leaderboard.uploaded) continue;
        m_provider->SubmitLeaderboard(id, leaderboard.value,
                                      MarkingUploaded(m_leaderboards, "unable to submit leaderboard ", leaderboard));
    }
}

}  // namespace ks
