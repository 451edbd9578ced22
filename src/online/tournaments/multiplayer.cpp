#include "online/tournaments/multiplayer.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <unordered_map>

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

using Players = std::vector<Tournament::PlayerPtr>;
using Indices = std::unordered_map<std::string, int>;

/// The places as this game stored them last, and of which tournament. Each player written in them keeps its index
/// under the store's number, which reading that text again would give: a tournament of tens of thousands of players
/// would cost a frame to read, pass the reader's limit of the members of an object, and again to look them up by id.
struct StoredPlaces {
    std::string text;
    std::weak_ptr<const Tournament> tournament;
    std::uint64_t number = 0;
};

struct Contests {
    engine::Ref<MultiplayerLevels> levels;
    Multiplayer::Tournaments tournaments;
    std::string currentTournamentID;
    PlayerPreferences::Prefs prefs{"multiplayer"};
    int serverPassport = 0;
    bool initialized = false;
    StoredPlaces storedPlaces;
    std::uint64_t placesStored = 0;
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
    const GameServer_Azure::TournamentEntrants& entrants = GameServer_Azure::multiplayerEntrants();
    const auto players = entrants.find(id);
    g_contests.tournaments[id]->Update(entry, players == entrants.end()
                                                  ? std::span<const GameServer_Azure::TournamentEntrant>()
                                                  : std::span(players->second));
}

std::optional<int> ParseInt(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A stored place is "index;state".
std::optional<int> PreviousIndex(const std::string& place) {
    const std::vector<std::string> pieces = Split(place, ';');
    return pieces.size() == 2 && ParseInt(pieces[1]) ? ParseInt(pieces[0]) : std::nullopt;
}

/// Each player's previous index, by id, in one walk of the stored places: looking each player up in them instead
/// would walk them once a player, and a reply may bring tens of thousands. The reader leaves no key given twice.
Indices PreviousIndices(const JsonData& places) {
    Indices indices;
    for (const JsonValue& pair : places.GetObjectEmumerator()) {
        const std::optional<int> index = PreviousIndex(pair.GetPairValue_String().value_or(""));
        if (index) indices.emplace(*pair.GetPairKey(), *index);
    }
    return indices;
}

void LoadPlaces(const Multiplayer::TournamentPtr& current, const Players& sorted) {
    if (g_contests.prefs.GetString(CURRENT_ID_KEY) != current->id()) return;
    const std::string text = g_contests.prefs.GetString(PLACES_KEY);
    const StoredPlaces& stored = g_contests.storedPlaces;
    const bool known = !stored.text.empty() && stored.tournament.lock() == current && text == stored.text;
    Indices read;
    if (!known) {
        const auto places = JsonData::ParseJson(text);
        if (!places || !places->isObject()) return;
        read = PreviousIndices(*places);
    }
    const auto previousOf = [&](const TournamentPlayer& player) -> std::optional<int> {
        if (known) return player.StoredPlace(stored.number);
        const auto found = read.find(player.id());
        return found == read.end() ? std::nullopt : std::optional(found->second);
    };

    for (int index = 0; index < std::ssize(sorted); ++index) {
        const std::optional<int> previous = previousOf(*sorted[index]);
        if (!previous || index < *previous) sorted[index]->SetPlaceState(TournamentPlayer::PlaceState::Up);
        if (previous && index > *previous) sorted[index]->SetPlaceState(TournamentPlayer::PlaceState::Down);
    }
}

/// The places of the current tournament, whose players are `sorted`; none without one.
StoredPlaces PlacesOf(const Multiplayer::TournamentPtr& current, const std::optional<Players>& sorted) {
    if (!current || !sorted) return {};
    StoredPlaces places{.tournament = current, .number = ++g_contests.placesStored};
    JsonWriter writer;
    writer.BeginObject();
    std::array<char, 32> place{};
    for (int index = 0; index < std::ssize(*sorted); ++index) {
        const Tournament::PlayerPtr& player = (*sorted)[index];
        char* end = std::to_chars(place.data(), place.data() + place.size(), index).ptr;
        *end++ = ';';
        end = std::to_chars(end, place.data() + place.size(), static_cast<int>(player->rankState())).ptr;
        writer.WritePair_String(player->id(), std::string_view(place.data(), end));
        player->SetStoredPlace(places.number, index);
    }
    writer.EndObject();
    places.text = writer.GetJSON();
    return places;
}

/// `later` for a reply's places, stored on the frame that takes the reply: that frame doesn't wait for the disk, and
/// what a kill before the write loses, the next reply brings again. A join or a claim is the player's and waits.
void SaveCurrentTournament(const Multiplayer::TournamentPtr& current, const std::optional<Players>& sorted,
                           bool later = false) {
    g_contests.storedPlaces = PlacesOf(current, sorted);
    g_contests.prefs.SetString(g_contests.currentTournamentID, CURRENT_ID_KEY);
    g_contests.prefs.SetString(g_contests.storedPlaces.text, PLACES_KEY);
    if (later) {
        ksi::App::prefs().SaveLater();
    } else {
        ksi::App::prefs().Save();
    }
}

void SaveCurrentTournament() {
    const auto current = Multiplayer::GetTournament(g_contests.currentTournamentID);
    SaveCurrentTournament(current, current ? std::optional(current->GetSortedPlayers()) : std::nullopt);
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
    // Sorted once: the places are loaded into the players' states, which leaves their order as it is.
    const auto current = GetTournament(g_contests.currentTournamentID);
    const auto sorted = current ? std::optional(current->GetSortedPlayers()) : std::nullopt;
    if (current) LoadPlaces(current, *sorted);
    SaveCurrentTournament(current, sorted, true);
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
