#pragma once

#include <memory>
#include <string>

#include "account/preferences/player_preferences.h"
#include "online/server/game_server.h"
#include "online/social/facebook.h"

namespace ks {

/// The friends who also play, with their scores and equipment. The list is stored, so it shows before the network
/// answers. `App` owns it and replaces it on a cloud load; a rebuild replaces every `Opponent` with a new one.
class Opponents {
public:
    class Opponent {
    public:
        enum class RankState { None, Stay, Up, Down };

        /// `player` is null for one that was read from the store.
        explicit Opponent(PlayerName name, Facebook::PlayerPtr player = nullptr, GameServer_Azure::PlayerData data = {})
            : m_name(std::move(name)), m_player(std::move(player)), m_data(std::move(data)) {}

        const PlayerName& name() const { return m_name; }
        /// Null until it has arrived.
        engine::Texture* picture() const { return m_player ? m_player->picture() : nullptr; }

        int rank() const { return m_data.rank; }
        const std::string& suit() const { return m_data.suit; }
        const std::string& weapon() const { return m_data.weapon; }
        const std::vector<std::string>& weaponUpgrades() const { return m_data.weaponUpgrades; }
        const std::vector<std::string>& funItems() const { return m_data.funItems; }
        const OrderedMap<std::string, int>& levelScores() const { return m_data.levelScores; }
        /// -1 without one.
        int GetLevelScore(const std::string& levelID) const;

        // What the friends ranking showed last; it keeps these itself.
        RankState rankState() const { return m_rankState; }
        void SetRankState(RankState state) { m_rankState = state; }
        /// -1 when new.
        int rankPlace() const { return m_rankPlace; }
        void SetRankPlace(int place) { m_rankPlace = place; }
        bool itemsChanged() const { return m_itemsChanged; }
        void SetItemsChanged(bool changed) { m_itemsChanged = changed; }
        void DropItemsChanged() { m_itemsChanged = false; }

    private:
        PlayerName m_name;
        Facebook::PlayerPtr m_player;
        GameServer_Azure::PlayerData m_data;
        RankState m_rankState = RankState::None;
        int m_rankPlace = -1;
        bool m_itemsChanged = false;
    };

    /// By social network user id.
    using Map = OrderedMap<std::string, std::shared_ptr<Opponent>>;

    void Init();
    void Load();
    /// Into the store, which reaches the device with its next save.
    void Save();
    /// Rebuilds the list when the game server brought news of the friends.
    void ManualUpdate();

    /// Rises with every rebuild.
    int passport() const { return m_passport; }
    Map opponents() const { return m_opponents; }
    /// -1 when the opponent or the level is not known.
    int GetLevelScore(const std::string& opponentID, const std::string& levelID) const;

private:
    std::shared_ptr<Opponent> ReadOpponent(int index) const;
    void WriteOpponent(const Opponent& opponent, int index);

    Map m_opponents;
    PlayerPreferences::Prefs m_prefs{"scores_facebook"};
    int m_passport = 0;
    int m_serverPassport = 0;
    bool m_initialized = false;
};

}  // namespace ks
