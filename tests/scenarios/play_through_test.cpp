#include <fmt/format.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "account/account.h"
#include "actors/equipment/weapon_state.h"
#include "core/app.h"
#include "engine/base/log.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/menu.h"
#include "support/play_through.h"
#include "support/tutorial.h"

namespace test {
namespace {

using std::chrono::hours;

constexpr hours DAY{24};
/// The runs that the missions may take in an evening; the whole chain takes about eighty.
constexpr int MISSION_RUNS = 400;
/// The evenings that they may take once all levels are won.
constexpr int MISSION_DAYS = 5;
/// The price of joining the server's tournaments.
constexpr int JOIN_COST = 500;

/// One player's evenings, each a life of the program on the same data folder, counted in days from a Monday noon.
/// With a server, each life serves its own from what the one before left: a server serving from this process would
/// have its threads running at every fork, and a child could inherit a lock that one of them held.
class PlayThrough : public testing::Test {
protected:
    static GameHarness::Options On(int day, const std::string& folder) {
        return {.dataFolder = folder, .now = GameHarness::Options().now + DAY * day};
    }

    void Evening(int day, const std::function<void(GameHarness&)>& evening) { Life(On(day, m_folder.path()), evening); }

    /// Plays a life in a process of its own; none follows a failed one.
    void Life(const GameHarness::Options& options, const std::function<void(GameHarness&)>& life) {
        if (HasFailure()) return;
        RunInChildProcess([&] {
            std::optional<GameServer> server;
            if (m_online) server.emplace().Restore(ServerState());
            {
                GameHarness game(options);
                if (server) server->Connect(GameServer::PLAYER);
                game.Launch();
                life(game);
                game.Quit();
            }
            if (server) KeepServerState(server->state());
        });
    }

    /// Changes the server between lives, as its operators do.
    void OnTheServer(const std::function<void(GameServer&)>& change) {
        GameServer server;
        if (m_online) server.Restore(ServerState());
        change(server);
        KeepServerState(server.state());
        m_online = true;
    }

    /// What a life saw, for the lives after it: each runs in a process of its own.
    void Note(int value) const { std::ofstream(m_between.path() + "/note") << value; }
    int Noted() const {
        int value = -1;
        std::ifstream(m_between.path() + "/note") >> value;
        return value;
    }

    const TempFolder m_folder;

private:
    std::string ServerFile() const { return m_between.path() + "/server.json"; }
    GameServer::Json ServerState() const { return GameServer::Json::parse(std::ifstream(ServerFile())); }
    void KeepServerState(const GameServer::Json& state) const { std::ofstream(ServerFile()) << state.dump(); }

