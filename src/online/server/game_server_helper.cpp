#include "online/server/game_server_helper.h"

#include <algorithm>

#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "core/ksi_app.h"
#include "online/friends/own_player_data.h"

namespace ks {
namespace {

using Helper = GameServerHelper;

Helper::GameData PackGameData(const Helper::GameData* toOverride) {
    const PlayerPreferences& store = ksi::App::prefs();
    Helper::GameData data{.version = store.versionCounter(),
                          .rank = ksi::App::account().mission()->rank(),
                          .time = ksi::App::timeUTC().ToLocalTime().ToDisplayString(),
                          .deviceID = ksi::App::deviceID(),
                          .guid = store.versionGUID(),
                          .data = store.data()};
    if (toOverride) {
        data._override = true;
        data.overrideVersion = toOverride->version;
        data.overrideGUID = toOverride->guid;
        data.overrideDeviceID = toOverride->deviceID;
    }
    return data;
}

Helper::RequestPtr LastGoodResponse() {
    Helper::RequestPtr response = GameServer_Azure::lastResponce();
    return response && response->status() == GameServer_Azure::RequestStatus::Done ? response : nullptr;
}

}  // namespace

Helper::RequestPtr Helper::SendGameData(GameServer_Azure::RequestData request, const GameData* toOverride) {
    if (!ksi::App::hasAccount()) return nullptr;
    request.gameData = PackGameData(toOverride);
    request.products.clear();
    for (const Account::Purchase& purchase : ksi::App::account().purchases()) {
        request.products.push_back({purchase.orderID, purchase.productID});
    }
    SetPlayerSharedData();

    RequestPtr queued = GameServer_Azure::DoRequest(std::move(request));
    if (queued) m_lastSentVersion = queued->gameData()->version;
    return queued;
}

Helper::RequestPtr Helper::SendGameData(bool requestPlayers) {
    return SendGameData({.players = requestPlayers}, nullptr);
}

Helper::RequestPtr Helper::JoinTournament(const std::string& tournamentID) {
    return SendGameData({.joinTournamentID = tournamentID}, nullptr);
}

Helper::RequestPtr Helper::OverrideGameData(const GameData* serverGameData) {
    return serverGameData ? SendGameData({}, serverGameData) : nullptr;
}

Helper::RequestPtr Helper::SendPurchases() {
    DropConnectionTimer();
    return SendGameData(false);
}

void Helper::ForcePostMultiplayerData() {
    DropConnectionTimer();
    if (!GameServer_Azure::HasPendingRequests()) SendGameData(false);
}

void Helper::SetPlayerSharedData() {
    const GameServer_Azure::PlayerData own = OwnPlayerData();
    GameServer_Azure::SetSharedData(own.rank, own.suit, own.weapon, own.weaponUpgrades, own.funItems);
}

Helper::RequestPtr Helper::NewestOrOtherVersionExist() {
    const RequestPtr response = LastGoodResponse();
    const GameData* saved = response ? response->serverGameData() : nullptr;
    if (!saved || response == m_loadedReply.lock()) return nullptr;
    const PlayerPreferences& store = ksi::App::prefs();
    const bool isOther = saved->deviceID != ksi::App::deviceID() || saved->guid != store.versionGUID();
    return isOther || store.versionCounter() < saved->version ? response : nullptr;
}

std::optional<Helper::Product> Helper::NewProductExist() {
    const RequestPtr response = LastGoodResponse();
    if (!response) return std::nullopt;
    const std::vector<Account::Purchase> owned = ksi::App::account().purchases();
    for (const Product& product : response->serverProducts()) {
        if (std::ranges::count(owned, product.oid, &Account::Purchase::orderID) == 0) return product;
    }
    return std::nullopt;
}

void Helper::RemoveNewProduct(const Product& product) {
    if (const RequestPtr response = LastGoodResponse()) response->RemoveServerProduct(product);
}

}  // namespace ks
