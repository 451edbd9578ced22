/*
 * Checks that the game's templates and global parameters fit together: ids do not clash, entries
 * lead to loadable models, levels can be reached and found again, and sound slots are filled. Most
 * tests gather templates through the fixture's AllIn and compare them with what
 * App::globalParams(), App::account() or the helper classes answer. A failure names the template
 * at fault, and the loops go on after it, so one run can list several.
 */
#include <gtest/gtest.h>

#include <set>

#include "account/account.h"
#include "account/catalogue/account_resources.h"
#include "account/catalogue/fun_item.h"
#include "account/catalogue/global_params.h"
#include "account/catalogue/mission.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/suit.h"
#include "actors/equipment/weapon.h"
#include "actors/equipment/weapon_model.h"
#include "actors/player/player.h"
#include "actors/player/player_health.h"
#include "actors/zombie/zombie_sounds.h"
#include "core/app.h"
#include "engine/assets/resources.h"
#include "level/goals/level_progress_helper.h"
#include "level/goals/level_progress_survival.h"
#include "level/level_desc.h"
#include "level/location.h"
#include "online/tournaments/multiplayer.h"
#include "support/content.h"
#include "support/game_harness.h"
#include "support/services.h"

namespace ks {
namespace {

using engine::Resources;

class Catalogue : public ::testing::Test {
protected:
    // The member `game` is constructed before this body runs, so the harness already stands when
    // the services start.
    Catalogue() { test::StartServices(); }

    // Loads every template under the folders as a T and keeps those that come back non-null, so
    // asking for Level skips templates that yield none. Whatever lies under Levels/Sceneries/ is
    // left out, even if it does have a T.
    template <class T>
    static std::vector<T*> AllIn(std::initializer_list<const char*> folders) {
        std::vector<T*> found;
        for (const char* folder : folders) {
            for (const std::string& path : test::TemplatePaths(folder)) {
                if (T* component = Resources::Load<T>(path); component && !path.starts_with("Levels/Sceneries/"))
                    found.push_back(component);
            }
        }
        return found;
    }

