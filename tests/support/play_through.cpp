/*
 * Plays the game through its screens as a player would: it taps the controls and texts on show,
 * lets a Bot do the running, and checks the account afterwards. Level runs and purchases start on
 * the map and lead back to it, so they can be chained. A fatal gtest assertion returns just from
 * the function it stands in, so calls are wrapped in ASSERT_NO_FATAL_FAILURE to stop the callers
 * as well. Standing sums up a profile as a map of texts, and BuildStanding sets up a profile from
 * such a map by calling the account directly, without the screens.
 */
#include "support/play_through.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <set>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/catalogue/mission.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/consumables.h"
#include "actors/equipment/inventory.h"
#include "actors/equipment/weapon_state.h"
#include "core/app.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "hud/swipe/hud_swipe.h"
#include "level/goals/level_progress_helper.h"
#include "level/level.h"
#include "menu/reward/screen_reward.h"
#include "online/stats/stat_system.h"
#include "support/bot.h"
#include "support/campaign.h"
#include "support/interface.h"
#include "support/map.h"
#include "support/menu.h"
#include "support/results.h"
#include "support/run.h"
#include "support/tutorial.h"

namespace test {
namespace {

using Goals = ks::LevelProgressHelper;

constexpr int TRIES = 8;  // the bot can lose, as a player can
constexpr double LONGEST_RUN = 240;
constexpr double LONGEST_FALL = 60;
// A player who has grenades to spare throws them at smaller crowds than the campaign's bot does.
constexpr BotHabits HABITS{.grenadeCrowd = 2};
// The order counts: SurvivalForTheMission takes the first of these that is open.
constexpr std::array<const char*, 3> MIXED_HORDES{"survival_kill", "survival_collect", "survival_cash"};
constexpr const char* HARVEST = "survival_collect";
constexpr std::array<const char*, 3> LONG_RUNS{"survival_distance", "survival_backpack", "survival_kill"};
// StockUp buys below this number: with 2 grenades left it buys, with 3 it doesn't.
constexpr int LOW_STOCK = 3;
constexpr float CARD_WIDTH = 240;
// The first third of these swipes, 6 of 18, looks back towards the start of the shelf, and the
// other 12 look towards its end.
constexpr int MAX_SHELF_SWIPES = 18;
constexpr int SLOW_SWIPE_FRAMES = 20;  // no fling

// A level without a goal doesn't count as ordinary either, so NextLevelToWin passes over it.
bool IsOrdinary(const ks::Level& level) {
    const ks::LevelProgress* goal = Goals::GetProgress(&level);
    return goal && !Goals::IsSurvival(goal) && !Goals::IsBattery(goal) && !Goals::IsDailyChallenge(goal) &&
           !Goals::IsTournament(goal);
}

// Gives null both for an unknown level ID and for a level without a record; Won and IsOpen then
// answer false.
std::shared_ptr<const ks::Account::LevelState> RecordOf(const std::string& levelID) {
    const ks::Level* level = App::account().GetLevelByID(levelID);
    return level ? App::account().GetLevelState(level->prefabUID()) : nullptr;
}

bool Won(const std::string& levelID) {
    const auto record = RecordOf(levelID);
    return record && record->won();
}

/// From the map to the first frame of the run in which the runner takes commands, through the level's window or the
/// survival lobby. A player out of energy waits until it is full again.
void StartOnTheMap(GameHarness& game, const std::string& levelID) {
    // Without energy the clock is moved on instead of waiting out the refill.
    if (App::account().energy() == 0) {
        const std::int64_t ticks = App::account().fullRegenEnergyTimer().ticks();
        // The division drops a fraction of a second, and the one added makes up for it: 90.5
        // seconds left move the clock by 91. An exact 90 gives 91 too, which does no harm, as the
        // refill just has to be over.
        game.MoveClock(std::chrono::seconds(ticks / ks::TimeSpan::TICKS_PER_SECOND + 1));
        game.Wait(2);
        DismissWindows(game);
    }
    ASSERT_TRUE(TapLevel(game, levelID)) << levelID << ": " << testing::PrintToString(ShownTexts());
    game.Wait(1);
    // An ordinary level opens a window and a survival level a lobby, each with a start button of
    // its own; the second is looked for if the first can't be tapped.
    ASSERT_TRUE(TapControl(game, "startLevel_levelWindow") || TapControl(game, "startLevel_levelSurvivalScreen"))
        << levelID << ": " << testing::PrintToString(ShownTexts());
    // The tap on start comes well before the runner takes commands, so the callers get control
    // back once the bot could act.
    ASSERT_TRUE(game.WaitUntil(Bot::playing)) << levelID;
}

// Tells a lost run from a won one: after a loss the level is still there with a MAP button over
// it, while a win leads on to the menu. The menu is ruled out first, so a MAP text there doesn't
// count.
bool DefeatShows() { return !App::onMenu() && Bot::level() && FindText("MAP").has_value(); }

/// The bot plays on until the run is over. After a loss it leaves for the map without getting back up.
void PlayToTheEnd(GameHarness& game, BotHabits habits = HABITS) {
    Bot(game, habits).Play(LONGEST_RUN);
    // The bot may stop before the outcome is on the screen, so this waits for either ending: the
    // menu or the defeat.
    ASSERT_TRUE(game.WaitUntil([] { return App::onMenu() || DefeatShows(); }, LONGEST_RUN))
        << App::LStates()->metersRunned() << " m: " << testing::PrintToString(ShownTexts());
    if (DefeatShows()) {
        ASSERT_TRUE(TapText(game, "MAP"));
    }
    // Both endings must have reached the menu by here, because ContinueToTheMap looks at the
    // menu's current screen.
    ASSERT_TRUE(game.WaitUntil(App::onMenu)) << testing::PrintToString(ShownTexts());
    ContinueToTheMap(game);
}

/// Opens the level or the survival lobby and plays one run, won or lost.
void PlayOnTheMap(GameHarness& game, const std::string& levelID, BotHabits habits) {
    // Whether the run was won isn't checked, unlike in WinWith: for a mission, a lost run may
    // count as well.
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap(game, levelID));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(game, habits));
}

