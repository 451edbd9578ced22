/*
 * Keeps the list of friends who play, joining the game server's data with the social network's
 * friend list by user id. `Init` reads the stored list once, and `ManualUpdate` later rebuilds it
 * when the server's passport has changed. A rebuild carries the ranking's memory from the old
 * entries to the new ones, saves the list and raises the passport by which others notice the
 * change. Reading and writing use the same keys and indices, so the two must be changed together.
 */
#include "online/friends/opponents.h"

#include <fmt/format.h>

#include "online/json_lists.h"
#include "online/stats/ks_stat.h"

namespace ks {
namespace {

using Opponent = Opponents::Opponent;
using Ids = std::vector<std::string>;

/// An empty list comes back from the store as one empty id.
bool SameItems(const Ids& a, const Ids& b) {
    // Without this, a friend with no items who was read from the store as {""} would look changed
    // when the server sends {}.
    const auto isEmpty = [](const Ids& ids) { return ids.empty() || ids == Ids{""}; };
    return a == b || (isEmpty(a) && isEmpty(b));
}

// The changed mark is sticky: once set it passes through further rebuilds until someone drops it.
// Suit, weapon and fun items count as a change; rank and weapon upgrades do not.
void CarryOverRanking(const Opponent& old, Opponent& fresh) {
    fresh.SetRankPlace(old.rankPlace());
    fresh.SetRankState(old.rankState());
    fresh.SetItemsChanged(old.itemsChanged() || old.suit() != fresh.suit() || old.weapon() != fresh.weapon() ||
                          !SameItems(old.funItems(), fresh.funItems()));
}

GameServer_Azure::PlayerData WithRealScoresOnly(GameServer_Azure::PlayerData data) {
    // The exchange empties the member and loops over the old scores, so the map is not changed
    // while it is being walked. From {"a": 0, "b": 120, "": 5} only "b" remains.
    for (const auto& [levelID, score] : std::exchange(data.levelScores, {})) {
        if (score > 0 && !levelID.empty()) data.levelScores[levelID] = score;
    }
    return data;
}

// Reverses the comma split in `ReadOpponent`: {"a", "b"} is stored as "a,b". An id must not
// contain a comma, or it would come back as two.
std::string Joined(const Ids& ids) { return fmt::format("{}", fmt::join(ids, ",")); }

}  // namespace

int Opponent::GetLevelScore(const std::string& levelID) const {
    const int* score = m_data.levelScores.Find(levelID);
    return score ? *score : -1;
}

void Opponents::Init() {
    if (!std::exchange(m_initialized, true)) Load();
}

void Opponents::Load() {
    m_opponents.clear();
    for (int i = 0, count = m_prefs.GetCount("opponentCount"); i < count; ++i) {
        const std::string id = m_prefs.GetString("opponentID", i);
        // An entry without an id cannot be matched to a friend, so it is skipped.
        if (!id.empty()) m_opponents[id] = ReadOpponent(i);
    }
}

void Opponents::Save() {
    // Before `Init` the list is empty, and saving it would overwrite the stored friends with a
    // count of 0.
    if (!m_initialized) return;
    m_prefs.SetCount(m_opponents.size(), "opponentCount");
    int index = 0;
    for (const auto& [id, opponent] : m_opponents) {
        m_prefs.SetString(id, "opponentID", index);
        WriteOpponent(*opponent, index++);
    }
}

void Opponents::ManualUpdate() {
    if (!m_initialized || m_serverPassport == GameServer_Azure::opponetsPassport() || !Facebook::hasFriendList())
        return;
    // Taken only once the friend list is there. Server news that arrives earlier still counts as
    // new and is handled in a later call.
    m_serverPassport = GameServer_Azure::opponetsPassport();

    const Facebook::Players friends = Facebook::friends();
    // The old map is kept until the end of the rebuild, since the new entries take their ranking
    // from it. Friends the server no longer reports drop out.
    const Map old = std::exchange(m_opponents, {});
    for (const auto& [id, data] : GameServer_Azure::opponentDatas()) {
        const Facebook::PlayerPtr* player = friends.Find(id);
        // Server data for someone who is not in the friend list is left out.
        if (!player) continue;
        (*player)->RequestPicture();
        const auto opponent = std::make_shared<Opponent>((*player)->name(), *player, WithRealScoresOnly(data));
        if (const auto* before = old.Find(id)) CarryOverRanking(**before, *opponent);
        m_opponents[id] = opponent;
    }
    Save();
    ++m_passport;
    KS_STAT::LogFBFriends(static_cast<int>(m_opponents.size()));
}

int Opponents::GetLevelScore(const std::string& opponentID, const std::string& levelID) const {
    const auto* opponent = m_opponents.Find(opponentID);
    return opponent ? (*opponent)->GetLevelScore(levelID) : -1;
}

std::shared_ptr<Opponent> Opponents::ReadOpponent(int index) const {
    GameServer_Azure::PlayerData data{.rank = m_prefs.GetInt("opRank", index),
                                      .suit = m_prefs.GetString("opSuit", index),
                                      .weapon = m_prefs.GetString("opWeapon", index),
                                      .weaponUpgrades = Split(m_prefs.GetString("opWeaponUpgrs", index), ','),
                                      .funItems = Split(m_prefs.GetString("opFunItems", index), ',')};
    for (int k = 0, count = m_prefs.GetCount("opponentLevelCount", index); k < count; ++k) {
        data.levelScores[m_prefs.GetString("opponentLevelID", index, k)] =
            m_prefs.GetInt("opponentLevelScore", index, k);
    }
    const PlayerName name(m_prefs.GetString("firstOpponentName", index), m_prefs.GetString("lastOpponentName", index));
    // The player is null, so there is no picture until a rebuild links the entry to the social
    // network. Scores are filtered here too, in case the store holds zero scores or empty level
    // ids.
    const auto opponent = std::make_shared<Opponent>(name, nullptr, WithRealScoresOnly(std::move(data)));
    opponent->SetRankPlace(m_prefs.GetInt("opRankPlace", index));
    opponent->SetRankState(static_cast<Opponent::RankState>(m_prefs.GetInt("opRankState", index)));
    return opponent;
}

void Opponents::WriteOpponent(const Opponent& opponent, int index) {
    m_prefs.SetString(opponent.name().firstName(), "firstOpponentName", index);
    m_prefs.SetString(opponent.name().lastName(), "lastOpponentName", index);
    m_prefs.SetInt(opponent.rank(), "opRank", index);
    m_prefs.SetString(opponent.suit(), "opSuit", index);
    m_prefs.SetString(opponent.weapon(), "opWeapon", index);
    m_prefs.SetString(Joined(opponent.weaponUpgrades()), "opWeaponUpgrs", index);
    m_prefs.SetString(Joined(opponent.funItems()), "opFunItems", index);
    m_prefs.SetInt(opponent.rankPlace(), "opRankPlace", index);
    m_prefs.SetInt(static_cast<int>(opponent.rankState()), "opRankState", index);
    // The count bounds the loop in `ReadOpponent`, so entries left from a longer list are not
    // read.
    m_prefs.SetCount(opponent.levelScores().size(), "opponentLevelCount", index);
    int k = 0;
    for (const auto& [levelID, score] : opponent.levelScores()) {
        m_prefs.SetString(levelID, "opponentLevelID", index, k);
        // The index moves on only here, after the id and its score have gone into the same slot.
        m_prefs.SetInt(score, "opponentLevelScore", index, k++);
    }
}

}  // namespace ks