    test::GameHarness game;
};

TEST_F(Catalogue, IdentifiersAreUnique) {
    // One set serves all three loops, so a product id that equals a level id fails just as two
    // equal product ids do. It starts out holding the id of a default UID, which makes an item
    // that was never given one fail as a duplicate.
    std::set<std::string> ids{UID().GetAsString(), ""};
    for (PrefabUID* item : AllIn<PrefabUID>({"Catalogue", "Levels"}))
        EXPECT_TRUE(ids.insert(item->prefabUID().GetAsString()).second) << item->name();
    for (const ShopItem* entry : AllIn<ShopItem>({"Catalogue"}))
        EXPECT_TRUE(ids.insert(entry->productID()).second) << entry->name();
    for (const Level* level : AllIn<Level>({"Levels"}))
        EXPECT_TRUE(ids.insert(level->_LevelID).second) << level->name();
}

TEST_F(Catalogue, EveryEntryIsListedAndEveryItemHasAnEntryAndAModel) {
    for (const ShopItem* entry : AllIn<ShopItem>({"Catalogue"})) {
        EXPECT_EQ(App::globalParams().GetShopItemByID(entry->productID()), entry) << entry->name();
        EXPECT_TRUE(entry->shopIcon() && !entry->title().empty()) << entry->name();
    }
    for (PrefabUID* item : AllIn<PrefabUID>({"Catalogue"})) {
        const ShopHelpers::ItemType type = ShopHelpers::GetType(item->prefabUID());
        // Missions are catalogue items too, but need neither a shop type nor a shop entry.
        if (dynamic_cast<Mission*>(item)) continue;
        EXPECT_NE(type, ShopHelpers::ItemType::None) << item->name();
        const auto* location = dynamic_cast<Location*>(item);
        // Ammo and locations that ask for no completed levels may go without a shop item; a
        // location that asks for even one must have it.
        const bool isFree = type == ShopHelpers::ItemType::Ammo || (location && location->_CompleteLevelsToUnlock == 0);
        EXPECT_TRUE(isFree || ShopHelpers::GetItem(item->prefabUID())) << item->name();
    }
    for (const Weapon* weapon : App::globalParams()._Weapons)
        EXPECT_TRUE(weapon->valid() && weapon->LoadWeapon()) << weapon->name();
    for (const Suit* suit : App::globalParams()._Suits) EXPECT_TRUE(suit->LoadSuitData()) << suit->name();
    // The leading :: picks the global FunItem, the model, and not the catalogue's ks::FunItem that
    // is being looped over.
    for (const FunItem* item : App::globalParams()._FunItems)
        EXPECT_TRUE(Resources::Load<::FunItem>("FunItems/" + item->_ItemID)) << item->name();
}

TEST_F(Catalogue, EveryLevelCanBeReachedByPlayAlone) {
    // The tutorial counts as reached from the start, so play() turns back at it: it adds nothing
    // to `completed`, and its _OpenLevels are not followed.
    std::set<const Level*> reached{App::globalParams()._Tutorial._Level};
    int completed = 0;
    const std::function<void(const Level*)> play = [&](const Level* level) {
        // The insertion doubles as the guard of the recursion: levels that open one another end
        // here, and no level is counted twice.
        if (!level || !reached.insert(level).second) return;
        const LevelProgress* goal = LevelProgressHelper::GetProgress(level);
        // Survival, battery and daily challenge levels can be reached, but do not help to unlock a
        // location.
        completed += !LevelProgressHelper::IsSurvival(goal) && !LevelProgressHelper::IsBattery(goal) &&
                     !LevelProgressHelper::IsDailyChallenge(goal);
        for (const Level* next : level->_OpenLevels) play(next);
    };
    const auto& newPlayer = *Resources::Load<AccountInspector>(AccountInspector::RESOURCE);
    play(newPlayer._Level);
    // Levels opened by one location may raise the count enough for another that stands earlier in
    // the list. With thresholds 5, 3, 0 in that order, the first pass may open only the last, the
    // second pass the middle one and the third the first. One pass for each location covers that
    // worst order.
    for (std::size_t pass = 0; pass < App::globalParams()._Locations.size(); ++pass) {
        for (const Location* location : App::globalParams()._Locations) {
            if (completed < location->_CompleteLevelsToUnlock) continue;
            for (const Level* level : location->_OpenLevels) play(level);
        }
    }
    // These levels come after the locations, so completing them does not help to unlock any. A
    // mission without a zone passes null, which play() ignores.
    for (const Mission* mission = newPlayer._Mission; mission; mission = mission->_NextMission)
        play(mission->_UnlockedZone);
    for (const Level* level : Resources::Load<AccountSpecialLevels>(AccountSpecialLevels::RESOURCE)->_SpecialLevels)
        play(level);
    for (const Level* level : Resources::Load<MultiplayerLevels>("Common/MultiplayerLevels")->_TournamentLevels)
        play(level);

    for (const Level* level : AllIn<Level>({"Levels"})) EXPECT_TRUE(reached.contains(level)) << level->name();
}

/// The map, the level window and the loading screen show each of these; a level without one shows a blank.
TEST_F(Catalogue, EveryLevelHasANameTwoLinesAPictureAnIconAndAPlaceOnTheMap) {
    for (const Level* level : AllIn<Level>({"Levels"})) {
        if (level == App::globalParams()._Tutorial._Level) continue;
        EXPECT_FALSE(level->_Name.empty() || level->_Description.empty() || level->_Description2.empty())
            << level->name();
        EXPECT_TRUE(level->_Image._Sprite && level->_Icon._Sprite && level->_IconInactive._Sprite) << level->name();
        // One coordinate other than zero is enough: (0, 5) is a place on the map, (0, 0) is not.
        EXPECT_TRUE(level->_MapX != 0 || level->_MapY != 0) << level->name() << " stands in the map's corner";
        EXPECT_TRUE(LevelProgressHelper::GetProgress(level)) << level->name();
    }
}

/// Each check point of an endless level asks for more than the one before, and every cup can be won.
TEST_F(Catalogue, EveryEndlessLevelHasRisingCheckPointsAndCupsWithinThem) {
    int endless = 0;
    for (const Level* level : AllIn<Level>({"Levels"})) {
        // Levels with another kind of goal, or with none, give null here and are passed over.
        const auto* goal = dynamic_cast<const LevelProgress_Survivial*>(LevelProgressHelper::GetProgress(level));
        if (!goal || !LevelProgressHelper::IsSurvival(goal)) continue;
        ++endless;
        const auto& points = goal->_Rewards;
        // Fatal, because front() below must not be called on an empty list.
        ASSERT_FALSE(points.empty()) << level->name();
        EXPECT_GT(points.front()._Distance, 0) << level->name();
        // Looks for the first neighbours that do not rise. Distances 100, 200, 200 stop at the
        // second point, as 200 >= 200, while 100, 200, 300 run through to the end.
        EXPECT_EQ(
            std::ranges::adjacent_find(points, std::greater_equal<>(), &LevelProgress_Survivial::CheckPoint::_Distance),
            points.end())
            << level->name();
        // The indices may be equal but not fall, and the gold one must name an existing point:
        // with five points it is 4 at most.
        EXPECT_TRUE(0 <= goal->_BronzeCupIndex && goal->_BronzeCupIndex <= goal->_SilverCupIndex &&
                    goal->_SilverCupIndex <= goal->_GoldCupIndex && goal->_GoldCupIndex < std::ssize(points))
            << level->name();
    }
    // Without this count the test would also pass if no level got past the filter above.
    EXPECT_GE(endless, 7) << "five survival kinds have check points, and so have the two tournaments";
}

/// The profile finds a saved level again by searching the trees, to a depth; a level too deep, or one whose id an
/// earlier level of the trees also has, would be dropped from the map at the next start. Special and tournament levels
/// are found through their own lists.
TEST_F(Catalogue, EveryLevelOfTheMapIsFoundAgainByItsUIDAndItsID) {
    for (Level* level : AllIn<Level>({"Levels"})) {
        const LevelProgress* goal = LevelProgressHelper::GetProgress(level);
        if (level == App::globalParams()._Tutorial._Level || level->special() ||
            LevelProgressHelper::IsTournament(goal))
            continue;
        // Pointers are compared, so finding another level under the same id is a failure too.
        EXPECT_EQ(App::account().GetLevelByUID(level->prefabUID()), level) << level->name();
        EXPECT_EQ(App::account().GetLevelByID(level->_LevelID), level) << level->name();
    }
}

/// A slot left out of a template is as silent as one written empty, and no file check can see it.
TEST_F(Catalogue, EverySoundSlotThatTheGameReadsIsFilled) {
    const auto expectFilled = [](const std::string& where, std::initializer_list<std::pair<const char*, bool>> slots) {
        for (const auto& [slot, filled] : slots) EXPECT_TRUE(filled) << where << " has no " << slot;
    };
    const GlobalParams& params = App::globalParams();
    expectFilled("Common/GlobalParams", {{"_ButtonSound", params._GUI._ButtonSound},
                                         {"_TipShowSound", params._GUI._TipShowSound},
                                         {"_TipHideSound", params._GUI._TipHideSound},
                                         {"_GameMusic", !params._GameMusic.empty()}});
    // Bare hands never fire.
    for (const Weapon* weapon : params._Weapons) {
        const ::Weapon* model = weapon->LoadWeapon();
        // A model that does not load is passed over here, since the test of the entries already
        // reports it.
        if (!model || weapon->_Type == Weapon::WeaponType::Stub) continue;
        expectFilled(weapon->name(), {{"_ShootSound", model->_ShootSound},
                                      {"_EmptySound", model->_EmptySound},
                                      {"_ClipDropSound", model->_ClipDropSound},
                                      {"_ReloadSound", model->_ReloadSound}});
    }
    const engine::GameObject* runner = params._Player;
    ASSERT_TRUE(runner);
    for (const ::Player* player : runner->GetComponentsInChildren<::Player>(true))
        expectFilled(runner->name(), {{"_PickSound", player->_PickSound}, {"_Slowdown", player->_Slowdown}});
    for (const PlayerHealth* health : runner->GetComponentsInChildren<PlayerHealth>(true)) {
        expectFilled(runner->name(), {{"_HealSound", health->_HealSound},
                                      {"_ResurrectSound", health->_ResurrectSound},
                                      {"HurtSound", health->HurtSound},
                                      {"_DeathSound", health->_DeathSound},
                                      {"_PitDeathSound", health->_PitDeathSound}});
    }
    // The kinds are only bases, which every zombie extends with its own groans.
    for (const std::string& path : test::TemplatePaths("Zombies")) {
        // A kind becomes null and so has no voices to check. The empty vector below is typed
        // because both branches of the conditional need a common type.
        const engine::GameObject* zombie =
            path.starts_with("Zombies/Kinds/") ? nullptr : Resources::Load<engine::GameObject>(path);
        for (const ZombieSounds* voice :
             zombie ? zombie->GetComponentsInChildren<ZombieSounds>(true) : std::vector<ZombieSounds*>{}) {
            expectFilled(path, {{"_Idle", !voice->_Idle.empty()},
                                {"_Attack", !voice->_Attack.empty()},
                                {"_Death", !voice->_Death.empty()},
                                {"_Headshot", !voice->_Headshot.empty()},
                                {"_FrozenBreak", !voice->_FrozenBreak.empty()},
                                {"_Burst", !voice->_Burst.empty()}});
        }
    }
}

}  // namespace
}  // namespace ks