/// The shelf shows cards side by side: a card's button is the one below its title.
std::optional<engine::Vec2> ButtonOfCard(std::string_view event, const ks::ShopItem& entry) {
    // Found by its title, since the buttons of all the cards share one event name. A title that
    // isn't on the screen gives no button.
    const auto title = FindText(entry.title());
    if (!title) return std::nullopt;
    // Goes through the buttons of that event by number until there is no further one.
    for (int card = 0; const auto button = FindControl(event, card); ++card) {
        // With a title at 500, a button from just above 380 to just below 620 belongs to it, while
        // that of a card 240 further along doesn't.
        if (std::abs(button->x - title->x) < CARD_WIDTH / 2) return button;
    }
    return std::nullopt;
}

/// Swipes the shelf along until the entry's card is in the middle third of the screen: back to the start first,
/// then on towards the end.
void BringCardIntoView(GameHarness& game, const ks::ShopItem& entry) {
    const engine::Vec2 middle = game.screenCenter();
    for (int swipe = 0; swipe < MAX_SHELF_SWIPES; ++swipe) {
        const auto title = FindText(entry.title());
        // The centre lies at half the width: on a screen 960 wide it is 480, and a title between
        // 320 and 640 is near enough.
        if (title && std::abs(title->x - middle.x) < middle.x / 3) return;
        // Used while the title isn't on show: dragging to the right brings back the start of the
        // shelf, dragging to the left leads on to its end.
        const float onwards = swipe < MAX_SHELF_SWIPES / 3 ? middle.x / 2 : -middle.x / 2;
        // Once the title shows, the drag covers just the distance that is left: a title at 700
        // with the centre at 480 gives -220. This relies on the slow swipe, as a fling would carry
        // the shelf past the place.
        const float by = title ? middle.x - title->x : onwards;
        game.Swipe(middle, {middle.x + by, middle.y}, SLOW_SWIPE_FRAMES);
        game.Wait(1);
    }
    // This failure isn't a fatal one, so the ASSERT_NO_FATAL_FAILURE around the call lets the
    // caller go on and look for the card's button.
    ADD_FAILURE() << entry.title() << " is not on the shelf: " << testing::PrintToString(ShownTexts());
}

// The name is that of a resource under Catalogue/Shop and must exist, since the result is
// dereferenced at once.
const ks::ShopItem& Entry(const std::string& name) {
    return *engine::Resources::Load<ks::ShopItem>("Catalogue/Shop/" + name);
}

// Has to start on the map and leaves the shop open on the given tab. Windows are closed before the
// tab is tapped, as they could lie over it.
void OpenShelf(GameHarness& game, std::string_view tab) {
    ASSERT_TRUE(IsOnTheMap());
    ASSERT_TRUE(TapControl(game, "screen_shop"));
    ASSERT_TRUE(game.WaitUntil([] { return menu().screenType() == MenuScreen::Shop; }));
    game.Wait(1);
    DismissWindows(game);
    ASSERT_TRUE(TapControl(game, tab)) << testing::PrintToString(ShownTexts());
    game.Wait(1);
}

void LeaveShopForTheMap(GameHarness& game) {
    for (int tries = 0; tries < 5 && !IsOnTheMap(); ++tries) {
        DismissWindows(game);
        // The result is dropped on purpose: the button may be out of reach while a window is
        // closing, and the loop goes by whether the map has been reached.
        std::ignore = TapControl(game, "screen_map");
        game.Wait(1);
    }
    ASSERT_TRUE(IsOnTheMap()) << testing::PrintToString(ShownTexts());
}

/// Takes up the entry that the player owns, with the button of its card unless it is in use already.
void Equip(GameHarness& game, const ks::ShopItem& entry, std::string_view tab) {
    ASSERT_NO_FATAL_FAILURE(OpenShelf(game, tab));
    ASSERT_NO_FATAL_FAILURE(BringCardIntoView(game, entry));
    // A missing button is no failure here, because an entry in use doesn't offer one. Callers that
    // need to be certain ask the account afterwards, as ArmForTheMission and BuyWeapon do.
    if (const auto equip = ButtonOfCard("equip_item", entry)) {
        game.Tap(*equip);
        game.Wait(1);
    }
    ASSERT_NO_FATAL_FAILURE(LeaveShopForTheMap(game));
}

/// Buys the entry on the shelf of that tab, whose card then offers to equip it unless buying did.
void BuyAndEquip(GameHarness& game, const ks::ShopItem& entry, std::string_view tab) {
    // Earning comes first, since it plays levels from the map and changes the balance. The money
    // is read after it, so that the check below sees the price of this purchase alone.
    ASSERT_NO_FATAL_FAILURE(EarnFor(game, entry.price()));
    const ks::Money money = App::account().money();
    ASSERT_NO_FATAL_FAILURE(OpenShelf(game, tab));
    ASSERT_NO_FATAL_FAILURE(BringCardIntoView(game, entry));
    // Unlike in Equip, a missing button stops the test here, as there would be nothing to tap.
    const auto buy = ButtonOfCard("buy_item", entry);
    ASSERT_TRUE(buy) << entry.title() << ": " << testing::PrintToString(ShownTexts());
    game.Tap(*buy);
    game.Wait(2);
    EXPECT_EQ(App::account().money(), money - entry.price()) << entry.title();
    ASSERT_NO_FATAL_FAILURE(LeaveShopForTheMap(game));
    // Goes back to the map and into the shop again, so Equip finds the shelf as a player would on
    // a new visit. If buying has put the entry in use, it finds no button and just returns.
    ASSERT_NO_FATAL_FAILURE(Equip(game, entry, tab));
}

