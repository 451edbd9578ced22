#include "online/tournaments/multiplayer.h"

#include <fmt/core.h>

#include <charconv>

#include "account/preferences/player_preferences.h"
#include "core/json/json_writer.h"
#include "core/ksi_app.h"
#include "engine/assets/resources.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "online/json_lists.h"
#include "online/server/game_server_helper.h"
#include "online/social/facebook.h"
#include "platform/addresses.h"
#include "platform/config.h"

namespace ks {
namespace {

constexpr const char* CURRENT_ID_KEY = "currentTournamentID";
constexpr const char* PLACES_KEY = "currentTournamentPlaces";

struct Contests {
    engine::Ref<MultiplayerLevels> levels;
    Multiplayer::Tournaments tournaments;
    std::string currentTournamentID;
    PlayerPreferences::Prefs prefs{"multiplayer"};
    int serverPassport = 0;
    bool initialized = false;
};

Contests g_contests;

LevelDesc* FindLevel(const std::string& levelID) {
    for (LevelDesc* level : g_contests.levels->_TournamentLevels) {
        if (level && level->_LevelID == levelID) return level;
    }
    return nullptr;
}

void ReadTournament(const std::string& id, const JsonData& entry) {
    if (!Tournament::IsSupported(entry)) return;
    if (!g_contests.tournaments.contains(id)) {
        LevelDesc* level = FindLevel(*entry.GetString("level"));
        const auto tournament = level ? Tournament::Create(id, entry, *level) : nullptr;
        if (!tournament) return;
        g_contests.tournaments[id] = tournament;
    }
    g_contests.tournaments[id]->Update(entry);
}

std::optional<int> ParseInt(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A stored place is "index;state".
std::optional<int> PreviousIndex(const JsonData& places, const std::string& playerID) {
    const std::vector<std::string> pieces = Split(places.GetString(playerID).value_or(""), ';');
    return pieces.size() == 2 && ParseInt(pieces[1]) ? ParseInt(pieces[0]) : std::nullopt;
}

void LoadPlaces() {
    const auto current = Multiplayer::GetTournament(g_contests.currentTournamentID);
    if (!current || g_contests.prefs.GetString(CURRENT_ID_KEY) != current->id()) return;
    const auto places = JsonData::ParseJson(g_contests.prefs.GetString(PLACES_KEY));
    if (!places || !places->isObject()) return;

    int index = 0;
    for (const auto& player : current->GetSortedPlayers()) {
        const std::optional<int> previous = PreviousIndex(*places, player->id());
        if (!previous || index < *previous) player->SetPlaceState(TournamentPlayer::PlaceState::Up);
        if (previous && index > *previous) player->SetPlaceState(TournamentPlayer::PlaceState::Down);
        ++index;
    }
}

std::string PlacesOf(const Tournament& tournament) {
    JsonWriter writer;
    writer.BeginObject();
    int index = 0;
    for (const auto& player : tournament.GetSortedPlayers()) {
        writer.WritePair_String(player->id(), fmt::format("{};{}", index++, static_cast<int>(player->rankState())));
    }
    writer.EndObject();
    return writer.GetJSON();
}

void SaveCurrentTournament() {
    const auto current = Multiplayer::GetTournament(g_contests.currentTournamentID);
    g_contests.prefs.SetString(g_contests.currentTournamentID, CURRENT_ID_KEY);
    g_contests.prefs.SetString(current ? PlacesOf(*current) : "", PLACES_KEY);
    ksi::App::prefs().Save();
}

}  // namespace

void Multiplayer::Init() {
    if (g_contests.initialized) return;
    g_contests.currentTournamentID = g_contests.prefs.GetString(CURRENT_ID_KEY);
    g_contests.levels = engine::Resources::Load<MultiplayerLevels>("Common/MultiplayerLevels");
    g_contests.initialized = g_contests.levels && !g_contests.levels->_TournamentLevels.empty();
}

void Multiplayer::Reset() {
    if (!g_contests.initialized) return;
    g_contests.serverPassport = 0;
    g_contests.currentTournamentID = g_contests.prefs.GetString(CURRENT_ID_KEY);
}

namespace {

/// Before the client's step, so that no request carries a score that its tournament can no longer take.
void DropScoresOfEndedTournaments() {
    for (const auto& [id, tournament] : g_contests.tournaments) {
        if (!tournament->alive() && !tournament->waitForStart()) GameServer_Azure::DropTournamentScore(id);
    }
}

}  // namespace

void Multiplayer::ManualUpdate() {
    if (!g_contests.initialized) return;
    DropScoresOfEndedTournaments();
    if (g_contests.serverPassport == GameServer_Azure::multiplayerPassport()) return;
    g_contests.serverPassport = GameServer_Azure::multiplayerPassport();
    const std::optional<JsonData>& data = GameServer_Azure::multiplayerData();
    const auto entries = data ? data->GetObject("tournaments") : std::nullopt;
    if (!entries) return;

    for (const JsonValue& pair : entries->GetObjectEmumerator()) {
        if (const auto entry = pair.GetPairValue_Object()) ReadTournament(*pair.GetPairKey(), *entry);
    }
    if (!g_contests.tournaments.contains(g_contests.currentTournamentID)) DropCurrentTournament();
    LoadPlaces();
    SaveCurrentTournament();
}

Multiplayer::Tournaments Multiplayer::tournaments() { return g_contests.tournaments; }

Multiplayer::TournamentPtr Multiplayer::GetTournament(const std::string& id) {
    const TournamentPtr* tournament = id.empty() ? nullptr : g_contests.tournaments.Find(id);
    return tournament ? *tournament : nullptr;
}

Multiplayer::TournamentPtr Multiplayer::GetCurrentTournament() {
    if (!g_contests.currentTournamentID.empty()) return GetTournament(g_contests.currentTournamentID);
    TournamentPtr pick;
    for (const auto& [id, tournament] : g_contests.tournaments) {
        if (!tournament->alive() && !tournament->waitResults()) continue;
        if (!pick || (tournament->startTime() < pick->startTime() && (tournament->joined() || !pick->joined())))
            pick = tournament;
    }
    return pick;
}

bool Multiplayer::setUp() {
    const std::string& host = platform::Config::current().tournamentsHost;
    return !host.empty() && platform::IsSafeForTokens(host);
}

bool Multiplayer::joinOffered() { return GameServer_Azure::setUp() && Facebook::setUp(); }

bool Multiplayer::CanJoinTournament(const std::string& id) {
    const TournamentPtr tournament = GetTournament(id);
    return tournament && tournament->alive() && !tournament->joined() && GameServer_Azure::canJoinToTournaments();
}

void Multiplayer::SetJoinedTournament(const std::string& id) {
    if (!g_contests.initialized || id.empty()) return;
    const std::string old = std::exchange(g_contests.currentTournamentID, id);
    if (!old.empty()) ksi::App::Error("already joined to tournament " + old);
    SaveCurrentTournament();
}

void Multiplayer::SetTournamentScore(const std::string& id, const Level* level, const LevelStates* lstates) {
    const TournamentPtr tournament = GetTournament(id);
    if (!level || !lstates || !tournament || !tournament->joined()) return;
    const int score = LevelProgressHelper::GetSurvivalValue(LevelProgressHelper::GetProgress(level), lstates);
    if (score <= 0 || !tournament->SetScore(score)) return;
    GameServer_Azure::SetTournamentScore(id, score);
    GameServerHelper::ForcePostMultiplayerData();
}

void Multiplayer::OnClaimTournamentPrize(const std::string& id) {
    if (!g_contests.initialized || id != g_contests.currentTournamentID) return;
    DropCurrentTournament();
    SaveCurrentTournament();
}

void Multiplayer::DropCurrentTournament() { g_contests.currentTournamentID.clear(); }

}  // namespace ks
