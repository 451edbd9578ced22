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
    /// Null for null. The copy to replace is remembered in the device's own store until a reply shows that the
    /// server holds another one, so that it is offered no more, even after a restart.
    static RequestPtr OverrideGameData(const GameData* serverGameData);
    static RequestPtr SendPurchases();
    /// Sees that the tournament scores go out at once.
    static void ForcePostMultiplayerData();
    static void DropConnectionTimer() { GameServer_Azure::DropConnectionTimer(); }
    static void SetPlayerSharedData();

    /// The store version of the last queued upload; -1 before the first.
    static int lastSentVersion() { return m_lastSentVersion; }

    /// The last reply, if it holds a save of another device or history, or a newer one; never the copy that this
    /// device set out to override. Loading that one twice would throw away what was played in between. A reply that
    /// still holds it means the override was refused, lost or overtaken, so it is sent again.
    static RequestPtr NewestOrOtherVersionExist();
    /// The first purchase of the last reply that the profile lacks.
    static std::optional<Product> NewProductExist();
    static void RemoveNewProduct(const Product& product);

private:
    static void OverrideAgain(const RequestPtr& reply);

    static inline int m_lastSentVersion = -1;
    static inline std::weak_ptr<GameServer_Azure::IRequest> m_lastOverride;
    static inline std::weak_ptr<GameServer_Azure::IRequest> m_overriddenAgainFor;
    static inline std::vector<std::weak_ptr<GameServer_Azure::IRequest>> m_underWay;
    static inline std::vector<std::weak_ptr<GameServer_Azure::IRequest>> m_olderThanOverride;
};

}  // namespace ks
