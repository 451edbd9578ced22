/*
 * Plays the reward screen, where the player picks one of five zombies, may buy another try for 10
 * coins, and then bursts the rest and leaves. The tests follow the screen's states from the pick
 * through the falling dumpster and the burst, and compare the account before and after to see what
 * was paid or won. Random draws come from a fixed source, so whether a weapon is won is settled by
 * each test.
 */
#include <gtest/gtest.h>

#include "account/account.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "core/rand.h"
#include "engine/scene/scene.h"
#include "menu/map/screen_map.h"
#include "menu/progress/screen_progress.h"
#include "menu/reward/bonus_plane.h"
#include "menu/reward/reward_zombies.h"
#include "menu/reward/screen_reward.h"
#include "support/interface.h"
#include "support/menu.h"
#include "support/results.h"

namespace {

using engine::Scene;
using test::FindControl;
using test::TapControl;
using State = Screen_Reward::State;

constexpr const char* CONTINUE = "continue_rewardScreen";
constexpr const char* EXTRA_TRY = "buyExtraTry_rewardScreen";

class RewardTest : public testing::Test {
protected:
    // The purse starts empty, so a test that needs coins has to add its own. The random source is
    // replaced after the launch and stays in force until a test sets another.
    RewardTest() {
        test::LaunchToMenu(game);
        account().SpendMoney(account().money());
        ks::Rand::SetSource([] { return 0.5F; });  // too high a draw for the weapon
    }

    static ks::Account& account() { return App::account(); }
    static Screen_Reward& screen() { return *test::CurrentScreen<Screen_Reward>(); }
    static std::size_t standing() { return Scene::FindComponent<RewardZombies>()->standing().size(); }

    /// The sum of all that a prize can add to.
    static int Belongings() {
        const ks::Account& own = account();
        return own.money().cash() + own.money().coins() + own.firstAidKit() + own.batteries() +
               own.equippedGrenade().count() + static_cast<int>(own.GetEquippedFunItems().size());
    }

    // The prize is booked at the tap, but the screen is ready for continue or another try only
    // after the dumpster has fallen; tests that go on from there wait here first.
    void PickAndWait() {
        test::TapZombie(game, 0);
        ASSERT_TRUE(game.WaitUntil([] { return screen().state() == State::WaitForContinue; }, 3));
    }

    // Leaving takes two presses. The first bursts the zombies still standing and shows five bonus
    // planes, however many picks were made; the button then hides until the burst is over, and the
    // second press leaves the screen.
    void BurstAndLeave() {
        ASSERT_TRUE(TapControl(game, CONTINUE));
        EXPECT_EQ(standing(), 0U);
        EXPECT_EQ(Scene::FindAllWithTag("bonus_plane").size(), 5U);
        EXPECT_FALSE(FindControl(CONTINUE));
        game.Wait(2);
        ASSERT_TRUE(TapControl(game, CONTINUE));
    }

