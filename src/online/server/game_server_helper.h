#pragma once

#include "online/server/game_server.h"

namespace ks {

/// Turns the saved profile into game-server requests, and answers the menus' questions about the last reply.
/// Every upload carries the whole store as it was last saved. Uploads answer null before the client's `Init`.
class GameServerHelper {
public:
    using RequestPtr = GameServer_Azure::RequestPtr;
    using GameData = GameServer_Azure::GameData;
    using Product = GameServer_Azure::Product;

    /// `toOverride` is the server's copy that this upload is to replace, or null.
    static RequestPtr SendGameData(GameServer_Azure::RequestData request, const GameData* toOverride);
    static RequestPtr SendGameData(bool requestPlayers);
    static RequestPtr JoinTournament(const std::string& tournamentID);
    /// Null for null. The copy to replace, and the one that a load has just replaced (`replaced`, or null), are
    /// remembered in the device's own store as decided about, so that no reply offers them again, even after a restart.
    static RequestPtr OverrideGameData(const GameData* serverGameData, const GameData* replaced = nullptr);
    /// What an upload would carry now.
    static GameData LocalGameData();
    static RequestPtr SendPurchases();
    /// Sees that the tournament scores go out at once.
    static void ForcePostMultiplayerData();
    static void DropConnectionTimer() { GameServer_Azure::DropConnectionTimer(); }
    /// Once a frame, after the client's: a request that failed while a tournament score or a settled cloud conflict
    /// waited for the server is followed by a new one, which the client sends on its connection interval.
    static void ManualUpdate();
    static void SetPlayerSharedData();

    /// The store version of the last queued upload; -1 before the first.
    static int lastSentVersion() { return m_lastSentVersion; }

    /// The last reply, if it holds a save of another device or history, or a newer one; never a copy that this device
    /// has decided about, nor an older version of its history. Loading one of them would throw away what was played
    /// since. A reply that holds one may mean the override was refused, lost or overtaken, so it is sent again; that
    /// stops once replies show the server holding this device's own history.
    static RequestPtr NewestOrOtherVersionExist();
    /// The first purchase of the last reply that the profile lacks.
    static std::optional<Product> NewProductExist();
    static void RemoveNewProduct(const Product& product);

private:
    static void OverrideAgain(const RequestPtr& reply);

    static inline int m_lastSentVersion = -1;
    static inline std::weak_ptr<GameServer_Azure::IRequest> m_lastOverride;
    static inline std::weak_ptr<GameServer_Azure::IRequest> m_overriddenAgainFor;
    static inline std::weak_ptr<GameServer_Azure::IRequest> m_lastReplySeen;
};

}  // namespace ks
