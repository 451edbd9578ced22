/*
 * Drives the results screen through a simulated game: a won level is handed to the menu, controls
 * are tapped, and the account, the shown texts and the scene are checked. Many tests start from
 * ShowResults, press continue, open the boxes if there are some, and go on to the map. The fixture
 * starts them at 5 energy, so the 7 expected on the map means that 2 came back, and came back
 * once. The last part plays real levels with a bot to reach the end of the campaign.
 */
#include "support/results.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "account/account.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/suit.h"
#include "actors/player/player.h"
#include "core/app.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "level/goals/level_progress_helper.h"
#include "level/level.h"
#include "menu/map/screen_map.h"
#include "menu/progress/screen_complete.h"
#include "menu/results/screen_mission_complete.h"
#include "menu/results/screen_results.h"
#include "menu/widgets/has_item_indicator.h"
#include "support/bot.h"
#include "support/campaign.h"
#include "support/interface.h"
#include "support/map.h"
#include "support/menu.h"
#include "support/play_through.h"
#include "ui/layer.h"

namespace {

using engine::Scene;
using test::ShowsText;
using test::TapControl;

constexpr const char* FIRST_LEVEL = "Levels/Downtown/level01";
constexpr const char* CONTINUE = "continue_resultsScreen";
constexpr const char* UNLOCK = "unlockSlot_backpackWindow";

// Looks for a child called "@music" under each root object and takes the first. With none there
// the answer is 0, so a test that read it as the full volume would fail its "lower than" check
// rather than pass by accident.
float MusicVolume() {
    for (const engine::GameObject* root : Scene::roots()) {
        if (const auto* music = root->transform().Find("@music"))
            return music->GetComponent<engine::AudioSource>()->volume();
    }
    return 0;
}

/// What a slot of the open backpack shows in words: the money in its box, once opened.
std::vector<std::string> SlotTexts(int index) {
    // Index 3, for example, looks for the layer "slot3_windowBackpack". Controls without text are
    // skipped, so a slot that shows no words answers an empty list.
    const std::string name = "slot" + std::to_string(index) + "_windowBackpack";
    std::vector<std::string> texts;
    for (const ui::Layer* layer : ui::Layer::all()) {
        if (layer->name() != name) continue;
        for (const auto& control : layer->baseControls()) {
            if (std::string text = control->shownText(); !text.empty()) texts.push_back(std::move(text));
        }
    }
    return texts;
}

class ResultsTest : public testing::Test {
protected:
    // Energy is brought down to 5 to leave room under the full 10; with a full store, the 2 that
    // the map gives back could not be seen.
    ResultsTest() {
        test::LaunchToMenu(game);
        while (account().energy() > 5) account().SpendEnergy();
    }

    static ks::Account& account() { return App::account(); }

    /// The run is kept out of the mission, whose screen would come between the results and the map.
    std::shared_ptr<ResultsParams> ShowResults(const std::string& level, int boxes = 0) {
        const auto params = test::WinLevel(level, boxes);
        account().mission()->taskValues() = {};
        test::ShowScreen(game, MenuScreen::Results, params);
        // The screen works from this same object, so a test can still change what the boxes hold
        // before it opens the backpack.
        return params;
    }

    // Turn of the model about its upright axis, in degrees. A Player must be in the scene, as the
    // result of the search is used unchecked.
    static float ModelAngle() { return engine::EulerAngles(Scene::FindComponent<Player>()->transform().rotation()).y; }

