#include <fmt/format.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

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
/// The runs that the missions take in an evening, a part of the way each; the whole way takes some two hundred.
constexpr int RUNS_AN_EVENING = 24;
/// The evenings that the last part may take once all levels are won.
constexpr int MISSION_DAYS = 5;
/// The price of joining the server's tournaments.
constexpr int JOIN_COST = 500;

using Place = std::map<std::string, std::string>;

std::string Of(const Place& place, const std::string& what) {
    const auto found = place.find(what);
    return found == place.end() ? std::string() : found->second;
}

/// What a new start would be, for a change to the game that changes the way.
void PrintOnFailure(const Place& standing) {
    if (!::testing::Test::HasFailure()) return;
    for (const auto& [what, value] : standing) fmt::print("    {{\"{}\", \"{}\"}},\n", what, value);
    std::fflush(stdout);
}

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

    /// From a first start on the first evening, by code: how the evenings before that day leave the profile.
    void StartFrom(const Place& start) {
        Evening(0, [&](GameHarness& game) {
            ASSERT_TRUE(game.WaitUntil([] { return App::state() == App::State::StartGame; }));
            BuildStanding(game, start);
            ExpectStanding(start, "as built");
        });
    }

    /// The profile stands so, as built or at the end of a part: the same levels, rank, tasks, gear, kit, money and
    /// timed features. A part plays on from a profile made by code as the part before left it, whose runs are then
    /// its own, so its end is checked against a start that it made itself.
    static void ExpectStanding(const Place& expected, std::string_view where) {
        const Place standing = Standing();
        for (const auto& [what, _] : expected) EXPECT_TRUE(standing.contains(what)) << what << ", " << where;
        for (const auto& [what, value] : standing) EXPECT_EQ(value, Of(expected, what)) << what << ", " << where;
        PrintOnFailure(standing);
    }

    /// An evening of missions from the third on; the last rank reached, the levels left are won.
    void MissionEvening(int day, const Place* next = nullptr) {
        Evening(day, [&](GameHarness& game) {
            ASSERT_NO_FATAL_FAILURE(TakeDailyBonus(game, day + 1));
            ASSERT_NO_FATAL_FAILURE(CompleteMissions(game, RUNS_AN_EVENING));
            if (AtTheLastRank()) {
                ASSERT_NO_FATAL_FAILURE(WinLevelsUntil(game, [] { return NextLevelToWin().empty(); }));
                EXPECT_EQ(App::account().CalculateCompletedLevels(), 40);
            }
            fmt::print("the missions reached rank {} on day {}\n", App::account().mission()->rank(), day);
            Note(AtTheLastRank() && NextLevelToWin().empty() ? 1 : 0);
            if (next) ExpectStanding(*next, "at the end of the part");
        });
    }

    bool AtTheLastRankNoted() const { return Noted() == 1; }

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

