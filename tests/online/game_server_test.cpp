/*
 * Plays the game's online client against a local HTTP test server and checks both ends: what the
 * server was sent, and what the client stored, reported or logged. The usual path is to add users
 * and spoiled replies to the server, start the services, log in, then drive the game loop until a
 * request leaves its pending state. The fixture's server and game share a flag that lets a test
 * hold a reply back while the game runs on. A replacement reply has to be set before the request
 * it is meant for, and logged errors are claimed after the wait that produces them. Further tests
 * cover the settings file and the text of the protocol without logging in.
 */
#include "support/game_server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>

#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "core/app.h"
#include "engine/base/files.h"
#include "online/friends/opponents.h"
#include "online/server/game_server_helper.h"
#include "online/server/protocol.h"
#include "platform/config.h"
#include "support/campaign.h"
#include "support/costly_json.h"
#include "support/game_harness.h"
#include "support/services.h"

namespace ks {
namespace {

using Json = test::GameServer::Json;
using Reply = test::GameServer::Reply;
using Request = test::GameServer::Request;
using Status = GameServer_Azure::RequestStatus;
using ::testing::HasSubstr;
using ::testing::Not;

// Fixture for the tests that need a server and a game together. Users "1" and "2" exist before the
// body runs. "1" is the player whose uploads and state the tests read, and "2" is the friend that
// login brings in.
class OnlineTest : public ::testing::Test {
protected:
    OnlineTest() {
        server.AddUser("1", "Sam", "Reed");
        // The score of 1200 is what the login test later expects from the opponents list, both in
        // memory and after a reload.
        server.AddUser("2", "Anna", "Kowalski", {{"scores", {{"marathon", 1200}}}, {"shared", {{"rank", 4}}}});
        server.Connect("1");
    }

    /// Sends an upload at once and waits for its end.
    GameServer_Azure::RequestPtr Upload() {
        // Waiting for a status of at least Done relies on the order of the enum: a failed request
        // also ends the wait, as the tests of bad replies need. The caller must therefore check
        // which end it was.
        const auto request = GameServerHelper::SendPurchases();
        EXPECT_TRUE(game.WaitForNetwork([&] { return request->status() >= Status::Done; }));
        return request;
    }

    /// Holds up the requests to `target` until `release` is set.
    void HoldUp(const std::string& target) {
        // The handler blocks inside the server, so the client sees a slow reply while the game
        // loop stays free. It returns no replacement, so after the wait the request gets the
        // server's ordinary answer. The flag is not set back, which means a test can hold requests
        // up once.
        server.SetMischief([this, target](const Request& request) {
            if (request.target.starts_with(target)) release.wait(false);
            return std::nullopt;
        });
    }

    void Release() {
        // The flag must change before the notification: a waiter that wakes compares the value
        // again and would go back to sleep if it were still false.
        release = true;
        release.notify_all();
    }

    // A failed ASSERT leaves the test body early, possibly before its own Release. Releasing here
    // lets blocked handlers finish before the server member is destroyed.
    ~OnlineTest() override { Release(); }