/// The next entry of the shopping list once it is affordable; the ones bought come out of the campaign's balance.
void BuyAffordableGear(GameHarness& game) {
    // Looks no further than the first entry that isn't owned. If that one is too dear, nothing is
    // bought, even if a later one is affordable, so the gear is bought in the order of the list.
    for (const std::string& name : ShoppingList()) {
        const ks::ShopItem& entry = Entry(name);
        const bool suit = ks::ShopHelpers::GetType(&entry) == ks::ShopHelpers::ItemType::Suit;
        const ks::UID& item = entry.GetItemUID(0);
        if (suit ? App::account().HasSuit(item) : App::account().HasWeapon(item)) continue;
        // What isn't a suit is bought as a weapon, so the shopping list may hold just these two
        // kinds. BuySuit and BuyWeapon won't play levels for money here, as the price is covered.
        if (App::account().money().Enough(entry.price())) suit ? BuySuit(game, name) : BuyWeapon(game, name);
        return;
    }
}

using Task = ks::Mission::Task::Type;

/// The tasks of the current mission that are still open.
std::vector<const ks::Mission::Task*> OpenTasks() {
    const auto mission = App::account().mission();
    std::vector<const ks::Mission::Task*> open;
    // GetTask gives null past the last task, which ends the loop.
    for (int task = 0; mission->GetTask(task); ++task) {
        if (!mission->IsTaskComplete(task)) open.push_back(mission->GetTask(task));
    }
    return open;
}

// Looks at the mission anew on each call, so the answer changes once a run has completed the task.
bool Needs(Task type) {
    return std::ranges::any_of(OpenTasks(), [type](const ks::Mission::Task* task) { return task->_Type == type; });
}

/// A player who works at a mission: throws at crowds as big as a blast must kill, and heals at once to use kits.
BotHabits HabitsForTheMission() {
    BotHabits habits = HABITS;
    for (const ks::Mission::Task* task : OpenTasks()) {
        // The value of the task replaces the usual crowd of 2: a task to kill 5 with one grenade
        // makes the bot wait for a crowd of 5.
        if (task->_Type == Task::Kill_OneGrenade) habits.grenadeCrowd = task->_Value;
        if (task->_Type == Task::Use_Medkit) habits.healEarly = true;
    }
    return habits;
}

// A level without a record counts as closed, like a locked one.
bool IsOpen(const std::string& levelID) {
    const auto record = RecordOf(levelID);
    return record && record->state() != ks::Account::LevelState::State::Locked;
}

/// Only a run that reaches a goal completes a stage; survival runs are long, for distances and counts, food lies in
/// the harvest, and only some hordes bring fat zombies.
std::string SurvivalForTheMission() {
    const bool fat = Needs(Task::Kill_Fat) || Needs(Task::Kill_Weapon_Fat) || Needs(Task::Kill_Grenade_Fat);
    // Food goes before fat zombies when the mission asks for both. If the harvest is still closed,
    // the choice falls through to the lists below.
    if (Needs(Task::CollectFood) && IsOpen(HARVEST)) return HARVEST;
    for (const char* level : fat ? MIXED_HORDES : LONG_RUNS) {
        if (IsOpen(level)) return level;
    }
    // The empty name tells CompleteMissions that no suitable survival level is open, and it turns
    // to the ordinary levels.
    return {};
}

/// Head shots come only from an accurate gun, and every other task goes quicker with the hardest-hitting one: the
/// owned weapon of the shopping list that does most for the open tasks.
std::string WeaponForTheMission() {
    const bool aims = Needs(Task::Kill_Headshot);
    std::string best;
    // Starts below zero, so that even a weapon with a value of 0 is chosen over none.
    float most = -1;
    for (const std::string& name : ShoppingList()) {
        const ks::ShopItem& entry = Entry(name);
        if (ks::ShopHelpers::GetType(&entry) != ks::ShopHelpers::ItemType::Weapon) continue;
        const ks::WeaponState* weapon = App::account().GetWeaponState(entry.GetItemUID(0));
        // Null means that the player doesn't own the weapon.
        if (!weapon) continue;
        const float value = weapon->GetParamValueByType(aims ? ks::WeaponState::ParamType::Accuracy
                                                             : ks::WeaponState::ParamType::Damage);
        // Among equals the earlier one in the list stays: with values 5, 7 and 7, the second is
        // chosen.
        if (value > most) {
            best = name;
            most = value;
        }
    }
    return best;
}

void ArmForTheMission(GameHarness& game) {
    const std::string name = WeaponForTheMission();
    // There is nothing to do without an owned weapon from the list, or with the best one already
    // in hand, which saves a trip to the shop.
    if (name.empty() || App::account().IsWeaponEquipped(Entry(name).GetItemUID(0))) return;
    ASSERT_NO_FATAL_FAILURE(Equip(game, Entry(name), "weapon_tab"));
    EXPECT_TRUE(App::account().IsWeaponEquipped(Entry(name).GetItemUID(0))) << name;
}

/// Grenades and kits for the tasks that use them, as long as the money lasts.
void StockUp(GameHarness& game) {
    // A reference, so the counts and the money below are current: the check for the kits sees what
    // buying the grenades has left.
    const ks::Account& account = App::account();
    const bool throws = Needs(Task::Use_Grenade) || Needs(Task::Kill_Grenade) || Needs(Task::Kill_OneGrenade) ||
                        Needs(Task::Kill_Grenade_Fat);
    // The price is checked before the call because BuyAndEquip would otherwise play levels to earn
    // it, and this is meant to spend what is there.
    if (throws && account.equippedGrenade().count() < LOW_STOCK && account.money().Enough(Entry("grenades").price())) {
        ASSERT_NO_FATAL_FAILURE(BuyAndEquip(game, Entry("grenades"), "inventory_tab"));
    }
    if (Needs(Task::Use_Medkit) && account.firstAidKit() < LOW_STOCK &&
        account.money().Enough(Entry("firstAidKits").price())) {
        ASSERT_NO_FATAL_FAILURE(BuyAndEquip(game, Entry("firstAidKits"), "inventory_tab"));
    }
}

}  // namespace

