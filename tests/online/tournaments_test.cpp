#include <gtest/gtest.h>

#include "account/preferences/player_preferences.h"
#include "engine/assets/resources.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "online/server/game_server_helper.h"
#include "online/tournaments/multiplayer.h"
#include "support/game_harness.h"
#include "support/game_server.h"
#include "support/services.h"

namespace ks {
namespace {

using Json = test::GameServer::Json;

class TournamentsTest : public ::testing::Test {
protected:
    TournamentsTest() {
        files.Write("Common/MultiplayerLevels.json", R"({"components": {"MultiplayerLevels": {"_TournamentLevels": [
            {"components": {"LevelDesc": {"_LevelID": "arena", "_GeneratedLevel": "."},
"GeneratedLevel": {"_LevelProgress": "."}, "LevelProgress_Tournament": {}}}]}}})");
        engine::Resources::AddRoot(files.path());
        server.AddUser("1", "Sam", "Reed");
        server.AddUser("2", "Anna", "Kowalski");
        server.Connect("1");
    }

    void Announce(const std::string& id, const Json& changes = Json::object()) {
        server.SetTournament(id, test::GameServer::Tournament("arena"));
        server.SetTournament(id, changes);
    }

    void AwaitReply() {
        const auto before = GameServer_Azure::lastResponce();
        ASSERT_TRUE(game.WaitForNetwork([&] { return GameServer_Azure::lastResponce() != before; }));
        game.Step();
    }

    void Run(int metres) {
        LevelStates run;
        run.SetMetersRunned(metres);
        Multiplayer::SetTournamentScore("cup", Multiplayer::GetTournament("cup")->level(), &run);
    }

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

}  // namespace
}  // namespace ks