    const TempFolder m_between;
    bool m_online = false;
};

TEST_F(PlayThrough, FromAnEmptyFolderToTheLastLevelAndTheLastRank) {
    Evening(0, [](GameHarness& game) {
        ASSERT_NO_FATAL_FAILURE(WatchIntro(game));
        PlayTutorial(game);
        ASSERT_NO_FATAL_FAILURE(TakeDailyBonus(game, 1));
        for (int won = 0; won < 2; ++won) ASSERT_NO_FATAL_FAILURE(WinOnTheMap(game, NextLevelToWin()));
        ASSERT_NO_FATAL_FAILURE(DieAndResurrect(game, NextLevelToWin()));
        ASSERT_NO_FATAL_FAILURE(BuyWeapon(game, "streetNine"));
        ASSERT_NO_FATAL_FAILURE(UpgradeWeapon(game, "streetNine"));
    });
    Evening(1, [](GameHarness& game) {
        ASSERT_NO_FATAL_FAILURE(TakeDailyBonus(game, 2));
        const ks::WeaponState& gun = App::account().equippedWeapon();
        EXPECT_FALSE(App::account().upgradingWeapon());
        EXPECT_EQ(gun.damage(), ks::WeaponState(gun.weapon()).damage() + 1) << "the upgrade has had its time";
        ASSERT_NO_FATAL_FAILURE(WinLevelsUntil(game, [] { return App::account().mission()->rank() >= 3; }));
        ASSERT_NO_FATAL_FAILURE(PlayDailyChallenge(game));
        ASSERT_NO_FATAL_FAILURE(WinLevelsUntil(game, [] { return App::account().isSpecialLevelReady(); }));
        ASSERT_NO_FATAL_FAILURE(PlaySpecialLevel(game));
    });
    Evening(2, [](GameHarness& game) {
        ASSERT_NO_FATAL_FAILURE(TakeDailyBonus(game, 3));
        ASSERT_NO_FATAL_FAILURE(CompleteMissions(game, MISSION_RUNS));
        ASSERT_NO_FATAL_FAILURE(WinLevelsUntil(game, [] { return NextLevelToWin().empty(); }));
        EXPECT_EQ(App::account().CalculateCompletedLevels(), 40);
    });
    // A restart keeps what the missions gave. Once every level is won, the day's challenge and special level are
    // the only stages left, so missions that still want some go on over the next days.
    bool lastRank = false;
    for (int day = 3; day < 3 + MISSION_DAYS && !lastRank && !HasFailure(); ++day) {
        Evening(day, [&](GameHarness& game) {
            ASSERT_NO_FATAL_FAILURE(TakeDailyBonus(game, day + 1));
            ASSERT_NO_FATAL_FAILURE(CompleteMissions(game, MISSION_RUNS));
            fmt::print("the missions reached rank {} on day {}\n", App::account().mission()->rank(), day);
            Note(AtTheLastRank() ? 1 : 0);
        });
        lastRank = Noted() == 1;
    }
    EXPECT_TRUE(lastRank) << "the missions never reached the last rank";
}

// A second player starts on the evening of a tournament, whose results come the day after.
TEST_F(PlayThrough, FromAnEmptyFolderToATournamentPrizeAndTheSavedGameOnASecondDevice) {
    OnTheServer([](GameServer& server) {
        server.Populate();
        server.SetTournament(GameServer::CUP, GameServer::Tournament("tournament_distance", "2026-03-05T18:00:00Z",
                                                                     "2026-03-06T06:00:00Z"));
    });
    Evening(3, [&](GameHarness& game) {
        ASSERT_NO_FATAL_FAILURE(WatchIntro(game));
        PlayTutorial(game);
        ASSERT_NO_FATAL_FAILURE(TakeDailyBonus(game, 1));
        ASSERT_NO_FATAL_FAILURE(EarnFor(game, ks::Money(JOIN_COST, 0)));
        ASSERT_NO_FATAL_FAILURE(LogInFromTheOptions(game));
        ASSERT_NO_FATAL_FAILURE(JoinTournament(game));
    });
    GameServer::Json prize;
    OnTheServer([&](GameServer& server) {
        const GameServer::Json entrant = server.Entrant(GameServer::CUP, GameServer::PLAYER);
        ASSERT_TRUE(entrant.is_object() && entrant["score"].get<int>() > 0) << entrant;
        server.CloseTournament(GameServer::CUP);
        prize = server.Entrant(GameServer::CUP, GameServer::PLAYER)["finalPrize"];
        ASSERT_TRUE(prize.is_object()) << "every place of the five entrants pays";
    });

    Evening(4, [&](GameHarness& game) {
        ASSERT_NO_FATAL_FAILURE(TakeDailyBonus(game, 2));
        const ks::Money before = App::account().money();
        ASSERT_NO_FATAL_FAILURE(TakeTournamentPrize(game));
        EXPECT_EQ(App::account().money(), before + ks::Money(prize["cash"], prize["coins"]));
        Note(App::account().CalculateCompletedLevels());
    });
    if (HasFailure()) return;
    const int levelsWon = Noted();
    ASSERT_GT(levelsWon, 0);

    // The same player on a new device: a first start, then the saved game from the cloud.
    const TempFolder secondDevice;
    GameHarness::Options device = On(4, secondDevice.path());
    device.deviceId = "second-device";
    Life(device, [&](GameHarness& game) {
        ASSERT_TRUE(game.WaitUntil([] { return FindControl("skip_intro").has_value(); }));
        ASSERT_TRUE(TapControl(game, "skip_intro"));
        ASSERT_TRUE(game.WaitUntil([] { return tutorial() != nullptr; }));
        PlayTutorial(game);
        ASSERT_NO_FATAL_FAILURE(ContinueToTheMap(game));
        EXPECT_EQ(App::account().CalculateCompletedLevels(), 0);
        ASSERT_NO_FATAL_FAILURE(LogInFromTheOptions(game));
        ASSERT_NO_FATAL_FAILURE(DownloadCloudSave(game));
        EXPECT_EQ(App::account().CalculateCompletedLevels(), levelsWon);
    });
}

// What makes "no unexpected error line" hold for every life above.
TEST(PlayThroughLog, AnErrorLineFailsTheLifeUnlessTheTestClaimedIt) {
    EXPECT_NONFATAL_FAILURE(
        {
            const LogWatch log;
            engine::LogWarning("a warning is no fault");
            engine::LogError("the save went missing");
        },
        "unexpected error in the log: the save went missing");
    LogWatch log;
    log.AllowError("expected");
    engine::LogError("an expected refusal");
    engine::LogError("a claimed fault");
    EXPECT_TRUE(log.TakeError("claimed"));
    EXPECT_TRUE(log.unclaimedErrors().empty());
}

}  // namespace
}  // namespace test