// The menu is asked for its screen once the game is known to be on it, so this can be called
// during a run too.
bool IsOnTheMap() { return App::onMenu() && menu().screenType() == MenuScreen::Map; }

// Launches the game itself, so the harness must not have been launched before. The profile has to
// be one that still shows the intro and the tutorial.
void ThroughTheIntroAndTheTutorialToTheMap(GameHarness& game) {
    game.Launch();
    ASSERT_TRUE(game.WaitUntil([] { return FindControl("skip_intro").has_value(); }));
    ASSERT_TRUE(TapControl(game, "skip_intro"));
    ASSERT_TRUE(game.WaitUntil([] { return tutorial() != nullptr; }));
    PlayTutorial(game);
    ASSERT_NO_FATAL_FAILURE(ContinueToTheMap(game));
}

void ContinueToTheMap(GameHarness& game) {
    // Each round waits, looks at what is on the screen and answers it, as the windows after a run
    // come in varying number and order. The 40 rounds keep a window that won't go away from
    // holding up the test for good.
    for (int tries = 0; tries < 40; ++tries) {
        game.Wait(2);
        if (IsOnTheMap()) break;
        if (ShowsText("tap the boxes")) {
            // The prompt doesn't say which boxes can be tapped, so each slot gets a tap.
            for (int slot = 0; slot < App::account().backpackSlotCount(); ++slot) TapBackpackSlot(game, slot);
        }
        // A button that leads on is tried before the back key, which would dismiss a window that a
        // player is meant to confirm. After a tap the next round looks at the screen afresh.
        if (TapText(game, "OK") || TapText(game, "continue")) continue;
        // Prompts to log in or to rate the game, which a player turns down.
        if (menu().currentScreen() && menu().currentScreen()->anyWindowPresent()) {
            game.PressBack();
        } else if (!TapControl(game, "goMap_mainMenuScreen")) {
            std::ignore = TapControl(game, "screen_map");
        }
    }
    ASSERT_TRUE(IsOnTheMap()) << testing::PrintToString(ShownTexts());
    // Windows may open some time after the map does. Two rounds of waiting catch one that follows
    // another, so the next tap on the map isn't swallowed.
    for (int i = 0; i < 2; ++i) {
        game.Wait(6);
        DismissWindows(game);
    }
}

void WatchIntro(GameHarness& game) {
    ASSERT_TRUE(game.WaitUntil([] { return App::state() == App::State::Intro; }));
    // The button appears at the end of the intro, which plays in full here, hence the longer limit
    // than for the other waits.
    ASSERT_TRUE(game.WaitUntil([] { return FindControl("go").has_value(); }, 60));
    ASSERT_TRUE(TapControl(game, "go"));
    ASSERT_TRUE(game.WaitUntil([] { return tutorial() != nullptr; }));
    EXPECT_TRUE(App::account().settings().introShown);
}

// The first in the account's order that is ordinary and not won yet. An empty name means that none
// is left, and callers must check for it before they start a level.
std::string NextLevelToWin() {
    for (const auto& record : App::account().levels()) {
        if (IsOrdinary(*record->level()) && !record->won()) return record->level()->_LevelID;
    }
    return {};
}

namespace {

// Does nothing for a level that is already won. Otherwise it plays until the account has the win
// on record, at most TRIES times, and a lost run just uses up a try.
void WinWith(GameHarness& game, const std::string& levelID, BotHabits habits) {
    for (int i = 0; i < TRIES && !Won(levelID); ++i) {
        ASSERT_NO_FATAL_FAILURE(StartOnTheMap(game, levelID));
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(game, habits));
    }
    ASSERT_TRUE(Won(levelID)) << levelID;
}

}  // namespace

void WinOnTheMap(GameHarness& game, const std::string& levelID) { WinWith(game, levelID, HABITS); }

void WinOnTheMapByKeys(GameHarness& game, const std::string& levelID) {
    BotHabits habits = HABITS;
    habits.keyboard = true;
    WinWith(game, levelID, habits);
}

void DieAndResurrect(GameHarness& game, const std::string& levelID) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap(game, levelID));
    // No bot is at work yet: the runner goes on without commands until he falls, and the paused
    // display shows that the offer to revive is up.
    ASSERT_TRUE(game.WaitUntil([] { return runHud().paused(); }, LONGEST_FALL)) << "the runner never fell";
    // Both amounts are read before the tap, because the price is taken as soon as the runner is
    // revived.
    const int coins = App::account().money().coins();
    const int price = ks::Account::CalcResurrectCost(0).coins();
    ASSERT_TRUE(TapText(game, "REVIVE")) << testing::PrintToString(ShownTexts());
    EXPECT_EQ(App::account().money().coins(), coins - price);
    ASSERT_TRUE(Bot::playing());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(game));
    // The revived run may still be lost. The level is then won in further runs, so callers can
    // count on the win whichever way it went.
    if (!Won(levelID)) WinOnTheMap(game, levelID);
}

void EarnFor(GameHarness& game, ks::Money price) {
    // Does nothing if the money is already there. Each ordinary level is won once here, so what
    // can be earned this way is limited, and the test fails when no level is left.
    while (App::account().money().Insufficient(price)) {
        const std::string level = NextLevelToWin();
        ASSERT_FALSE(level.empty()) << "all levels won without the money";
        ASSERT_NO_FATAL_FAILURE(WinOnTheMap(game, level));
    }
}

void BuyWeapon(GameHarness& game, const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(BuyAndEquip(game, Entry(name), "weapon_tab"));
    const ks::UID& weapon = Entry(name).GetItemUID(0);
    // Owning and equipping are both checked, since Equip takes a missing button to mean that the
    // weapon is already in use.
    EXPECT_TRUE(App::account().HasWeapon(weapon) && App::account().IsWeaponEquipped(weapon)) << name;
}

void BuySuit(GameHarness& game, const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(BuyAndEquip(game, Entry(name), "suit_tab"));
    const ks::UID& suit = Entry(name).GetItemUID(0);
    EXPECT_TRUE(App::account().HasSuit(suit) && App::account().IsSuitEquipped(suit)) << name;
}

