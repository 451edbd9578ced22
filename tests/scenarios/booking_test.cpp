#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "account/account.h"
#include "core/app.h"
#include "hud/swipe/hud_swipe.h"
#include "level/level_states.h"
#include "online/games/social.h"
#include "support/bot.h"
#include "support/interface.h"
#include "support/map.h"
#include "support/menu.h"
#include "support/play_through.h"
#include "support/run.h"

// What a player is shown of each run, against what the profile, the boards and the level's own log line book for it,
// over the evening of a new player who restarts after the offer runs out, gets up four times in one run, buys coins
// in the bank between two of those, and pauses all along.
namespace test {
namespace {

constexpr const char* RESTART_AFTER_DEFEAT = "restart_defeatWindow";
constexpr const char* FIRST_LEVEL = "level01";

struct Totals {
    int metres = 0;
    int kills = 0;
    int deaths = 0;
    std::int64_t board = 0;
    std::int64_t killBoard = 0;

    bool operator==(const Totals&) const = default;
    Totals operator-(const Totals& before) const {
        return {metres - before.metres, kills - before.kills, deaths - before.deaths, board - before.board,
                killBoard - before.killBoard};
    }
};

void PrintTo(const Totals& totals, std::ostream* out) {
    *out << fmt::format("{} m, {} kills, {} deaths, boards {} m and {} kills", totals.metres, totals.kills,
                        totals.deaths, totals.board, totals.killBoard);
}

std::int64_t Board(const char* id) {
    const ks::Social::LeaderboardData* board = App::social().GetLeaderboard(id);
    return board ? board->value : -1;
}

Totals Booked() {
    const ks::Account::Statistics stat = App::account().statistics();
    return {stat.metersRunned, stat.zombieKilled_Weapon + stat.zombieKilled_Grenade + stat.zombieKilled_Headshot,
            stat.deathCount, Board("metres_survived"), Board("zombies_killed")};
}

/// What the defeat window's card shows, as a run of one death books it.
struct Seen {
    int metres = 0;
    int kills = 0;
};

/// On the defeat window: the card's figures, which must be on the screen as the run holds them.
Seen ReadCard() {
    const ks::LevelStates& run = *App::LStates();
    const Seen seen{run.metersRunned(), run.totalZombieKilled()};
    for (const int figure : {seen.metres, seen.kills})
        EXPECT_TRUE(FindText(std::to_string(figure))) << figure << ": " << testing::PrintToString(ShownTexts());
    return seen;
}

void Pause(GameHarness& game) {
    game.PressBack();
    game.Wait(1);
    EXPECT_TRUE(runHud().paused());
    game.PressBack();
    game.Wait(0.5);
}

/// The bot runs for a while, with a pause and the window losing its focus on the way, and then the runner is
/// killed and the defeat window is up.
void RunAndDie(GameHarness& game, double seconds) {
    Bot(game).Play(seconds / 2);
    if (Bot::playing()) Pause(game);
    if (Bot::playing()) {
        game.LeaveFor(1);
        EXPECT_TRUE(runHud().paused()) << "the focus came back to a paused run";
        game.PressBack();
        game.Wait(0.5);
    }
    Bot(game).Play(seconds / 2);
    if (!runHud().paused()) LoseRun(game);
    ASSERT_TRUE(game.WaitUntil([] { return FindText("MAP").has_value(); }, 10)) << testing::PrintToString(ShownTexts());
}

void StartFirstLevel(GameHarness& game) {
    ASSERT_TRUE(TapLevel(game, FIRST_LEVEL)) << testing::PrintToString(ShownTexts());
    game.Wait(1);
    ASSERT_TRUE(TapControl(game, "startLevel_levelWindow")) << testing::PrintToString(ShownTexts());
    ASSERT_TRUE(game.WaitUntil(Bot::playing));
}

/// Books what the card showed, once the level has ended the run.
void ExpectBooked(const Totals& before, const Seen& seen, GameHarness& game, const char* run) {
    const Totals booked = Booked() - before;
    EXPECT_EQ(booked, (Totals{seen.metres, seen.kills, 1, seen.metres, seen.kills})) << run;
    EXPECT_TRUE(game.log().Saw(fmt::format("run over: {} m, {} zombies, dead", seen.metres, seen.kills))) << run;
}

/// Lets the offer run out, reads the card and restarts from the defeat window.
Seen RestartTooLate(GameHarness& game) {
    EXPECT_TRUE(game.WaitUntil([] { return ShowsText("TOO LATE"); }, 15)) << testing::PrintToString(ShownTexts());
    const Seen seen = ReadCard();
    const auto lost = App::LStates();
    EXPECT_TRUE(TapControl(game, RESTART_AFTER_DEFEAT));
    EXPECT_TRUE(game.WaitUntil([&] { return App::LStates() != lost && Bot::playing(); }, 10));
    game.Wait(0.5);
    EXPECT_LT(App::LStates()->metersRunned(), 10) << "the new run starts from the start line";
    return seen;
}

void Revive(GameHarness& game) {
    ASSERT_TRUE(TapText(game, "REVIVE")) << testing::PrintToString(ShownTexts());
    ASSERT_TRUE(game.WaitUntil(Bot::playing, 5)) << testing::PrintToString(ShownTexts());
}

/// The coins are short: the offer's dialog opens the bank, a pack is bought there, and the bank is closed again.
void ReviveWithCoinsFromTheBank(GameHarness& game) {
    const int coins = App::account().money().coins();
    ASSERT_TRUE(TapText(game, "REVIVE"));
    ASSERT_TRUE(TapText(game, "YES")) << testing::PrintToString(ShownTexts());
    game.Wait(1);
    ASSERT_TRUE(TapText(game, "BUY")) << testing::PrintToString(ShownTexts());
    ASSERT_TRUE(game.WaitUntil([&] { return App::account().money().coins() > coins; }, 5))
        << testing::PrintToString(ShownTexts());
    game.Wait(1);
    std::ignore = TapText(game, "OK");
    ASSERT_GT(App::account().money().coins(), coins) << testing::PrintToString(ShownTexts());
    ASSERT_TRUE(TapControl(game, "close_shop"));
    game.Wait(1);
    ASSERT_NO_FATAL_FAILURE(Revive(game));
}

void SetCoins(int coins) {
    App::account().SpendMoney({0, App::account().money().coins()});
    App::account().AddMoney({0, coins});
}

TEST(Booking, EveryRunOfAnEveningIsBookedAsItsDefeatWindowShowedIt) {
    const TempFolder folder;
    const std::string expected = folder.path() + "/expected totals";
    RunInChildProcess([&] {
        GameHarness game({.dataFolder = folder.path()});
        ASSERT_NO_FATAL_FAILURE(ThroughTheIntroAndTheTutorialToTheMap(game));
        const Totals start = Booked();

        // Runs 1 and 2 end early, and each is restarted once the offer has run out.
        ASSERT_NO_FATAL_FAILURE(StartFirstLevel(game));
        for (const char* run : {"run 1", "run 2"}) {
            const Totals before = Booked();
            ASSERT_NO_FATAL_FAILURE(RunAndDie(game, 6));
            const Seen seen = RestartTooLate(game);
            ExpectBooked(before, seen, game, run);
        }

        // Run 3 gets up four times, for 4, 6, 8 and 10 coins, with coins bought in the bank before the third.
        SetCoins(10);
        Totals before = Booked();
        int metres = 0;
        for (int revive = 0; revive < 4; ++revive) {
            ASSERT_NO_FATAL_FAILURE(RunAndDie(game, 10));
            EXPECT_EQ(Booked(), before) << "nothing is booked while the run can go on";
            EXPECT_GT(App::LStates()->metersRunned(), metres) << "a resurrection keeps the metres";
            metres = App::LStates()->metersRunned();
            ASSERT_NO_FATAL_FAILURE(revive == 2 ? ReviveWithCoinsFromTheBank(game) : Revive(game));
        }
        ASSERT_NO_FATAL_FAILURE(RunAndDie(game, 10));
        EXPECT_EQ(App::LStates()->Player_Resurrect(), 4);
        ExpectBooked(before, RestartTooLate(game), game, "run 3");

        // Runs 4 and 5 end on the map.
        for (const char* run : {"run 4", "run 5"}) {
            before = Booked();
            ASSERT_NO_FATAL_FAILURE(RunAndDie(game, 8));
            const Seen seen = ReadCard();
            ASSERT_TRUE(TapText(game, "MAP"));
            ASSERT_TRUE(game.WaitUntil(App::onMenu));
            ExpectBooked(before, seen, game, run);
            ASSERT_NO_FATAL_FAILURE(ContinueToTheMap(game));
            if (run == std::string("run 4")) {
                ASSERT_NO_FATAL_FAILURE(StartFirstLevel(game));
            }
        }
        EXPECT_EQ((Booked() - start).deaths, 5);
        const Totals evening = Booked();
        std::ofstream(expected) << evening.metres << ' ' << evening.kills << ' ' << evening.deaths;
        game.Quit();
    });
    // The next life reads the same totals from the store.
    RunInChildProcess([&] {
        GameHarness game({.dataFolder = folder.path()});
        game.Launch();
        ASSERT_TRUE(game.WaitUntil(App::onMenu));
        Totals stored = Booked();
        std::ifstream(expected) >> stored.metres >> stored.kills >> stored.deaths;
        EXPECT_EQ(Booked(), stored);
    });
}

}  // namespace
}  // namespace test
