/*
 * Checks the menu's screens around friends and play: rank and record tables, tournaments, the
 * lobbies, progress, and the pages shared as pictures. Tests with friends run the game against a
 * test server that is filled first, then connected, logged in to and synchronised, so the tables
 * show what the server held at that moment. The remaining tests launch a game without that server.
 * Many of them hold a screen at an awkward moment, such as a join not yet confirmed or energy
 * spent before the run, and then press back or change the day. Widgets' settings are changed on
 * loaded resources before the screen that reads them is shown.
 */
#include <gmock/gmock.h>

#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "core/app.h"
#include "engine/base/enum_names.h"
#include "engine/base/files.h"
#include "engine/host/device.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "menu/energy/widget_watch_for_reward_button.h"
#include "menu/lobby/screen_level_survival.h"
#include "menu/lobby/widget_records.h"
#include "menu/post/screen_picture_post.h"
#include "menu/progress/screen_rank.h"
#include "menu/social/screen_social.h"
#include "menu/social/widget_ranks.h"
#include "online/games/social.h"
#include "online/tournaments/multiplayer.h"
#include "platform/config.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/menu.h"

namespace {

using test::GameServer;
using test::ShowScreen;
using test::ShowsText;
using test::TapControl;

constexpr const char* PLAY = "startLevel_levelSurvivalScreen";

LevelSurvivalParams Lobby(const std::string& levelID = "survival_distance") {
    // The cast gives null for a level that is unknown or of another kind, so the name must be that
    // of a playable level of the account.
    return {dynamic_cast<LevelDesc*>(App::account().GetLevelByID(levelID))};
}

class Friends : public testing::Test {
protected:
    // The player is registered here but not connected yet, which leaves a test time to add friends
    // before Start brings them into the game.
    explicit Friends(const test::GameHarness::Options& screen = {}) : game(screen) {
        server.AddUser(GameServer::PLAYER, "Sam", "Reed");
    }

    // The shown name is made from the id, so friend "4" appears as "Friend4". The rank and the
    // best result go into separate parts of the user's data, and the best counts for the default
    // lobby's level.
    void AddFriend(const std::string& id, int rank, int best) {
        server.AddUser(id, "Friend" + id, "",
                       {{"shared", {{"rank", rank}}}, {"scores", {{"survival_distance", best}}}});
    }

    /// The player has rank 3 and a best of 1240.
    void Start() {
        // The order matters: the server has to be connected before the game logs in, and the
        // friends' data arrives with the synchronisation after that.
        server.Connect(GameServer::PLAYER);
        test::LaunchToMenu(game, test::Profile::MidGame);
        ASSERT_TRUE(test::LogIn(game));
        ASSERT_TRUE(test::Synchronise(game));
    }

    void OpenTournamentWith(int cash) {
        // The tournament has to be on the server before Start synchronises, or the events tab
        // would have nothing to show. The balance is set after it, on the account of the game
        // launched there.
        server.Populate();
        Start();
        App::account().SpendMoney(App::account().money());
        App::account().AddMoney({cash, 0});
        ShowScreen(game, MenuScreen::Social, SocialParams{SocialTab::Events});
    }