void WinLevelsUntil(GameHarness& game, const std::function<bool()>& enough) {
    // The condition is asked before the first level, so nothing is played if it holds from the
    // start, and then again after each level and the shopping that follows it.
    while (!enough()) {
        const std::string level = NextLevelToWin();
        ASSERT_FALSE(level.empty()) << "all levels are won";
        ASSERT_NO_FATAL_FAILURE(WinOnTheMap(game, level));
        ASSERT_NO_FATAL_FAILURE(BuyAffordableGear(game));
    }
}

void UpgradeWeapon(GameHarness& game, const std::string& name) {
    const ks::ShopItem& entry = Entry(name);
    // Asks the account on each use, so the checks at the end see the weapon as it is by then.
    const auto weapon = []() -> const ks::WeaponState& { return App::account().equippedWeapon(); };
    // The weapon must already be in hand, since its price and damage are read from the one that is
    // equipped.
    ASSERT_EQ(weapon().uid(), entry.GetItemUID(0)) << entry.title();
    const int damage = weapon().damage();
    const ks::Money price = weapon().GetUpgradeCost(damage, ks::WeaponState::ParamType::Damage, true);
    // Earning plays levels from the map, so it has to come before the shop is opened, and the
    // balance is read after it.
    ASSERT_NO_FATAL_FAILURE(EarnFor(game, price));
    const ks::Money money = App::account().money();

    ASSERT_NO_FATAL_FAILURE(OpenShelf(game, "weapon_tab"));
    ASSERT_NO_FATAL_FAILURE(BringCardIntoView(game, entry));
    const auto upgrade = ButtonOfCard("upgrade_weapon", entry);
    ASSERT_TRUE(upgrade) << entry.title() << ": " << testing::PrintToString(ShownTexts());
    game.Tap(*upgrade);
    game.Step(3);
    ASSERT_TRUE(TapControl(game, "upgrade_weapon_damage")) << testing::PrintToString(ShownTexts());
    ASSERT_TRUE(App::account().upgradingWeapon());
    EXPECT_EQ(App::account().money(), money - price);
    DismissWindows(game);
    ASSERT_NO_FATAL_FAILURE(LeaveShopForTheMap(game));
    // Paying just starts the upgrade: the account reports one under way, and the damage stays as
    // it was until the time for it has passed.
    EXPECT_EQ(weapon().damage(), damage) << "not before its time";
}

void TakeDailyBonus(GameHarness& game, int day) {
    const auto shown = [] { return App::onMenu() && menu().screenType() == MenuScreen::DailyBonus; };
    // It waits for the results of a run, and for the main menu to be left.
    for (int tries = 0; tries < 10 && !shown(); ++tries) {
        // The bonus comes up by itself, so each round gives it a moment before it clears away
        // whatever may be holding it back.
        if (game.WaitUntil(shown, 1)) break;
        if (App::onMenu() && menu().currentScreen()->anyWindowPresent()) {
            game.PressBack();
        } else if (!TapText(game, "continue")) {
            std::ignore = TapControl(game, "goMap_mainMenuScreen");
        }
    }
    ASSERT_TRUE(shown()) << testing::PrintToString(ShownTexts());
    game.Wait(1);
    EXPECT_EQ(App::account().dailyBonusDay() + 1, day) << "counted from 0";
    ASSERT_TRUE(TapText(game, "continue"));
    ASSERT_NO_FATAL_FAILURE(ContinueToTheMap(game));
}

void PlayDailyChallenge(GameHarness& game) {
    for (int i = 0; i < TRIES && !App::account().isDailyChallengeComplete(); ++i) {
        // PlayToTheEnd won't do here: after a win, a reward has to be chosen before the way to the
        // map is free.
        ASSERT_NO_FATAL_FAILURE(StartOnTheMap(game, "daily"));
        Bot(game, HABITS).Play(LONGEST_RUN);
        ASSERT_TRUE(game.WaitUntil([] { return App::onMenu() || DefeatShows(); }));
        if (DefeatShows()) {
            ASSERT_TRUE(TapText(game, "MAP"));
            ASSERT_NO_FATAL_FAILURE(ContinueToTheMap(game));
            // A lost run uses up one try, and the next one starts from the map again.
            continue;
        }
        // The lambda below dereferences the reward screen, so that screen has to be up before the
        // state is asked for.
        ASSERT_TRUE(game.WaitUntil([] { return CurrentScreen<Screen_Reward>() != nullptr; }))
            << testing::PrintToString(ShownTexts());
        const auto state = [] { return CurrentScreen<Screen_Reward>()->state(); };
        ASSERT_TRUE(game.WaitUntil([&] { return state() == Screen_Reward::State::WaitForSelection; }));
        // The screen takes a choice in this state alone, so the tap comes after the wait for it;
        // the state that follows shows that it was accepted.
        TapZombie(game, 0);
        ASSERT_TRUE(game.WaitUntil([&] { return state() == Screen_Reward::State::WaitForContinue; }, 3));
        ASSERT_NO_FATAL_FAILURE(ContinueToTheMap(game));
    }
    EXPECT_TRUE(App::account().isDailyChallengeComplete());
}

void PlaySpecialLevel(GameHarness& game) {
    ASSERT_TRUE(App::account().isSpecialLevelReady());
    const ks::Level* level = App::account().currentSpecialLevel();
    ASSERT_TRUE(level);
    // A copy, so the same level is named on each try and in the last message, whatever the account
    // calls current by then.
    const std::string id = level->_LevelID;
    // The level stops being ready once it is won, which ends the tries.
    for (int i = 0; i < TRIES && App::account().isSpecialLevelReady(); ++i) {
        ASSERT_NO_FATAL_FAILURE(StartOnTheMap(game, id));
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(game));
    }
    EXPECT_FALSE(App::account().isSpecialLevelReady()) << id << " is still to be won";
}

