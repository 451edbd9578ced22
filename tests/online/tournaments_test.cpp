#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "account/preferences/player_preferences.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "online/server/game_server_helper.h"
#include "online/tournaments/multiplayer.h"
#include "platform/config.h"
#include "support/game_harness.h"
#include "support/game_server.h"
#include "support/services.h"
#include "support/temp_folder.h"

namespace ks {
namespace {

using Json = test::GameServer::Json;
using Reply = test::GameServer::Reply;
using Request = test::GameServer::Request;
using Status = GameServer_Azure::RequestStatus;

constexpr double AN_INTERVAL_AND_MORE = 130;  // the client's least interval between requests is a minute

/// The tournament level, as the tests' own content.
void AddArena(const test::TempFolder& files) {
    files.Write("Common/MultiplayerLevels.json", R"({"components": {"MultiplayerLevels": {"_TournamentLevels": [
            {"components": {"LevelDesc": {"_LevelID": "arena", "_GeneratedLevel": "."},
"GeneratedLevel": {"_LevelProgress": "."}, "LevelProgress_Tournament": {}}}]}}})");
    engine::Resources::AddRoot(files.path());
}

/// The server's requests fail as a server that is away makes them fail, until the mischief is taken back.
void SendAway(test::GameServer& server) {
    server.SetMischief([](const Request& request) {
        return request.target.starts_with("/api/") ? std::optional(Reply{503}) : std::nullopt;
    });
}

int ScoreOnTheServer(const test::GameServer& server) {
    const Json entrant = server.Entrant("cup", "1");
    return entrant.is_object() ? entrant.value("score", 0) : 0;
}

/// Waits for the next reply, which may first wait out the client's interval from a request before it.
void AwaitReply(test::GameHarness& game) {
    const auto before = GameServer_Azure::lastResponce();
    ASSERT_TRUE(game.WaitForNetwork([&] { return GameServer_Azure::lastResponce() != before; }, AN_INTERVAL_AND_MORE));
    game.Step();
}

/// Logged in and in the cup.
void Join(test::GameHarness& game) {
    ASSERT_TRUE(test::LogIn(game));
    game.Step();
    ASSERT_TRUE(Multiplayer::CanJoinTournament("cup"));
    GameServerHelper::DropConnectionTimer();
    GameServerHelper::JoinTournament("cup");
    ASSERT_NO_FATAL_FAILURE(AwaitReply(game));
    ASSERT_TRUE(Multiplayer::GetTournament("cup")->joined());
    Multiplayer::SetJoinedTournament("cup");
}

void EndRun(int metres) {
    LevelStates run;
    run.SetMetersRunned(metres);
    Multiplayer::SetTournamentScore("cup", Multiplayer::GetTournament("cup")->level(), &run);
}

class TournamentsTest : public ::testing::Test {
protected:
    TournamentsTest() {
        AddArena(files);
        server.AddUser("1", "Sam", "Reed");
        server.AddUser("2", "Anna", "Kowalski");
        server.Connect("1");
    }

    void Announce(const std::string& id, const Json& changes = Json::object()) {
        server.SetTournament(id, test::GameServer::Tournament("arena"));
        server.SetTournament(id, changes);
    }

    void AwaitReply() { ks::AwaitReply(game); }
    void Run(int metres) { EndRun(metres); }

    test::TempFolder files;
    test::GameServer server;
    test::GameHarness game;
};

TEST_F(TournamentsTest, OnlyWholeEntriesForThisBuildCountAndTheEarliestRunningOneIsCurrent) {
    Announce("late", {{"startTime", "2026-03-02T11:00:00+01:00"}});
    Announce("early", {{"prizes", {{{"fromPlace", 1}, {"toPlace", 1}, {"cash", 100001}, {"coins", 0}, {"item", ""}}}}});
    Announce("future", {{"startTime", "2026-03-03T00:00:00Z"}});
    Announce("v2", {{"version", 2}});
    Announce("dev", {{"platforms", "android,dev"}});
    Announce("ios", {{"platforms", "ios"}});
    Announce("no level", {{"level", "nowhere"}});
    Announce("no time", {{"endTime", "soon"}});
    test::StartServices();
    ASSERT_TRUE(game.WaitForNetwork([] { return !Multiplayer::tournaments().empty(); }));

    EXPECT_EQ(Multiplayer::tournaments().size(), 3U);
    EXPECT_EQ(Multiplayer::GetCurrentTournament()->id(), "early");
    EXPECT_TRUE(Multiplayer::GetTournament("early")->prizes().empty());
    EXPECT_EQ(Multiplayer::GetTournament("late")->prizes().front().money, Money(1000, 5));
    EXPECT_FALSE(Multiplayer::CanJoinTournament("early"));
}