    // The server is declared first, so it is built before the game and destroyed after it, and is
    // there for as long as the game may talk to it.
    GameServer server;
    test::GameHarness game;
};

// Results of 1500, 1240 and 300 must run down the screen in that order, which puts the player on
// row 1, counted from 0. A friend whose result is 0 has no row.
TEST_F(Friends, TheLobbyListsThePlayerBetweenBetterAndWorseFriends) {
    AddFriend("2", 1, 300);
    AddFriend("3", 1, 1500);
    AddFriend("4", 1, 0);
    Start();
    ShowScreen(game, MenuScreen::LevelSurvival, Lobby());

    EXPECT_LT(test::FindText("1500")->y, test::FindText("1240")->y);
    EXPECT_LT(test::FindText("1240")->y, test::FindText("300")->y);
    EXPECT_FALSE(ShowsText("Friend4"));
    EXPECT_EQ(engine::Scene::FindComponent<Widget_Records>()->highlightedRow(), 1);
}

/// A screen on which a design pixel is not one pixel.
class FriendsOnScreen : public Friends, public testing::WithParamInterface<glm::ivec2> {
protected:
    // GetParam is static and gtest sets the parameter before it builds the fixture, so it can
    // already be used in the base's argument.
    FriendsOnScreen() : Friends({.width = GetParam().x, .height = GetParam().y}) {}
};

TEST_P(FriendsOnScreen, ALongTableOpensOnThePlayersRow) {
    // Friends 2 to 19 get 2150 down to 450 in steps of 100. Ids 2 to 11 have 1250 or more and beat
    // the player's 1240, so ten rows stand above and the player is on row 10.
    for (int id = 2; id < 20; ++id) AddFriend(std::to_string(id), 1, 2350 - id * 100);
    Start();
    ShowScreen(game, MenuScreen::LevelSurvival, Lobby());

    const Widget_Records& table = *engine::Scene::FindComponent<Widget_Records>();
    EXPECT_EQ(table.highlightedRow(), 10);
    const auto ownScore = test::FindText("1240");
    ASSERT_TRUE(ownScore);
    // Finding the text is not enough, as a row can lie outside the visible part of the table. It
    // must stand inside the table's rectangle, which means that the table has scrolled to it.
    EXPECT_TRUE(table.GetRect().Contains(*ownScore));
}

INSTANTIATE_TEST_SUITE_P(Screens, FriendsOnScreen, testing::Values(glm::ivec2(1280, 720), glm::ivec2(1920, 1080)));

TEST_F(Friends, RankDecidesThenPlacesAndEachFriendPaysOnce) {
    AddFriend("2", 3, 100);
    // Friends 2 and 3 share the player's rank of 3, so among these three the results decide: 2000,
    // then 1240, then 100. The friends from 4 to 11 have ranks equal to their ids and stand above
    // them in spite of their low results.
    AddFriend("3", 3, 2000);
    for (int id = 4; id < 12; ++id) AddFriend(std::to_string(id), id, 50);
    Start();
    const auto players = Widget_Ranks::GetPlayers();
    ASSERT_EQ(players.size(), 11U);
    EXPECT_EQ(players[0].playerID, "11");
    // The last three ids joined together read 3, 1, 2, where 1 is the player.
    EXPECT_EQ(players[8].playerID + players[9].playerID + players[10].playerID, "312");
    // The counters are for first, second and third places. The player's 1240 is beaten by one
    // result of 2000, which makes one second place.
    EXPECT_EQ(players[9].places, (Widget_Ranks::Counters{0, 1, 0}));

    ShowScreen(game, MenuScreen::Social);
    const int coins = App::account().money().coins();
    ASSERT_TRUE(TapControl(game, Widget_Ranks::COLLECT_REWARD));
    EXPECT_TRUE(ShowsText("You get 5 coins!"));
    ASSERT_TRUE(test::TapText(game, "OK"));
    // The event is fired again by hand for the friend at the top, as the button may no longer be
    // there to tap. The balance must still show a single reward of 5.
    test::menu().currentScreen()->FireEvent({Widget_Ranks::COLLECT_REWARD, Widget_Ranks::RewardCollect{"11"}});
    game.Step(2);
    EXPECT_EQ(App::account().money().coins(), coins + 5);

    // Rows that have scrolled out of view lie over this button.
    ASSERT_TRUE(TapControl(game, "screen_shop"));
    EXPECT_FALSE(test::CurrentScreen<Screen_Social>());
}

TEST_F(Friends, TheFeeIsTakenOnceTheServerHasConfirmed) {
    // The fee is 500, so this is one short. The 101 added below makes 600, of which 100 remain
    // once the fee is taken.
    OpenTournamentWith(499);
    ASSERT_TRUE(test::TapText(game, "JOIN FOR CASH"));
    EXPECT_TRUE(ShowsText("You have not enough cash"));
    ASSERT_TRUE(test::TapText(game, "OK"));

    App::account().AddMoney({101, 0});
    ASSERT_TRUE(test::TapText(game, "JOIN FOR CASH"));
    // A confirmed join leads straight into the run, so leaving the menu is the sign that the
    // server has answered.
    ASSERT_TRUE(game.WaitForNetwork([] { return !App::onMenu(); }));
    EXPECT_EQ(App::account().money().cash(), 100);
    EXPECT_EQ(LevelDesc::tournamentID, GameServer::CUP);
}

// Leaving would let the server's confirmation join the player without paying.
TEST_F(Friends, TheBackKeyWaitsForAPendingJoin) {
    OpenTournamentWith(600);
    ASSERT_TRUE(test::TapText(game, "JOIN FOR CASH"));
    // Back is pressed while the answer is still to come. The game has to go on to the run and take
    // the fee, so nothing the key does may cancel the join.
    game.PressBack();
    ASSERT_TRUE(game.WaitForNetwork([] { return !App::onMenu(); })) << "the join was abandoned";
    EXPECT_EQ(App::account().money().cash(), 100);
}

// The day's bonus comes by the clock; between the join asked for and the run that its fee pays for, it waits.
TEST_F(Friends, ANewDayDuringAPendingJoinLetsItsRunStart) {
    OpenTournamentWith(600);
    game.Tap(test::FindText("JOIN FOR CASH").value());
    // The window shows that the join is still pending; had the run begun already, the new day
    // would not fall into the gap that is tested here.
    ASSERT_TRUE(test::menu().currentScreen()->waitWindowPresent());
    game.MoveClock(std::chrono::hours(24));
    game.LeaveFor(1);  // the new day is seen as the game comes back
    ASSERT_TRUE(game.WaitForNetwork([] { return !App::onMenu(); })) << "the join was abandoned";
    EXPECT_EQ(LevelDesc::tournamentID, GameServer::CUP);
    // The day's bonus may add to the balance, so the exact sum is not fixed as in the tests above;
    // less than 600 is enough to show that the fee was taken.
    EXPECT_LT(App::account().money().cash(), 600) << "the fee of 500 was taken, beside the day's bonus";
    EXPECT_TRUE(App::account().newDailyBonus()) << "its screen comes back after the run";
}

TEST_F(Friends, AJoinThatIsNeverConfirmedTimesOutAndCostsNothing) {
    OpenTournamentWith(600);
    // The empty answers begin only now, because logging in and synchronising needed real ones.
    // Requests outside the API return no reply of their own here and are left to the server.
    server.SetMischief([](const GameServer::Request& request) -> std::optional<GameServer::Reply> {
        if (!request.target.starts_with("/api/")) return std::nullopt;
        return GameServer::Reply{.body = "{}"};
    });
    ASSERT_TRUE(test::TapText(game, "JOIN FOR CASH"));
    // The two waits close in on the limit: the window is still there after 29, and the game has
    // given up by 31.
    game.Wait(29);
    EXPECT_TRUE(test::menu().currentScreen()->waitWindowPresent());
    game.Wait(2);
    EXPECT_TRUE(ShowsText("Timeout expired"));
    EXPECT_EQ(App::account().money().cash(), 600);
}

TEST_F(Friends, TheEventsTabFollowsTheTournamentToItsEnd) {
    OpenTournamentWith(600);
    ASSERT_TRUE(ShowsText("JOIN FOR CASH"));
    // The tab stays open while the tournament ends, so it has to change its contents by itself and
    // not just when it is opened.
    game.MoveClock(std::chrono::hours(3 * 24 + 2));
    game.Step(3);
    EXPECT_TRUE(ShowsText("THE JUDGES ARE COUNTING"));
    EXPECT_FALSE(ShowsText("JOIN FOR CASH"));
}

TEST_F(Friends, AFinalPrizeIsPaidOnce) {
    OpenTournamentWith(0);
    // The player is given a final place of 2 together with the first prize of the tournament's
    // list, and the synchronisation below is what brings it to the game.
    server.AwardFinalPrize(GameServer::CUP, GameServer::PLAYER, 2, GameServer::Tournament("")["prizes"][0]);
    ASSERT_TRUE(test::Synchronise(game));
    ASSERT_TRUE(TapControl(game, "takeReward_tournamentResultsWindow"));
    game.Step(5);
    // The balance began at 0, so it holds the prize and nothing else. The check after it makes
    // sure that the window does not come back to offer the prize again.
    EXPECT_EQ(App::account().money().cash(), 600);
    EXPECT_FALSE(test::menu().currentScreen()->customWindowPresent());
}

TEST_F(Friends, TheTournamentLobbySpendsOneEnergyAndNamesItsTournament) {
    OpenTournamentWith(0);
    ShowScreen(game, MenuScreen::LevelTournament, LevelTournamentParams{ks::Multiplayer::GetCurrentTournament()});
    ASSERT_TRUE(TapControl(game, "startLevel_levelTournamentScreen"));
    // Back comes right after the start was accepted and must not stop it, nor may the energy be
    // taken twice: the profile begins with 7 and 6 are left.
    game.PressBack();
    ASSERT_TRUE(game.WaitUntil([] { return !App::onMenu(); }));
    EXPECT_EQ(App::account().energy(), 6);
    EXPECT_EQ(LevelDesc::tournamentID, GameServer::CUP);
}

// No server is set up here, so the tabs have to open without any data behind them.
TEST(Social, OfflineTheTabsStillOpenAndTheBackKeyLeaves) {
    test::GameHarness game;
    test::OpenMenu(game, MenuScreen::Social);
    ASSERT_TRUE(TapControl(game, "showEventsTab_socialScreen"));
    EXPECT_TRUE(ShowsText("NO TOURNAMENTS HERE"));
    game.PressBack();
    game.Step(3);
    EXPECT_EQ(test::menu().screenType(), MenuScreen::Main);
}

TEST(Social, EachTabEventOpensTheTabItNames) {
    test::GameHarness game;
    test::OpenMenu(game, MenuScreen::Social);
    // The reference is kept through the whole loop: changing tabs switches the contents within the
    // same screen.
    const Screen_Social& screen = *test::CurrentScreen<Screen_Social>();
    // A parameter that names another tab does not count.
    const std::tuple<const char*, ui::Param, SocialTab> events[] = {
        {"showPvPTab_socialScreen", {}, SocialTab::PvP},
        {"showEventsTab_socialScreen", SocialTab::PvP, SocialTab::Events},
        {"showRankTab_socialScreen", SocialTab::Events, SocialTab::Rank},
    };
    // The second and third events carry a parameter for a different tab, so following the
    // parameter instead of the name would show up as a wrong tab.
    for (const auto& [name, param, tab] : events) {
        test::menu().currentScreen()->FireEvent({name, param});
        game.Step(2);
        EXPECT_EQ(screen.currentTab(), tab) << name;
    }
}

// On a wide screen the placements' scale rule makes a row taller than the pictures' rule below does.
TEST_F(Friends, TableRowsAreAsFarApartAsTheirPicturesScaleRuleMakesThem) {
    constexpr ui::SizeScale PICTURES = ui::SizeScale::Min;
    constexpr int FRIENDS = 12;  // and the player: more rows than the tables show at once
    for (int id = 2; id < 2 + FRIENDS; ++id) AddFriend(std::to_string(id), 1, 100 * id);
    Start();
    // The rule is set on the loaded widgets before either screen is shown, since the tables are
    // laid out when they are built.
    engine::Resources::Load<Widget_Ranks>("Widgets/Social/ranks")->_PlayerPicture._Scale = PICTURES;
    engine::Resources::Load<Widget_RecordsSurvivalFB>("Widgets/Social/survivalRecords")->_FirstRowPicture._Scale =
        PICTURES;
    const auto expectRows = [](const Widget_Table& table) {
        // The scrollable height covers the rows of 12 friends and the player, 13 row distances at
        // the pictures' vertical scale. It is rounded once for the whole table and not row by row.
        EXPECT_EQ(table.layer()->scroller()->scrollableRect().height,
                  std::nearbyint((FRIENDS + 1) * table._RowDistance * ui::UI::GetScaleV(PICTURES)));
    };

    ShowScreen(game, MenuScreen::Social);
    expectRows(*engine::Scene::FindComponent<Widget_Ranks>());
    ShowScreen(game, MenuScreen::LevelSurvival, Lobby());
    expectRows(*engine::Scene::FindComponent<Widget_Records>());
}

TEST(Progress, TheBackKeyReturnsTheWayThePlayerCame) {
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    // Each pair names the screen to open and the one that back has to lead to. Rank and statistics
    // go up by one level, not straight to the main menu.
    const std::pair<MenuScreen, MenuScreen> routes[] = {{MenuScreen::Progress, MenuScreen::Main},
                                                        {MenuScreen::Rank, MenuScreen::Progress},
                                                        {MenuScreen::Options, MenuScreen::Main},
                                                        {MenuScreen::Statistics, MenuScreen::Options}};
    for (const auto& [from, to] : routes) {
        ShowScreen(game, from);
        game.PressBack();
        // Both the type and the display are waited for, so the next route begins on a screen that
        // is really up and not halfway through a change.
        ASSERT_TRUE(game.WaitUntil(
            [&, &back = to] { return test::menu().screenType() == back && test::menu().currentScreen()->displayed(); },
            5))
            << engine::EnumName(from);
    }
}

TEST(Progress, ASignInWithAWindowOpenRebuildsTheScreenOnlyOnceTheWindowCloses) {
    // The services are switched off before the game is created, so it starts without them and
    // their arrival later is a real change.
    platform::Config::current().gamesServices = false;
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    ShowScreen(game, MenuScreen::Progress);
    const ui::Screen* progress = test::menu().currentScreen();
    App::account().SpendEnergy();
    ASSERT_TRUE(TapControl(game, "chargeEnergy"));
    ASSERT_TRUE(progress->customWindowPresent());

    // The services come and sign in while the window is open, as after a sign-in begun elsewhere.
    platform::Config::current().gamesServices = true;
    App::social().Authenticate();
    game.Step(10);
    ASSERT_TRUE(App::social().authenticated());
    // The address is compared because a rebuilt screen would have the same type. It must be the
    // same object, still with its window, although the sign-in has gone through.
    EXPECT_EQ(test::menu().currentScreen(), progress);
    EXPECT_TRUE(progress->customWindowPresent());

    game.PressBack();
    // The button belongs to the signed-in state, so its appearance shows that the rebuilding was
    // put off and not dropped.
    EXPECT_TRUE(game.WaitUntil([] { return test::FindControl("showGameCenter_progressScreen").has_value(); }, 5));
}

TEST(Lobby, OncePlayIsAcceptedTheBackKeyCannotLoseTheRun) {
    // This is set before the launch so that the reward button can become available. The test waits
    // for that below, because the window that delays the run has to open when play is tapped.
    platform::Config::current().placeholderAdverts = true;
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    ShowScreen(game, MenuScreen::LevelSurvival, Lobby());
    ASSERT_TRUE(game.WaitUntil(Widget_WatchForRewardButton::IsAvailable));
    ASSERT_TRUE(TapControl(game, PLAY));
    ASSERT_TRUE(test::menu().currentScreen()->customWindowPresent());
    // The energy is untouched while the window is open, so the 6 checked at the end stands for one
    // charge, taken when the run begins.
    EXPECT_EQ(App::account().energy(), 7);

    // The key is pressed several times, as the first press may close the window and the later ones
    // then reach the lobby itself.
    for (int press = 0; press < 3; ++press) {
        game.PressBack();
        game.Step(2);
        ASSERT_TRUE(test::CurrentScreen<Screen_LevelSurvival>());
    }
    EXPECT_TRUE(game.WaitUntil([] { return !App::onMenu(); }));
    EXPECT_EQ(App::account().energy(), 6);
}

// The day's bonus, which comes by the clock, waits while the lobby is between the energy that it spent and the run.
TEST(Lobby, ANewDayWhileItStartsTheRunLetsItStart) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    game.MoveClock(std::chrono::hours(12) - std::chrono::seconds(2));  // to just before midnight
    ShowScreen(game, MenuScreen::LevelSurvival, Lobby());
    const int energy = App::account().energy();
    game.Tap(test::FindControl(PLAY).value());
    // This waits for the exact gap under test: the energy is already spent, and the next check
    // makes sure that the game is still on the menu.
    ASSERT_TRUE(game.WaitUntil([energy] { return App::account().energy() == energy - 1; }, 1));
    ASSERT_TRUE(App::onMenu());
    // Two seconds were left before midnight, so an absence of 3 is enough to cross it.
    game.LeaveFor(3);  // the day changes as the game comes back
    EXPECT_TRUE(game.WaitUntil([] { return App::state() == App::State::LoadGameLevel; }, 3));
    // The energy must still be one less than before: the run has neither been charged again nor
    // given up with the energy returned.
    EXPECT_EQ(App::account().energy(), energy - 1);
}