    test::GameHarness game;
};

TEST_F(RewardTest, OnePickIsFreeAndASecondCostsTenCoins) {
    account().AddMoney({0, 10});
    test::ShowReward(game);
    // A tap that hits no zombie must not use up the free pick.
    game.Tap({640, 120});
    EXPECT_EQ(standing(), 5U);

    int before = Belongings();
    test::TapZombie(game, 2);
    EXPECT_GT(Belongings(), before);
    before = Belongings();
    // With the free pick gone, neither a tap during the fall nor one after it may fell a zombie.
    // The check after the purchase, exactly 10 less than before, also shows that these taps won
    // nothing.
    test::TapZombie(game, 0);
    game.Wait(2);
    test::TapZombie(game, 0);
    EXPECT_EQ(standing(), 4U);

    ASSERT_TRUE(TapControl(game, EXTRA_TRY));
    EXPECT_EQ(Belongings(), before - 10);
    PickAndWait();
    EXPECT_GT(Belongings(), before - 10);
    EXPECT_FALSE(FindControl(EXTRA_TRY));

    before = Belongings();
    BurstAndLeave();
    // The planes show what the other zombies held, but none of it is given to the player.
    EXPECT_EQ(Belongings(), before);
    EXPECT_TRUE(test::CurrentScreen<Screen_Map>());
    EXPECT_FALSE(Scene::FindComponent<RewardZombies>());
}

TEST_F(RewardTest, TheDumpsterHidesItsZombieAsItLands) {
    test::ShowReward(game);
    // Held before the tap, because the zombie leaves the standing list at once while its object
    // stays visible until the dumpster lands.
    const engine::Ref<RewardZombies::Zombie> victim = Scene::FindComponent<RewardZombies>()->standing().at(1);
    test::TapZombie(game, 1);
    ASSERT_EQ(standing(), 4U);
    EXPECT_TRUE(victim->gameObject().activeSelf());
    EXPECT_TRUE(game.WaitUntil([&] { return !victim->gameObject().activeSelf(); }, 1));
}

TEST_F(RewardTest, AWeaponLeadsToTheProgressScreen) {
    test::ShowReward(game);
    const ks::UID before = account().equippedWeapon().uid();
    // The lowest draw wins the weapon. It takes effect although the screen is already open, so the
    // prize is drawn at the pick. Leaving then leads to the progress screen instead of the map.
    ks::Rand::SetSource([] { return 0.0F; });
    PickAndWait();
    EXPECT_NE(account().equippedWeapon().uid(), before);
    BurstAndLeave();
    EXPECT_TRUE(test::CurrentScreen<Screen_Progress>());
}

TEST_F(RewardTest, ButtonsInOneFrameNeitherChargeTwiceNorLoseThePaidTry) {
    test::ShowReward(game);
    PickAndWait();
    // 30 coins would pay for three tries, so the single charge of 10 can't come from a lack of
    // money. The continue in the same frame must be dropped: four zombies still stand for the paid
    // try.
    account().AddMoney({0, 30});
    const int coins = account().money().coins();
    for (const char* e : {EXTRA_TRY, EXTRA_TRY, CONTINUE}) screen().FireEvent(e);
    game.Step(2);
    EXPECT_EQ(account().money().coins(), coins - 10);
    EXPECT_EQ(standing(), 4U);
    EXPECT_FALSE(screen().anyWindowPresent());
}

TEST_F(RewardTest, ContinueWhileThePickFallsBurstsTheRestAtOnce) {
    test::ShowReward(game);
    test::TapZombie(game, 0);
    ASSERT_EQ(screen().state(), State::WaitForDumpster);
    // Fired as an event while the dumpster is still falling. The screen goes straight to the burst
    // instead of waiting for the landing, and the usual second continue still leaves it.
    screen().FireEvent(CONTINUE);
    game.Step(2);
    EXPECT_EQ(standing(), 0U);
    EXPECT_EQ(screen().state(), State::WaitForBurst);
    ASSERT_TRUE(game.WaitUntil([] { return FindControl(CONTINUE).has_value(); }, 3));
    ASSERT_TRUE(TapControl(game, CONTINUE));
    EXPECT_TRUE(test::CurrentScreen<Screen_Map>());
}

TEST_F(RewardTest, WithoutCoinsTheBankOpensOverTheSceneAndComesBack) {
    test::ShowReward(game);
    PickAndWait();
    // Emptied after the pick, since the prize may itself be money.
    account().SpendMoney(account().money());
    ASSERT_TRUE(TapControl(game, EXTRA_TRY));
    ASSERT_TRUE(test::TapText(game, "yes"));
    const engine::Camera& camera = *Scene::FindComponent<RewardZombies>()->_Camera;
    // The bank hides the reward scene by switching its camera off, not by unloading it. The
    // zombies therefore survive, and the same camera can be checked again on the way back.
    EXPECT_FALSE(camera.enabled());
    EXPECT_FALSE(FindControl(CONTINUE));

    game.PressBack();
    game.Step(3);
    EXPECT_TRUE(camera.enabled());
    EXPECT_FALSE(screen().anyWindowPresent());
    EXPECT_TRUE(FindControl(EXTRA_TRY));
}

TEST_F(RewardTest, NoExtraTryIsSoldWhenNothingIsLeftToWin) {
    account().AddMoney({0, 1000});
    test::ShowReward(game);
    // Everything that the day could give is drawn before the pick.
    while (account().DailyChallenge_CollectBonus() && account().DailiyChallenge_BuyExtraChance()) {
    }
    const ks::Money before = account().money();
    PickAndWait();
    EXPECT_FALSE(FindControl(EXTRA_TRY));
    screen().FireEvent(EXTRA_TRY);
    game.Step(2);
    EXPECT_FALSE(screen().anyWindowPresent());
    // The pick had nothing left to give and the event of the absent button charged nothing.
    EXPECT_EQ(account().money(), before);
    BurstAndLeave();
    EXPECT_TRUE(test::CurrentScreen<Screen_Map>());
}

TEST_F(RewardTest, APictureKeepsItsProportionsOnThePlane) {
    const auto scaleOf = [](float width, float height) {
        // A copy is changed, so the loaded prize keeps its own picture size for other tests.
        auto& bonus = engine::Instantiate(*engine::Resources::Load<ks::ShopItem>("Catalogue/Prizes/cash50"));
        bonus._ShopIcon._Sprite.rect = {0, 0, width, height};
        const auto& plane = engine::Instantiate(*engine::Resources::Load<engine::GameObject>("Reward/plane"));
        ShowOnBonusPlane(plane, &bonus);
        return plane.transform().localScale();
    };
    // Each side is divided by the longer one: 200 by 100 gives 1 and 0.5, and 100 by 200 gives 0.5
    // and 1. The plane thus never grows beyond 1 in either direction.
    EXPECT_EQ(scaleOf(200, 100), engine::Vec3(1, 0.5F, 1));
    EXPECT_EQ(scaleOf(100, 200), engine::Vec3(0.5F, 1, 1));
}

}  // namespace
