/*
 * Turns a number of won levels into a player's money and gear, and has a bot play a level with
 * them. PlayOnce joins the parts: it gears up the account, starts the run, lets the bot act until
 * the goal, the runner's end or the time limit, and copies the run's counters before it goes back
 * to the menu. The account and the current level are reached through App, so they are shared by
 * the whole process, and nothing here resets the account between two runs.
 */
#include "support/campaign.h"

#include <fmt/format.h>

#include <array>

#include "account/account.h"
#include "account/catalogue/account_resources.h"
#include "account/shop/shop_item.h"
#include "actors/player/player_inventory.h"
#include "core/app.h"
#include "engine/assets/resources.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "level/run/generated_level.h"
#include "support/bot.h"
#include "support/menu.h"
#include "support/run.h"

namespace test {
namespace {

/// The ordinary levels are numbered across the campaign: each location, and the number of its last level.
constexpr std::array LOCATIONS{std::pair{"Downtown", 8}, std::pair{"Overpass", 16}, std::pair{"Park", 24},
                               std::pair{"Heights", 32}, std::pair{"Dump", 40}};
/// A player picks up first-aid kits on the way, and buys some: about one more for every location won.
constexpr int LEVELS_FOR_A_KIT = 8;

/// A player's order of buying: each gun hits harder than the one before, and the extra health comes when crowds do.
constexpr std::array SHOPPING_LIST{"streetNine", "sawnOff", "additionalHealth", "desertHawk", "peacemaker", "riotGun"};

ks::ShopItem* ShopEntry(const std::string& name) {
    return engine::Resources::Load<ks::ShopItem>(fmt::format("Catalogue/Shop/{}", name));
}

// Endless levels are judged by the goal of App's current level, so the level in question must be
// the one that is running.
bool Reached(const CampaignLevel& level, const ks::LevelStates& run) {
    using Goals = ks::LevelProgressHelper;
    if (!level.endless) return run.Player_OnFinish || run.safePlaceReached();
    const ks::LevelProgress* goal = Goals::GetProgress(App::currentLevel());
    if (goal->levelType() == ks::LevelProgress::LevelType::Backpack_Survival) return run.randomBoxPicked() > 0;
    if (goal->levelType() == ks::LevelProgress::LevelType::Cash_Survival) return run.cashPicked() > 0;
    return Goals::GetReachedSurvivalCheckPoint(goal, &run) != nullptr;
}

}  // namespace

std::vector<CampaignLevel> LevelsWithAnEnd() {
    std::vector<CampaignLevel> levels;
    // The number runs on from one location to the next: Downtown takes 1 to 8, so Overpass begins
    // with level09, which has 8 wins before it.
    for (int number = 1; const auto& [location, last] : LOCATIONS) {
        for (; number <= last; ++number)
            levels.push_back({fmt::format("Levels/{}/level{:02}", location, number), number - 1});
    }
    // These must stay behind the ordinary levels, because EarnedBy takes the index in this list
    // for the number of levels won.
    for (const char* name : {"daily", "special_thumper", "special_armour", "special_shocker"}) {
        levels.push_back({fmt::format("Levels/Events/{}", name), 10});
    }
    return levels;
}

std::vector<CampaignLevel> EndlessLevels() {
    std::vector<CampaignLevel> levels;
    for (const char* kind : {"distance", "kill", "collect", "noWeapon", "cash", "backpack"}) {
        levels.push_back({fmt::format("Levels/Survival/survival_{}", kind), 16, true});
    }
    for (const char* kind : {"distance", "kill"})
        levels.push_back({fmt::format("Levels/Events/tournament_{}", kind), 10, true});
    return levels;
}

ks::Money EarnedBy(int levelsWon) {
    ks::Money earned(App::account().initialParams()->_Money);
    const std::vector<CampaignLevel> levels = LevelsWithAnEnd();
    // A count of 2 adds the rewards of level01 and level02; 0 leaves just the starting money. The
    // count must not exceed the length of the list.
    for (int i = 0; i < levelsWon; ++i)
        earned = earned + ks::Money(engine::Resources::Load<LevelDesc>(levels[i].path)->_Reward._Money);
    return earned;
}

std::vector<std::string> PurchasesBy(int levelsWon) {
    ks::Money left = EarnedBy(levelsWon);
    std::vector<std::string> bought;
    for (const char* name : SHOPPING_LIST) {
        const ks::Money price = ShopEntry(name)->price();
        // Buying stops at the first entry that is too dear, even if a later one is cheaper, so the
        // result is a leading part of the list. With 350 to spend and prices of 100, 300 and 50,
        // only the first is bought.
        if (!left.Enough(price)) break;
        left = left - price;
        bought.emplace_back(name);
    }
    return bought;
}

std::vector<std::string> ShoppingList() { return {SHOPPING_LIST.begin(), SHOPPING_LIST.end()}; }

void GearUp(int levelsWon) {
    for (const std::string& name : PurchasesBy(levelsWon)) App::account().AddShopItem(ShopEntry(name));
    // The division rounds down: 7 wins give 2 kits, 8 give 3 and 16 give 4.
    App::account().SetFirstAidKit(2 + levelsWon / LEVELS_FOR_A_KIT);
}

PlayedRun PlayOnce(GameHarness& game, const CampaignLevel& level, int levelsWon, const HowToPlay& how) {
    GearUp(levelsWon);
    if (how.prepare) how.prepare();
    StartRun(game, level.path);
    // Holding the pointer keeps the counters readable after the run has ended.
    const std::shared_ptr<ks::LevelStates> run = App::LStates();
    const double start = engine::Time::realTime();
    Bot bot(game, {.grenadeCrowd = how.crowd});
    // On a level with an end, toTheEnd changes nothing: the goal stops the bot either way.
    const auto goOn = [&] { return how.toTheEnd && level.endless ? Bot::playing() : !Reached(level, *run); };
    while (Bot::playing() && goOn() && engine::Time::realTime() < start + how.longest) bot.Act();

    // Asked again, as the loop may also have stopped for another reason. A runner who dies after
    // the first check point has still reached the goal, and no death is reported.
    const bool reached = Reached(level, *run);
    PlayedRun played{.reached = reached,
                     .seconds = engine::Time::realTime() - start,
                     .meters = run->metersRunned(),
                     .kills = run->totalZombieKilled(),
                     .headshots = run->zombieKilled_Headshot(),
                     .cash = ks::LevelStates::LevelReward(*run).total(),
                     .death = reached ? "" : run->Player_Death};
    // The level or its player may be gone by now; ammo and clip size then stay 0. This has to come
    // before the return to the menu.
    if (Bot::level() && Bot::level()->player()) {
        const PlayerInventory& inventory = runner().Inventory();
        played.ammo = inventory.totalAmmo();
        played.clipSize = inventory.clipSize();
    }
    // A sweep is also lost by a zombie that gets past, and any level by a bot that never gets there.
    if (!played.reached && played.death.empty()) played.death = Bot::playing() ? "time" : "goal";
    ShowScreen(game, MenuScreen::Main);
    return played;
}

}  // namespace test