TEST(Lobby, ATableWithoutRecordsIsLeftEmpty) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    const LevelSurvivalParams lobby = Lobby();
    // The level is added as new, so it can be shown in the lobby without any result behind it.
    App::account().AddLevel(lobby.level.get(), ks::Account::LevelState::State::New, 1);
    ShowScreen(game, MenuScreen::LevelSurvival, lobby);
    const ui::Layer* table = engine::Scene::FindComponent<Widget_Records>()->layer();
    ASSERT_TRUE(table);
    // The layer has to exist and hold no controls, so neither a heading nor an empty row may be
    // drawn.
    EXPECT_TRUE(table->baseControls().empty());
}

// Batteries and energy both run out first, then each is given back in turn, so each message
// appears for one known reason. With neither at hand the batteries are asked about first.
TEST(Lobby, ABatteryLevelAsksForWhatIsMissingAndUsesOneBattery) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    ks::Account& account = App::account();
    account.SetBatteries(0);
    while (account.energy() > 0) account.SpendEnergy();
    ShowScreen(game, MenuScreen::LevelSurvival,
               LevelSurvivalParams{engine::Resources::Load<LevelDesc>("Levels/Survival/survival_cash")});
    ASSERT_TRUE(TapControl(game, PLAY));
    EXPECT_TRUE(ShowsText("You have no batteries."));
    ASSERT_TRUE(test::TapText(game, "NO"));

    account.SetBatteries(2);
    ASSERT_TRUE(TapControl(game, PLAY));
    EXPECT_TRUE(ShowsText("You have no energy."));
    ASSERT_TRUE(test::TapText(game, "NO"));

    // One unit of energy and two batteries are now there, enough for the run, which has to use up
    // a single battery.
    account.ChargeEnergy(1);
    ASSERT_TRUE(TapControl(game, PLAY));
    EXPECT_TRUE(game.WaitUntil([] { return !App::onMenu(); }));
    EXPECT_EQ(account.batteries(), 1);
}