// The way from an empty folder to the last level and the last rank, in parts that run side by side: the first two
// evenings, then each evening of missions. Each part after the first starts from a profile made by code that stands as
// the evenings before leave it, and ends by checking that it leaves the profile as the next part's start stands.
//
// How the profile stands at the start of each evening of missions, from the third on. A change to the game that
// changes the way prints what the evening before now leaves: that is the next start, once the way is seen to be right.
const std::vector<Place> EVENINGS{
    {
        {"daily", "bonus day 1"},
        {"energy", "10"},
        {"kit", "1 grenades, 5 first-aid kits, 5 batteries, 4 backpack slots"},
        {"levels open", "daily level11 survival_backpack survival_distance "},
        {"levels won", "level01 level02 level03 level04 level05 level06 level07 level08 level09 level10 "},
        {"money", "1151 cash, 20 coins"},
        {"rank", "3, mission 3"},
        {"special", "special_armour waiting"},
        {"suits", "Street Jacket*, "},
        {"tasks", "30 0 2500"},
        {"upgrading", "no"},
        {"weapons", "Old Mag 0/0/0/0 0 rounds, Street Nine 2/1/1/2 0 rounds, Sawn-Off* 3/0/0/0 0 rounds, "},
    },
    {
        {"daily", "bonus day 2"},
        {"energy", "5"},
        {"kit", "9 grenades, 6 first-aid kits, 14 batteries, 6 backpack slots"},
        {"levels open", "daily level16 level20 level21 survival_backpack survival_cash survival_noWeapon "},
        {"levels won",
         "level01 level02 level03 level04 level05 level06 level07 level08 level09 level10 level11 level12 level13 "
         "level14 level15 level17 level18 level19 survival_collect survival_distance survival_kill "},
        {"money", "13706 cash, 78 coins"},
        {"rank", "9, mission 9"},
        {"special", "special_armour waiting"},
        {"suits", "Street Jacket, Paramedic*, "},
        {"tasks", "300 0 1"},
        {"upgrading", "no"},
        {"weapons",
         "Old Mag 0/0/0/0 0 rounds, Street Nine 2/1/1/2 0 rounds, Sawn-Off* 3/0/0/0 0 rounds, Dune Hawk 3/2/3/2 0 "
         "rounds, "},
    },
    {
        {"daily", "bonus day 3"},
        {"energy", "2"},
        {"kit", "8 grenades, 20 first-aid kits, 14 batteries, 6 backpack slots"},
        {"levels open", "daily level16 level20 level21 survival_backpack survival_cash survival_noWeapon "},
        {"levels won",
         "level01 level02 level03 level04 level05 level06 level07 level08 level09 level10 level11 level12 level13 "
         "level14 level15 level17 level18 level19 survival_collect survival_distance survival_kill "},
        {"money", "35055 cash, 101 coins"},
        {"rank", "9, mission 9"},
        {"special", "special_armour ready"},
        {"suits", "Street Jacket, Paramedic*, "},
        {"tasks", "300 0 1"},
        {"upgrading", "no"},
        {"weapons",
         "Old Mag 0/0/0/0 0 rounds, Street Nine 2/1/1/2 0 rounds, Sawn-Off* 3/0/0/0 0 rounds, Dune Hawk 3/2/3/2 0 "
         "rounds, "},
    },
    {
        {"daily", "bonus day 4"},
        {"energy", "2"},
        {"kit", "7 grenades, 32 first-aid kits, 14 batteries, 6 backpack slots"},
        {"levels open", "daily level16 level20 level21 survival_backpack survival_cash survival_noWeapon "},
        {"levels won",
         "level01 level02 level03 level04 level05 level06 level07 level08 level09 level10 level11 level12 level13 "
         "level14 level15 level17 level18 level19 survival_collect survival_distance survival_kill "},
        {"money", "56504 cash, 127 coins"},
        {"rank", "9, mission 9"},
        {"special", "special_armour ready"},
        {"suits", "Street Jacket, Paramedic*, "},
        {"tasks", "300 0 1"},
        {"upgrading", "no"},
        {"weapons",
         "Old Mag 0/0/0/0 0 rounds, Street Nine 2/1/1/2 0 rounds, Sawn-Off* 3/0/0/0 0 rounds, Dune Hawk 3/2/3/2 0 "
         "rounds, "},
    },
    {
        {"daily", "bonus day 5"},
        {"energy", "9"},
        {"kit", "0 grenades, 45 first-aid kits, 14 batteries, 7 backpack slots"},
        {"levels open", "daily level16 level20 level21 level25 survival_backpack survival_cash survival_noWeapon "},
        {"levels won",
         "level01 level02 level03 level04 level05 level06 level07 level08 level09 level10 level11 level12 level13 "
         "level14 level15 level17 level18 level19 survival_collect survival_distance survival_kill "},
        {"money", "80270 cash, 170 coins"},
        {"rank", "11, mission 11"},
        {"special", "special_armour ready"},
        {"suits", "Street Jacket, Paramedic*, "},
        {"tasks", "6 50 4"},
        {"upgrading", "no"},
        {"weapons",
         "Old Mag 0/0/0/0 0 rounds, Street Nine 2/1/1/2 0 rounds, Sawn-Off 3/0/0/0 0 rounds, Dune Hawk* 3/2/3/2 0 "
         "rounds, "},
    },
    {
        {"daily", "bonus day 6"},
        {"energy", "7"},
        {"kit", "0 grenades, 73 first-aid kits, 21 batteries, 8 backpack slots"},
        {"levels open",
         "daily level16 level20 level21 level26 level33 survival_backpack survival_cash survival_noWeapon "},
        {"levels won",
         "level01 level02 level03 level04 level05 level06 level07 level08 level09 level10 level11 level12 level13 "
         "level14 level15 level17 level18 level19 level25 survival_collect survival_distance survival_kill "},
        {"money", "94417 cash, 259 coins"},
        {"rank", "15, mission 15"},
        {"special", "special_armour ready"},
        {"suits", "Street Jacket, Paramedic*, "},
        {"tasks", "43 10 25"},
        {"upgrading", "no"},
        {"weapons",
         "Old Mag 0/0/0/0 0 rounds, Street Nine 2/1/1/2 0 rounds, Sawn-Off 3/0/0/0 0 rounds, Dune Hawk 3/2/3/2 0 "
         "rounds, Last Word* 5/5/4/1 0 rounds, "},
    },
    {
        {"daily", "bonus day 7"},
        {"energy", "3"},
        {"kit", "0 grenades, 95 first-aid kits, 21 batteries, 9 backpack slots"},
        {"levels open",
         "daily level16 level20 level21 level26 level33 survival_backpack survival_cash survival_noWeapon "},
        {"levels won",
         "level01 level02 level03 level04 level05 level06 level07 level08 level09 level10 level11 level12 level13 "
         "level14 level15 level17 level18 level19 level25 survival_collect survival_distance survival_kill "},
        {"money", "123117 cash, 299 coins"},
        {"rank", "16, mission 16"},
        {"special", "special_armour ready"},
        {"suits", "Street Jacket, Paramedic*, "},
        {"tasks", "900 0 12"},
        {"upgrading", "no"},
        {"weapons",
         "Old Mag 0/0/0/0 0 rounds, Street Nine 2/1/1/2 0 rounds, Sawn-Off 3/0/0/0 0 rounds, Dune Hawk 3/2/3/2 0 "
         "rounds, Last Word* 5/5/4/1 0 rounds, "},
    },
    {
        {"daily", "bonus day 8"},
        {"energy", "7"},
        {"kit", "0 grenades, 130 first-aid kits, 21 batteries, 9 backpack slots"},
        {"levels open",
         "daily level16 level20 level21 level26 level33 survival_backpack survival_cash survival_noWeapon "},
        {"levels won",
         "level01 level02 level03 level04 level05 level06 level07 level08 level09 level10 level11 level12 level13 "
         "level14 level15 level17 level18 level19 level25 survival_collect survival_distance survival_kill "},
        {"money", "152253 cash, 342 coins"},
        {"rank", "17, mission 17"},
        {"special", "special_armour ready"},
        {"suits", "Street Jacket, Paramedic*, "},
        {"tasks", "120 5816 61"},
        {"upgrading", "no"},
        {"weapons",
         "Old Mag 0/0/0/0 0 rounds, Street Nine 2/1/1/2 0 rounds, Sawn-Off 3/0/0/0 0 rounds, Dune Hawk 3/2/3/2 0 "
         "rounds, Last Word* 5/5/4/1 0 rounds, "},
    },
};

