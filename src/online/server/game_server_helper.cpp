#include "online/server/game_server_helper.h"

#include <algorithm>
#include <unordered_set>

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

/// The server copies that this device has decided about: the one it loaded, the one it kept its own over, and its own
/// copy that a load replaced. Neither they nor an older version of their history may be offered again, whatever order
/// the replies come back in, for taking one would throw away what was played since. They live in the device's own
/// store: the synced one is what a load replaces. A few histories are enough, the latest decided last.
class DecidedCopies {
public:
    DecidedCopies() {
        // What an earlier build kept: the one copy that it last set out to override.
        if (m_local.HasKey("overrideDeviceID")) {
            Take({m_local.GetString("overrideDeviceID"), m_local.GetString("overrideGUID"),
                  m_local.GetInt("overrideVersion")});
        }
        for (int i = 0, count = m_local.GetCount("decidedCount"); i < count; ++i) {
            Take({m_local.GetString("decided", i, "deviceID"), m_local.GetString("decided", i, "guid"),
                  m_local.GetInt("decided", i, "version")});
        }
    }

    bool Covers(const Helper::GameData& copy) const {
        return std::ranges::any_of(m_histories, [&](const History& history) {
            return history.deviceID == copy.deviceID && history.guid == copy.guid && copy.version <= history.version;
        });
    }

    /// Answers whether it was news; the store is saved by the caller.
    bool Remember(const Helper::GameData& copy) {
        if (!Take({copy.deviceID, copy.guid, copy.version})) return false;
        m_local.SetCount(m_histories.size(), "decidedCount");
        for (int i = 0; const History& history : m_histories) {
            m_local.SetString(history.deviceID, "decided", i, "deviceID");
            m_local.SetString(history.guid, "decided", i, "guid");
            m_local.SetInt(history.version, "decided", i++, "version");
        }
        return true;
    }

private:
    struct History {
        std::string deviceID;
        std::string guid;
        int version = 0;
    };
    static constexpr std::size_t MAX_HISTORIES = 8;

    /// Answers whether anything changed.
    bool Take(History copy) {
        const auto same = std::ranges::find_if(m_histories, [&](const History& history) {
            return history.deviceID == copy.deviceID && history.guid == copy.guid;
        });
        if (same != m_histories.end()) {
            if (same + 1 == m_histories.end() && same->version >= copy.version) return false;
            copy.version = std::max(copy.version, same->version);
            m_histories.erase(same);
        }
        m_histories.push_back(std::move(copy));
        if (m_histories.size() > MAX_HISTORIES) m_histories.erase(m_histories.begin());
        return true;
    }

    PlayerPreferences::Prefs m_local = PlayerPreferences::GetLocalPrefs("azure");
    std::vector<History> m_histories;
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
    if (queued) m_lastSentVersion = queued->gameData()->version;
    return queued;
}

Helper::RequestPtr Helper::SendGameData(bool requestPlayers) {
    return SendGameData({.players = requestPlayers}, nullptr);
}

Helper::RequestPtr Helper::JoinTournament(const std::string& tournamentID) {
    return SendGameData({.joinTournamentID = tournamentID}, nullptr);
}

Helper::RequestPtr Helper::OverrideGameData(const GameData* serverGameData, const GameData* replaced) {
    if (!serverGameData) return nullptr;
    DecidedCopies decided;
    const bool news = decided.Remember(*serverGameData);
    if ((replaced && decided.Remember(*replaced)) || news) {
        ksi::App::prefs().Save();  // a restart before the override lands must not offer them again
    }
    RequestPtr queued = SendGameData({}, serverGameData);
    if (queued) m_lastOverride = queued;
    return queued;
}

Helper::GameData Helper::LocalGameData() { return PackGameData(nullptr); }

Helper::RequestPtr Helper::SendPurchases() {
    DropConnectionTimer();
    return SendGameData(false);
}