    // Declared before the server and the game because members are destroyed in reverse order:
    // handlers that still read the flag during the server's shutdown find it alive.
    std::atomic<bool> release = false;
    test::GameServer server;
    test::GameHarness game;
};

TEST(PracticeServer, AnUploadWhoseGameDataLacksItsHistoryIsRefusedAndTheServerGoesOn) {
    test::GameServer server;
    server.AddUser("1", "Sam", "Reed");
    httplib::Client client(server.url());
    const auto login = client.Post("/login/facebook", R"({"access_token":"token-1"})", "application/json");
    ASSERT_TRUE(login);
    // The upload is made by a bare HTTP client, so the session token from the login reply has to
    // be passed on by hand in the header.
    const httplib::Headers auth{{"X-ZUMO-AUTH", Json::parse(login->body).at("authenticationToken")}};
    const auto upload = [&](const Json& gameData) {
        const auto reply = client.Post("/api/kestrow1", auth, Json{{"gameData", gameData}}.dump(), "application/json");
        // Gives -1 when no reply came at all, which tells a refusal, whatever its status, from a
        // server that dropped the connection or stopped.
        return reply ? reply->status : -1;
    };
    const Json kept{{"deviceID", "a"}, {"guid", "g"}, {"version", 2}};
    ASSERT_EQ(upload(kept), 200);
    // Three shapes of damage: an object with nothing in it, one with a version but no deviceID or
    // guid, and a plain number where an object belongs.
    for (const Json& malformed : {Json::object(), Json{{"version", 3}}, Json(7)}) {
        EXPECT_NE(upload(malformed), -1) << malformed.dump();
    }
    // The first upload is still what the server holds, so none of the three replaced it even in
    // part.
    EXPECT_EQ(server.state()["users"]["1"]["gameData"], kept);
}

TEST_F(OnlineTest, LoginBringsTheFriendsAndUploadsGoOutOnceAMinuteOrOnAPause) {
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    EXPECT_EQ(Facebook::player()->picture()->width(), 64);
    EXPECT_EQ(server.RequestsTo("/login").at(0).body, R"({"access_token" : "token-1"})");
    EXPECT_EQ(server.uploads().at(0)["reuqestPlayers_fb"], Json{"2"});
    EXPECT_FALSE(GameServerHelper::NewestOrOtherVersionExist());

    game.Step();
    EXPECT_EQ(App::opponents().GetLevelScore("2", "marathon"), 1200);
    // A new Opponents object has nothing from the login in memory, so what it shows after Init
    // must have been stored.
    Opponents stored;
    stored.Init();
    EXPECT_EQ(stored.opponents()["2"]->name().GetName(10), "Anna K.");
    EXPECT_EQ(stored.GetLevelScore("2", "marathon"), 1200);

    // Two uploads are queued one after the other to show that the newer goes first. After 30
    // seconds it still waits; 30 + 31 = 61 passes the minute and it leaves, while the older one
    // stays queued until Quit pushes it out.
    const auto older = GameServerHelper::SendGameData(false);
    const auto newer = GameServerHelper::SendGameData(false);
    game.Wait(30);
    EXPECT_EQ(newer->status(), Status::Pending);
    game.Wait(31);
    EXPECT_NE(newer->status(), Status::Pending);
    EXPECT_EQ(older->status(), Status::Pending);
    game.Quit();
    EXPECT_NE(older->status(), Status::Pending);

    // Walks the data folder after Quit, so that files written on the way out are searched too.
    // Neither the login token nor the session token may have reached the disk. An entry that gives
    // no content counts as empty text.
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::Device::info().dataFolder)) {
        EXPECT_THAT(engine::ReadFile(file.path()).value_or(""), Not(testing::ContainsRegex("token-1|session-1")))
            << file;
    }
}

TEST_F(OnlineTest, ASaveOfAnotherDeviceIsReportedUntilItIsOverridden) {
    // The save carries a deviceID and guid of its own, which makes it another device's history and
    // not an earlier state of this one.
    const Json other{{"version", 3}, {"rank", 5}, {"time", "then"}, {"deviceID", "A"}, {"guid", "g"}, {"data", "x"}};
    server.AddUser("1", "Sam", "Reed", {{"gameData", other}});
    server.GrantProduct("1", "order", "pack");
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    const auto conflict = GameServerHelper::NewestOrOtherVersionExist();
    ASSERT_TRUE(conflict);
    EXPECT_EQ(conflict->serverGameData()->rank, 5);

    EXPECT_EQ(GameServerHelper::NewProductExist(), (GameServer_Azure::Product{"order", "pack"}));
    GameServerHelper::RemoveNewProduct({"order", "pack"});
    EXPECT_FALSE(GameServerHelper::NewProductExist());

    GameServerHelper::DropConnectionTimer();
    // The conflict's own game data is passed back, which tells the server which copy the player
    // decided to replace. Once the request is Done the conflict is no longer reported.
    const auto request = GameServerHelper::OverrideGameData(conflict->serverGameData());
    ASSERT_TRUE(game.WaitForNetwork([&] { return request->status() == Status::Done; }));
    EXPECT_FALSE(GameServerHelper::NewestOrOtherVersionExist());
}

// The player kept this device's game while the server was away: the choice goes again by itself once it answers.
TEST_F(OnlineTest, AnOverrideThatFailedGoesAgainOnTheConnectionInterval) {
    const Json other{{"version", 3}, {"rank", 5}, {"time", "then"}, {"deviceID", "A"}, {"guid", "g"}, {"data", "x"}};
    server.AddUser("1", "Sam", "Reed", {{"gameData", other}});
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    const auto conflict = GameServerHelper::NewestOrOtherVersionExist();
    ASSERT_TRUE(conflict);

    // Only the upload path fails; requests to other paths still get their ordinary answers.
    server.SetMischief([](const Request& request) {
        return request.target.starts_with("/api/") ? std::optional(Reply{503}) : std::nullopt;
    });
    game.log().AllowError("AZURE ERROR:RESPONSE:HTTP status 503");
    GameServerHelper::DropConnectionTimer();
    // The word override is special in C++ only after a member function's declarator, so it can
    // name a variable here.
    const auto override = GameServerHelper::OverrideGameData(conflict->serverGameData());
    ASSERT_TRUE(game.WaitForNetwork([&] { return override->status() == Status::Error; }));
    // An empty handler ends the spoiling, so the next attempt can succeed.
    server.SetMischief({});

    // Nothing in the test sends the override again: a change of deviceID on the server shows that
    // the client did it by itself. The longer limit of 130 leaves room for the interval between
    // attempts.
    ASSERT_TRUE(game.WaitForNetwork([&] { return server.state()["users"]["1"]["gameData"]["deviceID"] != "A"; }, 130));
    const Json sent = server.uploads().back()["gameData"];
    // The repeated upload must still name the copy that was decided about, device "A" at version
    // 3, and not just carry this device's game.
    EXPECT_EQ(sent["overrideDeviceID"], "A");
    EXPECT_EQ(sent["overrideVersion"], 3);
    // The wait above watches the server's state, which changes before the client has read the
    // reply. A few steps let the game take that reply in.
    game.Step(3);
    EXPECT_FALSE(GameServerHelper::NewestOrOtherVersionExist());
}