void OpenMainMenu(GameHarness& game) {
    // The button is tapped just when another screen is open, so this can be called from the main
    // menu too.
    if (menu().screenType() != MenuScreen::Main) {
        ASSERT_TRUE(TapControl(game, "screen_main")) << testing::PrintToString(ShownTexts());
        ASSERT_TRUE(game.WaitUntil([] { return menu().screenType() == MenuScreen::Main; }));
    }
    game.Wait(1);
    DismissWindows(game);
}

void LogInFromTheOptions(GameHarness& game) {
    ASSERT_NO_FATAL_FAILURE(OpenMainMenu(game));
    ASSERT_TRUE(TapControl(game, "screen_options"));
    ASSERT_TRUE(game.WaitUntil([] { return menu().screenType() == MenuScreen::Options; }));
    game.Wait(1);
    ASSERT_TRUE(TapControl(game, "facebookLogin_optionsScreen")) << testing::PrintToString(ShownTexts());
    // The answer comes from a server, so this waits for the network and not just for frames to
    // pass.
    ASSERT_TRUE(game.WaitForNetwork([] { return ShowsText("You have successfully logged"); }))
        << testing::PrintToString(ShownTexts());
    ASSERT_TRUE(TapText(game, "OK"));
}

void JoinTournament(GameHarness& game) {
    ASSERT_NO_FATAL_FAILURE(OpenMainMenu(game));
    ASSERT_TRUE(TapControl(game, "screen_social"));
    ASSERT_TRUE(game.WaitUntil([] { return menu().screenType() == MenuScreen::Social; }));
    game.Wait(1);
    ASSERT_TRUE(TapControl(game, "showEventsTab_socialScreen"));
    ASSERT_TRUE(game.WaitForNetwork([] { return FindText("JOIN FOR CASH").has_value(); }))
        << testing::PrintToString(ShownTexts());
    ASSERT_TRUE(TapText(game, "JOIN FOR CASH"));
    // Joining leads straight into the run, without the level window that StartOnTheMap goes
    // through, so the bot can take over from here.
    ASSERT_TRUE(game.WaitForNetwork(Bot::playing)) << testing::PrintToString(ShownTexts());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(game));
}

void TakeTournamentPrize(GameHarness& game) {
    // Taps nothing to call up the window: the results must be on their way when this is called.
    ASSERT_TRUE(game.WaitForNetwork([] { return FindControl("takeReward_tournamentResultsWindow").has_value(); }))
        << testing::PrintToString(ShownTexts());
    ASSERT_TRUE(TapControl(game, "takeReward_tournamentResultsWindow"));
    game.Step(5);
}

void DownloadCloudSave(GameHarness& game) {
    ASSERT_TRUE(game.WaitForNetwork([] { return FindControl("download_cloudSynkWindow").has_value(); }))
        << testing::PrintToString(ShownTexts());
    game.Wait(0.5);  // the window came by itself, and takes a tap on its choices only after half a second
    ASSERT_TRUE(TapControl(game, "download_cloudSynkWindow"));
    ASSERT_TRUE(game.WaitUntil([] { return ShowsText("The game has been loaded."); }))
        << testing::PrintToString(ShownTexts());
    ASSERT_TRUE(TapText(game, "OK"));
}

void CompleteMissions(GameHarness& game, int runs) {
    // The mission is looked at anew before each run, because the last one may have completed tasks
    // or opened levels. Reaching the last rank ends the loop before the runs are used up.
    for (int run = 0; run < runs && !AtTheLastRank(); ++run) {
        ASSERT_NO_FATAL_FAILURE(StockUp(game));
        ASSERT_NO_FATAL_FAILURE(ArmForTheMission(game));
        // Goals are reached only in levels with an end, and food lies there too until the harvest opens.
        const bool wantsAGoal =
            Needs(Task::CompleteStage) || Needs(Task::NoHurt) || (Needs(Task::CollectFood) && !IsOpen(HARVEST));
        const std::string survival = SurvivalForTheMission();
        if (!wantsAGoal && !survival.empty()) {
            ASSERT_NO_FATAL_FAILURE(PlayOnTheMap(game, survival, HabitsForTheMission()));
        } else if (const std::string level = NextLevelToWin(); !level.empty()) {
            ASSERT_NO_FATAL_FAILURE(PlayOnTheMap(game, level, HabitsForTheMission()));
            ASSERT_NO_FATAL_FAILURE(BuyAffordableGear(game));
        } else if (IsOpen("daily") && !App::account().isDailyChallengeComplete()) {
            ASSERT_NO_FATAL_FAILURE(PlayDailyChallenge(game));
        } else if (App::account().isSpecialLevelReady()) {
            ASSERT_NO_FATAL_FAILURE(PlaySpecialLevel(game));
        } else {
            return;  // nothing left today that reaches a goal
        }
    }
}

// Without the second check, each completed mission would pass for the end, including one that
// another follows.
bool AtTheLastRank() {
    const auto mission = App::account().mission();
    return mission->complete() && !mission->mission()->_NextMission;
}

namespace {

/// Far enough to pass any survival level's first check point, in steps.
constexpr int SURVIVAL_METERS = 20000;
// Besides the distance, this sets the food: BuildStanding gives a run one piece per step, so 100
// meters come with 5.
constexpr int SURVIVAL_STEP = 20;

std::vector<std::string> Split(const std::string& text, std::string_view by) {
    std::vector<std::string> parts;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = std::min(text.find(by, from), text.size());
        // Empty parts are left out, so a separator at the end adds nothing: "A, B, " split by ", "
        // gives A and B. Standing ends its lists that way.
        if (to > from) parts.push_back(text.substr(from, to - from));
        from = to + by.size();
    }
    return parts;
}

const ks::ShopItem& EntryTitled(std::string title) {
    // The star marks what is equipped and isn't part of the title. The parameter is a copy, so the
    // caller still has the star to go by.
    if (title.ends_with('*')) title.pop_back();
    for (const ks::ShopItem* entry : App::globalParams()._ShopItems) {
        if (entry->title() == title) return *entry;
    }
    engine::Fatal("no shop entry is titled " + title);
}

