/*
 * Keeps a descending list of scores for each survival level, with the player's name, and mirrors
 * both to the preferences. Init loads them once; until then a new name or a level result is
 * ignored. Loading and finishing a level both send that level's best score to the game server.
 * Lookups read the front of a list unchecked, so no list may be left empty.
 */
#include "account/scores.h"

#include <algorithm>

#include "level/goals/level_progress_helper.h"
#include "level/level.h"
#include "online/server/game_server.h"

namespace ks {

void Scores::SortScores(std::vector<int>& scores) { std::ranges::sort(scores, std::greater()); }

void Scores::Init() {
    if (m_initialized) return;
    m_initialized = true;
    Load();
}

void Scores::Reload() {
    // Before Init there is nothing to refresh, as Init will load by itself.
    if (m_initialized) Load();
}

void Scores::SetPlayerData(const PlayerName& playerName) {
    if (!m_initialized || playerName == m_playerName) return;
    m_playerName = playerName;
    Save();
}

int Scores::GetLevelScore(const std::string& levelID) const {
    const std::vector<int>* scores = m_levelScores.Find(levelID);
    return scores ? scores->front() : -1;
}

std::vector<int> Scores::GetLevelScores(const std::string& levelID) const {
    const std::vector<int>* scores = m_levelScores.Find(levelID);
    return scores ? *scores : std::vector<int>();
}

OrderedMap<std::string, int> Scores::GetTopScores() const {
    OrderedMap<std::string, int> top;
    for (const auto& [levelID, scores] : m_levelScores) top[levelID] = scores.front();
    return top;
}

void Scores::OnLevelEnd(const Level* level, const LevelStates* lstates) {
    if (!m_initialized || !level || level->_LevelID.empty()) return;
    const int value = LevelProgressHelper::GetSurvivalValue(LevelProgressHelper::GetProgress(level), lstates);
    // A result below 1 is dropped before the map is touched, so it leaves no empty list behind.
    if (value < 1) return;

    std::vector<int>& scores = m_levelScores[level->_LevelID];
    scores.push_back(value);
    SortScores(scores);
    GameServer_Azure::SetScore(level->_LevelID, scores.front());
    Save();
}

void Scores::Load() {
    const PlayerName name(m_prefs.GetString("firstPlayerName"), m_prefs.GetString("lastPlayerName"));
    // With no stored name the current one stays, at first the default.
    if (!name.empty()) m_playerName = name;

    m_levelScores.clear();
    for (int level = 0, levelCount = m_prefs.GetCount("levelCount"); level < levelCount; ++level) {
        const std::string levelID = m_prefs.GetString("levelID", level);
        const int count = std::min(m_prefs.GetInt("levelScoreCount", level), MAX_SCORE_COUNT);
        // A level without an identifier or without scores is skipped, which keeps empty lists out
        // of the map.
        if (levelID.empty() || count <= 0) continue;

        std::vector<int> scores;
        for (int i = 0; i < count; ++i) scores.push_back(m_prefs.GetInt("levelScore", level, i));
        // The front must be the best score whatever order the store held.
        SortScores(scores);
        GameServer_Azure::SetScore(levelID, scores.front());
        m_levelScores[levelID] = std::move(scores);
    }
}

void Scores::Save() {
    m_prefs.SetString(m_playerName.firstName(), "firstPlayerName");
    m_prefs.SetString(m_playerName.lastName(), "lastPlayerName");

    m_prefs.SetCount(m_levelScores.size(), "levelCount");
    for (int level = 0; const auto& [levelID, scores] : m_levelScores) {
        // Lists in memory are not trimmed: of 12 scores the first 10 are written, and these are
        // the best because the list is sorted.
        const int count = std::min(static_cast<int>(scores.size()), MAX_SCORE_COUNT);
        m_prefs.SetString(levelID, "levelID", level);
        m_prefs.SetInt(count, "levelScoreCount", level);
        for (int i = 0; i < count; ++i) m_prefs.SetInt(scores[i], "levelScore", level, i);
        ++level;
    }
}

}  // namespace ks