// A device that an earlier build left mid-override knows the copy by the keys that build wrote. Neither it nor an older
// version of its history is offered; the override goes again; a newer version is offered as any other save.
TEST_F(OnlineTest, ACopyThatAnEarlierBuildSetOutToOverrideIsStillDecidedAbout) {
    // The copies differ in their version alone, so a change in the outcome below can come from
    // nothing else.
    const auto copy = [](int version) {
        return Json{{"version", version}, {"rank", 5},   {"time", "then"},
                    {"deviceID", "A"},    {"guid", "g"}, {"data", "x"}};
    };
    server.AddUser("1", "Sam", "Reed", {{"gameData", copy(3)}});
    test::StartServices();
    // These keys are written before the login because the login's reply brings the server's copy,
    // which must already be recognised as the one being overridden.
    PlayerPreferences::Prefs azure = PlayerPreferences::GetLocalPrefs("azure");
    azure.SetBool(true, "overriding");
    azure.SetString("A", "overrideDeviceID");
    azure.SetString("g", "overrideGUID");
    azure.SetInt(3, "overrideVersion");
    ASSERT_TRUE(test::LogIn(game));
    EXPECT_FALSE(GameServerHelper::NewestOrOtherVersionExist());
    ASSERT_TRUE(game.WaitForNetwork([&] { return server.state()["users"]["1"]["gameData"]["deviceID"] != "A"; }));

    // Version 2 is older than the recorded 3 and version 3 equals it, so neither is offered; 4 is
    // newer and is. The first element spells out std::pair so that the type of the list can be
    // deduced and the others can be plain braces.
    for (const auto& [version, offered] : {std::pair(2, false), {3, false}, {4, true}}) {
        // Read afresh on each pass, since the upload of the pass before may have changed what the
        // server holds. Only the saved game is put back to the foreign copy.
        Json state = server.state();
        state["users"]["1"]["gameData"] = copy(version);
        server.Restore(state);
        EXPECT_EQ(Upload()->status(), Status::Done);
        EXPECT_EQ(bool(GameServerHelper::NewestOrOtherVersionExist()), offered) << version;
    }
}

