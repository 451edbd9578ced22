/*
 * Keeps achievement percentages and best scores in two maps, which Init fills from a JSON file and
 * Save writes back. Reports change the maps and loads copy from them during the call, but the
 * callbacks go through Later and arrive in a later frame. Sign-in gates both: until it has
 * succeeded, reports change nothing and answer false. The queued callbacks capture the service
 * itself, which holds because it is a function-local static.
 */
#include "platform/games_services.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/host/device.h"
#include "engine/math/scalar.h"
#include "platform/config.h"
#include "platform/later.h"
#include "platform/system_card.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;
using Records = nlohmann::ordered_map<std::string, std::int64_t>;

constexpr const char* LOCAL_PLAYER = "local";
constexpr double COMPLETE_PERCENT = 100;

std::string RecordFile() { return engine::Device::info().dataFolder + "/games_services.json"; }

// `contains` has to come first, since indexing a const Json with a missing key is undefined.
// Values that aren't integers are skipped: {"a": 50, "b": 1.5} yields only a.
Records RecordsIn(const Json& file, const char* section) {
    Records records;
    if (!file.contains(section) || !file[section].is_object()) return records;
    for (const auto& [id, value] : file[section].items()) {
        if (value.is_number_integer()) records[id] = value.get<std::int64_t>();
    }
    return records;
}

/// The ids are the only names this service knows: "kill_100_zombies" reads as "kill 100 zombies".
std::vector<SystemCard::Row> RowsOf(const Records& records, std::string_view unit) {
    std::vector<SystemCard::Row> rows;
    for (const auto& [id, value] : records) {
        rows.push_back({id, fmt::format("{}{}", value, unit)});
        std::ranges::replace(rows.back().label, '_', ' ');
    }
    return rows;
}

class DesktopGamesServices final : public GamesServices {
public:
    void Init() override {
        // Text that doesn't parse gives a discarded value instead of an exception; it contains no
        // section, so both maps start empty.
        const Json file = Json::parse(engine::ReadFile(RecordFile()).value_or(""), nullptr, false);
        m_percents = RecordsIn(file, "achievements");
        m_scores = RecordsIn(file, "leaderboards");
    }

    bool supported() const override { return Config::current().gamesServices; }
    bool signedIn() const override { return m_signedIn; }
    std::string userId() const override { return m_signedIn ? LOCAL_PLAYER : ""; }

    void SignIn(Outcome done) override {
        Later([this, done = std::move(done)] {
            m_signedIn = supported();
            done(m_signedIn);
        });
    }

    void LoadAchievements(std::function<void(const std::optional<std::vector<Achievement>>&)> done) override {
        std::vector<Achievement> achievements;
        for (const auto& [id, percent] : m_percents) achievements.push_back({id, static_cast<double>(percent)});
        // The list is copied during the call, so reports made before the answer arrives aren't in
        // it.
        Later([achievements = m_signedIn ? std::optional(achievements) : std::nullopt, done] { done(achievements); });
    }

    void LoadScores(const std::string& leaderboardId, std::function<void(const std::vector<Score>&)> done) override {
        std::vector<Score> scores;
        if (m_signedIn) scores.push_back({LOCAL_PLAYER, m_scores[leaderboardId]});
        Later([scores, done] { done(scores); });
    }

    void ReportProgress(const std::string& achievementId, double percent, Outcome done) override {
        // Clamped first, then cut to a whole number: 33.9 is kept as 33 and 120 as 100.
        Raise(m_percents, achievementId, static_cast<std::int64_t>(engine::Clamp(percent, 0.0, COMPLETE_PERCENT)),
              done);
    }

    void ReportScore(const std::string& leaderboardId, std::int64_t value, Outcome done) override {
        Raise(m_scores, leaderboardId, value, done);
    }

    // The rows are read on every frame, since the game submits its records only after it has signed in.
    void ShowAchievements() override {
        SystemCard::ShowList(SystemCard::Kind::Achievements, "Achievements",
                             [this] { return RowsOf(m_percents, "%"); });
    }
    void ShowLeaderboards() override {
        SystemCard::ShowList(SystemCard::Kind::Scores, "Best scores", [this] { return RowsOf(m_scores, ""); });
    }

private:
    /// Reports come in bursts, so the first answer of a burst writes the file for all of them.
    void Raise(Records& records, const std::string& id, std::int64_t value, const Outcome& done) {
        if (m_signedIn) {
            // A record never goes down: 60 after 80 leaves 80. A new id starts from the 0 that
            // operator[] creates.
            records[id] = std::max(records[id], value);
            m_unsaved = true;
        }
        // Three reports in one frame queue three answers: the first Save writes all three records
        // and clears m_unsaved, the others succeed without touching the disk.
        Later([this, accepted = m_signedIn, done] { done(accepted && Save()); });
    }

    bool Save() {
        // Without a data folder the records live in memory only, and the save counts as done.
        if (m_unsaved && !engine::Device::info().dataFolder.empty()) {
            const Json file{{"achievements", m_percents}, {"leaderboards", m_scores}};
            // A failed write leaves m_unsaved set, so the next answer tries again. The replace
            // handler substitutes invalid UTF-8, on which dump would otherwise throw.
            if (!engine::ReplaceFile(RecordFile(), file.dump(1, ' ', false, Json::error_handler_t::replace)))
                return false;
        }
        m_unsaved = false;
        return true;
    }

    Records m_percents;
    Records m_scores;
    bool m_signedIn = false;
    bool m_unsaved = false;
};

}  // namespace

GamesServices& gamesServices() {
    static DesktopGamesServices service;
    return service;
}

}  // namespace platform
