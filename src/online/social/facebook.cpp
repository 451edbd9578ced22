/*
 * Keeps the state of the social login: the player's own record, the friends, other players looked
 * up by id and the permission queue. Init comes first; after that ManualUpdate drives the queue,
 * the graph requests and the default requests. The permissions and the own record are asked for as
 * soon as there is a connection, the friends only after the permissions have been answered.
 * Default answers belong to the login they were asked under, so AbandonLogin can reset everything
 * while some are still on their way.
 */
#include "online/social/facebook.h"

#include "core/ksi_app.h"
#include "online/json_lists.h"
#include "online/social/authorizations.h"
#include "online/social/graph.h"
#include "platform/social_network.h"

namespace ks {
namespace {

using platform::socialNetwork;
using Permissions = Facebook::Permissions;
using Status = Facebook::ActionStatus::Status;

// When a login is abandoned, all of this starts afresh except the queue, the two counters and the
// two initialization flags.
struct Client {
    Facebook::PlayerPtr me;
    Facebook::Players friends;
    Facebook::Players players;
    Authorizations authorizations;
    // Rises when the own record arrives, when the friend list first arrives or grows, and when a
    // login is abandoned. Comparing it with a remembered value shows that the identity or the
    // friends have changed.
    int passport = 0;
    bool hasFriendList = false;
    // Says that the permissions request was answered, not that anything was granted.
    bool hasPermissions = false;
    bool defaultRequestDone = false;
    bool friendsRequested = false;
    bool ownRecordFailed = false;
    bool initCalled = false;
    bool initialized = false;
    /// Rises when a login is abandoned; the answers asked for under an earlier value are dropped.
    int login = 0;
};

Client g_client;

/// Logs a request's error under `prefix` and answers nothing for it.
std::optional<JsonData> ReadReply(const char* prefix, const std::string& text, bool error) {
    if (!error) return graph::GetJSONData(text);
    Facebook::Error(prefix + text);
    return std::nullopt;
}

std::vector<std::string> GrantedIn(const std::optional<JsonData>& list) {
    std::vector<std::string> granted;
    if (!list || !list->isArray()) return granted;
    for (const JsonValue& element : list->GetArrayEmumerator()) {
        // The first element that is no object ends the reading; what was granted before it still
        // counts.
        if (!element.isObject()) break;
        const auto permission = element.GetData()->GetString("permission");
        // The list can also name permissions with another status, and those do not count as
        // granted.
        if (permission && element.GetData()->GetString("status") == "granted") granted.push_back(*permission);
    }
    return granted;
}

/// Takes an answer only if the login it was asked for still stands.
Facebook::ResultCallback OfThisLogin(void (*take)(const std::string& text, bool error)) {
    // The number is captured when the request is made. If that was 0 and AbandonLogin has since
    // raised it to 1, the late answer is dropped and cannot fill the new state with the old
    // player's data.
    return [take, login = g_client.login](const std::string& text, bool error) {
        if (login == g_client.login) take(text, error);
    };
}

void OnPermissions(const std::string& text, bool error) {
    // Set on an error too, with nothing granted then. Otherwise MakeDefaultRequests would never go
    // on to the friends.
    g_client.hasPermissions = true;
    g_client.authorizations.SetGranted(GrantedIn(ReadReply("permissions: ", text, error)));
}

void OnOwnRecord(const std::string& text, bool error) {
    const auto record = ReadReply("me: ", text, error);
    // The first complete record stays, so a second answer cannot swap the player object that
    // others may hold. An error has been logged by then.
    if (g_client.me) return;
    const auto id = record ? record->GetString("id") : std::nullopt;
    const auto first = record ? record->GetString("first_name") : std::nullopt;
    const auto last = record ? record->GetString("last_name") : std::nullopt;
    // Without it the login is not whole: the next LOG IN asks again.
    g_client.ownRecordFailed = !id || !first || !last;
    if (g_client.ownRecordFailed) return;

    g_client.me = std::make_shared<Facebook::Player>(*id, PlayerName(*first, *last));
    g_client.me->RequestPicture();
    ++g_client.passport;
}

// Splits at the first blank: "Ann Mary Lee" gives "Ann" and "Mary Lee". A name with no blank, or
// one that begins with a blank, stays whole as the first name.
PlayerName SplitName(const std::string& name) {
    const std::size_t blank = name.find(' ');
    if (blank == 0 || blank == std::string::npos) return {name, ""};
    return {name.substr(0, blank), name.substr(blank + 1)};
}

/// A failed request counts as a list too: the game server's login waits for one.
void OnFriends(const std::string& text, bool error) {
    // Known friends keep their player objects, so the list only grows. The passport rises if it
    // grew or if this is the first answer, even an empty one.
    const std::size_t countBefore = g_client.friends.size();
    for (const JsonData& entry : ObjectsIn(ReadReply("friends: ", text, error))) {
        const auto id = entry.GetString("id");
        const auto name = entry.GetString("name");
        if (id && name && !g_client.friends.contains(*id)) {
            g_client.friends[*id] = std::make_shared<Facebook::Player>(*id, SplitName(*name));
        }
    }
    if (g_client.friends.size() != countBefore || !g_client.hasFriendList) ++g_client.passport;
    g_client.hasFriendList = true;
}

void RequestOwnRecord() {
    g_client.ownRecordFailed = false;
    Facebook::DoRequest("me?fields=id,first_name,last_name", Permissions::Me, OfThisLogin(OnOwnRecord));
}

// Called again on each update, since the connection may come at any time. Each flag is set as its
// request goes out, so a login makes each default request once.
void MakeDefaultRequests() {
    if (!Facebook::connected()) return;
    if (!std::exchange(g_client.defaultRequestDone, true)) {
        Facebook::DoRequest("me/permissions", Permissions::Me, OfThisLogin(OnPermissions));
        RequestOwnRecord();
    }
    // The order matters: the exchange runs only once the permissions are in, so an earlier call
    // doesn't use up the one request for friends.
    if (g_client.hasPermissions && !std::exchange(g_client.friendsRequested, true)) {
        Facebook::DoRequest("me/friends?limit=500", Permissions::Friends, OfThisLogin(OnFriends));
    }
}

void OnInitialized() {
    g_client.initialized = true;
    MakeDefaultRequests();
}

}  // namespace

void Facebook::Init() {
    // The flag must be set before OnInitialized can run, because connected() answers false without
    // it and the default requests would be put off.
    if (std::exchange(g_client.initCalled, true)) return;
    socialNetwork().initialized() ? OnInitialized() : socialNetwork().Init(OnInitialized);
}

void Facebook::ManualUpdate() {
    if (!g_client.initialized) return;
    g_client.authorizations.Update();
    graph::Update();
    MakeDefaultRequests();
}

bool Facebook::setUp() { return socialNetwork().setUp(); }

// Still true for a connected player whose own record is missing, so that LOG IN can be pressed
// again to fetch it.
bool Facebook::loginOffered() { return setUp() && !(connected() && hasPlayer()); }

bool Facebook::initialized() { return g_client.initialized; }

bool Facebook::connected() { return g_client.initCalled && socialNetwork().loggedIn(); }

bool Facebook::connecting() { return g_client.authorizations.onAuthorization(); }

int Facebook::passport() { return g_client.passport; }

bool Facebook::hasFriendList() { return g_client.hasFriendList; }

// The test of `me` must come before gotPicture, as the pointer is null until the own record has
// arrived.
bool Facebook::allDataReceived() { return connected() && hasFriendList() && g_client.me && g_client.me->gotPicture(); }

Facebook::PlayerPtr Facebook::player() { return g_client.me; }

std::string Facebook::meID() { return connected() ? socialNetwork().token().userId : ""; }

std::string Facebook::accessToken() { return initialized() && connected() ? socialNetwork().token().text : ""; }

Facebook::Players Facebook::friends() { return g_client.friends; }

std::vector<Facebook::PlayerPtr> Facebook::friendsArray() {
    std::vector<PlayerPtr> players;
    for (const auto& [id, player] : g_client.friends) players.push_back(player);
    return players;
}

std::vector<std::string> Facebook::friendIDs() {
    std::vector<std::string> ids;
    for (const auto& [id, player] : g_client.friends) ids.push_back(id);
    return ids;
}

// Looks among the strangers already asked for, then the player, then the friends, and only then
// makes a new stranger. Null without a connection.
Facebook::PlayerPtr Facebook::GetPlayerData(const std::string& id) {
    if (!connected()) return nullptr;
    if (const PlayerPtr* known = g_client.players.Find(id)) return *known;
    if (g_client.me && g_client.me->id() == id) return g_client.me;
    if (const PlayerPtr* known = g_client.friends.Find(id)) return *known;

    const auto stranger = std::make_shared<Player>(id);
    // Stored before the request, so that later calls for the same id get this object and don't ask
    // again.
    g_client.players[id] = stranger;
    stranger->RequestNameAndPicture();
    return stranger;
}

Facebook::ActionStatusPtr Facebook::Login() {
    const auto login = std::make_shared<ActionStatus>();
    if (!initialized()) return login;
    login->status = connected() ? Status::Done : Status::Processing;
    if (connected()) {
        // The status is already Done here; only the missing record is fetched again, and its
        // arrival shows through the passport.
        if (std::exchange(g_client.ownRecordFailed, false)) RequestOwnRecord();
        return login;
    }

    // Without a connection the permissions cannot be held, so this waits in the queue and a later
    // ManualUpdate settles it. The status is shared with the callback, and the caller sees the
    // result by polling it.
    DoActionWithPermissions(
        [login](const std::string& error) {
            *login = {!error.empty() ? Status::Error : connected() ? Status::Done : Status::Cancelled, error};
        },
        Permissions::Friends);
    return login;
}

// Logs out and drops the own record, friends and strangers. Both counters go up instead of back to
// 0: a new login number makes late answers stale, and a new passport tells watchers of the change.
void Facebook::AbandonLogin() {
    if (!initialized()) return;
    socialNetwork().Logout();
    const int login = g_client.login + 1;
    const int passport = g_client.passport + 1;
    // The queue is carried over, so waiting actions are still answered. It also goes back into the
    // same object, whose address a pending login callback holds.
    Authorizations authorizations = std::move(g_client.authorizations);
    g_client = Client{.authorizations = std::move(authorizations),
                      .passport = passport,
                      .initCalled = true,
                      .initialized = true,
                      .login = login};
    // The permissions belonged to the login that has ended, so the next one must earn them anew.
    g_client.authorizations.SetGranted({});
}

void Facebook::InviteFriends() {
    if (!initialized()) return;
    DoActionWithPermissions(
        [](const std::string& error) {
            error.empty() ? socialNetwork().AppRequest("Stop zombie apocalypse!", "Invite to Kestrow", "")
                          : Error(error);
        },
        Permissions::InviteFriends);
}

Facebook::ActionStatusPtr Facebook::PostPicture(std::unique_ptr<engine::Texture> picture, const std::string& text) {
    const auto post = std::make_shared<ActionStatus>();
    if (!initialized() || !picture || text.empty()) return post;

    // Set before the request, so that it cannot overwrite an outcome reported by the callback.
    post->status = Status::Processing;
    engine::WebForm form{{"privacy", R"({"value":"EVERYONE"})"},
                         {"picture", picture->ReadImage().EncodePng(), "picture.png", "image/png"}};
    // Not bound to the login number, so an answer settles the status even after AbandonLogin. The
    // server's text goes to the log, and the status carries only "error".
    DoPost("me/photos?", std::move(form), Permissions::PostPicture, [post](const std::string& reply, bool error) {
        if (error) Error("picture post error: " + reply);
        *post = error ? ActionStatus{Status::Error, "error"} : ActionStatus{Status::Done};
    });
    return post;
}

// Having no form is what sets a plain request apart from a post in the shared graph queue.
void Facebook::DoRequest(const std::string& path, Permissions kind, ResultCallback callback) {
    graph::Request(path, std::nullopt, kind, std::move(callback));
}

void Facebook::DoPost(const std::string& path, engine::WebForm form, Permissions kind, ResultCallback callback) {
    graph::Request(path, std::move(form), kind, std::move(callback));
}

void Facebook::DoActionWithPermissions(Action action, Permissions kind) {
    g_client.authorizations.Do(std::move(action), kind);
}

void Facebook::Error(const std::string& detail) { ksi::App::Error("facebook error:" + detail); }

}  // namespace ks
