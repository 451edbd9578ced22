#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "account/account.h"
#include "actors/equipment/weapon_state.h"
#include "core/app.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/menu.h"
#include "support/play_through.h"
#include "support/tutorial.h"

namespace test {
namespace {

using std::chrono::hours;

constexpr hours DAY{24};
/// Runs that the missions may take after the second evening, at about a second each in the release build.
constexpr int MISSION_RUNS = 80;
/// What those runs reach in the release build, with room for the campaign's tuning.
constexpr int RANK_AFTER_THE_MISSIONS = 5;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers a run costs twenty times as long, and a fork beside the server's thread can inherit a held
// allocator lock: there the play-through stops after the third evening.
constexpr bool SHORT_FORM = true;
#else
constexpr bool SHORT_FORM = false;
#endif

/// One player's evenings, each a life of the program on the same data folder, counted in days from a Monday noon.
class PlayThrough : public testing::Test {
protected:
    static GameHarness::Options On(int day, const std::string& folder) {
        return {.dataFolder = folder, .now = GameHarness::Options().now + DAY * day};
    }

    /// Plays an evening in a process of its own; none follows a failed one.
    void Evening(int day, const std::function<void(GameHarness&)>& evening) {
        if (HasFailure()) return;
        RunInChildProcess([&] {
            GameHarness game(On(day, m_folder.path()));
            if (m_server) m_server->Connect(GameServer::PLAYER);
            game.Launch();
            evening(game);
            game.Quit();
        });
    }

    const TempFolder m_folder;
    const TempFolder m_secondDevice;
    /// Only for the online evenings: no process may fork while its thread runs.
    std::optional<GameServer> m_server;
};

TEST_F(PlayThrough, FromAnEmptyFolderToTheLastLevelAndOnline) {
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
        if (!SHORT_FORM) {
            ASSERT_NO_FATAL_FAILURE(CompleteMissions(game, MISSION_RUNS));
            EXPECT_GE(App::account().mission()->rank(), RANK_AFTER_THE_MISSIONS);
            fmt::print("the missions reached rank {}\n", App::account().mission()->rank());
        }
        ASSERT_NO_FATAL_FAILURE(WinLevelsUntil(game, [] { return NextLevelToWin().empty(); }));
        EXPECT_EQ(App::account().CalculateCompletedLevels(), 40);
    });
    if (SHORT_FORM || HasFailure()) return;

    // The next evening is online: the player joins a tournament that the server closes before the one after.
    m_server.emplace();
    m_server->Populate();
    m_server->SetTournament(
        GameServer::CUP, GameServer::Tournament("tournament_distance", "2026-03-05T18:00:00Z", "2026-03-06T06:00:00Z"));
    Evening(3, [&](GameHarness& game) {
        ASSERT_NO_FATAL_FAILURE(TakeDailyBonus(game, 4));
        ASSERT_NO_FATAL_FAILURE(LogInFromTheOptions(game));
        ASSERT_NO_FATAL_FAILURE(JoinTournament(game));
    });
    const GameServer::Json entrant = m_server->Entrant(GameServer::CUP, GameServer::PLAYER);
    ASSERT_TRUE(entrant.is_object() && entrant["score"].get<int>() > 0) << entrant;
    m_server->CloseTournament(GameServer::CUP);
    const GameServer::Json prize = m_server->Entrant(GameServer::CUP, GameServer::PLAYER)["finalPrize"];
    ASSERT_TRUE(prize.is_object()) << "every place of the five entrants pays";

    Evening(4, [&](GameHarness& game) {
        ASSERT_NO_FATAL_FAILURE(TakeDailyBonus(game, 5));
        const ks::Money before = App::account().money();
        ASSERT_NO_FATAL_FAILURE(TakeTournamentPrize(game));
        EXPECT_EQ(App::account().money(), before + ks::Money(prize["cash"], prize["coins"]));
    });

    // The same player on a new device: a first start, then the saved game from the cloud.
    RunInChildProcess([&] {
        GameHarness::Options device = On(4, m_secondDevice.path());
        device.deviceId = "second-device";
        GameHarness game(device);
        m_server->Connect(GameServer::PLAYER);
        game.Launch();
        ASSERT_TRUE(game.WaitUntil([] { return FindControl("skip_intro").has_value(); }));
        ASSERT_TRUE(TapControl(game, "skip_intro"));
        ASSERT_TRUE(game.WaitUntil([] { return tutorial() != nullptr; }));
        PlayTutorial(game);
        ASSERT_NO_FATAL_FAILURE(ContinueToTheMap(game));
        EXPECT_EQ(App::account().CalculateCompletedLevels(), 0);
        ASSERT_NO_FATAL_FAILURE(LogInFromTheOptions(game));
        ASSERT_NO_FATAL_FAILURE(DownloadCloudSave(game));
        EXPECT_EQ(App::account().CalculateCompletedLevels(), 40);
        EXPECT_GE(App::account().mission()->rank(), RANK_AFTER_THE_MISSIONS);
        game.Quit();
    });
}

}  // namespace
}  // namespace test
