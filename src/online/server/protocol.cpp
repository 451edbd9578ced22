/*
 * Builds the JSON text sent to the game server and picks its replies apart into plain values. A
 * request is one object whose sections come from the small writers of the unnamed namespace.
 * Readers take each field separately: where a needed one is absent or of the wrong kind, they
 * answer none or skip that entry instead of guessing a value. Friends take two steps, since
 * ReadPlayers only builds entries and MergePlayers later works them into the caller's map. Between
 * the two, an absent part stays distinct from an empty one, because the first leaves known data
 * alone and the second overwrites it.
 */
#include "online/server/protocol.h"

#include <algorithm>
#include <cctype>

#include "core/json/json_writer.h"
#include "core/platform.h"
#include "online/json_lists.h"
#include "online/tokens.h"

namespace ks::protocol {
namespace {

// Counted in characters of the masked text.
constexpr std::size_t MAX_LOGGED_REPLY = 2000;

/// The reply may be cut or garbled, so this goes by its text: whatever follows the token's member name is hidden.
std::string WithoutTokens(std::string reply, const std::string& accessToken) {
    // The known access token goes first, wherever it stands. The server's own token is not known
    // here, so it is found by its member name: a reply with "authenticationToken":"abc" keeps the
    // text up to and including "Token" and ends in the mask.
    reply = MaskToken(reply, accessToken);
    constexpr std::string_view MEMBER = "token";
    // The letter is taken as unsigned because std::tolower is undefined for negative values, which
    // a plain char can hold in a garbled reply.
    const auto sameLetter = [](unsigned char letter, char lower) { return std::tolower(letter) == lower; };
    const auto member = std::search(reply.begin(), reply.end(), MEMBER.begin(), MEMBER.end(), sameLetter);
    if (member != reply.end()) reply.replace(member + MEMBER.size(), reply.end(), TOKEN_MASK);
    // The cut comes last: a token cut in half beforehand would no longer match the whole one that
    // MaskToken looks for.
    return reply.substr(0, MAX_LOGGED_REPLY);
}

// Exactly one colon is allowed, so "Facebook:12" passes while "Facebook:1:2" and "facebook:12" do
// not.
bool IsSocialUserID(std::string_view userID) {
    return userID.starts_with("Facebook:") && std::ranges::count(userID, ':') == 1;
}

void WriteStrings(JsonWriter& writer, std::string_view name, const std::vector<std::string>& strings) {
    writer.WritePair_Array(name);
    for (const std::string& string : strings) writer.WriteElement_String(string);
    writer.EndArray();
}

void WriteGameData(JsonWriter& writer, const GameData& data) {
    writer.WritePair_Object("gameData");
    writer.WritePair_Int("version", data.version);
    writer.WritePair_Int("rank", data.rank);
    writer.WritePair_String("time", data.time);
    writer.WritePair_String("deviceID", data.deviceID);
    writer.WritePair_String("guid", data.guid);
    writer.WritePair_String("data", data.data);
    // The override members name the server's copy that this upload replaces. Without the flag they
    // are left out entirely, so a plain upload never looks like an override.
    if (data._override) {
        writer.WritePair_Int("overrideVersion", data.overrideVersion);
        writer.WritePair_String("overrideGuid", data.overrideGUID);
        writer.WritePair_String("overrideDeviceID", data.overrideDeviceID);
    }
    writer.EndObject();
}

// Written as an array of records under "products2", whereas ReadProducts finds the reply's
// purchases under "products" and in another shape.
void WriteProducts(JsonWriter& writer, const std::vector<Product>& products) {
    writer.WritePair_Array("products2");
    for (const Product& product : products) {
        writer.WriteElement_Object();
        writer.WritePair_String("oid", product.oid);
        writer.WritePair_String("pid", product.pid);
        writer.EndObject();
    }
    writer.EndArray();
}

void WriteScores(JsonWriter& writer, const Scores& scores) {
    writer.WritePair_Object("scores");
    for (const auto& [levelID, score] : scores) writer.WritePair_Int(levelID, score);
    writer.EndObject();
}

void WriteShared(JsonWriter& writer, const PlayerData& self) {
    writer.WritePair_Object("shared");
    writer.WritePair_Int("rank", self.rank);
    writer.WritePair_String("suit", self.suit);
    writer.WritePair_String("weapon", self.weapon);
    WriteStrings(writer, "weaponUpgrades", self.weaponUpgrades);
    WriteStrings(writer, "funItems", self.funItems);
    writer.EndObject();
}

// A join and the scores share one "tournaments" object, keyed by tournament. The caller makes sure
// that at least one of them is there.
void WriteTournaments(JsonWriter& writer, const std::string& joinID, const Scores& scores) {
    writer.WritePair_Object("multiplayer");
    writer.WritePair_Object("tournaments");
    if (!joinID.empty()) {
        writer.WritePair_Object(joinID);
        writer.WritePair_Bool("join", true);
        writer.EndObject();
    }
    for (const auto& [id, score] : scores) {
        writer.WritePair_Object(id);
        writer.WritePair_Int("score", score);
        writer.EndObject();
    }
    writer.EndObject();
    writer.EndObject();
}

template <class T>
bool Change(T& field, T value) {
    // std::exchange returns the old value, and `value` is copied into the field, so it is still
    // whole for the comparison. A rank going from 3 to 5 gives 3 != 5, a change; 5 to 5 gives
    // none.
    return std::exchange(field, value) != value;
}

// None means that there was no array, an empty vector that the array held no strings.
// ChangeStrings relies on the difference: none keeps the player's list, empty clears it. Elements
// of another kind are skipped.
std::optional<std::vector<std::string>> ReadStrings(const std::optional<JsonData>& array) {
    if (!array) return std::nullopt;
    std::vector<std::string> strings;
    for (const JsonValue& element : array->GetArrayEmumerator()) {
        if (auto string = element.GetValue_String()) strings.push_back(std::move(*string));
    }
    return strings;
}

// A missing rank, suit or weapon falls back to 0 or an empty string, and MergeShared writes that
// over the known value. Only the two lists can be absent and so leave the old ones in place.
FriendEntry::Shared ReadShared(const JsonData& shared) {
    return {shared.GetInt("rank").value_or(0), shared.GetString("suit").value_or(""),
            shared.GetString("weapon").value_or(""), ReadStrings(shared.GetArray("weaponUpgrades")),
            ReadStrings(shared.GetArray("funItems"))};
}

/// One that is no integer is left out.
std::vector<std::pair<std::string, int>> ReadScores(const JsonData& scores) {
    // A vector keeps the order of the reply, so if a level comes twice, MergeScores lets the later
    // score win.
    std::vector<std::pair<std::string, int>> read;
    for (const JsonValue& pair : scores.GetObjectEmumerator()) {
        // The low 32 bits, as every integer.
        if (const auto score = pair.GetPairValue_Long())
            read.emplace_back(*pair.GetPairKey(), static_cast<int>(*score));
    }
    return read;
}

bool ChangeStrings(std::vector<std::string>& field, const std::optional<std::vector<std::string>>& strings) {
    return strings && Change(field, *strings);
}

// The results are joined with |= and not ||, because || would skip the remaining fields after the
// first change and leave them stale.
bool MergeShared(const FriendEntry::Shared& shared, PlayerData& player) {
    bool changed = Change(player.rank, shared.rank);
    changed |= Change(player.suit, shared.suit);
    changed |= Change(player.weapon, shared.weapon);
    changed |= ChangeStrings(player.weaponUpgrades, shared.weaponUpgrades);
    changed |= ChangeStrings(player.funItems, shared.funItems);
    return changed;
}

/// Every score counts as a change, even one that is known already.
bool MergeScores(const std::vector<std::pair<std::string, int>>& scores, PlayerData& player) {
    for (const auto& [levelID, score] : scores) player.levelScores[levelID] = score;
    return !scores.empty();
}

}  // namespace

std::string WriteLogin(const std::string& accessToken) {
    // The server is used to the blanks, which the writer never makes; it is borrowed for its escaping.
    JsonWriter writer;
    writer.BeginArray();
    writer.WriteElement_String(accessToken);
    writer.EndArray();
    const std::string array = writer.GetJSON();
    // The array around the token is stripped by dropping its first and last character: ["ab"] has
    // six characters, so substr(1, 4) leaves "ab" with its quotes and escapes.
    return "{\"access_token\" : " + array.substr(1, array.size() - 2) + "}";
}

LoginResult ReadLogin(const std::string& reply, const std::string& accessToken) {
    return ReadLogin(JsonData::ParseJson(reply), reply, accessToken);
}

// Checks go from the outside in, and the first that fails decides the error. The social user id is
// checked before the server's token is read, so a login for another kind of account yields no
// token.
LoginResult ReadLogin(const std::optional<JsonData>& json, const std::string& reply, const std::string& accessToken) {
    // Each problem text passes through WithoutTokens here, which keeps the promise that `error`
    // can be logged. serverToken stays empty on failure.
    const auto failure = [&](const char* problem, const std::string& text) {
        return LoginResult{.error = problem + WithoutTokens(text, accessToken)};
    };
    const auto user = json ? json->GetObject("user") : std::nullopt;
    if (!user) return failure("AUTH:invalid json:", reply);
    const auto userID = user->GetString("userId");
    if (!userID) return failure("AUTH:no user id  json:", reply);
    if (!IsSocialUserID(*userID)) return failure("AUTH:invalid user id:", *userID);
    const auto token = json->GetString("authenticationToken");
    if (!token) return failure("AUTH:no authenticationToken json:", reply);
    return {.serverToken = *token};
}

// The platform is written every time; each other section only when it has content. With rank 0, no
// suit and no weapon there is no "shared" object, even if the lists of upgrades or fun items are
// filled. Friends are asked for only when the request wants players and at least one id is known.
std::string WriteRequest(const GameServer_Azure::RequestData& request, const PlayerData& self,
                         const std::vector<std::string>& friendIDs, const Scores& tournamentScores) {
    JsonWriter writer;
    writer.BeginObject();
    writer.WritePair_String("platform", Platform::name());
    if (request.gameData) WriteGameData(writer, *request.gameData);
    if (!request.products.empty()) WriteProducts(writer, request.products);
    if (!self.levelScores.empty()) WriteScores(writer, self.levelScores);
    if (self.rank > 0 || !self.suit.empty() || !self.weapon.empty()) WriteShared(writer, self);
    if (request.players && !friendIDs.empty())
        WriteStrings(writer, "reuqestPlayers_fb", friendIDs);  // the server's spelling
    if (!request.joinTournamentID.empty() || !tournamentScores.empty()) {
        WriteTournaments(writer, request.joinTournamentID, tournamentScores);
    }
    writer.EndObject();
    return writer.GetJSON();
}

// Needs both an integer "code" and a string "error". A reply with only one of them does not count
// as a refusal.
std::optional<std::string> ReadRefusal(const JsonData& reply) {
    return reply.GetInt("code") ? reply.GetString("error") : std::nullopt;
}

// All or nothing: one missing member makes the whole save none, so that a partial save never
// reaches the caller. The tests ask whether a value is present, so version 0 or rank 0 is
// accepted.
std::optional<GameData> ReadGameData(const JsonData& reply) {
    const auto object = reply.GetObject("gameData");
    if (!object) return std::nullopt;
    const auto version = object->GetInt("version");
    const auto rank = object->GetInt("rank");
    const auto time = object->GetString("time");
    const auto deviceID = object->GetString("deviceID");
    const auto guid = object->GetString("guid");
    const auto data = object->GetString("data");
    if (!version || !rank || !time || !deviceID || !guid || !data) return std::nullopt;
    return GameData{*version, *rank, *time, *deviceID, *guid, *data};
}

// The purchases are JSON within JSON: the "products" object has a "products" member that is a
// string, and this string is parsed again to get the array. Records without both ids are skipped.
std::vector<Product> ReadProducts(const JsonData& reply) {
    const auto wrapper = reply.GetObject("products");
    const auto arrayText = wrapper ? wrapper->GetString("products") : std::nullopt;
    std::vector<Product> products;
    for (const JsonData& record : ObjectsIn(JsonData::ParseJson(arrayText.value_or("")))) {
        const auto orderID = record.GetString("oid");
        const auto productID = record.GetString("pid");
        if (orderID && productID) products.push_back({*orderID, *productID});
    }
    return products;
}

GameServer_Azure::TournamentEntrants ReadTournamentEntrants(const JsonData& multiplayer) {
    GameServer_Azure::TournamentEntrants entrants;
    const auto tournaments = multiplayer.GetObject("tournaments");
    // Both branches must give the same type, so an empty vector stands in when there are no
    // tournaments.
    for (const JsonValue& pair : tournaments ? tournaments->GetObjectEmumerator() : std::vector<JsonValue>()) {
        const auto tournament = pair.GetPairValue_Object();
        if (!tournament) continue;
        // The entry is made before the players are read, so a tournament without usable players
        // still appears, with an empty list.
        std::vector<GameServer_Azure::TournamentEntrant>& players = entrants[*pair.GetPairKey()];
        for (const JsonData& player : ObjectsIn(tournament->GetArray("players"))) {
            auto id = player.GetString("id");
            const auto score = player.GetInt("score");
            if (id && score) players.push_back({std::move(*id), *score});
        }
    }
    return entrants;
}

std::vector<FriendEntry> ReadPlayers(const JsonData& reply) {
    std::vector<FriendEntry> entries;
    for (const JsonData& entry : ObjectsIn(reply.GetArray("playerScores"))) {
        auto id = entry.GetString("id");
        // A missing provider compares unequal to the constant, so such an entry is skipped as
        // well.
        if (!id || entry.GetString("provider") != GameServer_Azure::PROVIDER) continue;
        const auto shared = entry.GetObject("shared");
        const auto scores = entry.GetObject("scores");
        entries.push_back({std::move(*id), shared ? std::optional(ReadShared(*shared)) : std::nullopt,
                           scores ? std::optional(ReadScores(*scores)) : std::nullopt});
    }
    return entries;
}

// Friends that the entries don't mention stay as they are. A friend seen for the first time is a
// change even without shared data or scores. The player pointer is used only within its own round,
// before another insertion into the map.
bool MergePlayers(const std::vector<FriendEntry>& entries, OrderedMap<std::string, PlayerData>& friends) {
    bool changed = false;
    for (const FriendEntry& entry : entries) {
        PlayerData* player = friends.Find(entry.id);
        if (!player) {
            changed = true;
            player = &friends[entry.id];
        }
        if (entry.shared) changed |= MergeShared(*entry.shared, *player);
        if (entry.scores) changed |= MergeScores(*entry.scores, *player);
    }
    return changed;
}

}  // namespace ks::protocol