/// What a run hands back to the profile at its end: the rounds, grenades, kits and batteries left.
class Stock : public ks::Inventory {
public:
    // Deriving from the inventory lets the constructor set its counters, so BuildStanding can hand
    // plain numbers to the call that takes over a run's inventory.
    Stock(int rounds, int grenades, int kits, int batteries) {
        m_totalAmmo = rounds;
        m_grenades = grenades;
        m_firstAidKit = kits;
        m_batteries = batteries;
    }
};

}  // namespace

void BuildStanding(GameHarness& game, const std::map<std::string, std::string>& standing) {
    ks::Account& account = App::account();
    // A missing key reads as an empty text: sscanf then leaves its numbers at 0, and Split gives
    // an empty list.
    const auto at = [&](const char* key) {
        const auto found = standing.find(key);
        return found == standing.end() ? std::string() : found->second;
    };
    ks::Account::Settings settings = account.settings();
    settings.introShown = settings.tutorialShown = true;
    account.setSettings(settings);

    // The ranks first, which open the locations; then the levels, each after the one that opens it; the days in
    // between, and the first special level, which the second evening won.
    int rank = 0;
    int mission = 0;
    // The format matches what Standing writes: "3, mission 12" gives 3 and 12. The mission number
    // alone decides how far the loop below goes.
    std::sscanf(at("rank").c_str(), "%d, mission %d", &rank, &mission);
    while (account.mission()->missionNumber() < mission) {
        FulfilMission();
        account.mission()->SetMissionCompleteShown();
        // Stops when the account won't complete the mission, since the number would then stay the
        // same and the loop would have no end.
        if (!account.CompleteMission()) break;
    }
    for (const std::string& id : Split(at("levels won"), " ")) {
        const ks::Level& level = *account.GetLevelByID(id);
        ks::LevelStates run = WonRun();
        // A survival level is won by its first check point, and a record no further: the missions ask to beat it.
        const ks::LevelProgress* goal = Goals::GetProgress(&level);
        // For a level that isn't survival the loop doesn't run at all, and the plain won run from
        // above is booked. For survival, each step builds a fresh run that is 20 meters longer,
        // until one reaches a check point.
        for (int meters = SURVIVAL_STEP; Goals::IsSurvival(goal) && meters < SURVIVAL_METERS; meters += SURVIVAL_STEP) {
            run = WonRun(meters);
            run.SetSafePlaceReached(false);
            for (int food = 0; food < meters / SURVIVAL_STEP; ++food) run.CollectFood();
            if (Goals::GetReachedSurvivalCheckPoint(goal, &run)) break;
        }
        BookRun(level, run);
    }
    int bonusDay = 0;
    std::sscanf(at("daily").c_str(), "bonus day %d", &bonusDay);
    for (int day = 1; day <= bonusDay; ++day) {
        // The days pass one by one, because the bonus and the special level are worked out from
        // the date that UpdateDate has just taken over.
        game.MoveClock(std::chrono::hours(24));
        game.Step();
        ks::StatSystem::UpdateDate();
        account.UpdateDailyBonus();
        account.DropNewDailyBonus();
        account.SpecialLevel_Update();
        // "none waiting" is what Standing writes when there is no special level and none is ready.
        // With any other text, the first day's level is booked as won if it is ready.
        if (day == 1 && at("special") != "none waiting" && account.isSpecialLevelReady()) {
            BookRun(*account.currentSpecialLevel(), WonRun());
        }
    }

    // Set after the runs have been booked, so these values have the last word over anything
    // counted on the way. There must be no more of them than the mission has tasks.
    const std::vector<std::string> tasks = Split(at("tasks"), " ");
    for (std::size_t task = 0; task < tasks.size(); ++task)
        account.mission()->taskValues()[task] = std::stoi(tasks[task]);
    if (account.mission()->complete()) account.mission()->SetMissionCompleteShown();

    int grenades = 0;
    int kits = 0;
    int batteries = 0;
    // Standing adds the backpack slots at the end of this text; reading stops before them.
    std::sscanf(at("kit").c_str(), "%d grenades, %d first-aid kits, %d batteries", &grenades, &kits, &batteries);
    std::string equipped;
    for (const std::string& gun : Split(at("weapons"), ", ")) {
        // "Title* damage/accuracy/range/clip N rounds"
        const std::vector<std::string> words = Split(gun, " ");
        std::string title;
        // Counted from the end, as a title may have several words: "Old Gun* 3/1/0/2 40 rounds"
        // has five, of which the last three are levels, number and unit, and the first two make up
        // "Old Gun*".
        for (std::size_t word = 0; word + 3 < words.size(); ++word) title += (word ? " " : "") + words[word];
        const ks::ShopItem& entry = EntryTitled(title);
        const ks::UID& uid = entry.GetItemUID(0);
        if (!account.HasWeapon(uid)) account.AddShopItem(&entry);
        account.EquipWeapon(uid);
        int levels[4] = {};
        std::sscanf(words[words.size() - 3].c_str(), "%d/%d/%d/%d", &levels[0], &levels[1], &levels[2], &levels[3]);
        for (int param = 0; param < 4; ++param) {
            // The numbers in the text stand in the order damage, accuracy, range, clip, and the
            // first four values of the enum have to match it.
            const auto type = static_cast<ks::WeaponState::ParamType>(param);
            for (int tries = 0; tries < 10 && account.GetWeaponState(uid)->GetCurrentUpgradeIndex(type) < levels[param];
                 ++tries) {
                // Paid for anew on each try, so an upgrade doesn't fail for lack of money; the
                // balance is set right further down. Finishing at once spares the waiting time,
                // and the limit of 10 ends the loop if a level can't be reached.
                account.AddMoney({1000000, 1000});
                account.UpgradeWeapon(uid, type, true);
                account.FinishWeaponUpgrade();
            }
        }
        const Stock stock(std::stoi(words[words.size() - 2]), grenades, kits, batteries);
        account.SetAmmoGrenadesMedkitsAndBatteriesFromInventory(&stock, nullptr);
        // Each gun is equipped in turn before its rounds are handed over, so the last one is in
        // hand when the loop ends. The one with the star is remembered and equipped again
        // afterwards.
        if (title.ends_with('*')) equipped = title;
    }
    if (!equipped.empty()) account.EquipWeapon(EntryTitled(equipped).GetItemUID(0));
    for (const std::string& suit : Split(at("suits"), ", ")) {
        const ks::ShopItem& entry = EntryTitled(suit);
        if (!account.HasSuit(entry.GetItemUID(0))) account.AddShopItem(&entry);
    }
    // A second pass, so that the suit with the star is put on after the last one has been added.
    for (const std::string& suit : Split(at("suits"), ", ")) {
        if (suit.ends_with('*')) account.EquipSuit(EntryTitled(suit).GetItemUID(0));
    }
    for (const std::string& item : Split(at("fun items"), ", ")) account.AddShopItem(&EntryTitled(item));

    int cash = 0;
    int coins = 0;
    std::sscanf(at("money").c_str(), "%d cash, %d coins", &cash, &coins);
    // Wins, bonuses and upgrades have changed the balance by now, so it is emptied before the
    // exact sum is added.
    account.SpendMoney(account.money());
    account.AddMoney({cash, coins});
    // Energy is filled up first because the loop below can just lower it. The "energy" key must be
    // there, as stoi throws on an empty text.
    account.ChargeFullEnergyFree();
    while (account.energy() > std::stoi(at("energy"))) account.SpendEnergy();
    account.ClearLastUnlockedLocation();
    // Read again instead of using the copy from the start, which would write old values back over
    // whatever has been set since.
    settings = account.settings();
    for (const auto& record : account.levels()) settings.map.levels.push_back(record->level()->prefabUID());
    account.setSettings(settings);
    ks::Account::LocalSettings local = account.localSettings();
    local.facebookPromptSessionNumber = std::max(local.sessionNumber, 1);
    account.setLocalSettings(local);
    // Comes last, so that the saved profile holds all of the above.
    account.Save();
}

