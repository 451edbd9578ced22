/*
 * Drives the map screen as a player would, with taps, drags, the back key and a clock that can be
 * moved, then compares what is shown with what the account holds. For the MapTest fixture the menu
 * is already launched when a test body begins. Its level helpers put a missing level into the
 * account, open its window on the map and press play, which either starts a run or raises a
 * question. Tests that need a setting, a data folder or a server in place before the launch build
 * their own harness.
 */
#include "support/map.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "account/account.h"
#include "core/app.h"
#include "level/level_desc.h"
#include "menu/energy/widget_watch_for_reward_button.h"
#include "menu/map/screen_map.h"
#include "menu/shop/screen_shop.h"
#include "online/friends/opponents.h"
#include "platform/config.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/menu.h"
#include "support/results.h"
#include "ui/controls/time_control.h"

namespace {

using State = ks::Account::LevelState::State;
using test::FindLevel;
using test::ShowsText;
using test::TapControl;

// Doubles as the sign that an open level window offers a run, so several tests check only whether
// it can be found.
constexpr const char* PLAY = "startLevel_levelWindow";

// The id has to belong to an existing level, because the lookup's result is dereferenced at once.
ks::Level& Level(const std::string& id) { return *App::account().GetLevelByID(id); }

// Works only for a level the account already holds a state for; OpenLevelWindow tests the same
// lookup for null before it adds one.
State StateOf(const std::string& id) { return App::account().GetLevelState(Level(id).prefabUID())->state(); }

class MapTest : public testing::Test {
protected:
    MapTest() { test::LaunchToMenu(game); }

    /// Until its animations are over.
    void ShowMap() {
        test::ShowScreen(game, MenuScreen::Map);
        test::DismissWindows(game);
        game.Wait(6);
    }

    void OpenLevelWindow(const std::string& id) {
        // A state that the account already has is kept, so a test may prepare the level first.
        if (!App::account().GetLevelState(Level(id).prefabUID())) App::account().AddLevel(&Level(id), State::New, 0);
        ShowMap();
        // The helper has to return void for this assertion to compile.
        ASSERT_TRUE(test::TapLevel(game, id));
    }

    [[nodiscard]] bool PlayStartsTheRun() {
        game.Tap(test::FindControl(PLAY).value());
        return RunStarts();
    }

    // A refused play is recognised only by the load state staying away for the full three seconds.
    [[nodiscard]] bool RunStarts() {
        return game.WaitUntil([] { return App::state() == App::State::LoadGameLevel; }, 3);
    }