/// The pictures shown on a slot of the left grid, leaving out the panel behind the grid.
int PicturesOnSlot(const Screen_Rank& screen, int slot) {
    // The slots are counted along the grid's first row, so the place moves sideways by whole steps
    // and stays at the same height.
    const ui::InspectorPos pos = screen._LeftRankPos.Moved(screen._XRankStep * slot, 0);
    const ui::Rect cell = ui::UI::CalcRelativeRect(pos, screen._XRankStep, screen._YRankStep, ui::UI::screenRect());
    int shown = 0;
    for (const ui::Layer* layer : ui::Layer::all()) {
        if (layer->name() != "rank_screen") continue;
        for (const auto& control : layer->baseControls()) {
            // A picture belongs to the slot when its centre lies in the cell. The panel's centre
            // may fall into a cell too, but it is wider than one and is left out by the comparison
            // of widths.
            const auto* image = dynamic_cast<const ui::Image*>(control.get());
            if (image && image->visible() && cell.Contains(image->rect().center()) && image->rect().width <= cell.width)
                ++shown;
        }
    }
    return shown;
}

TEST(Rank, ANewRankHidesOnlyItsOwnBadgeBehindASilhouette) {
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    // The loops below depend on this: rank 3 fills slots 0 to 2, and slot 2 holds the new badge.
    ASSERT_EQ(App::account().mission()->rank(), 3);
    ShowScreen(game, MenuScreen::Rank, RankParams{.newRank = true});
    const Screen_Rank& screen = *test::CurrentScreen<Screen_Rank>();
    // Earned before: the badge alone. The new one: its silhouette alone, then its badge alone.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(PicturesOnSlot(screen, slot), 1) << slot;
    // This rank opens a backpack slot, whose window follows the badge.
    ASSERT_TRUE(game.WaitUntil([] { return test::menu().currentScreen()->customWindowPresent(); }));
    // The count is 1 before and after for different reasons. A badge drawn over its silhouette, or
    // under it, would make it 2.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(PicturesOnSlot(screen, slot), 1) << slot;
}