TEST_F(TournamentsTest, ABestScoreGoesOutAtOnceAndMovesThePlaces) {
    Announce("cup");
    server.SetTournamentScore("cup", "2", 700);
    test::StartServices();
    ASSERT_TRUE(test::LogIn(game));
    game.Step();
    ASSERT_TRUE(Multiplayer::CanJoinTournament("cup"));
    GameServerHelper::DropConnectionTimer();
    GameServerHelper::JoinTournament("cup");
    AwaitReply();
    const auto cup = Multiplayer::GetTournament("cup");
    ASSERT_TRUE(cup->joined());
    Multiplayer::SetJoinedTournament("cup");
    EXPECT_EQ(cup->GetMyPlace(), 2);
    EXPECT_EQ(cup->GetMyScore(), 0);

    Run(800);
    AwaitReply();
    EXPECT_EQ(cup->GetMyScore(), 800);
    EXPECT_EQ(server.uploads().back()["multiplayer"].dump(), R"({"tournaments":{"cup":{"score":800}}})");
    EXPECT_EQ(cup->GetMyPlace(), 1);
    EXPECT_EQ(cup->players()["1"]->rankState(), TournamentPlayer::PlaceState::Up);
    EXPECT_EQ(cup->players()["2"]->rankState(), TournamentPlayer::PlaceState::Down);
    Run(600);
    EXPECT_FALSE(GameServer_Azure::HasPendingRequests());
    EXPECT_EQ(cup->GetMyScore(), 800);

    server.AwardFinalPrize("cup", "1", 1, {{"cash", 5}});
    GameServerHelper::SendPurchases();
    AwaitReply();
    EXPECT_TRUE(cup->finalPrize()->noPrize);
    EXPECT_EQ(cup->finalPrize()->finalPlace, 1);
}

TEST_F(TournamentsTest, APlayerIdCannotBreakTheStoredPlaces) {
    Announce("cup", {{"players", {{{"id", "Facebook_a\",\"b"}, {"score", 5}}}}});
    test::StartServices();
    ASSERT_TRUE(game.WaitForNetwork([] { return !Multiplayer::tournaments().empty(); }));
    Multiplayer::SetJoinedTournament("cup");
    EXPECT_EQ(PlayerPreferences::Prefs("multiplayer").GetString("currentTournamentPlaces"), R"({"a\",\"b":"0;0"})");
}

/// Both the tournaments file and a reply are read beside the game; each takes only a whole player of the network: an
/// object with an id of the network's prefix and a whole score. A later list without a player keeps it.
TEST_F(TournamentsTest, OnlyWholePlayersOfTheNetworkAreTakenFromTheFileAndFromAReply) {
    platform::Config::current().social = {};  // strangers, whom nobody asks for a name
    const Json notTaken = {{{"id", "Other_c"}, {"score", 5}},
                           {{"id", "facebook_d"}, {"score", 5}},
                           {{"id", "Facebook_e"}, {"score", "5"}},
                           {{"id", "Facebook_f"}, {"score", 5.5}},
                           {{"id", "Facebook_g"}},
                           {{"score", 5}},
                           {{"id", 7}, {"score", 5}},
                           5,
                           "Facebook_h",
                           nullptr,
                           Json::array({"Facebook_i", 5})};
    const auto listed = [&](Json players) {
        for (const Json& player : notTaken) players.push_back(player);
        return Json{{"players", players}};
    };
    const auto scores = [] {
        std::map<std::string, int> byId;
        for (const auto& [id, player] : Multiplayer::GetTournament("cup")->players()) byId[id] = player->score();
        return byId;
    };
    Announce("cup", listed(Json::array({{{"id", "Facebook_a"}, {"score", 5}}, {{"id", "Facebook_b"}, {"score", -3}}})));
    test::StartServices();
    ASSERT_TRUE(game.WaitForNetwork([] { return Multiplayer::GetTournament("cup") != nullptr; }));
    EXPECT_EQ(scores(), (std::map<std::string, int>{{"a", 5}, {"b", -3}}));

    Announce("cup", listed(Json::array({{{"id", "Facebook_a"}, {"score", 2}}, {{"id", "Facebook_j"}, {"score", 9}}})));
    GameServer_Azure::SetAuth("facebook", "token-1");
    GameServerHelper::DropConnectionTimer();
    GameServerHelper::SendGameData(false);
    AwaitReply();
    EXPECT_EQ(scores(), (std::map<std::string, int>{{"a", 2}, {"b", -3}, {"j", 9}}));
}

