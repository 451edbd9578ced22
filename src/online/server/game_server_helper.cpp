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

/// The server copy that this device set out to override, by loading it or by keeping its own over it. It lives in the
/// device's own store: the synced one is what the override replaces, and a load replaces it too.
class OverriddenCopy {
public:
    bool Names(const Helper::GameData& copy) const {
        return m_local.GetBool("overriding") && m_local.GetString("overrideDeviceID") == copy.deviceID &&
               m_local.GetString("overrideGUID") == copy.guid && m_local.GetInt("overrideVersion") == copy.version;
    }

    void Remember(const Helper::GameData& copy) {
        if (Names(copy)) return;
        m_local.SetBool(true, "overriding");
        m_local.SetString(copy.deviceID, "overrideDeviceID");
        m_local.SetString(copy.guid, "overrideGUID");
        m_local.SetInt(copy.version, "overrideVersion");
        ksi::App::prefs().Save();  // a restart before the override lands must not offer it again
    }

    /// Rides with the next save: until then a copy that has left the server cannot come back to match it.
    void Forget() {
        if (m_local.GetBool("overriding")) m_local.SetBool(false, "overriding");
    }

private:
    PlayerPreferences::Prefs m_local = PlayerPreferences::GetLocalPrefs("azure");
};

bool IsUnderWay(const Helper::RequestPtr& request) {
    using Status = GameServer_Azure::RequestStatus;
    return request && (request->status() == Status::Pending || request->status() == Status::WaitForResponse);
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
    if (queued) {
        m_lastSentVersion = queued->gameData()->version;
        std::erase_if(m_underWay, [](const auto& upload) { return !IsUnderWay(upload.lock()); });
        m_underWay.push_back(queued);
    }
    return queued;
}

Helper::RequestPtr Helper::SendGameData(bool requestPlayers) {
    return SendGameData({.players = requestPlayers}, nullptr);
}

Helper::RequestPtr Helper::JoinTournament(const std::string& tournamentID) {
    return SendGameData({.joinTournamentID = tournamentID}, nullptr);
}

Helper::RequestPtr Helper::OverrideGameData(const GameData* serverGameData) {
    if (!serverGameData) return nullptr;
    std::vector<std::weak_ptr<GameServer_Azure::IRequest>> older = m_underWay;
    RequestPtr queued = SendGameData({}, serverGameData);
    if (queued) {
        OverriddenCopy().Remember(*serverGameData);
        m_lastOverride = queued;
        m_olderThanOverride = std::move(older);
    }
    return queued;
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
    if (!saved) return nullptr;
    OverriddenCopy overridden;
    if (overridden.Names(*saved)) {
        OverrideAgain(response);
        return nullptr;
    }
    // The override landed, or another copy took the server's place. An upload that went out before the override may
    // still come back with the copy as the server held it then, so the copy is forgotten only once they are all in.
    if (std::ranges::none_of(m_olderThanOverride, [](const auto& upload) { return IsUnderWay(upload.lock()); })) {
        overridden.Forget();
    }
    const PlayerPreferences& store = ksi::App::prefs();
    const bool isOther = saved->deviceID != ksi::App::deviceID() || saved->guid != store.versionGUID();
    return isOther || store.versionCounter() < saved->version ? response : nullptr;
}

void Helper::OverrideAgain(const RequestPtr& reply) {
    if (reply == m_overriddenAgainFor.lock()) return;
    m_overriddenAgainFor = reply;
    // An override still on its way may yet land; this reply only came back before it.
    if (IsUnderWay(m_lastOverride.lock())) return;
    // The override's own reply holding the old copy means the server kept it; asking again at once would only hammer
    // it, so the next ordinary reply asks.
    if (reply->gameData() && reply->gameData()->_override) return;
    DropConnectionTimer();
    OverrideGameData(reply->serverGameData());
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