void Helper::ForcePostMultiplayerData() {
    DropConnectionTimer();
    if (!GameServer_Azure::HasPendingRequests()) SendGameData(false);
}

// The client resends nothing by itself, and the next upload may be a long way off: until then a score would stay off
// the server, and a player's choice between two saves would go only at the next start.
void Helper::ManualUpdate() {
    const RequestPtr reply = GameServer_Azure::lastResponce();
    if (!reply || reply == m_lastReplySeen.lock()) return;
    m_lastReplySeen = reply;
    if (reply->status() != GameServer_Azure::RequestStatus::Error || GameServer_Azure::HasPendingRequests()) return;

    const RequestPtr override = m_lastOverride.lock();
    if (override && override->status() == GameServer_Azure::RequestStatus::Error) {
        const GameData* sent = override->gameData();
        const GameData decided{
            .version = sent->overrideVersion, .deviceID = sent->overrideDeviceID, .guid = sent->overrideGUID};
        OverrideGameData(&decided);  // it carries the scores too
    } else if (GameServer_Azure::HasTournamentScoresToSend()) {
        SendGameData(false);
    }
}

void Helper::SetPlayerSharedData() {
    const GameServer_Azure::PlayerData own = OwnPlayerData();
    GameServer_Azure::SetSharedData(own.rank, own.suit, own.weapon, own.weaponUpgrades, own.funItems);
}

Helper::RequestPtr Helper::NewestOrOtherVersionExist() {
    const RequestPtr response = LastGoodResponse();
    const GameData* saved = response ? response->serverGameData() : nullptr;
    if (!saved) return nullptr;
    const PlayerPreferences& store = ksi::App::prefs();
    const bool ownHistory = saved->deviceID == ksi::App::deviceID() && saved->guid == store.versionGUID();
    if (ownHistory && saved->version <= store.versionCounter()) return nullptr;
    // A reply may have been overtaken by what this device has done since: it can bring back a copy already decided
    // about, which the server may or may not still hold.
    if (DecidedCopies().Covers(*saved)) {
        OverrideAgain(response);
        return nullptr;
    }
    return response;
}

void Helper::OverrideAgain(const RequestPtr& reply) {
    if (reply == m_overriddenAgainFor.lock()) return;
    m_overriddenAgainFor = reply;
    // An override still on its way may yet land; this reply only came back before it. One queued again after a
    // failure, and not yet sent, goes now, as a new one would.
    if (const RequestPtr override = m_lastOverride.lock(); IsUnderWay(override)) {
        if (override->status() == GameServer_Azure::RequestStatus::Pending) DropConnectionTimer();
        return;
    }
    // The override's own reply holding the very copy it named means the server kept that copy; asking again at once
    // would only hammer it, so the next ordinary reply asks. Holding another one, it named a copy already gone.
    const GameData& held = *reply->serverGameData();
    const GameData* sent = reply->gameData();
    if (sent && sent->_override && sent->overrideDeviceID == held.deviceID && sent->overrideGUID == held.guid &&
        sent->overrideVersion == held.version) {
        return;
    }
    DropConnectionTimer();
    OverrideGameData(&held);
}

std::optional<Helper::Product> Helper::NewProductExist() {
    const RequestPtr response = LastGoodResponse();
    if (!response) return std::nullopt;
    // A set, not a walk of the records for each product: a reply may list tens of thousands, and every record of
    // them that is granted is one more to walk at each of the screens' frames.
    std::unordered_set<std::string> owned;
    for (const Account::Purchase& purchase : ksi::App::account().purchases()) owned.insert(purchase.orderID);
    for (const Product& product : response->serverProducts()) {
        if (!owned.contains(product.oid)) return product;
    }
    return std::nullopt;
}

void Helper::RemoveNewProduct(const Product& product) {
    if (const RequestPtr response = LastGoodResponse()) response->RemoveServerProduct(product);
}

}  // namespace ks