TEST(Rank, ANewRankWithoutABadgeStillLeadsThroughItsBackpackSlotToTheButton) {
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    // The icon is cleared before the screen is opened, so there is no badge to reveal. The steps
    // that normally follow the badge have to come all the same.
    engine::Resources::Load<ks::Mission>("Catalogue/Missions/mission03")->_RankIcon = {};
    ShowScreen(game, MenuScreen::Rank, RankParams{.newRank = true});
    // The button is held back until the backpack slot's window has been shown and closed, so it
    // must not be there yet.
    EXPECT_FALSE(test::FindControl("screen_progress"));

    ASSERT_TRUE(game.WaitUntil([] { return test::FindControl(ui::Screen::CLOSE_THIS_WINDOW).has_value(); }));
    ASSERT_TRUE(TapControl(game, ui::Screen::CLOSE_THIS_WINDOW));
    EXPECT_TRUE(test::FindControl("screen_progress"));
}

TEST(PicturePost, SharingAFinishedMissionComesBackToItWithoutPayingAgain) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    test::FulfilMission();
    ShowScreen(game, MenuScreen::Progress);
    // The balance is read once the finished mission is on the screen, so anything paid on opening
    // it is already included and a second payment on the way back would show.
    const ks::Money money = App::account().money();
    ASSERT_TRUE(TapControl(game, "share_missionCompleteScreen"));
    EXPECT_TRUE(ShowsText("MY RANK"));
    ASSERT_TRUE(TapControl(game, "close_picturePostScreen"));
    EXPECT_EQ(App::account().money(), money);

    ASSERT_TRUE(TapControl(game, "continue"));
    ASSERT_TRUE(test::CurrentScreen<Screen_Rank>());
    // The new rank is presented first and the button follows, which is why it is looked for now
    // and then waited for.
    EXPECT_FALSE(test::FindControl("screen_progress"));
    ASSERT_TRUE(game.WaitUntil([] { return test::FindControl("screen_progress").has_value(); }));
    ASSERT_TRUE(TapControl(game, "screen_progress"));
    // The progress screen has to be usable again after the detour: a tap on an upgrade opens its
    // window as usual.
    ASSERT_TRUE(TapControl(game, "upgrade_weapon"));
    EXPECT_TRUE(test::menu().currentScreen()->customWindowPresent());
}

