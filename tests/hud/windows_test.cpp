/*
 * Plays runs through simulated taps, drags and key presses and checks the windows that stand over
 * them: the pause window, the defeat window with its timed offer to get up, and the dialogs, shop
 * and cards that open on top. Most tests build on RunTest: they set the account up, start a level,
 * pause or lose the run, tap controls by text or name, then look at what is shown, how far the
 * runner has come and what the account still holds. The resurrect widget is also built alone on a
 * stage, without a run. A parameterised suite at the end puts the back key to one dialog after
 * another.
 */
#include "account/catalogue/global_params.h"
#include "account/shop/shop_item.h"
#include "core/constants.h"
#include "core/sound/sound.h"
#include "engine/audio/audio_source.h"
#include "engine/host/time.h"
#include "engine/scene/scene.h"
#include "hud/hud_events.h"
#include "hud/windows/widget_resurrect.h"
#include "hud/windows/window_defeat.h"
#include "hud/windows/window_defeat_survival.h"
#include "menu/cards/reward_cards.h"
#include "menu/map/screen_map.h"
#include "menu/shop/screen_shop.h"
#include "online/ads/ad_manager.h"
#include "platform/config.h"
#include "platform/games_services.h"
#include "platform/system_card.h"
#include "run_test.h"
#include "support/screen_stage.h"
#include "support/services.h"

namespace test {
namespace {

using Pause = RunTest;

// The inherited constructors let a derived fixture hand a setup callable on to RunTest, as
// DefeatWithAdverts does.
class Defeat : public RunTest {
protected:
    using RunTest::RunTest;

