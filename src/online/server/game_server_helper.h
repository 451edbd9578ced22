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
    /// Null for null.
    static RequestPtr OverrideGameData(const GameData* serverGameData);
    static RequestPtr SendPurchases();
    /// Sees that the tournament scores go out at once.
    static void ForcePostMultiplayerData();
    static void DropConnectionTimer() { GameServer_Azure::DropConnectionTimer(); }
    static void SetPlayerSharedData();

    /// The store version of the last queued upload; -1 before the first.
    static int lastSentVersion() { return m_lastSentVersion; }

    /// The last reply, if it holds a save of another device or history, or a newer one, and that save was not loaded
    /// from it already.
    static RequestPtr NewestOrOtherVersionExist();
    /// The reply's save has been loaded into this device, so it offers it no more. Until the override's answer comes,
    /// the reply would offer the same save again, and loading it twice would throw away what was played in between.
    static void SetGameDataLoaded(const RequestPtr& reply) { m_loadedReply = reply; }
    /// The first purchase of the last reply that the profile lacks.
    static std::optional<Product> NewProductExist();
    static void RemoveNewProduct(const Product& product);

private:
    static inline int m_lastSentVersion = -1;
    static inline std::weak_ptr<GameServer_Azure::IRequest> m_loadedReply;
};

}  // namespace ks
