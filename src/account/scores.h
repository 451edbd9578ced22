#pragma once

#include <string>
#include <vector>

#include "account/preferences/player_preferences.h"
#include "online/friends/player_name.h"

namespace ks {

class Level;
class LevelStates;

/// The player's own best results in the survival levels, and the name shown beside them. Owned by `App`.
/// Changes go into the store at once and reach the disk with the profile's next save.
class Scores {
public:
    static constexpr int MAX_SCORE_COUNT = 10;  ///< Kept between sessions, for each level.

    void Init();
    void Reload();

    const PlayerName& playerName() const { return m_playerName; }
    void SetPlayerData(const PlayerName& playerName);

    /// The best score, or -1.
    int GetLevelScore(const std::string& levelID) const;
    /// Best first.
    std::vector<int> GetLevelScores(const std::string& levelID) const;
    OrderedMap<std::string, int> GetTopScores() const;

    void OnLevelEnd(const Level* level, const LevelStates* lstates);

    void Load();
    void Save();
    /// Best first.
    static void SortScores(std::vector<int>& scores);

private:
    PlayerName m_playerName{"Player", ""};
    OrderedMap<std::string, std::vector<int>> m_levelScores;  // no list is empty
    PlayerPreferences::Prefs m_prefs{"scores"};
    bool m_initialized = false;
};

}  // namespace ks