// The texts of the rank, tasks, money, kit, weapons and daily bonus are read back by
// BuildStanding, so a change of wording or order here needs the same change there. A list without
// entries has no key at all.
std::map<std::string, std::string> Standing() {
    ks::Account& account = App::account();
    std::map<std::string, std::string> standing;
    std::map<std::string, std::set<std::string>> levels;  // in order, whatever the order of opening
    for (const auto& record : account.levels()) {
        const bool locked = record->state() == ks::Account::LevelState::State::Locked;
        if (!locked) levels[record->won() ? "levels won" : "levels open"].insert(record->level()->_LevelID);
    }
    // The space at the end is harmless, as Split drops empty parts.
    for (const auto& [which, ids] : levels) standing[which] = fmt::format("{} ", fmt::join(ids, " "));
    const auto mission = account.mission();
    standing["rank"] = fmt::format("{}, mission {}", mission->rank(), mission->missionNumber());
    standing["tasks"] = fmt::format("{}", fmt::join(mission->taskValues(), " "));
    standing["money"] = fmt::format("{} cash, {} coins", account.money().cash(), account.money().coins());
    using Type = ks::ShopHelpers::ItemType;
    for (const ks::ShopItem* entry : App::globalParams()._ShopItems) {
        const ks::UID& item = entry->GetItemUID(0);
        const Type type = ks::ShopHelpers::GetType(entry);
        if (type == Type::Weapon && account.HasWeapon(item)) {
            const ks::WeaponState& weapon = *account.GetWeaponState(item);
            const ks::Weapon* model = weapon.weapon();
            // A weapon that needs no ammunition, or that has no model, is listed with 0 rounds, so
            // the text keeps the same number of words for BuildStanding.
            const int rounds = model && model->needAmmo() ? account.GetAmmoCount(model->_Ammo->prefabUID()) : 0;
            standing["weapons"] +=
                fmt::format("{}{} {}/{}/{}/{} {} rounds, ", entry->title(), account.IsWeaponEquipped(item) ? "*" : "",
                            weapon.damage(), weapon.GetCurrentUpgradeIndex(ks::WeaponState::ParamType::Accuracy),
                            weapon.GetCurrentUpgradeIndex(ks::WeaponState::ParamType::Range),
                            weapon.GetCurrentUpgradeIndex(ks::WeaponState::ParamType::Clip), rounds);
        } else if (type == Type::Suit && account.HasSuit(item)) {
            standing["suits"] += entry->title() + (account.IsSuitEquipped(item) ? "*, " : ", ");
        } else if (type == Type::FunItem && account.HasFunItem(item)) {
            standing["fun items"] += entry->title() + (account.IsFunItemEquipped(item) ? "*, " : ", ");
        } else if (type == Type::WeaponUpgrade && account.HasWeaponUpgrade(item)) {
            standing["add-ons"] += entry->title() + ", ";
        }
    }
    standing["kit"] = fmt::format("{} grenades, {} first-aid kits, {} batteries, {} backpack slots",
                                  account.equippedGrenade().count(), account.firstAidKit(), account.batteries(),
                                  account.backpackSlotCount());
    standing["energy"] = fmt::format("{}", account.energy());
    standing["upgrading"] = account.upgradingWeapon() ? "yes" : "no";
    // A day's challenge is drawn anew the next day, won or not.
    standing["daily"] = fmt::format("bonus day {}", account.dailyBonusDay());
    const ks::Level* special = account.currentSpecialLevel();
    // Gives a level's ID and "ready" while it can be played, or "none waiting" if there is no
    // level and none is ready.
    standing["special"] =
        fmt::format("{} {}", special ? special->_LevelID : "none", account.isSpecialLevelReady() ? "ready" : "waiting");
    return standing;
}

}  // namespace test