TEST_F(PlayThrough, FromAnEmptyFolderThroughTheFirstTwoEvenings) {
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
        ExpectStanding(EVENINGS.front(), "at the end of the part");
    });
}

/// The evening of missions, counted from 0 for the third; the last goes on until the last rank.
class PlayThroughTheMissions : public PlayThrough, public testing::WithParamInterface<std::size_t> {};

// A restart keeps what the missions gave. Once every level is won, the day's challenge and special level are the only
// stages left, so missions that still want some go on over the next days.
TEST_P(PlayThroughTheMissions, EndWhereTheNextEveningStarts) {
    const std::size_t evening = GetParam();
    const int first = static_cast<int>(evening) + 2;
    StartFrom(EVENINGS[evening]);
    if (evening + 1 < EVENINGS.size()) return MissionEvening(first, &EVENINGS[evening + 1]);

    for (int day = first; day < first + MISSION_DAYS && !HasFailure() && !AtTheLastRankNoted(); ++day)
        MissionEvening(day);
    EXPECT_TRUE(AtTheLastRankNoted()) << "the missions never reached the last rank with every level won";
}

INSTANTIATE_TEST_SUITE_P(Evenings, PlayThroughTheMissions, testing::Range<std::size_t>(0, EVENINGS.size()));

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