TEST_F(OnlineTest, BadRepliesEndInAnErrorAndTheClientGoesOn) {
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    // Where a reply has words of its own, as with "unauthorized", they are expected in the error;
    // a bare 500, or one whose body names no error, falls back to the status. Replies with status
    // 200 can fail too: by text cut off in the middle, by sheer size (20 << 20 is 20,971,520
    // spaces), by a great many small objects, or by an error member.
    const std::pair<Reply, std::string> cases[] = {
        {{500}, "HTTP status 500"},
        {{500, {}, R"({"gameData": {}})"}, "HTTP status 500"},
        {{401, {}, R"({"code": 401, "error": "unauthorized"})"}, "unauthorized"},
        {{.body = R"({"gameData": {"ver)"}, "data error"},
        {{.body = std::string(20 << 20, ' ')}, ""},
        {{.body = test::WideObjects(8 << 20)}, "data error"},
        {{.body = test::WideObjects(JsonData::MAX_LENGTH)}, "data error"},
        {{.body = R"({"code": 1, "error": "busy"})"}, "busy"},
        {{.body = R"({"gameDataError": "too old"})"}, "too old"},
    };
    for (const auto& [reply, error] : cases) {
        // The handler keeps a copy of the reply, because it stays installed after this pass and
        // must not refer to the loop's variables. Limiting it to POST leaves picture downloads
        // alone.
        server.SetMischief([answer = reply](const Request& request) {
            return request.method == "POST" ? std::optional(answer) : std::nullopt;
        });
        const auto request = Upload();
        EXPECT_EQ(request->status(), Status::Error);
        EXPECT_THAT(request->error(), HasSubstr(error));
        EXPECT_TRUE(game.log().TakeError("AZURE ERROR:RESPONSE:"));
    }
    server.SetMischief({});
    // An ordinary upload after nine failures shows that none of them left the client stuck.
    EXPECT_EQ(Upload()->status(), Status::Done);
}

/// A tree as text, by the reader's own getters: the kinds, the values and the order of everything in it.
std::string Dump(const JsonData& data) {
    std::string text = data.isArray() ? "[" : "{";
    if (data.isArray()) {
        for (const JsonValue& element : data.GetArrayEmumerator()) {
            if (const auto inner = element.GetData()) {
                text += Dump(*inner);
            } else if (const auto string = element.GetValue_String()) {
                // The prefixes keep kinds apart: the string "5" gives s5 and the number 5 gives
                // n5. An element that is neither a container, a string nor a number comes out as
                // n-1.
                text += "s" + *string;
            } else {
                text += fmt::format("n{}", element.GetValue_Float().value_or(-1));
            }
            text += ",";
        }
        return text + "]";
    }
    // Members are listed in the order of the tree, but values are looked up by key. With a
    // repeated key each occurrence therefore prints what the lookup finds, so the comparison
    // covers both the order and which duplicate wins.
    for (const JsonValue& member : data.GetObjectEmumerator()) {
        const std::string& key = *member.GetPairKey();
        if (const auto inner = data.GetData(key)) {
            text += key + ":" + Dump(*inner);
        } else {
            // A scalar is asked for through four getters, so two trees match only if they convert
            // it alike. A getter that gives nothing shows as -1, false or a dash.
            text +=
                fmt::format("{}:{}|{}|{}|{},", key, data.GetLong(key).value_or(-1), data.GetDouble(key).value_or(-1),
                            data.GetBool(key).value_or(false), data.GetString(key).value_or("-"));
        }
    }
    return text + "}";
}

// The web worker reads a reply, and the game takes the very tree that reading it on the main thread gives, and the
// same refusals.
TEST_F(OnlineTest, TheTreeThatTheWorkerReadsIsTheOneTheMainThreadWouldRead) {
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    // The array is left open on purpose: one reply below closes it with a bracket and another does
    // not, which makes a long valid text and a long broken one from the same 20,000 elements.
    std::string many = "[";
    for (int i = 0; i < 20'000; ++i) many += fmt::format(R"({}{{"a":{},"b":0.5}})", i ? "," : "", i);
    // In turn: scalars of several kinds with escapes, repeated keys, a product list packed inside
    // a string with a stray 7 in it, a long array, a number of 20,000 digits, and the array that
    // is not closed.
    const std::string replies[] = {
        R"({"multiplayer": {"tournaments": {"a": {"n": 5, "d": 5.0, "s": "5\u00e9\n", "b": true, "z": null}}}})",
        R"({"multiplayer": {"k": 1, "k": [2, [3.5, "x", {"k": {}}]], "j": 2, "j": 3}, "multiplayer": {"last": 0}})",
        R"({"products": {"products": "[{\"oid\": \"o1\", \"pid\": \"p1\"}, 7, {\"oid\": \"o2\", \"pid\": \"p2\"}]"},
            "multiplayer": {}})",
        R"({"multiplayer": {"tournaments": )" + many + "]}}",
        R"({"multiplayer": {"tournaments": [)" + std::string(20'000, '1') + "]}}",
        R"({"multiplayer": {"tournaments": )" + many + "}",
    };
    for (const std::string& text : replies) {
        server.SetMischief([&text](const Request& request) {
            return request.method == "POST" ? std::optional(Reply{.body = text}) : std::nullopt;
        });
        const auto request = Upload();
        // Parsing the same text here is the yardstick. No outcome is written down for a reply; if
        // this parse refuses it, the request must have failed with "data error", and otherwise
        // both trees must agree.
        const auto here = JsonData::ParseJson(text);
        if (!here) {
            EXPECT_EQ(request->error(), "data error") << text.substr(0, 80);
            EXPECT_TRUE(game.log().TakeError("AZURE ERROR:RESPONSE:data error"));
            continue;
        }
        ASSERT_EQ(request->status(), Status::Done) << text.substr(0, 80);
        EXPECT_EQ(Dump(*GameServer_Azure::multiplayerData()), Dump(*here->GetObject("multiplayer")));
        EXPECT_EQ(request->serverProducts(), protocol::ReadProducts(*here));
    }
}

// The reader's limits leave room for the most the game could be sent: as many friends as the social network lists, each
// with a score on every endless level, the saved game that holds them all again, and tournaments they are all in.
TEST_F(OnlineTest, TheLargestReplyTheGameCouldBeSentIsRead) {
    Json scores = Json::object();
    for (const test::CampaignLevel& level : test::EndlessLevels())
        scores[std::filesystem::path(level.path).filename().string()] = 1'234'567;
    const Json shared{{"rank", 57},
                      {"suit", "suitCommando"},
                      {"weapon", "streetNine"},
                      {"weaponUpgrades", {"damage3", "accuracy3", "range3", "clip3"}},
                      {"funItems", {"cowboyHat", "shades", "shocker"}}};
    // The fixture's friend comes first and the rest are numbered from the list's growing size, so
    // the first new id is 100000000000001 and no two are the same.
    std::vector<std::string> friends{"2"};
    while (friends.size() < 500) friends.push_back(std::to_string(100'000'000'000'000 + friends.size()));
    for (const std::string& id : friends)
        server.AddUser(id, "Alexandrina", "Kowalski", {{"scores", scores}, {"shared", shared}});
    for (const char* cup : {"cup1", "cup2", "cup3"}) {
        server.SetTournament(cup, test::GameServer::Tournament("tournament_distance"));
        for (const std::string& id : friends) server.SetTournamentScore(cup, id, 123'456);
    }
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    game.Step();
    // Equal sizes show that no friend was dropped or counted twice on the way through the reply.
    ASSERT_EQ(App::opponents().opponents().size(), friends.size());

    App::account().Save();
    ASSERT_TRUE(test::Synchronise(game));  // sends the saved game that now holds every friend, which comes back
    // With 500 friends, 50,000 characters is 100 for each, which a save without the friends would
    // hardly reach. It guards against the test passing with a small reply.
    EXPECT_GT(server.uploads().back()["gameData"]["data"].get<std::string>().size(), 50'000u);
    EXPECT_EQ(GameServer_Azure::lastResponce()->status(), Status::Done);
    EXPECT_EQ(GameServer_Azure::multiplayerData()->GetObject("tournaments")->GetObjectEmumerator().size(), 3u);
}

TEST_F(OnlineTest, ABetterScoreRecordedDuringAnUploadIsStillSent) {
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    HoldUp("/api/");
    // The quote in the tournament's name makes the score pass through JSON escaping on its way out
    // and match again when the reply is dealt with.
    GameServer_Azure::SetTournamentScore("cup\"", 500);
    const auto first = GameServerHelper::SendPurchases();
    game.Step();
    // The first request left with 500 and is held at the server. Its success may clear only what
    // it carried, so the 800 recorded meanwhile has to survive.
    GameServer_Azure::SetTournamentScore("cup\"", 800);
    Release();
    ASSERT_TRUE(game.WaitForNetwork([&] { return first->status() == Status::Done; }));

    Upload();
    EXPECT_EQ(server.uploads().back()["multiplayer"]["tournaments"]["cup\""]["score"], 800);
    Upload();
    // Once 800 has been accepted there is nothing left to report, and the whole member is absent
    // from the next upload.
    EXPECT_FALSE(server.uploads().back().contains("multiplayer"));
}

TEST_F(OnlineTest, AServerTokenBelongsToTheUserWhoAskedForIt) {
    test::StartServices();
    HoldUp("/login");
    GameServer_Azure::SetAuth("facebook", "token-1");
    game.Step();
    // The user changes while the login of the first token is still held, so both logins are under
    // way when they are released. The first upload must carry the second user's session, whichever
    // reply comes in first.
    GameServer_Azure::SetAuth("facebook", "token-2");
    Release();
    ASSERT_TRUE(game.WaitForNetwork([] { return GameServer_Azure::lastResponce() != nullptr; }));
    EXPECT_EQ(server.RequestsTo("/api/").at(0).headers.at("X-ZUMO-AUTH"), "session-2");
}

TEST_F(OnlineTest, IdsAndPictureAddressesFromRepliesCannotSteerRequests) {
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    server.SetMischief(
        [](const Request&) { return Reply{.body = R"({"picture": {"data": {"url": "file:///etc/passwd"}}})"}; });
    // The id has to arrive as one path segment: the dots become %2E%2E, the slashes %2F, the
    // question mark %3F and the equals sign %3D, as the expected target shows.
    const auto player = Facebook::GetPlayerData("../me/feed?x=");
    // gotPicture turns true when the attempt is over, even if it failed. Here the address has a
    // file scheme, so no picture comes and the error is logged instead.
    ASSERT_TRUE(game.WaitForNetwork([&] { return player->gotPicture(); }));
    EXPECT_EQ(server.RequestsTo("/v2.2/%2E%2E%2Fme%2Ffeed%3Fx%3D?fields=").size(), 1U);
    EXPECT_TRUE(game.log().TakeError("unable to get picture"));
}

TEST_F(OnlineTest, AnErrorThatQuotesATokenIsLoggedWithoutIt) {
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    // Only the two requests under test are spoiled: a friend's picture fetched since the login may still be on
    // its way, and it must arrive as it is.
    server.SetMischief([](const Request& request) -> std::optional<Reply> {
        // Both tokens stand in one message, so masking just one of them would fail the expected
        // text "*** of *** ended".
        if (request.method == "POST") return Reply{.body = R"({"code": 1, "error": "session-1 of token-1 ended"})"};
        // The question mark ends the id, so a request for another id that merely begins with 9 is
        // not spoiled.
        if (request.target.starts_with("/v2.2/9?"))
            return Reply{.body = R"({"error": {"message": "malformed token-1"}})"};
        return std::nullopt;
    });
    Upload();
    const auto player = Facebook::GetPlayerData("9");
    ASSERT_TRUE(game.WaitForNetwork([&] { return player->gotPicture(); }));
    EXPECT_TRUE(game.log().TakeError("RESPONSE:*** of *** ended"));
    EXPECT_TRUE(game.log().TakeError("facebook error: malformed ***"));
}

TEST_F(OnlineTest, AGraphReplyWithAnErrorOfAnyKindIsLoggedAndNotBelieved) {
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    // Five shapes without a usable message: a string, null, an array, an empty object, and a
    // message that is a number. The reply also carries a name, which must be ignored, so the
    // player keeps the default one.
    for (const char* error : {R"("boom")", "null", "[1]", "{}", R"({"message": 7})"}) {
        server.SetMischief([error](const Request&) {
            return Reply{.body = fmt::format(R"({{"error": {}, "first_name": "X", "last_name": "Y"}})", error)};
        });
        const auto player = Facebook::GetPlayerData(error);
        ASSERT_TRUE(game.WaitForNetwork([&] { return player->gotPicture(); }));
        EXPECT_EQ(player->name(), PlayerName("Player", "")) << error;
        EXPECT_TRUE(game.log().TakeError("facebook error:facebook error: no message")) << error;
    }
}

TEST_F(OnlineTest, AFriendsScoreThatIsNoIntegerIsRefused) {
    server.AddUser("3", "Ola", "Berg", {{"scores", {{"marathon", 1200.5}, {"sewer", 40}}}});
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    const GameServer_Azure::PlayerData* ola = GameServer_Azure::opponentDatas().Find("3");
    ASSERT_TRUE(ola);
    // The score 1200.5 is left out and not cut down to 1200, while the friend's other score of 40
    // from the same reply is kept.
    EXPECT_FALSE(ola->levelScores.contains("marathon"));
    EXPECT_EQ(ola->levelScores.Find("sewer") ? *ola->levelScores.Find("sewer") : 0, 40);
}

TEST_F(OnlineTest, AFailedLoginOfAFormerUserLeavesTheCurrentOneToLogIn) {
    test::StartServices();
    server.SetMischief([this](const Request& request) -> std::optional<Reply> {
        // HoldUp selects by path alone and would delay both logins. This handler picks the first
        // user's by the token in its body, so the second login can finish while the first still
        // waits to fail.
        if (!request.target.starts_with("/login") || request.body.find("token-1") == std::string::npos) return {};
        release.wait(false);
        return Reply{.body = "{}"};
    });
    GameServer_Azure::SetAuth("facebook", "token-1");
    game.Step();
    GameServer_Azure::SetAuth("facebook", "token-2");
    Release();
    ASSERT_TRUE(game.WaitForNetwork([] { return GameServer_Azure::lastResponce() != nullptr; }));
    // The former user's failure is still logged, but it must not end the session of the current
    // one, whose token the first upload carries.
    EXPECT_TRUE(game.log().TakeError("AZURE ERROR:AUTH:invalid json:{}"));
    EXPECT_EQ(server.RequestsTo("/api/").at(0).headers.at("X-ZUMO-AUTH"), "session-2");
}

TEST_F(OnlineTest, ALoginRefusedWithAnErrorStatusIsJudgedByTheServersWords) {
    test::StartServices();
    // A JSON body is quoted in the error even with status 401. With no body, or with a page of
    // HTML, the status is reported in its place.
    const std::pair<Reply, std::string> cases[] = {
        {{401, {}, R"({"code": 401, "error": "unauthorized"})"},
         R"(AZURE ERROR:AUTH:invalid json:{"code": 401, "error": "unauthorized"})"},
        {{500}, "AZURE ERROR:AUTH:HTTP status 500"},
        {{502, {}, "<html>Bad Gateway</html>"}, "AZURE ERROR:AUTH:HTTP status 502"},
    };
    for (const auto& [reply, error] : cases) {
        server.SetMischief([answer = reply](const Request& request) {
            return request.target.starts_with("/login") ? std::optional(answer) : std::nullopt;
        });
        GameServer_Azure::SetAuth("facebook", "token-1");
        // SetAuth is used here without a request object to watch, so the log is the signal that
        // the login has ended.
        ASSERT_TRUE(game.WaitForNetwork([&] { return !game.log().unclaimedErrors().empty(); })) << error;
        EXPECT_THAT(game.log().unclaimedErrors(), testing::ElementsAre(error));
        // Claiming the error empties the list; otherwise the next pass would stop waiting at once
        // on this pass's error.
        game.log().TakeError("AZURE ERROR:AUTH:");
    }
}

TEST_F(OnlineTest, TokensForThisMachinePassNoProxy) {
    const test::GameServer proxy;
    // Set before the services start and before any request is made. The no_proxy entry names a
    // different host, so it does not exempt the test server, and staying off the proxy has to be
    // the client's own choice.
    setenv("http_proxy", proxy.url().c_str(), 1);
    setenv("no_proxy", "elsewhere.example", 1);
    test::StartServices();
    EXPECT_TRUE(test::LogIn(game));
    EXPECT_TRUE(proxy.RequestsTo("").empty());
}

TEST_F(OnlineTest, AHugeProfilePictureIsRefused) {
    // One row of 4096 pixels at four bytes each is 16,384 bytes before encoding, so it is the
    // width and not the length of the download that is excessive.
    const std::string png = engine::Image{4096, 1, std::vector<std::uint8_t>(std::size_t{4096} * 4, 255)}.EncodePng();
    // Installed before the login, because the login itself fetches the player's picture.
    server.SetMischief([png](const Request& request) {
        return request.target == "/pictures/1" ? std::optional(Reply{.body = png}) : std::nullopt;
    });
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    EXPECT_FALSE(Facebook::player()->picture());
    EXPECT_TRUE(game.log().TakeError("unable to get picture"));
}

TEST_F(OnlineTest, APicturePostAsksForItsPermissionAndReportsBothOutcomes) {
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    const auto post = [&] {
        const auto status =
            Facebook::PostPicture(std::make_unique<engine::Texture>(engine::Image{1, 1, {1, 2, 3, 255}}), "hi");
        EXPECT_TRUE(game.WaitForNetwork([&] { return status->status != Facebook::ActionStatus::Status::Processing; }));
        return status->status;
    };
    EXPECT_EQ(post(), Facebook::ActionStatus::Status::Done);
    EXPECT_THAT(server.RequestsTo("/v2.2/me/photos?&access_token=token-1").at(0).method, "POST");

    server.SetMischief([](const Request&) { return Reply{403}; });
    game.log().AllowError("403");
    EXPECT_EQ(post(), Facebook::ActionStatus::Status::Error);
    // The token travels in the address of the post, as the request checked above shows, so an
    // error that quoted the address would put it in the log.
    EXPECT_FALSE(game.log().Saw("token-1"));
}

TEST(Online, WithoutSettingsLoginFailsAtOnceAndNothingIsLogged) {
    test::GameHarness game;
    test::StartServices();
    game.Wait(1);
    EXPECT_EQ(Facebook::Login()->status, Facebook::ActionStatus::Status::Error);
    game.LeaveFor(10);
    game.Wait(1);
}

TEST(Online, ATypingErrorInTheSettingsIsLoggedWithoutTheToken) {
    test::GameHarness game;
    const std::string file = engine::Device::info().dataFolder + "/config.json";
    // The line break falls inside the quoted token, which JSON does not allow, so parsing stops
    // right at the secret. The log may say where the error is but must not quote the text there.
    engine::WriteFile(file, "{\"social\": {\"token\": \"SECRET\n}}");
    EXPECT_FALSE(platform::Config::Load(file));
    EXPECT_TRUE(game.log().TakeError("at line"));
    EXPECT_FALSE(game.log().Saw("SECRET"));
}

TEST(Online, AnAddressThatNoRequestWouldTakeIsRefusedByItsField) {
    test::GameHarness game;
    const std::string file = engine::Device::info().dataFolder + "/config.json";
    // webHost has no scheme and tournamentsHost has ftp, so both are refused as addresses.
    // gameServer is plain http to another machine and needs https, whereas graphUrl may use http
    // because it points to 127.0.0.1. The three bad fields are reported together, not just the
    // first.
    engine::WriteFile(file, R"({"webHost": "files.example", "timeServer": "https://time.example",
                                "gameServer": "http://game.example", "tournamentsHost": "ftp://files.example",
                                "social": {"graphUrl": "http://127.0.0.1:8080", "token": "SECRET"}})");
    EXPECT_FALSE(platform::Config::Load(file));
    EXPECT_TRUE(game.log().TakeError(file + ": webHost: expected an http or https address"));
    EXPECT_TRUE(game.log().TakeError(file + ": tournamentsHost: expected an http or https address"));
    EXPECT_TRUE(game.log().TakeError(file + ": gameServer: expected an https address"));
    EXPECT_FALSE(game.log().Saw("timeServer"));
    EXPECT_FALSE(game.log().Saw("graphUrl"));
}

TEST(Online, ATournamentsFileInTheClearIsRefusedOnceAndTheGameGoesOnWithoutIt) {
    test::GameHarness game;
    platform::Config::current().tournamentsHost = "http://0.0.0.0:1";  // this machine, but not by a name we trust
    test::StartServices();
    game.Wait(5);
    // Counted before TakeError claims the message, since a claimed error is no longer in this
    // list. The wait before it gives a repeated refusal time to show up.
    const auto refusals = std::ranges::count_if(game.log().unclaimedErrors(), [](const std::string& error) {
        return error.find("tournamentsHost") != std::string::npos;
    });
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(game.log().TakeError("AZURE ERROR:tournamentsHost http://0.0.0.0:1 refused"));
    EXPECT_FALSE(GameServer_Azure::multiplayerData());
}

TEST(Protocol, ALoginFailureKeepsItsPrefixAndHidesEveryToken) {
    // The replies fail at successive points: cut-off JSON, no user id, an id of another provider,
    // an id with one part too many, and no session token.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"authenticationToken": "SECRET", "us)", "AUTH:invalid json:"},
        {R"({"user": {}, "authenticationToken": "SECRET"})", "AUTH:no user id  json:"},
        {R"({"user": {"userId": "Google:1"}, "authenticationToken": "SECRET"})", "AUTH:invalid user id:Google:1"},
        {R"({"user": {"userId": "Facebook:1:2"}, "authenticationToken": "S"})", "AUTH:invalid user id:Facebook:1:2"},
        {R"({"user": {"userId": "Facebook:1"}, "echo": "SECRET2"})", "AUTH:no authenticationToken json:"},
    };
    for (const auto& [reply, prefix] : cases) {
        // The second argument is the token the login was made with, which the last reply echoes.
        // Since SECRET2 contains SECRET, one search covers both it and the tokens in the replies.
        EXPECT_THAT(protocol::ReadLogin(reply, "SECRET2").error,
                    AllOf(testing::StartsWith(prefix), Not(HasSubstr("SECRET"))));
    }
    // The token holds quotes, a comma and a backslash. Written without escaping, it would end the
    // string early and break the object, so getting it back whole proves the escaping.
    EXPECT_EQ(Json::parse(protocol::WriteLogin("a\",\"b\\"))["access_token"], "a\",\"b\\");
}

TEST(Protocol, ARequestHasItsMembersInTheServersOrder) {
    GameServer_Azure::PlayerData self{.rank = 2, .suit = "s", .weapon = "w", .funItems = {"hat"}};
    self.levelScores["l"] = 9;
    protocol::Scores scores;
    scores["b"] = 800;
    // The saved game is filled by position, so the values follow the order of its fields: version
    // 1, rank 2, then the texts, and last the override flag with guid "G", version 3 and device
    // "D".
    const GameServer_Azure::RequestData request{
        {{1, 2, "t", "d", "g", "x", true, "G", 3, "D"}}, true, "a", {{"o", "p"}}};
    // Compared as text, since a parsed comparison would not see the order of members. Joining "a"
    // and the score for "b" end up in one tournaments object, and the empty list of upgrades is
    // written as [] and not left out.
    EXPECT_EQ(
        protocol::WriteRequest(request, self, {"7"}, scores),
        R"({"platform":"android","gameData":{"version":1,"rank":2,"time":"t","deviceID":"d","guid":"g","data":"x",)"
        R"("overrideVersion":3,"overrideGuid":"G","overrideDeviceID":"D"},"products2":[{"oid":"o","pid":"p"}],)"
        R"("scores":{"l":9},"shared":{"rank":2,"suit":"s","weapon":"w","weaponUpgrades":[],"funItems":["hat"]},)"
        R"("reuqestPlayers_fb":["7"],"multiplayer":{"tournaments":{"a":{"join":true},"b":{"score":800}}}})");
}

}  // namespace
}  // namespace ks