TEST(PicturePost, ThePagesTurnUnderAFingerAnywhereOnThem) {
    test::GameHarness game;
    test::OpenMenu(game, MenuScreen::Options);
    ASSERT_TRUE(test::TapText(game, "SHARE THE GAME"));
    const ui::Rect page = engine::Scene::FindComponent<Widget_Post>()->GetRect();
    // The next page's text may be found while it still lies beside the visible one, so it counts
    // only when it stands inside the page's rectangle.
    const auto secondInView = [&] {
        const auto text = test::FindText("THEY ARE HUNGRY.");
        return text && page.Contains(*text);
    };
    // This makes the last check mean something: the second page comes into view through the swipe
    // and was not there before.
    ASSERT_FALSE(secondInView());
    // The lowest band of the page.
    const float y = page.yMax() - 6;
    game.Swipe({page.x + page.width * 0.75F, y}, {page.x + page.width * 0.25F, y}, 8);
    game.Wait(1);
    EXPECT_TRUE(secondInView());
}

TEST(PicturePost, ALevelsPictureKeepsItsProportionsAtThePagesScale) {
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    auto* level = dynamic_cast<LevelDesc*>(App::account().GetLevelByID("survival_distance"));
    const auto run = std::make_shared<ks::LevelStates>(test::WonRun());
    auto* results = engine::Resources::Load<Widget_Post_LevelResults>("Widgets/Posts/level");
    auto* survival = engine::Resources::Load<Widget_Post_SurvivalResults>("Widgets/Posts/survival");
    // Each row has the widget, the picture's place, a pointer to its scale and the page's
    // parameters. The scale goes by pointer because the loop changes it on the widget itself
    // before the screen is shown.
    const std::tuple<Widget_Post*, ui::InspectorPos, float*, ui::Param> pages[] = {
        {results, results->_LevelImage, &results->_LevelImageScale, Widget_Post_LevelResults::Params{level, run}},
        {survival, survival->_LevelImage, &survival->_LevelImageScale, Widget_Post_SurvivalResults::Params{level}},
    };
    const ui::Style_Image& picture = level->_Image;
    for (const auto& [page, pos, scale, param] : pages) {
        *scale = 0.5F;
        ShowScreen(game, MenuScreen::PicturePost, PicturePostParams{.widgets = {{page, param}}});
        // Width and height are multiplied by the same factor, so the proportions stay: a picture
        // of 400 by 300 is asked for at 200 by 150. The place is relative to the page and not to
        // the screen.
        const ui::Rect expected = ui::UI::CalcRelativeRect(pos, engine::RoundToInt(picture._Width * 0.5F),
                                                           engine::RoundToInt(picture._Height * 0.5F),
                                                           engine::Scene::FindComponent<Widget_Post>()->GetRect());
        const auto shown = [&] {
            for (const ui::Layer* layer : ui::Layer::all()) {
                if (layer->name() != "facebookPicturePostWidget_screen") continue;
                for (const auto& control : layer->baseControls()) {
                    // The rectangle must match exactly, so a picture stretched in one direction or
                    // moved off its place is not accepted.
                    if (dynamic_cast<const ui::Image*>(control.get()) && control->rect() == expected) return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(shown()) << typeid(*page).name();
    }
}

TEST(PicturePost, APageOfFiguresWithoutThemStaysBlankAndTheSurvivalPageHasNoCaptions) {
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    auto* level = dynamic_cast<LevelDesc*>(App::account().GetLevelByID("survival_distance"));
    auto* results = engine::Resources::Load<Widget_Post_LevelResults>("Widgets/Posts/level");
    auto* survival = engine::Resources::Load<Widget_Post_SurvivalResults>("Widgets/Posts/survival");
    // The survival page is given captions on purpose. If it drew any, "Metres" would be found
    // below; with none set, the check could not fail.
    survival->_Texts = results->_Texts;  // "Metres" and the others
    const auto pageImages = [] {
        int images = 0;
        for (const ui::Layer* layer : ui::Layer::all()) {
            if (layer->name() != "facebookPicturePostWidget_screen") continue;
            // Each image adds 1, as the comparison turns into a number, and other controls add 0.
            for (const auto& control : layer->baseControls())
                images += dynamic_cast<const ui::Image*>(control.get()) != nullptr;
        }
        return images;
    };
    // The last value tells whether the page may draw pictures. The results page lacks its run and
    // the first survival page lacks its level, so both stay blank; with a level the survival page
    // is drawn.
    const std::tuple<Widget_Post*, ui::Param, bool> pages[] = {
        {results, Widget_Post_LevelResults::Params{level}, false},
        {survival, Widget_Post_SurvivalResults::Params{}, false},
        {survival, Widget_Post_SurvivalResults::Params{level}, true},
    };
    for (const auto& [page, param, drawn] : pages) {
        ShowScreen(game, MenuScreen::PicturePost, PicturePostParams{.widgets = {{page, param}}});
        EXPECT_EQ(pageImages() > 0, drawn) << typeid(*page).name();
        EXPECT_FALSE(ShowsText("Metres")) << typeid(*page).name();
    }
    // With a run given, the same page does show the caption, so the text looked for in vain above
    // is the right one.
    ShowScreen(
        game, MenuScreen::PicturePost,
        PicturePostParams{.widgets = {{results, Widget_Post_LevelResults::Params{
                                                    level, std::make_shared<ks::LevelStates>(test::WonRun())}}}});
    EXPECT_TRUE(ShowsText("Metres"));
}

TEST(PicturePost, TheFirstSharePaysAndLaterOnesDoNot) {
    test::GameHarness game;
    test::OpenMenu(game, MenuScreen::Options);
    const int cash = App::account().money().cash();
    ASSERT_TRUE(test::TapText(game, "SHARE THE GAME"));
    // The page's rectangle is kept for later, when the written picture has to have its size.
    const ui::Rect page = engine::Scene::FindComponent<Widget_Post>()->GetRect();
    ASSERT_TRUE(TapControl(game, "listRight_picturePostScreen"));
    // The post is asked for right after the arrow, while the pages are moving. It has to wait, and
    // then share the second page, not the one being left.
    ASSERT_TRUE(TapControl(game, "post_picturePostScreen"));
    EXPECT_EQ(App::account().money().cash(), cash) << "the page is still sliding";
    ASSERT_TRUE(game.WaitUntil([] { return ShowsText("You get 1000Z!"); }));
    EXPECT_TRUE(ShowsText("THEY ARE HUNGRY."));
    const std::string file = engine::Device::info().picturesFolder + "/shared-001.png";
    EXPECT_THAT(game.host().openedUrls().back(), testing::HasSubstr("shared-001"));
    const auto picture = engine::Image::Decode(engine::ReadFile(file).value_or(""));
    ASSERT_TRUE(picture) << "the page in view is written out";
    // The rectangle has fractional sides and the picture whole pixels, so the fractions are cut
    // off before the two are compared.
    EXPECT_EQ(picture->width, static_cast<int>(page.width));
    EXPECT_EQ(picture->height, static_cast<int>(page.height));
    ASSERT_TRUE(test::TapText(game, "OK"));
    EXPECT_FALSE(test::CurrentScreen<Screen_PicturePost>());

    // The second share starts from another screen, so it also shows that the reward is given once
    // altogether and not once for each page or place.
    ShowScreen(game, MenuScreen::Complete);
    ASSERT_TRUE(TapControl(game, "share_completeScreen"));
    ASSERT_TRUE(TapControl(game, "post_picturePostScreen"));
    EXPECT_TRUE(game.WaitUntil([] { return ShowsText("Shared"); }));
    // The balance is compared with the one from before the first share: 1000 in total, with
    // nothing added by the second.
    EXPECT_EQ(App::account().money().cash(), cash + 1000);
}

}  // namespace
