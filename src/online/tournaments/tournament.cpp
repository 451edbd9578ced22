/*
 * Builds a tournament from a server entry, takes later replies into it and ranks its players by
 * score. The order matters: IsSupported accepts the entry, Create fixes the id, level, times, cost
 * and prizes, and Update then refreshes the joined flag, the final prize and the scores. The
 * players live in one map by id, which UpdatePlayer fills and FindMe searches for the signed-in
 * player.
 */
#include "online/tournaments/tournament.h"

#include <algorithm>

#include "core/app.h"
#include "core/platform.h"
#include "level/level_desc.h"
#include "online/json_lists.h"

namespace ks {
namespace {

constexpr std::string_view PLAYER_ID_PREFIX = "Facebook_";

// Names must match whole. Listing "dev" beside the platform's name keeps the entry to dev builds.
bool IsForThisBuild(const std::string& platformList) {
    const std::vector<std::string> platforms = Split(platformList, ',');
    const auto lists = [&platforms](std::string_view name) {
        return std::count(platforms.begin(), platforms.end(), name) > 0;
    };
    return lists(Platform::name()) && (App::devBuild() || !lists("dev"));
}

std::optional<TournamentFinalPrize> ReadFinalPrize(const JsonData& entry) {
    const auto json = entry.GetObject("finalPrize");
    if (!json) return std::nullopt;
    const std::optional<TournamentPrize> prize = TournamentPrize::Parse(*json);
    // A final prize that can't be parsed still gives a result, with noPrize set and the place
    // kept. Only an entry without the object gives none.
    return TournamentFinalPrize{prize.value_or(TournamentPrize()), entry.GetInt("finalPlace").value_or(0), !prize};
}

}  // namespace

std::optional<TournamentPrize> TournamentPrize::Parse(const JsonData& json) {
    const auto from = json.GetInt("fromPlace");
    const auto to = json.GetInt("toPlace");
    const auto cash = json.GetInt("cash");
    const auto coins = json.GetInt("coins");
    const auto item = json.GetString("item");
    // An amount over its limit rejects the whole prize and is not cut down: 100'000 cash passes,
    // 100'001 does not. The item must be present, even if empty.
    if (!from || !to || !cash || !coins || !item || *cash > MAX_CASH || *coins > MAX_COINS) return std::nullopt;
    return TournamentPrize{{*cash, *coins}, *item, *from, *to};
}

bool Tournament::IsSupported(const JsonData& entry) {
    // The costs are tested for presence, not value, so a cost of 0 passes. ReadTournament
    // dereferences "level" unchecked and relies on this test.
    return entry.GetInt("version") == SUPPORTED_TOURNAMENT_VERSION &&
           IsForThisBuild(entry.GetString("platforms").value_or("")) && entry.GetString("level") &&
           entry.GetString("startTime") && entry.GetString("endTime") && entry.GetString("resultsTime") &&
           entry.GetInt("joinCostCash") && entry.GetInt("joinCostCoins");
}

std::shared_ptr<Tournament> Tournament::Create(const std::string& id, const JsonData& entry, LevelDesc& level) {
    const auto timeOf = [&entry](std::string_view name) {
        return DateTime::ParseIso8601(entry.GetString(name).value_or(""));
    };
    const auto start = timeOf("startTime");
    const auto end = timeOf("endTime");
    const auto results = timeOf("resultsTime");
    if (!start || !end || !results) return nullptr;

    const auto tournament = std::make_shared<Tournament>();
    tournament->m_id = id;
    tournament->m_level = &level;
    tournament->m_startTime = *start;
    tournament->m_endTime = *end;
    tournament->m_resultsTime = *results;
    tournament->m_joinCost = {entry.GetInt("joinCostCash").value_or(0), entry.GetInt("joinCostCoins").value_or(0)};
    for (const JsonData& json : ObjectsIn(entry.GetArray("prizes"))) {
        if (const auto prize = TournamentPrize::Parse(json)) tournament->m_prizes.push_back(*prize);
    }
    std::ranges::stable_sort(tournament->m_prizes, {}, &TournamentPrize::fromPlace);
    // Gives the signed-in player an entry before the server lists one, since SetScore refuses a
    // score while FindMe finds nobody.
    if (Facebook::connected() && Facebook::hasPlayer()) tournament->UpdatePlayer(Facebook::player()->id(), 0);
    return tournament;
}

void Tournament::Update(const JsonData& entry, std::span<const GameServer_Azure::TournamentEntrant> players) {
    m_joined = entry.GetBool("joined").value_or(false);
    m_finalPrize = ReadFinalPrize(entry);
    // A reply lists the cup's players, who may be tens of thousands, so the cup holds at least as many.
    m_players.reserve(std::max(m_players.size(), players.size()));
    for (const auto& [id, score] : players) {
        // "Facebook_42" is kept as "42", the form compared with Facebook::meID(); entrants without
        // the prefix are skipped. A player absent from the reply keeps the last score.
        if (id.starts_with(PLAYER_ID_PREFIX)) UpdatePlayer(id.substr(PLAYER_ID_PREFIX.size()), score);
    }
}

DateTime Tournament::curTime() { return ksi::App::timeUTC(); }

std::vector<Tournament::PlayerPtr> Tournament::GetSortedPlayers() const {
    // By the scores copied beside them: a tournament may have tens of thousands of players.
    std::vector<std::pair<int, const PlayerPtr*>> byScore;
    byScore.reserve(m_players.size());
    for (const auto& [id, player] : m_players) byScore.emplace_back(player->score(), &player);
    // The pointers refer to entries of m_players, which must not change until they are copied out
    // below.
    std::ranges::stable_sort(byScore, std::greater(), &std::pair<int, const PlayerPtr*>::first);
    std::vector<PlayerPtr> sorted;
    sorted.reserve(byScore.size());
    for (const auto& [score, player] : byScore) sorted.push_back(*player);
    return sorted;
}

int Tournament::GetMyPlace() const {
    const std::vector<PlayerPtr> sorted = GetSortedPlayers();
    const auto me = std::ranges::find_if(sorted, &TournamentPlayer::me);
    // When nobody matches, the distance to the end is already the number of players, so only a
    // found index gets the 1 added: index 2 is place 3.
    return static_cast<int>(me - sorted.begin()) + (me == sorted.end() ? 0 : 1);
}

int Tournament::GetMyScore() const {
    const TournamentPlayer* me = FindMe();
    return me ? me->score() : 0;
}

bool Tournament::SetScore(int score) {
    TournamentPlayer* me = FindMe();
    if (!me || me->score() >= score) return false;
    me->SetScore(score);
    return true;
}

TournamentPlayer* Tournament::FindMe() const {
    const PlayerPtr* player = m_players.Find(Facebook::meID());
    // me() also refuses an empty id, which an entrant named by the bare prefix would leave in the
    // map.
    return player && (*player)->me() ? player->get() : nullptr;
}

void Tournament::UpdatePlayer(const std::string& id, int score) {
    // A new id starts as a null pointer and is filled at once, because the other methods
    // dereference the entries unchecked.
    PlayerPtr& player = m_players[id];
    if (!player) player = std::make_shared<TournamentPlayer>(id, score);
    // The own best may not have reached the server yet.
    player->SetScore(player->me() ? std::max(player->score(), score) : score);
}

}  // namespace ks