    test::GameHarness game;
};

TEST_F(MapTest, AWonLevelClosesBeforeTheNextAppearsAndOnlyOnce) {
    // The map is shown once before the win is booked, so the next showing has a change to play
    // out.
    ShowMap();
    test::BookRun(Level("level01"), test::WonRun());
    test::ShowScreen(game, MenuScreen::Map);
    // Both delays below count from this moment: level01 goes after 0.8 + 0.2 = 1.0 seconds and
    // level02 comes after 2.3 + 0.2 = 2.5, which leaves 1.5 seconds with neither on the map.
    const float shown = App::gameTime();
    constexpr float FLASH = 0.2F;  // up to its action frame
    EXPECT_TRUE(FindLevel("level01") && !FindLevel("level02"));
    ASSERT_TRUE(game.WaitUntil([] { return !FindLevel("level01"); }));
    EXPECT_NEAR(App::gameTime() - shown, 0.8 + FLASH, 0.07);
    ASSERT_TRUE(game.WaitUntil([] { return FindLevel("level02").has_value(); }));
    EXPECT_NEAR(App::gameTime() - shown, 2.3 + FLASH, 0.07);

    test::DragMap(game, {-333, -77});
    // Read after the drag, so the comparison at the end also proves that the map keeps its
    // scrolled position over three visits.
    const engine::Vec2 place = *FindLevel("level02");
    for (int visit = 0; visit < 3; ++visit) {
        game.PressBack();
        ASSERT_TRUE(game.WaitUntil([] { return test::FindText("PLAY").has_value(); }, 1) &&
                    test::TapText(game, "PLAY"));
    }
    // Checked with no wait after the last visit: a replay of the change would still show level01
    // here and not yet level02.
    EXPECT_FALSE(FindLevel("level01"));
    EXPECT_EQ(FindLevel("level02"), place);
}

TEST_F(MapTest, EveryLevelThatAppearsIsBroughtIntoView) {
    ShowMap();
    for (int number = 2; number <= 40; ++number) {
        // Ids have two digits, so 2 becomes "level02" and 10 becomes "level10".
        const std::string id = (number < 10 ? "level0" : "level") + std::to_string(number);
        App::account().AddLevel(&Level(id), State::New, 0);
        test::ShowScreen(game, MenuScreen::Map);
        ASSERT_TRUE(game.WaitUntil([&] { return FindLevel(id).has_value(); }, 2)) << id;
        // Negative amounts shrink the screen's rectangle, so a level that is only just inside the
        // edge does not count as in view.
        EXPECT_TRUE(ui::UI::GrowRect(ui::UI::screenRect(), -60, -90).Contains(*FindLevel(id))) << id;
    }
}

TEST_F(MapTest, LookingAtALevelDropsItsNewMark) {
    OpenLevelWindow("level01");
    // One press closes the window and nothing more: the map is still the current screen
    // afterwards, and the level has gone from New to Played.
    game.PressBack();
    game.Step(3);
    EXPECT_EQ(StateOf("level01"), State::Played);
    EXPECT_EQ(test::menu().screenType(), MenuScreen::Map);
    EXPECT_FALSE(test::FindControl(PLAY));
}

TEST_F(MapTest, PlayCostsOneEnergyAndTheBackKeyCannotTakeTheRunAway) {
    OpenLevelWindow("level01");
    game.Tap(test::FindControl(PLAY).value());
    // The presses stop as soon as the game leaves the menu, so none of them reaches the run
    // itself.
    for (int press = 0; press < 3 && App::onMenu(); ++press) game.PressBack();
    EXPECT_TRUE(RunStarts());
    EXPECT_EQ(App::account().energy(), 9);
}

TEST_F(MapTest, WithoutEnergyPlayOnlyAsks) {
    // The condition does the work: each call spends a point, until one fails because none is left.
    while (App::account().SpendEnergy()) {
    }
    OpenLevelWindow("level01");
    EXPECT_FALSE(PlayStartsTheRun());
    EXPECT_TRUE(ShowsText("You have no energy.") && ShowsText("Would you like to charge?"));
    // Answering no closes the question but leaves the level window open, so play can be pressed
    // again below.
    ASSERT_TRUE(test::TapText(game, "NO"));

    // Charged while the window is open: the second press has to see the new amount without the
    // window being built again.
    App::account().ChargeEnergy(1);
    EXPECT_TRUE(PlayStartsTheRun());
}

TEST_F(MapTest, ABatteryLevelAsksWithoutABatteryAndUsesOne) {
    App::account().SetBatteries(0);
    OpenLevelWindow("survival_backpack");
    EXPECT_FALSE(PlayStartsTheRun());
    EXPECT_TRUE(ShowsText("You have no batteries."));
    // A play refused for want of a battery must leave the energy untouched, or the player would
    // pay for a run that never began.
    EXPECT_EQ(App::account().energy(), 10);
    ASSERT_TRUE(test::TapText(game, "NO"));

    // The same refusal again, this time answered with yes, which leads to the shop.
    game.Tap(test::FindControl(PLAY).value());
    ASSERT_TRUE(test::TapText(game, "YES"));
    ASSERT_TRUE(game.WaitUntil([] { return test::CurrentScreen<Screen_Shop>() != nullptr; }, 3));
    game.Wait(1);
    EXPECT_TRUE(ShowsText("10 Batteries")) << "the shop opens on its batteries";
    EXPECT_EQ(App::account().energy(), 10);

    OpenLevelWindow("survival_backpack");
    // Set only once the window is open, so the count is taken at the press; the run uses one of
    // the two.
    App::account().SetBatteries(2);
    EXPECT_TRUE(PlayStartsTheRun());
    EXPECT_EQ(App::account().batteries(), 1);
}

TEST_F(MapTest, ANewOfferStartsItsTimerAndItsButtonGoesWhenItEnds) {
    for (const char* id : {"level01", "level02", "level03", "level04", "level05", "level06"}) {
        test::BookRun(Level(id), test::WonRun());
    }
    ShowMap();
    ASSERT_TRUE(App::account().currentOfferShown() && test::FindControl("specialOffer_mapScreen"));
    // Stands in for the offer running out; a single step must then be enough for the button to go.
    App::account().ClearCurrentOffer();
    game.Step();
    EXPECT_FALSE(ShowsText("OFFER"));
}

TEST_F(MapTest, AWonDailyChallengeCountsDownUntilTheNextOneBegins) {
    ks::Account& account = App::account();
    if (!account.GetLevelState(Level("daily").prefabUID())) account.AddLevel(&Level("daily"), State::New, 0);
    // The challenge is brought up to date before it is completed, so the completion belongs to the
    // current one.
    account.DailyChallenge_Update();
    account.DailyChallenge_OnComplete();
    ShowMap();
    // Formats the time left at the moment of the call, so a label that had stopped counting would
    // no longer match.
    const auto shownTimeLeft = [&account] {
        return ShowsText(ui::TimeControl::Format(account.nextDailyBonusTimeLeft()));
    };
    EXPECT_TRUE(shownTimeLeft()) << "on the map";

    ASSERT_TRUE(test::TapLevel(game, "daily"));
    // Just over a minute, so that even a label which showed whole minutes would have had to
    // change.
    game.Wait(61);
    EXPECT_TRUE(shownTimeLeft()) << "in its window, still counting";
    EXPECT_FALSE(test::FindControl(PLAY));

    // The cast drops any fraction and the added second makes up for it: with 100.7 seconds left
    // the clock moves 101, just past the end.
    game.MoveClock(std::chrono::seconds(static_cast<long>(account.nextDailyBonusTimeLeft().totalSeconds()) + 1));
    game.Step(2);
    EXPECT_FALSE(account.isDailyChallengeComplete());
    ASSERT_TRUE(test::FindControl(PLAY)) << "the open window offers the new challenge";
    EXPECT_TRUE(PlayStartsTheRun());
}

TEST_F(MapTest, EveryTenWonLevelsAskForARatingUntilThePlayerSaysNever) {
    using namespace std::chrono_literals;
    App::OnServiceAnswered();
    // Books ten wins from the given number on, so 1 covers level01 to level10, then passes through
    // a won results screen to the map and reports whether the rating window came up.
    const auto asksAfterWinning = [this](int first) {
        for (int i = first; i < first + 10; ++i) test::BookRun(Level(fmt::format("level{:02}", i)), test::WonRun());
        test::ShowScreen(game, MenuScreen::Results, test::WinLevel("Levels/Downtown/level01"));
        test::ShowScreen(game, MenuScreen::Map);
        game.Wait(6);
        return test::FindControl("never_rateUsWindow").has_value();
    };

    ASSERT_TRUE(asksAfterWinning(1));
    game.PressBack();
    game.Step(2);
    EXPECT_FALSE(test::FindControl("never_rateUsWindow")) << "closing means later";

    game.MoveClock(72h);
    ASSERT_TRUE(asksAfterWinning(11));
    game.Tap(test::FindControl("never_rateUsWindow").value());
    game.Step(2);
    EXPECT_FALSE(test::FindControl("never_rateUsWindow"));

    // The same pause as before the second round, which did ask, so the silence now comes from the
    // answer "never" and not from too short a gap.
    game.MoveClock(72h);
    EXPECT_FALSE(asksAfterWinning(21));
}

// An upgrade that ends while a finger rests on a button of the map: the question comes up over the button, which fires
// nothing when the finger lifts, and the question's own answers work.
TEST_F(MapTest, AnUpgradeThatEndsUnderAFingerLeavesTheButtonBelowItUnpressed) {
    App::account().AddMoney({5000, 0});
    // The upgrade has to be under way before the map is shown, so that moving the clock can end it
    // there.
    ASSERT_TRUE(
        App::account().UpgradeWeapon(App::account().equippedWeapon().uid(), ks::WeaponState::ParamType::Clip, true));
    ShowMap();
    const engine::Vec2 shop = test::FindControl("screen_shop").value();
    game.Press(shop);
    // Lets the press reach the button while nothing covers it; only then does the clock move and
    // the question appear.
    game.Step();
    game.MoveClock(std::chrono::hours(48));
    ASSERT_TRUE(game.WaitUntil([] { return ShowsText("upgrade finished"); }, 2));
    game.Release(shop);
    game.Wait(1);
    // Had the release reached the button underneath, the shop would be the current screen by now.
    EXPECT_EQ(test::menu().screenType(), MenuScreen::Map);
    ASSERT_TRUE(test::TapText(game, "no"));
    EXPECT_FALSE(ShowsText("upgrade finished"));
    EXPECT_EQ(test::menu().screenType(), MenuScreen::Map);
}

// The map is built again when the daily challenge rolls over, as after every change that it shows. A finger held on
// one of its buttons meanwhile stays there, and the release is the button's.
TEST_F(MapTest, AButtonHeldAsTheDailyChallengeRollsOverAnswersTheRelease) {
    ks::Account& account = App::account();
    if (!account.GetLevelState(Level("daily").prefabUID())) account.AddLevel(&Level("daily"), State::New, 0);
    account.DailyChallenge_Update();
    account.DailyChallenge_OnComplete();
    ShowMap();
    // Kept only to be compared with the later screen's address; it must not be dereferenced once
    // the map has been built again.
    const ui::Screen* shown = test::menu().currentScreen();
    const engine::Vec2 shop = test::FindControl("screen_shop").value();
    game.Press(shop);
    game.Step();
    game.MoveClock(std::chrono::seconds(static_cast<long>(account.nextDailyBonusTimeLeft().totalSeconds()) + 1));
    ASSERT_TRUE(game.WaitUntil([shown] { return test::menu().currentScreen() != shown; }, 1));
    ASSERT_EQ(test::menu().screenType(), MenuScreen::Map) << "built again";
    // Released at the point found on the old screen, yet it is the new screen's button that has to
    // answer.
    game.Release(shop);
    game.Step(3);
    EXPECT_EQ(test::menu().screenType(), MenuScreen::Shop);
}

// The day's bonus comes by the clock. The level window spends the energy, shows it going and then starts the run: the
// bonus waits until the run has started, so that the point spent pays for a run.
TEST_F(MapTest, ANewDayWhileTheLevelWindowStartsTheRunLetsItStart) {
    game.MoveClock(std::chrono::hours(12) - std::chrono::seconds(2));  // to just before midnight
    OpenLevelWindow("level01");
    const int energy = App::account().energy();
    game.Tap(test::FindControl(PLAY).value());
    ASSERT_TRUE(game.WaitUntil([energy] { return App::account().energy() == energy - 1; }, 1));
    // Confirms that the test is in the gap it is about: the energy is spent but the run has not
    // started.
    ASSERT_EQ(App::state(), App::State::Menu);
    game.LeaveFor(3);  // the day changes as the game comes back
    EXPECT_TRUE(RunStarts());
    // Still one less than before, so the new day's bonus has not covered up the point that was
    // paid.
    EXPECT_EQ(App::account().energy(), energy - 1);
}

TEST(MapVideoOffer, TheBackKeyClosesOnlyTheOfferAndTheRunStarts) {
    // Set before the harness is built, which a MapTest body could not do because its harness
    // already exists.
    platform::Config::current().placeholderAdverts = true;
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    ASSERT_TRUE(App::account().GetLevelState(Level("level12").prefabUID())) << "the next one after eleven won";
    test::ShowScreen(game, MenuScreen::Map);
    test::DismissWindows(game);
    ASSERT_TRUE(game.WaitUntil(Widget_WatchForRewardButton::IsAvailable));
    ASSERT_TRUE(test::TapLevel(game, "level12"));
    const int energy = App::account().energy();

    ASSERT_TRUE(TapControl(game, PLAY));
    // Two windows are nested here: the map's custom window is the level window, itself a screen,
    // and the offer is that window's own custom window.
    const auto* window = dynamic_cast<const ui::Screen*>(test::menu().currentScreen()->customWindow().get());
    ASSERT_TRUE(window && window->customWindowPresent()) << "the video is offered first";
    EXPECT_EQ(App::account().energy(), energy);
    // Closes the offer alone. The run then goes ahead, and only now is the energy spent.
    game.PressBack();
    EXPECT_TRUE(game.WaitUntil([] { return App::state() == App::State::LoadGameLevel; }, 3));
    EXPECT_EQ(App::account().energy(), energy - 1);
}

TEST(MapLocations, OneIsUnlockedFromItsWindowForGood) {
    const test::TempFolder data;
    // A very long drag comes first, so that the short one after it starts from the same place in
    // both processes.
    const auto showOverpass = [](test::GameHarness& game) {
        test::OpenMenu(game, MenuScreen::Map);
        game.Wait(3);
        test::DragMap(game, {5000, 5000});
        test::DragMap(game, {-900, -150});
    };
    // Both processes share only the data folder, so what the second one finds must have been saved
    // by the first.
    test::RunInChildProcess([&] {
        test::GameHarness game({.dataFolder = data.path()});
        showOverpass(game);
        ASSERT_TRUE(test::TapText(game, "UNLOCK"));
        EXPECT_TRUE(ShowsText("The Overpass") && ShowsText("1.99"));
        ASSERT_TRUE(test::TapText(game, "ALL LOCATIONS"));
        EXPECT_TRUE(ShowsText("4.99"));
        // Goes back to the single location first, as the purchase button is shared by both
        // choices.
        ASSERT_TRUE(test::TapText(game, "ONE LOCATION") && TapControl(game, Window_Location::PURCHASE));
        game.Wait(2);
        EXPECT_TRUE(FindLevel("level09") && !ShowsText("Win 7 levels"));
    });
    test::RunInChildProcess([&] {
        test::GameHarness game({.dataFolder = data.path()});
        showOverpass(game);
        EXPECT_TRUE(FindLevel("level09") && !ShowsText("Win 7 levels"));
        // The purchase opens the level without marking it as played.
        EXPECT_EQ(StateOf("level09"), State::New);
    });
}

TEST(MapTapToTurn, APlayerWhoLastPlayedTheVersionBeforeTapsIsToldOnceOfThem) {
    const test::TempFolder data;
    const auto noticeShown = [](test::GameHarness& game) {
        test::OpenMenu(game, MenuScreen::Map);
        game.Wait(3);
        return ShowsText("TAP TO TURN");
    };
    // This process leaves behind the data of a player of 1.3.2; the next one opens the same folder
    // with the harness's default version.
    test::RunInChildProcess([&] {
        test::GameHarness game({.appVersion = "1.3.2", .dataFolder = data.path()});
        EXPECT_FALSE(noticeShown(game)) << "not for a new player of that version";
    });
    test::RunInChildProcess([&] {
        test::GameHarness game({.dataFolder = data.path()});
        ASSERT_TRUE(noticeShown(game));
        ASSERT_TRUE(test::TapText(game, "OK"));
        game.Step(2);
        EXPECT_FALSE(ShowsText("TAP TO TURN"));
        // The map is shown afresh to prove that the notice stays away, not merely that its window
        // has closed.
        test::ShowScreen(game, MenuScreen::Map);
        game.Wait(3);
        EXPECT_FALSE(ShowsText("TAP TO TURN"));
    });
}

TEST(MapFriends, ThePlayerRanksBehindFriendsWithTheSameScore) {
    test::GameServer server;
    server.AddUser("1", "Ada", "Stone");
    // The first entry is spelled as a pair to fix the list's type; the braced ones after it then
    // convert to it.
    for (const auto& [id, score] : {std::pair("2", 500), {"3", 300}, {"4", 300}}) {
        server.AddUser(id, "Friend", id, {{"scores", {{"survival_distance", score}}}});
    }
    test::GameHarness game;
    server.Connect("1");
    test::LaunchToMenu(game);
    ASSERT_TRUE(test::LogIn(game));
    // Places depend on the friends' scores, so nothing is compared until one of them has arrived
    // from the server.
    ASSERT_TRUE(game.WaitForNetwork([] { return App::opponents().GetLevelScore("2", "survival_distance") > 0; }, 200));
    // A place is one more than the number of friends who score at least as much: 300 stands behind
    // 500, 300 and 300, so fourth; 301 is behind 500 alone, so second; 600 is first.
    for (const auto& [score, place] : {std::pair(300, 4), {301, 2}, {600, 1}}) {
        EXPECT_EQ(Screen_Map::GetPlayerPlace("survival_distance", score), place);
    }
    // No friend has a score in this level, which gives -1 in place of a rank.
    EXPECT_EQ(Screen_Map::GetPlayerPlace("survival_kill", 10), -1);
}

}  // namespace