    /// Loses a run without coins and asks to get up, which opens the shop over the run.
    void AskToGetUpWithoutCoins() {
        // Without coins the REVIVE tap cannot pay and asks a question instead, whose YES opens the
        // shop. A failed ASSERT here leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        SetCoins(0);
        Start();
        LoseRun(game);
        ASSERT_TRUE(TapText(game, "REVIVE"));
        ASSERT_TRUE(TapText(game, "YES"));
        ASSERT_TRUE(engine::Scene::FindComponent<Screen_Shop>());
    }
};

/// The return from a time away always brings an advert, which stands in as a card.
class DefeatWithAdverts : public Defeat {
protected:
    DefeatWithAdverts()
        : Defeat([] {
              platform::Config::current().placeholderAdverts = true;
              bmor::ads::AdManager::SetAdsParams(
                  R"({"ads": {"android": {"ads": {"prob": [0, 1], "priorities": {"videoAds": 1}}}}})");
          }) {}
};

// Finding this control also serves as the sign that the defeat window is up, in BackOnARunDialog.
constexpr const char* RESTART_AFTER_DEFEAT = "restart_defeatWindow";

// Searches the scene's roots in turn and reads the first "@music" child it meets; with none in the
// scene the answer is 0, the same as for silent music.
float MusicVolume() {
    for (const engine::GameObject* root : engine::Scene::roots()) {
        if (const auto* music = root->transform().Find("@music"))
            return music->GetComponent<engine::AudioSource>()->volume();
    }
    return 0;
}

/// Where the HUD's pictures are drawn.
std::vector<engine::Vec2> HudPictures() {
    std::vector<engine::Vec2> places;
    for (const ui::Layer* layer : ui::Layer::all()) {
        // Places are kept in the order of the layers and their controls, so two lists are equal
        // only if the same number of pictures stand at exactly the same places in the same order.
        if (layer->name() != "hud") continue;
        for (const auto& control : layer->baseControls()) {
            // The cast gives null for a control that is not an image, which keeps the other kinds
            // out of the list.
            if (dynamic_cast<const ui::Image*>(control.get())) places.push_back(control->rect().position());
        }
    }
    return places;
}

// Spends until SpendEnergy refuses, so the starting amount does not matter; on an empty account
// the first call already ends the loop.
void DrainEnergy() {
    while (App::account().SpendEnergy()) {
    }
}

// The button, the back key and a time away must all lead to the same pause. Each round resumes the
// run at its end, so the next one again begins with a moving runner and full music.
TEST_F(Pause, FreezesTheRunAndLowersTheMusicHoweverItBegins) {
    Start();
    game.Wait(2);
    const float volume = MusicVolume();
    // MusicVolume gives 0 when it finds no music, and 0 would equal 0.2 of 0 further down, so the
    // test must stop here in that case.
    ASSERT_GT(volume, 0);

    // A failed ASSERT inside the first lambda ends only that lambda; the missing pause window is
    // then reported by the expectations in the loop.
    const std::function<void()> ways[] = {[&] { ASSERT_TRUE(TapControl(game, "pause")); }, [&] { game.PressBack(); },
                                          [&] { game.LeaveFor(5); }};
    for (const auto& pause : ways) {
        pause();
        // One frame lets the pause take hold before the distance is read. The second that follows
        // must then add nothing at all, as the two readings are compared exactly.
        game.Step();
        const float distance = motor().distanceMoved();
        game.Wait(1);
        EXPECT_TRUE(Shows("PAUSED"));
        EXPECT_EQ(motor().distanceMoved(), distance);
        // Under the pause the music keeps a fifth of its volume: 0.5 would fall to 0.1.
        EXPECT_FLOAT_EQ(MusicVolume(), volume * 0.2F);

        game.PressBack();
        game.Wait(1);
        EXPECT_FALSE(Shows("PAUSED"));
        // The distance was read during the pause, so more than 5 within a second shows that the
        // run is back at a real pace.
        EXPECT_GT(motor().distanceMoved(), distance + 5);
        EXPECT_FLOAT_EQ(MusicVolume(), volume);
    }
}

// A card stands for a screen of the phone's own over the game: the run waits under it as under the pause window, and
// goes on from where it was when the card closes, with no pause window, since the game never left.
TEST_F(Pause, APlatformCardHoldsTheRunTakesItsKeysAndLetsItGoOnWhereItWas) {
    Start();
    game.Wait(2);
    const float volume = MusicVolume();
    const int start = lane();
    platform::gamesServices().ShowAchievements();
    game.Step();
    float distance = motor().distanceMoved();
    // A key and a drag are both tried, since either one getting past the card would show as a
    // changed lane.
    PressKey(game, engine::Key::D);
    Drag(game, RIGHTWARDS);
    game.Wait(1);
    EXPECT_EQ(motor().distanceMoved(), distance);
    EXPECT_EQ(lane(), start);
    EXPECT_FLOAT_EQ(MusicVolume(), volume * 0.2F);

    game.PressBack();
    game.Wait(1);
    EXPECT_FALSE(platform::SystemCard::shown());
    EXPECT_FALSE(runHud().paused());
    EXPECT_FALSE(Shows("PAUSED"));
    EXPECT_GT(motor().distanceMoved(), distance + 5);
    EXPECT_FLOAT_EQ(MusicVolume(), volume);
    PressKey(game, engine::Key::D);
    game.Wait(0.5);
    EXPECT_EQ(lane(), start + 1) << "the keys are the run's again";

    // Over the pause window, the window still holds the run once the card has gone.
    game.PressBack();
    ASSERT_TRUE(Shows("PAUSED"));
    platform::gamesServices().ShowLeaderboards();
    game.Step();
    distance = motor().distanceMoved();
    game.PressBack();
    game.Wait(1);
    EXPECT_FALSE(platform::SystemCard::shown());
    EXPECT_TRUE(Shows("PAUSED"));
    EXPECT_EQ(motor().distanceMoved(), distance);
    // The press before this one went to the card, so the window needs one of its own before the
    // distance grows again.
    game.PressBack();
    game.Wait(1);
    EXPECT_GT(motor().distanceMoved(), distance + 5);
}

// The back key brings the window up under a finger that rests on the grenade button. The window answers another finger
// at once, and the first one's release throws nothing once the run goes on.
TEST_F(Pause, ComingUpUnderAFingerItTakesTheTouchFromTheButtonBelow) {
    Start();
    game.Wait(1);
    // With grenades in hand a throw is possible, and the count is read only after adding them, so
    // a throw on the late release would show as one fewer.
    inventory().AddGrenades(2);
    const int grenades = inventory().grenades();
    const engine::Vec2 grenade = FindControl(hud::events::GRENADE).value();
    game.Press(grenade);
    game.Step();
    game.PressBack();
    ASSERT_TRUE(Shows("PAUSED"));

    const engine::Vec2 resume = FindControl(ui::Screen::CLOSE_THIS_WINDOW).value();
    // This is a second finger, numbered 1; the first stays down on the grenade button during the
    // whole tap.
    game.Press(resume, 1);
    game.Step();
    game.Release(resume, 1);
    game.Step(3);
    EXPECT_FALSE(Shows("PAUSED"));
    game.Release(grenade);
    // This is as long as LeavingKeepsWhatWasUsedUp gives a real throw, so a late one would be
    // noticed too.
    game.Wait(1.5);
    EXPECT_EQ(inventory().grenades(), grenades);
}

TEST_F(Pause, AConfirmedRestartCostsOneEnergyAndBuildsTheSameHud) {
    Start();
    // Taken before anything has happened in the run, because the HUD built by the restart is
    // compared with it picture by picture.
    const std::vector<engine::Vec2> pictures = HudPictures();
    game.Wait(2);
    game.PressBack();
    ASSERT_TRUE(TapText(game, "RESTART"));
    ASSERT_TRUE(TapText(game, "NO"));
    EXPECT_EQ(account().energy(), 10);

    ASSERT_TRUE(TapText(game, "RESTART"));
    ASSERT_TRUE(TapText(game, "YES"));
    game.PressBack();  // too late to take it back
    ASSERT_TRUE(Restarts());
    game.Step();
    // 10 - 1 = 9: neither the NO nor the late back key cost anything, and the restart was charged
    // once.
    EXPECT_EQ(account().energy(), 9);
    // The first run had two seconds behind it, so less than 1 can only come from a run that began
    // again.
    EXPECT_LT(motor().distanceMoved(), 1);
    EXPECT_FALSE(App::gamePaused());
    EXPECT_EQ(HudPictures(), pictures);
}

TEST_F(Pause, WithoutEnergyItOffersAChargeAndComesBack) {
    DrainEnergy();
    Start();
    game.PressBack();
    ASSERT_TRUE(TapText(game, "RESTART"));
    EXPECT_TRUE(ShowsText("You have no energy."));
    // YES exchanges the pause window for the charge offer. The back key then closes that offer and
    // has to bring the pause window back, not resume the run.
    ASSERT_TRUE(TapText(game, "YES"));
    EXPECT_FALSE(Shows("PAUSED"));
    game.PressBack();
    game.Step(3);
    EXPECT_TRUE(Shows("PAUSED"));
}

TEST_F(Pause, LeavingKeepsWhatWasUsedUp) {
    Start();
    // The count is read from the runner's inventory but compared with the account's after leaving,
    // which shows that the throw reached the profile: 5 at the start must be 4 on the map.
    const int grenades = inventory().grenades();
    ASSERT_TRUE(TapControl(game, "grenade"));
    game.Wait(1.5);
    game.PressBack();
    ASSERT_TRUE(TapText(game, "MAP"));
    ASSERT_TRUE(TapText(game, "YES"));
    ASSERT_TRUE(game.WaitUntil([] { return App::onMenu() && CurrentScreen<Screen_Map>(); }));
    EXPECT_EQ(account().equippedGrenade().count(), grenades - 1);
    // The time scale is global, so a value left over from the pause would slow or stop the menu.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The pause window of a battery level has no RESTART, although its defeat window offers one at the
// price of a battery.
TEST_F(Pause, ABatteryLevelCannotBeRestarted) {
    Start(BATTERY_LEVEL);
    game.PressBack();
    EXPECT_FALSE(Shows("RESTART"));
    ASSERT_TRUE(TapText(game, "CONTINUE"));
    EXPECT_FALSE(runHud().paused());
}

TEST_F(Defeat, TheOfferComesThreeSecondsAfterADeathAndRunsOutInTen) {
    Start();
    game.Wait(4);
    // The clock is read before LoseRun because the three seconds between the death and the offer
    // pass inside that call.
    const float death = App::realTime();
    LoseRun(game);
    EXPECT_NEAR(App::realTime() - death, 3, 0.1);

    // The half second puts each reading in the middle of a count: 9 is read at 0.5 s, 8 at 1.5 s
    // and 1 at 8.5 s. The loop's last wait ends at 9.5 s, where the offer must still stand, and
    // 0.6 s more takes it past ten.
    game.Wait(0.5);
    for (int left = 9; left > 0; --left, game.Wait(1)) EXPECT_TRUE(Shows(std::to_string(left))) << left;
    EXPECT_TRUE(FindControl("buy_item"));
    game.Wait(0.6);
    EXPECT_FALSE(FindControl("buy_item"));
    EXPECT_TRUE(Shows("TOO LATE"));

    game.PressBack();
    EXPECT_TRUE(game.WaitUntil([] { return App::onMenu() && CurrentScreen<Screen_Map>(); }));
    // The offer that ran out and the way back to the map belong to one death, which is booked
    // once.
    EXPECT_EQ(account().statistics().deathCount, 1);
}

TEST(Resurrect, IsOfferedOnlyForAnEntryOfAdrenalineAloneAndForNothingElse) {
    // No run is started here: the widget is instantiated from the one that the defeat window's
    // prefab refers to and is initialised by hand.
    GameHarness game;
    StartServices();
    ScreenStage& stage = ScreenStage::Create();
    auto& entry = *engine::Resources::Load<ks::ShopItem>("Catalogue/Shop/adrenaline");
    const auto& offer = *engine::Resources::Load<Window_Defeat>("Windows/Defeat")->_ResurrectWidget;
    const ks::ShopItem::Item firstAidKit{engine::Resources::Load<ks::PrefabUID>("Catalogue/Items/firstAidKit")};
    // A copy, because the cases below replace _Items, and a reference into the old list would not
    // outlive that.
    const ks::ShopItem::Item adrenaline = entry._Items.at(0);

    const std::pair<const char*, std::function<void()>> entries[] = {
        {"as sold", [] {}},
        {"with cash as well", [&] { entry._Money._Cash = 1; }},
        {"with two items",
         [&] {
             entry._Items = {adrenaline, adrenaline};
         }},
        {"of a first-aid kit", [&] { entry._Items = {firstAidKit}; }},
    };
    for (const auto& [name, change] : entries) {
        // The cases edit the same loaded entry in place, so each first goes back to no money and a
        // single adrenaline. Without this the cash of the second case would still be there in the
        // third.
        entry._Money = {};
        entry._Items = {adrenaline};
        change();
        const engine::Ref<ui::Layer> layer = stage.layers().CreateLayer("offer", ui::RenderLayer::Layer2);
        auto& widget = engine::Instantiate(offer);
        widget.Init(&entry, 2, 10, {}, ui::UI::screenRect(), layer);
        // Either control counts as an offer. Which of the two appears is a matter of the coins,
        // and that is not tested here.
        const bool button = FindControl("buy_item") || FindControl(Widget_Resurrect::NOT_ENOUGH_MONEY);
        // This compares pointers, not letters: name refers to the element of entries itself, so it
        // equals the first pointer in the first case alone.
        EXPECT_EQ(button, name == entries[0].first) << name;
        // Where nothing is offered the timer counts as complete straight after Init, without a
        // frame having passed.
        EXPECT_EQ(widget.resurrectTimerComplete(), !button) << name;
        // The widget goes before the layer it was given, and both go before the next case, whose
        // FindControl could otherwise find this button.
        ui::View::DestroyGui(&widget);
        stage.layers().DestroyLayer("offer");
    }
}

TEST_F(Defeat, ResurrectionsCostFourSixAndEightCoins) {
    // 27 - 4 = 23, 23 - 6 = 17 and 17 - 8 = 9, which is too little for a fourth time.
    SetCoins(27);
    Start();
    for (const int left : {23, 17, 9}) {
        LoseRun(game);
        // The price on show is worked out from the balance: with 27 coins and 23 to be left, the
        // window must show 4.
        EXPECT_TRUE(Shows(std::to_string(account().money().coins() - left)));
        ASSERT_TRUE(TapText(game, "REVIVE"));
        EXPECT_EQ(account().money().coins(), left);
        EXPECT_FALSE(App::gamePaused());

        const int before = lane();
        // From lane 0 there is only the way to the right, and from the others the left is open, so
        // the drag has a lane to go to wherever the runner got up. The key below follows the same
        // rule.
        Drag(game, before == 0 ? RIGHTWARDS : LEFTWARDS);
        game.Wait(0.5);
        EXPECT_NE(lane(), before) << "the new runner takes commands";
        const int dragged = lane();
        PressKey(game, dragged == 0 ? engine::Key::D : engine::Key::A);
        game.Wait(0.5);
        EXPECT_NE(lane(), dragged) << "and his own keyboard's";
    }
    LoseRun(game);
    ASSERT_TRUE(TapText(game, "REVIVE"));
    EXPECT_TRUE(ShowsText("You have not enough coins."));
    EXPECT_EQ(account().money().coins(), 9);
}

TEST_F(Defeat, AVipGetsUpForFreeWithoutRaisingThePrice) {
    // All but one of the free resurrections are used up first, so the first death is free and the
    // second has to be paid for.
    account().SetBoughtSubscription(App::globalParams().GetShopItemByID(ks::Constants::vipSubscriptionID), "order");
    while (account().freeResurectCount() > 1) account().UseFreeResurrect();
    SetCoins(0);
    Start();
    LoseRun(game);
    EXPECT_TRUE(Shows("X1 FREE"));
    ASSERT_TRUE(TapText(game, "REVIVE"));
    EXPECT_FALSE(run().Player_Dead);

    SetCoins(5);
    LoseRun(game);
    ASSERT_TRUE(TapText(game, "REVIVE"));
    // 5 - 4 = 1: the paid resurrection still has the first price. Had the free one raised it to 6,
    // five coins would not have been enough.
    EXPECT_EQ(account().money().coins(), 1);
}

TEST_F(Defeat, TheOfferWaitsUnderADialogAndForTheEnergyWindow) {
    SetCoins(0);
    Start();
    LoseRun(game);
    // 3.5 of the ten seconds are used before the question opens. The twenty under it would end the
    // offer if the count went on, yet it must still show 6 afterwards.
    game.Wait(3.5);
    ASSERT_TRUE(TapText(game, "REVIVE"));
    game.Wait(20);
    ASSERT_TRUE(TapText(game, "NO"));
    EXPECT_TRUE(Shows("6"));

    ASSERT_TRUE(TapControl(game, "chargeEnergy_defeatWindow"));
    game.Wait(20);
    game.PressBack();
    // The 6.4 seconds that were left would be over after this wait. The offer still stands because
    // the rest was rounded up to a whole 7 when the count was held, and the next second ends it.
    game.Wait(6.5);
    EXPECT_TRUE(FindControl("no_enough_money")) << "6.4 seconds were rounded up";
    game.Wait(1);
    EXPECT_FALSE(FindControl("no_enough_money"));
}

// A focus loss over the defeat window brings the return's advert up over it. Neither the time away nor the card uses
// up the offer: the player comes back to the count that was left, and can still get up.
TEST_F(DefeatWithAdverts, TheOfferStandsStillAwayAndUnderTheReturnsAdvertAndGoesOnAfterIt) {
    bmor::ads::AdManager::SetExperience(3);
    // Gives -1 once the window is gone, which is no possible count, so the expectation fails
    // instead of a null window being read.
    const auto left = [] {
        const auto* window = engine::Scene::FindComponent<Window_Defeat>();
        return window ? window->countDownTimer() : -1;
    };
    SetCoins(10);
    Start();
    LoseRun(game);
    game.Wait(2.5);
    // The timer holds 8 after 2.5 seconds, one more than the 7 that the window shows at that time
    // in TheOfferComesThreeSecondsAfterADeathAndRunsOutInTen.
    const int before = left();
    ASSERT_EQ(before, 8);

    // Four seconds away and five under the advert make nine, more than the eight left, so the
    // offer would run out if either were counted.
    game.LeaveFor(4);
    ASSERT_TRUE(game.WaitUntil(platform::SystemCard::shown, 0.5)) << "the return's advert";
    game.Wait(3);
    EXPECT_EQ(left(), before);
    ASSERT_TRUE(game.WaitUntil([] { return !platform::SystemCard::shown(); }, 3)) << "it runs its 5 s";
    EXPECT_EQ(left(), before);
    EXPECT_FALSE(Shows("TOO LATE"));

    // Waits 8 - 2 = 6 seconds. A reading of 2 then shows that the count neither began again at ten
    // nor lost time to the card.
    game.Wait(before - 2);
    EXPECT_EQ(left(), 2) << "it counts on from where it was";
    ASSERT_TRUE(TapText(game, "REVIVE"));
    EXPECT_FALSE(run().Player_Dead);
}

TEST_F(Defeat, CoinsFromTheShopPayForTheResurrection) {
    ASSERT_NO_FATAL_FAILURE(AskToGetUpWithoutCoins());
    // The run's own buttons are away while the runner is down under the shop; the last line checks
    // that they return once he is up.
    EXPECT_FALSE(FindControl("grenade"));

    ASSERT_TRUE(TapControl(game, "buy_product")) << "a pack of coins";
    // 4 is the price of the first resurrection, so a smaller balance would make the REVIVE below
    // open the question again.
    ASSERT_GE(account().money().coins(), 4);
    // Buying coins does not get the runner up by itself; the shop has to be closed and REVIVE
    // tapped again.
    EXPECT_TRUE(run().Player_Dead);

    ASSERT_TRUE(TapControl(game, "close_shop"));
    ASSERT_TRUE(TapText(game, "REVIVE"));
    EXPECT_FALSE(run().Player_Dead);
    EXPECT_TRUE(FindControl("grenade"));
}

TEST_F(Defeat, TheBackKeyClosesTheShopOverTheRunAndTheOfferStands) {
    ASSERT_NO_FATAL_FAILURE(AskToGetUpWithoutCoins());
    // The coins are given directly, as buying them is tested above; the offer only has to be
    // affordable once the shop is closed.
    SetCoins(4);

    game.PressBack();
    game.Step(3);
    EXPECT_FALSE(engine::Scene::FindComponent<Screen_Shop>());
    EXPECT_EQ(App::state(), App::State::Game);
    ASSERT_TRUE(TapText(game, "REVIVE"));
    EXPECT_FALSE(run().Player_Dead);
}

TEST_F(Defeat, ARestartCostsEnergyAndBooksTheLostRun) {
    Start();
    game.Wait(5);
    LoseRun(game);
    game.Wait(1);
    ASSERT_TRUE(TapControl(game, RESTART_AFTER_DEFEAT));
    game.PressBack();  // the energy is paid: the map would waste it
    ASSERT_TRUE(Restarts());
    EXPECT_EQ(App::state(), App::State::Game);
    EXPECT_EQ(account().energy(), 9);
    EXPECT_EQ(account().statistics().deathCount, 1);

    // Drained only now, because the first restart needs one energy to pay with and the second must
    // find none.
    DrainEnergy();
    LoseRun(game);
    ASSERT_TRUE(TapControl(game, RESTART_AFTER_DEFEAT));
    EXPECT_TRUE(ShowsText("You have no energy."));
}

// Only the batteries, which a restart pays with, are booked at the defeat window; the rest waits for the run's end,
// so that a save while the window stands keeps what the profile had before the run.
TEST_F(Defeat, BooksTheRunnersKitOnlyAtTheRunsEnd) {
    account().SetBatteries(3);
    account().SetFirstAidKit(2);
    for (const char* level : {DISTANCE_LEVEL, BATTERY_LEVEL}) {
        Start(level);
        // Read after each start, since the second level begins with what the first one booked; the
        // expectations are therefore differences and not fixed numbers.
        const int kits = account().firstAidKit();
        const int grenades = account().equippedGrenade().count();
        const int batteries = account().batteries();
        // These additions go to the runner's inventory alone, so the account stays one behind
        // until the run has ended.
        inventory().AddFirstAidKit(1);
        inventory().AddGrenades(1);
        // Both sides are C strings, so one is wrapped in a string_view to compare the letters and
        // not the addresses.
        const bool battery = level == std::string_view(BATTERY_LEVEL);
        if (battery) {
            ASSERT_TRUE(inventory().UseBattery());
        }
        LoseRun(game);
        EXPECT_EQ(account().firstAidKit(), kits) << level;
        EXPECT_EQ(account().equippedGrenade().count(), grenades) << level;
        EXPECT_EQ(account().batteries(), batteries - (battery ? 1 : 0)) << level;

        // The back key at the defeat window ends the run, and with that the added kit and grenade
        // reach the account.
        game.PressBack();
        ASSERT_TRUE(game.WaitUntil([] { return App::onMenu() && CurrentScreen<Screen_Map>(); }));
        EXPECT_EQ(account().firstAidKit(), kits + 1) << level;
        EXPECT_EQ(account().equippedGrenade().count(), grenades + 1) << level;
    }
}

// The survival window's rewards are placed on the screen, not in the window, which is smaller.
TEST_F(Defeat, ASurvivalWindowPlacesItsRewardsOnTheWholeScreen) {
    // The loaded window is changed before the runs start, so that the windows made from it carry
    // this alignment. Right and bottom tell the two placements apart: inside the smaller window
    // the rewards would stop short of the screen's edges.
    engine::Resources::Load<Window_DefeatSurvival>("Windows/DefeatSurvival")->_RewardsPos = {
        ._HAlign = ui::HAlign::Right, ._VAlign = ui::VAlign::Bottom};
    account().SetBatteries(3);
    // Generic, because the two rewards widgets are of different types. A widget that was not found
    // becomes an empty optional, which the assertion below reports.
    const auto placeOf = [](const auto* rewards) { return rewards ? std::optional(rewards->rect()) : std::nullopt; };
    for (const char* level : {SURVIVAL_LEVEL, BATTERY_LEVEL}) {
        Start(level);
        LoseRun(game);
        // A survival level and a battery level show different rewards widgets, so the level
        // decides which one is looked for.
        const std::optional<ui::Rect> place = level == std::string_view(SURVIVAL_LEVEL)
                                                  ? placeOf(engine::Scene::FindComponent<Widget_RewardsSurvivial>())
                                                  : placeOf(engine::Scene::FindComponent<Widget_RewardsBonus>());
        ASSERT_TRUE(place) << level;
        EXPECT_EQ(place->xMax(), ui::UI::screenRect().width) << level;
        EXPECT_EQ(place->yMax(), ui::UI::screenRect().height) << level;
        game.PressBack();
        ASSERT_TRUE(game.WaitUntil([] { return App::onMenu() && CurrentScreen<Screen_Map>(); }));
    }
}

TEST_F(Defeat, RestartingABatteryLevelCostsItsBattery) {
    account().SetBatteries(3);
    Start(BATTERY_LEVEL);
    LoseRun(game);
    ASSERT_TRUE(TapControl(game, RESTART_AFTER_DEFEAT));
    ASSERT_TRUE(Restarts());
    // 3 - 1 = 2, and the account and the new runner's inventory must agree on it.
    EXPECT_EQ(account().batteries(), 2);
    EXPECT_EQ(inventory().batteries(), 2);

    // The batteries are used up during the run, so the second defeat finds none to pay a restart
    // with.
    while (inventory().UseBattery()) {
    }
    LoseRun(game);
    ASSERT_TRUE(TapControl(game, RESTART_AFTER_DEFEAT));
    EXPECT_TRUE(ShowsText("You have no batteries."));
    ASSERT_TRUE(TapText(game, "YES"));
    // This YES leaves the run for the shop in the menu, unlike the question about coins, whose
    // shop opens over the run.
    EXPECT_TRUE(game.WaitUntil([] { return App::onMenu() && CurrentScreen<Screen_Shop>(); }));
    // One death for the run that was restarted and one for the run given up for the shop.
    EXPECT_EQ(account().statistics().deathCount, 2);
}

/// A dialog that a run's window opens on itself.
struct RunDialog {
    // Becomes part of the test's name, so it must be unique in the table and may hold only
    // letters, digits and underscores.
    const char* name;
    const char* level;
    // True loses the run to reach the defeat window; false pauses it with the back key.
    bool defeat;
    /// Once the run has begun.
    void (*prepare)();
    // The control in the window that is tapped to open the dialog.
    const char* opener;
    // Tells the dialog from others: it must show after the tap and be gone after the first back
    // key.
    const char* text;
};

// Spends exactly the coins the account holds and leaves its cash alone.
void NoCoins() { App::account().SpendMoney({0, App::account().money().coins()}); }
// Empties the runner's inventory and not the account, so it can only be called once a run has
// begun.
void NoBatteries() {
    while (runner().Inventory().UseBattery()) {
    }
}

// RunTest is already a test fixture, so the parameter comes from WithParamInterface; TestWithParam
// would bring in testing::Test a second time.
class BackOnARunDialog : public RunTest, public testing::WithParamInterface<RunDialog> {};

// The dialog's NO or OK would leave the window and the run as they were: so does the back key. Only the next press
// closes the window, which resumes the run or ends it.
TEST_P(BackOnARunDialog, ClosesTheDialogAloneAndTheNextPressTheWindow) {
    const RunDialog& dialog = GetParam();
    if (dialog.level == std::string_view(BATTERY_LEVEL)) account().SetBatteries(3);
    Start(dialog.level);
    game.Wait(1);
    dialog.prepare();
    dialog.defeat ? LoseRun(game) : game.PressBack();
    // A control that belongs to the window stands for the window itself, here and in the checks
    // below.
    const char* window = dialog.defeat ? RESTART_AFTER_DEFEAT : "map_pauseWindow";
    ASSERT_TRUE(FindControl(window));
    ASSERT_TRUE(TapControl(game, dialog.opener));
    ASSERT_TRUE(ShowsText(dialog.text));
    const float distance = motor().distanceMoved();

    game.PressBack();
    game.Wait(1);
    // An ASSERT, because the checks after it ask the run's HUD and motor, which need a run that is
    // still there.
    ASSERT_EQ(App::state(), App::State::Game);
    EXPECT_FALSE(ShowsText(dialog.text));
    EXPECT_TRUE(FindControl(window)) << "the window stays";
    EXPECT_TRUE(runHud().paused());
    EXPECT_EQ(motor().distanceMoved(), distance) << "the run is held";

    game.PressBack();
    if (dialog.defeat) {
        EXPECT_TRUE(game.WaitUntil([] { return App::onMenu() && CurrentScreen<Screen_Map>(); }));
    } else {
        game.Wait(1);
        EXPECT_FALSE(runHud().paused());
        EXPECT_GT(motor().distanceMoved(), distance);
    }
}

// Fills prepare for the dialogs that need no setup, as the test calls it without looking for null.
void DoNothing() {}

// Each entry joins a dialog to the shortage or choice that brings it up. The function at the end
// names the instances after their entries, so a failure reads PauseNoEnergy and not a bare index.
INSTANTIATE_TEST_SUITE_P(RunWindows, BackOnARunDialog,
                         testing::Values(RunDialog{"PauseMap", DISTANCE_LEVEL, false, DoNothing, "map_pauseWindow",
                                                   "DO YOU REALLY WANT TO LEAVE LEVEL?"},
                                         RunDialog{"PauseRestart", DISTANCE_LEVEL, false, DoNothing,
                                                   "restart_pauseWindow", "DO YOU REALLY WANT TO RESTART?"},
                                         RunDialog{"PauseNoEnergy", DISTANCE_LEVEL, false, DrainEnergy,
                                                   "restart_pauseWindow", "You have no energy."},
                                         RunDialog{"DefeatNoCoins", DISTANCE_LEVEL, true, NoCoins,
                                                   Widget_Resurrect::NOT_ENOUGH_MONEY, "You have not enough coins."},
                                         RunDialog{"DefeatNoEnergy", DISTANCE_LEVEL, true, DrainEnergy,
                                                   RESTART_AFTER_DEFEAT, "You have no energy."},
                                         RunDialog{"SurvivalNoCoins", SURVIVAL_LEVEL, true, NoCoins,
                                                   Widget_Resurrect::NOT_ENOUGH_MONEY, "You have not enough coins."},
                                         RunDialog{"SurvivalNoEnergy", SURVIVAL_LEVEL, true, DrainEnergy,
                                                   RESTART_AFTER_DEFEAT, "You have no energy."},
                                         RunDialog{"SurvivalNoBatteries", BATTERY_LEVEL, true, NoBatteries,
                                                   RESTART_AFTER_DEFEAT, "You have no batteries."}),
                         [](const testing::TestParamInfo<RunDialog>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
