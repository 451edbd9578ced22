/*
 * Connects the social interface to the device's games services and turns their answers into the
 * form `Social` expects. Every handler receives an error text, and an empty one means success.
 * Some calls answer at once, before they return, and the others when the service does, so a caller
 * must be ready for both.
 */
#include "online/games/social_provider.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/ksi_app.h"
#include "platform/games_services.h"

namespace ks {
namespace {

using platform::GamesServices;
using platform::gamesServices;

constexpr const char* INVALID_PARAMS = "invalid params";
constexpr const char* UNKNOWN_ERROR = "unknown error";

// The service reports only success or failure, so the id is bound here to tell the receiver which
// entry was meant. The handler is called without a check and must not be empty.
GamesServices::Outcome Answering(const std::string& id, ISocialProvider::SubmitHandler handler) {
    return [id, handler = std::move(handler)](bool succeeded) { handler(id, succeeded ? "" : UNKNOWN_ERROR); };
}

}  // namespace

bool Social_Platform::authenticated() const { return gamesServices().signedIn(); }

std::string Social_Platform::userID() const { return gamesServices().userId(); }

void Social_Platform::Init() { gamesServices().Init(); }

void Social_Platform::Authenticate(std::function<void(Error)> handler) {
    // Already signed in, so the handler runs before this call returns.
    if (authenticated()) return handler("");
    gamesServices().SignIn([handler](bool succeeded) { handler(succeeded ? "" : UNKNOWN_ERROR); });
}

void Social_Platform::LoadAchievements(const std::vector<std::string>& ids, AchievementsHandler handler) {
    if (!handler) return;
    // An empty request is an error, not an empty success, and does not reach the service.
    if (ids.empty()) return handler({}, INVALID_PARAMS);
    ksi::App::Log("LoadAchievements");
    // The ids and the handler are copied into the callback because the caller's own may be gone
    // when it runs. No value at all means that the request failed; an empty list is a success.
    gamesServices().LoadAchievements([ids, handler](const std::optional<std::vector<GamesServices::Achievement>>& all) {
        if (!all) return handler({}, UNKNOWN_ERROR);
        ksi::App::Log("LoadAchievements callback");
        std::vector<Achievement> wanted;
        for (const auto& [id, percent] : *all) {
            ksi::App::Log(fmt::format("LoadAchievements: id={} percent={}", id, percent));
            // The service returns its whole list, and only requested ids are passed on. Asking for
            // "a" and "b" when it has "b" and "c" gives just "b".
            if (std::ranges::count(ids, id) == 0) continue;
            ksi::App::Log("LoadAchievements added");
            wanted.push_back({id, static_cast<float>(percent)});
        }
        handler(wanted, "");
    });
}

void Social_Platform::LoadLeaderboard(const std::string& id, LeaderboardHandler handler) {
    if (!handler) return;
    // On this and other errors the handler gets a default entry, so it must look at the error
    // before using the id or the value.
    if (id.empty()) return handler({}, INVALID_PARAMS);
    ksi::App::Log("LoadLeaderboard id=" + id);
    gamesServices().LoadScores(id, [id, handler](const std::vector<GamesServices::Score>& scores) {
        ksi::App::Log("LoadScores");
        std::optional<Leaderboard> own;
        for (const auto& [user, value] : scores) {
            ksi::App::Log(fmt::format("LoadScores: user={} value={}", user, value));
            // The list can hold other players' scores. The first one that belongs to the signed-in
            // user is taken; the rest are just logged.
            if (own || user != gamesServices().userId()) continue;
            ksi::App::Log("LoadScores added");
            own = Leaderboard{id, value};
        }
        // A player without a score on this board gets an error, which leaves the caller's local
        // value untouched.
        own ? handler(*own, "") : handler({}, "no score");
    });
}

void Social_Platform::SubmitAchievement(const std::string& id, float percent, SubmitHandler handler) {
    ksi::App::Log(fmt::format("SubmitAchievement: id={} percent={}", id, percent));
    gamesServices().ReportProgress(id, percent, Answering(id, std::move(handler)));
}

void Social_Platform::SubmitLeaderboard(const std::string& id, std::int64_t value, SubmitHandler handler) {
    ksi::App::Log(fmt::format("SubmitLeaderboard: id={} value={}", id, value));
    gamesServices().ReportScore(id, value, Answering(id, std::move(handler)));
}

void Social_Platform::ShowAchievementsUI() { gamesServices().ShowAchievements(); }

void Social_Platform::ShowLeaderboardUI() { gamesServices().ShowLeaderboards(); }

bool Social_Platform::supported() const { return gamesServices().supported(); }

}  // namespace ks