/// What the places of a cup are after a reply, worked out here from the scores alone: the players by score, and how
/// each has moved since the places stored before it; one that stays keeps its state.
std::vector<std::pair<std::string, std::string>> ExpectedPlaces(const std::vector<std::pair<std::string, int>>& scores,
                                                                const Json& stored) {
    std::vector<std::pair<std::string, int>> sorted = scores;
    std::ranges::stable_sort(sorted, std::greater(), &std::pair<std::string, int>::second);
    std::vector<std::pair<std::string, std::string>> places;
    for (int index = 0; index < std::ssize(sorted); ++index) {
        const std::string& id = sorted[index].first;
        const std::string place = stored.value(id, "-1;0");  // "index;state"
        const int previous = std::stoi(place);
        const std::string state = previous < 0 || index < previous ? "2"  // up
                                  : index > previous               ? "3"  // down
                                                                   : place.substr(place.find(';') + 1);
        places.emplace_back(id, std::to_string(index) + ";" + state);
    }
    return places;
}

TEST_F(TournamentsTest, AReplyOfTensOfThousandsOfPlayersMovesEachAsOneOfAFewWould) {
    // Without a social network each player is a stranger whom nobody asks for a name.
    platform::Config::current().social = {};
    std::vector<std::pair<std::string, int>> scores;  // in the order of entry, as the server lists them
    const auto enter = [&](int player, int score) {
        server.SetTournamentScore("cup", std::to_string(player), score);
        if (player > std::ssize(scores)) scores.emplace_back(std::to_string(player), score);
        scores[player - 1].second = score;
    };
    const auto places = [] {
        return Json::parse(PlayerPreferences::Prefs("multiplayer").GetString("currentTournamentPlaces"));
    };
    const auto upload = [&] {
        GameServerHelper::DropConnectionTimer();
        GameServerHelper::SendGameData(false);
        AwaitReply();
    };
    Announce("cup");
    enter(1, 0);  // the player, whose "joined" comes with the reply
    for (int i = 2; i <= 100; ++i) enter(i, 100'000 - i);
    for (int i = 101; i <= 4'000; ++i) enter(i, 40'000 - i * 7);
    test::StartServices();
    GameServer_Azure::SetAuth("facebook", "token-1");
    upload();
    Multiplayer::SetJoinedTournament("cup");
    ASSERT_EQ(places().size(), 4'000U);

    // The best ninety-nine stay where they were, the others of the cup move up or down, and 18,000 newcomers arrive.
    for (int i = 101; i <= 4'000; ++i) enter(i, 40'000 - i * 7 + (i % 2 ? 3'000 : -3'000));
    for (int i = 4'001; i <= 22'000; ++i) enter(i, (i * 7'919) % 39'000);
    Json stored = places();
    // A key given twice keeps its last value, as the reader has it: here the first place, which only a move down
    // leaves, where the value before it would have been a move up from the last.
    stored["3000"] = "0;0";
    const std::string text = stored.dump();
    PlayerPreferences::Prefs("multiplayer")
        .SetString(R"({"3000":"21999;0",)" + text.substr(1), "currentTournamentPlaces");
    upload();

    const auto taken = [&] {
        std::vector<std::pair<std::string, std::string>> list;
        const Json after = places();
        for (const auto& [id, place] : after.items()) list.emplace_back(id, place.get<std::string>());
        return list;
    };
    EXPECT_EQ(taken(), ExpectedPlaces(scores, stored));
    EXPECT_EQ(Multiplayer::GetTournament("cup")->players().size(), 22'000U);

    // Places of more players than an object of a reply may have members still move them at the next reply.
    stored = places();
    for (int i = 4'001; i <= 4'100; ++i) enter(i, 200'000 + i);
    upload();
    EXPECT_EQ(taken(), ExpectedPlaces(scores, stored));
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

TEST_F(TournamentsTest, AScoreTheServerDidNotTakeGoesAgainByItselfOnceTheServerAnswers) {
    Announce("cup");
    test::StartServices();
    ASSERT_NO_FATAL_FAILURE(Join(game));
    game.log().AllowError("AZURE ERROR:RESPONSE:HTTP status 503");

    SendAway(server);
    Run(230);
    AwaitReply();
    EXPECT_EQ(GameServer_Azure::lastResponce()->status(), Status::Error);
    AwaitReply();  // a minute on, still away
    EXPECT_EQ(GameServer_Azure::lastResponce()->status(), Status::Error);
    EXPECT_EQ(server.uploads().back()["multiplayer"].dump(), R"({"tournaments":{"cup":{"score":230}}})");

    server.SetMischief({});
    ASSERT_TRUE(game.WaitForNetwork([&] { return ScoreOnTheServer(server) == 230; }, AN_INTERVAL_AND_MORE));
    // The server has it before its reply is in: the score is owed until the reply takes it.
    EXPECT_TRUE(game.WaitForNetwork([] { return !GameServer_Azure::HasTournamentScoresToSend(); }));
    const std::size_t uploads = server.uploads().size();
    game.Wait(AN_INTERVAL_AND_MORE);
    EXPECT_EQ(server.uploads().size(), uploads) << "nothing owed, nothing sent";
}

TEST_F(TournamentsTest, AScoreWaitingWhenItsCupEndsIsDropped) {
    Announce("cup");
    test::StartServices();
    ASSERT_NO_FATAL_FAILURE(Join(game));
    game.log().AllowError("AZURE ERROR:RESPONSE:HTTP status 503");
    SendAway(server);
    Run(230);
    AwaitReply();

    game.MoveClock(std::chrono::days(4));  // past the end, before the results
    game.Step(2);
    server.SetMischief({});
    GameServerHelper::SendPurchases();
    AwaitReply();
    EXPECT_EQ(GameServer_Azure::lastResponce()->status(), Status::Done);
    EXPECT_FALSE(server.uploads().back().contains("multiplayer"));
    EXPECT_EQ(ScoreOnTheServer(server), 0);
}

struct LaterLife {
    int daysLater;
    int scoreOnTheServer;  ///< After the second life's first upload.
};

/// A score that the server did not take before the game was killed, and a second life on the same device.
class APendingScoreAcrossAKill : public testing::TestWithParam<LaterLife> {
protected:
    void Life(int day, const std::function<void(test::GameHarness&, test::GameServer&)>& play) const {
        test::RunInChildProcess([&] {
            test::GameHarness::Options options{.dataFolder = data.path()};
            options.now += std::chrono::days(day);
            test::GameHarness game(options);
            const test::TempFolder files;
            AddArena(files);
            test::GameServer server;  // the same server across lives: its state is carried over
            if (const auto state = engine::ReadFile(serverState.path() + "/state.json")) {
                server.Restore(Json::parse(*state));
            } else {
                server.AddUser("1", "Sam", "Reed");
                server.AddUser("2", "Anna", "Kowalski");
                server.SetTournament("cup", test::GameServer::Tournament("arena"));
            }
            server.Connect("1");
            test::StartServices();
            play(game, server);
            serverState.Write("state.json", server.state().dump());
        });
    }

    test::TempFolder data;
    test::TempFolder serverState;
};

TEST_P(APendingScoreAcrossAKill, GoesAtTheNextStartUnlessItsCupHasEnded) {
    Life(0, [](test::GameHarness& game, test::GameServer& server) {
        ASSERT_NO_FATAL_FAILURE(Join(game));
        game.log().AllowError("AZURE ERROR:RESPONSE:HTTP status 503");
        SendAway(server);
        EndRun(230);
        ASSERT_NO_FATAL_FAILURE(AwaitReply(game));
        EXPECT_EQ(GameServer_Azure::lastResponce()->status(), Status::Error);
        server.SetMischief({});
    });  // killed: no pause, no save of its own
    Life(GetParam().daysLater, [](test::GameHarness& game, test::GameServer& server) {
        ASSERT_TRUE(game.WaitForNetwork([] { return Multiplayer::GetTournament("cup") != nullptr; }));
        ASSERT_TRUE(test::LogIn(game));
        EXPECT_EQ(ScoreOnTheServer(server), GetParam().scoreOnTheServer);
        game.Step(2);
        EXPECT_FALSE(GameServer_Azure::HasTournamentScoresToSend());
    });
}

INSTANTIATE_TEST_SUITE_P(Tournaments, APendingScoreAcrossAKill, testing::Values(LaterLife{0, 230}, LaterLife{4, 0}));

}  // namespace
}  // namespace ks