    test::GameHarness game;
};

TEST_F(ResultsTest, BoxesAreOpenedBeforeTheMapGivesEnergyBack) {
    game.Wait(2);
    const float fullVolume = MusicVolume();
    ShowResults(FIRST_LEVEL, 2);
    // Read once the results are up, so the equal sum at the end shows that neither opening the
    // boxes nor reaching the map pays anything more.
    const ks::Money paid = account().money();
    game.Wait(1);
    EXPECT_LT(MusicVolume(), fullVolume);
    EXPECT_EQ(std::ranges::count(test::ShownTexts(), "2"), 1);

    ASSERT_TRUE(TapControl(game, CONTINUE));
    // Two boxes fill slots 0 and 1. The second tap on 0 and the tap on the boxless slot 2 must not
    // count as opening the other box, so the way out stays hidden until slot 1 is tapped.
    for (const int slot : {0, 0, 2}) test::TapBackpackSlot(game, slot);
    EXPECT_FALSE(test::FindControl(ui::Screen::CLOSE_THIS_WINDOW));
    test::TapBackpackSlot(game, 1);
    ASSERT_TRUE(TapControl(game, ui::Screen::CLOSE_THIS_WINDOW));

    ASSERT_TRUE(game.WaitUntil([] { return test::CurrentScreen<Screen_Map>(); }, 1));
    EXPECT_TRUE(game.WaitUntil([] { return Scene::FindComponent<HasItemIndicator>()->onBlinkCharging(); }, 5));
    EXPECT_EQ(account().energy(), 7);
    EXPECT_EQ(account().money(), paid);
    // The showroom with the player's model has to go with the results screen and not linger behind
    // the map.
    EXPECT_FALSE(Scene::FindWithTag("ui_player"));
    game.Wait(1);
    EXPECT_FLOAT_EQ(MusicVolume(), fullVolume);
}

// Leaving for the picture screen must not use up the results: the same figure is shown on return,
// and continue still gives the 2 energy, once. With no boxes, a single continue leads straight to
// the map.
TEST_F(ResultsTest, SharingComesBackToTheSameResults) {
    ShowResults(FIRST_LEVEL);
    ASSERT_TRUE(TapControl(game, "share_resultsScreen"));
    ASSERT_TRUE(TapControl(game, "close_picturePostScreen"));
    EXPECT_TRUE(ShowsText("640"));
    ASSERT_TRUE(TapControl(game, CONTINUE));
    EXPECT_EQ(account().energy(), 7);
}

TEST_F(ResultsTest, AnOpenedLocationIsAnnouncedOnceOnTheWayToTheMap) {
    // A higher rank opens the next district that is sold too.
    const ks::ShopItem* location = nullptr;
    // Completes missions until one opens a location that the shop can look up. Clearing the last
    // location first keeps an earlier one from being found again, and the bound of 20 turns a
    // campaign without such a location into a failed ASSERT instead of an endless loop.
    for (int mission = 0; mission < 20 && !location; ++mission) {
        account().ClearLastUnlockedLocation();
        test::FulfilMission();
        account().CompleteMission();
        location = ks::ShopHelpers::GetItem(account().lastUnlockedLocation());
    }
    ASSERT_TRUE(location);
    const std::string title = location->title();

    ShowResults(FIRST_LEVEL);
    ASSERT_TRUE(TapControl(game, CONTINUE));
    EXPECT_TRUE(ShowsText("You have unlocked episode") && ShowsText(title));
    // The location is forgotten as soon as its message is up, which keeps it from being announced
    // a second time. The energy is still 5 here, since it is given at the map and not by the
    // continue button.
    EXPECT_TRUE(account().lastUnlockedLocation().empty());
    EXPECT_EQ(account().energy(), 5);
    ASSERT_TRUE(test::TapText(game, "OK"));
    ASSERT_TRUE(game.WaitUntil([] { return test::CurrentScreen<Screen_Map>(); }, 1));
    EXPECT_EQ(account().energy(), 7);
}

// Both events are fired before the next frame runs, as no Step stands between them. Were each to
// count, the energy would be 9 (5 + 2 + 2) instead of 7.
TEST_F(ResultsTest, TwoContinuesInOneFrameGiveTheEnergyOnce) {
    ShowResults(FIRST_LEVEL);
    test::menu().currentScreen()->FireEvent(CONTINUE);
    test::menu().currentScreen()->FireEvent(CONTINUE);
    game.Step(3);
    EXPECT_TRUE(test::CurrentScreen<Screen_Map>());
    EXPECT_EQ(account().energy(), 7);
}

TEST_F(ResultsTest, BuyingASlotBetweenFullOnesMovesNoBoxThenOrAfterTheBank) {
    account().SpendMoney(account().money());
    account().AddMoney({0, 13});
    // Slot 4 is opened while slot 3 stays locked, which leaves a gap between slots in use. Of the
    // 12 boxes won, the results then count 4: those for slots 0, 1, 2 and 4.
    ASSERT_TRUE(account().UnlockBackpackSlot(4));
    const auto params = ShowResults(FIRST_LEVEL, 12);
    EXPECT_EQ(std::ranges::count(test::ShownTexts(), "4"), 1);
    auto* prize = engine::Resources::Load<ks::ShopItem>("Catalogue/Prizes/cash50");
    // The prizes fill the open slots in order and skip the locked one: 50 each in slots 0 to 2,
    // and 1000 in slot 4. The different last prize would give away a box that moved.
    params->levelStates->SetRandomItems(
        {prize, prize, prize, engine::Resources::Load<ks::ShopItem>("Catalogue/Prizes/cash1000")});

    ASSERT_TRUE(TapControl(game, CONTINUE));
    // Read after the win, so that the difference below is the price of the slot alone. Two unlock
    // events in one frame must take 5 coins, not 10.
    const int coins = account().money().coins();
    test::menu().currentScreen()->FireEvent({UNLOCK, 3});
    test::menu().currentScreen()->FireEvent({UNLOCK, 3});
    game.Step(2);
    EXPECT_EQ(account().money().coins(), coins - 5);
    test::TapBackpackSlot(game, 4);
    test::TapBackpackSlot(game, 0);
    game.Wait(1);
    EXPECT_TRUE(ShowsText("1000"));

    // The next slot is too dear now; the bank, and back to the backpack.
    ASSERT_TRUE(TapControl(game, UNLOCK));
    ASSERT_TRUE(test::TapText(game, "yes"));
    EXPECT_FALSE(test::CurrentScreen<Screen_Results>());
    game.PressBack();
    game.Wait(0.5);
    EXPECT_EQ(SlotTexts(0), std::vector<std::string>{"50"});
    EXPECT_EQ(SlotTexts(4), std::vector<std::string>{"1000"});
    test::TapBackpackSlot(game, 3);
    game.Wait(1);
    // The slot bought in between holds no box, so tapping it shows nothing. Had the boxes been
    // dealt out again over five slots, the 1000 would have turned up here.
    EXPECT_TRUE(SlotTexts(3).empty());
    for (const int slot : {1, 2}) test::TapBackpackSlot(game, slot);
    // All four boxes are open now, and the empty slot 3 does not hold back the way out.
    EXPECT_TRUE(test::FindControl(ui::Screen::CLOSE_THIS_WINDOW));
}

TEST_F(ResultsTest, TheBankReturnsToTheBackpackAsItWasLeft) {
    ShowResults(FIRST_LEVEL, 2);
    // The purse is emptied after the win, so that money from the win can't pay for the slot and
    // the unlock has to lead to the bank.
    account().SpendMoney(account().money());
    ASSERT_TRUE(TapControl(game, CONTINUE));
    test::TapBackpackSlot(game, 0);
    ASSERT_TRUE(TapControl(game, UNLOCK));
    ASSERT_TRUE(test::TapText(game, "yes"));
    EXPECT_FALSE(test::CurrentScreen<Screen_Results>());

    game.PressBack();
    game.Wait(0.5);
    // Opening slot 1 alone is enough to bring up the way out, which proves that slot 0 was
    // remembered as opened across the visit to the bank.
    test::TapBackpackSlot(game, 1);
    ASSERT_TRUE(TapControl(game, ui::Screen::CLOSE_THIS_WINDOW));
    EXPECT_EQ(account().energy(), 7);
}

TEST_F(ResultsTest, ASpecialLevelShowsItsGearAndThenOffersIt) {
    ShowResults("Levels/Events/special_armour");
    EXPECT_EQ(Scene::FindComponent<Player>()->suitType(), ks::Suit::SuitType::MegaHealth);
    ASSERT_TRUE(TapControl(game, CONTINUE));
    const std::string suit = engine::Resources::Load<ks::ShopItem>("Catalogue/Shop/megaHealth")->title();
    EXPECT_TRUE(game.WaitUntil([&] { return ShowsText(suit); }, 10));
}

TEST_F(ResultsTest, TheModelFollowsADragThatStartsOnIt) {
    ShowResults(FIRST_LEVEL);
    const float start = ModelAngle();
    // This swipe starts beside the model, so it must not turn it.
    game.Swipe({900, 300}, {800, 300});
    EXPECT_NEAR(ModelAngle(), start, 0.01);

    game.Press({350, 360});
    // The press gets a frame of its own, so that the move after it is taken as a drag from that
    // point. 50 units to the left turn the model by +10 degrees, or 0.2 a unit.
    game.Step();
    game.Move({300, 360});
    game.Step();
    EXPECT_NEAR(ModelAngle(), start + 10, 0.01);
}

// Each screen is asked for and left within one frame, before its scene can be loaded. The count of
// root objects must be the same afterwards, or a late scene has been added to a menu that no
// longer wants it.
TEST_F(ResultsTest, AScreenLeftBeforeItsSceneCameLeavesNothingBehind) {
    for (const char* screen : {"screen_results", "screen_reward"}) {
        const std::size_t roots = Scene::roots().size();
        test::menu().currentScreen()->FireEvent(screen);
        test::menu().currentScreen()->FireEvent("screen_main");
        game.Step(5);
        EXPECT_EQ(Scene::roots().size(), roots) << screen;
    }
}

TEST_F(ResultsTest, AShowroomThatDressesCopiesShowsOneAtATimeAndReplacesTheLastShowroom) {
    ShowResults(FIRST_LEVEL);
    ui::PlayerSceneLoader showroom;
    showroom.Init("character_social", nullptr, true);
    ASSERT_TRUE(game.WaitUntil([&] {
        // No screen owns this loader, so the wait has to update it by hand or it would never
        // finish loading.
        showroom.ManualUpdate();
        return showroom.loaded();
    }));
    // The model of the results screen is gone and the new showroom has none until ResetPlayer
    // dresses a copy.
    EXPECT_FALSE(Scene::FindComponent<Player>());

    for (const char* name : {"Catalogue/Suits/magnet", "Catalogue/Suits/megaHealth"})
        showroom.ResetPlayer(engine::Resources::Load<ks::Suit>(name), account().equippedWeapon(), {}, nullptr, 0, 1);
    const auto showrooms = Scene::FindAllWithTag("ui_player");
    ASSERT_EQ(showrooms.size(), 1U);
    // The second suit must replace the first copy: exactly one Player is left, and it is the one
    // that the loader answers.
    EXPECT_EQ(showrooms.front()->GetComponentsInChildren<Player>(), std::vector{showroom.player()});
    EXPECT_EQ(showroom.player()->suitType(), ks::Suit::SuitType::MegaHealth);
}

// Dragging from 100 to 0 turns the table by 20 degrees in 1/60 s, a speed of 1200 degrees a
// second. Slowing evenly, it stops after 0.4 s and 240 degrees: at 0.2 s it has done 1200 * 0.2 -
// 3000 * 0.2² / 2 = 180. The long second Coast checks that it then rests and does not run
// backwards.
TEST(Turntable, CoastsEvenlyToAStop) {
    ui::Turntable table;
    table.Grab(100);
    table.Drag(0, 1.0F / 60);
    table.Release();
    table.Coast(0.2F);
    EXPECT_NEAR(table.angle(), 20 + 180, 0.01);
    table.Coast(5);
    EXPECT_NEAR(table.angle(), 20 + 240, 0.01);
}

TEST_F(ResultsTest, EveryMissionPaysOnceAndFillsTheEnergy) {
    for (int rank = 1;; ++rank) {
        const auto mission = account().mission();
        // The expected sum is worked out before the mission is fulfilled, from the reward of the
        // mission held here. One energy is spent too, so that filling up to 10 shows at every
        // rank.
        const ks::Money paid = account().money() + ks::Reward(mission->mission()->_Reward).money();
        account().SpendEnergy();
        test::FulfilMission();
        test::ShowScreen(game, MenuScreen::Map);
        ASSERT_TRUE(test::CurrentScreen<Screen_MissionComplete>());
        EXPECT_TRUE(test::FindText(std::to_string(rank)));
        EXPECT_EQ(account().energy(), 10);
        EXPECT_EQ(account().money(), paid);

        ASSERT_TRUE(TapControl(game, "share_missionCompleteScreen"));
        ASSERT_TRUE(TapControl(game, "close_picturePostScreen"));
        ASSERT_TRUE(test::CurrentScreen<Screen_MissionComplete>());
        EXPECT_EQ(account().money(), paid) << "rank " << rank;
        // The rank rises by one a pass; coming back from sharing must neither complete another
        // mission nor pay again.
        EXPECT_EQ(account().mission()->rank(), rank);
        if (!mission->mission()->_NextMission) break;
    }
}

/// Books a win of every ordinary level that the profile has open, except `last`, until none is left.
void WinAllBut(const std::string& last) {
    using Goals = ks::LevelProgressHelper;
    // A win can open further levels, so the list is gone through again until a pass books nothing.
    // This ends because a booked level counts as won the next time; a booking that left it unwon
    // would loop for ever.
    for (bool booked = true; booked;) {
        booked = false;
        for (const auto& record : App::account().levels()) {
            const ks::LevelProgress* goal = Goals::GetProgress(record->level());
            if (record->won() || record->level()->_LevelID == last || !goal || Goals::IsSurvival(goal)) continue;
            test::BookRun(*record->level(), test::WonRun());
            booked = true;
        }
    }
}

/// From the map: plays the level through its window until a run of it is won, and stops on its results.
void WinOnce(test::GameHarness& game, const std::string& levelID) {
    for (int tries = 0; tries < 8; ++tries) {
        ASSERT_TRUE(test::TapLevel(game, levelID)) << testing::PrintToString(test::ShownTexts());
        game.Wait(1);
        ASSERT_TRUE(TapControl(game, "startLevel_levelWindow")) << testing::PrintToString(test::ShownTexts());
        ASSERT_TRUE(game.WaitUntil(test::Bot::playing));
        test::Bot(game).Play(240);
        ASSERT_TRUE(game.WaitUntil([] { return App::onMenu() || test::FindText("MAP"); }, 240));
        if (App::onMenu()) return;  // a run that is lost offers its way to the map first
        if (!App::onMenu()) {
            ASSERT_TRUE(test::TapText(game, "MAP"));
        }
        ASSERT_TRUE(game.WaitUntil(App::onMenu));
        test::ContinueToTheMap(game);
    }
    FAIL() << levelID << " was never won";
}

/// Continues from the results, through their boxes and messages, and answers the screen that comes next.
MenuScreen ContinueFromResults(test::GameHarness& game) {
    // The bound keeps a screen that never moves on from hanging the test; the answer is then still
    // Results, which the caller can check for. "OK" is tried before "continue", so a message is
    // closed before the screen under it is asked to go on.
    for (int tries = 0; tries < 20 && test::menu().screenType() == MenuScreen::Results; ++tries) {
        if (ShowsText("tap the boxes")) {
            for (int slot = 0; slot < App::account().backpackSlotCount(); ++slot) test::TapBackpackSlot(game, slot);
        }
        if (!test::TapText(game, "OK") && !test::TapText(game, "continue")) game.Wait(1);
    }
    game.Wait(1);
    return test::menu().screenType();
}

TEST(Complete, TheWinThatEndsTheCampaignShowsItOnceBeforeTheMap) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    game.SetFrameRate(30);
    // Level 40 is left as the one ordinary level still to win, so that the bot's win of it is what
    // ends the campaign.
    WinAllBut("level40");
    test::GearUp(39);
    test::ShowScreen(game, MenuScreen::Map);
    test::ContinueToTheMap(game);

    ASSERT_NO_FATAL_FAILURE(WinOnce(game, "level40"));
    ASSERT_EQ(ContinueFromResults(game), MenuScreen::Complete) << testing::PrintToString(test::ShownTexts());
    ASSERT_TRUE(TapControl(game, "screen_map"));
    test::ContinueToTheMap(game);

    // A won level closes on the map; later wins, as of the special level, go on from their results as before.
    ASSERT_NO_FATAL_FAILURE(WinOnce(game, "special_thumper"));
    const MenuScreen next = ContinueFromResults(game);
    EXPECT_NE(next, MenuScreen::Complete);
    EXPECT_NE(next, MenuScreen::Results);
}

}  // namespace
