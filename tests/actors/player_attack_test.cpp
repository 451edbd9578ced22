/*
 * Plays out the runner's shots, grenades and shocks in a stepped game and reads the results from
 * the zombies, the inventory and the run's counters. A test places zombies on the range, calls Arm
 * to create the runner, gives an order through attack() and then steps the game, because orders
 * take effect as frames pass. Effects such as flashes, shells and arcs are found by object name.
 * Random draws are fixed at 0.9 by the fixture, which rules out head shots until a test lowers
 * them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "actors/combat/grenade.h"
#include "core/rand.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "support/armed_runner.h"

namespace {

using engine::FORWARD;
using engine::Vec3;
using test::ObjectsNamed;
using State = Zombie_Animated::State;

class Attack : public testing::Test {
protected:
    Attack() { Roll(0.9F); }
    ~Attack() override { ks::Rand::SetSource({}); }

    /// Low draws are head shots.
    static void Roll(float value) {
        ks::Rand::SetSource([value] { return value; });
    }
    // Replaces an earlier runner if there is one. The wait gives the runner time to get ready, so
    // that a following Shoot meets raised guns.
    void Arm(const test::ArmedRunner::Gear& gear = {}) {
        runner.emplace(range, gear);
        game.Wait(0.7);
    }
    void Shoot() {
        runner->attack().Shoot();
        game.Step();
    }
    int rounds() const { return runner->inventory().ammoInClip(); }
    /// Seconds until the reload that is due has ended.
    float TimeReload() {
        // The first step lets a reload that is due begin; if none does, the result is 0. The cap
        // of 600 frames, ten seconds, ends the loop for a reload that would not finish.
        int frames = 0;
        for (game.Step(); runner->attack().onReload() && frames < 600; game.Step()) ++frames;
        return static_cast<float>(frames) / 60;
    }
    /// Where the one muzzle flash that shows is, across the street.
    static float FlashX() {
        for (const engine::GameObject* flash : ObjectsNamed("flash")) {
            if (flash->GetComponent<engine::Renderer>()->enabled()) return flash->transform().position().x;
        }
        return 0;
    }

    // Declared in order of dependence: the range uses the game and the runner uses the range, so
    // they are destroyed in the reverse order.
    test::GameHarness game;
    test::ShootingRange range{game};
    std::optional<test::ArmedRunner> runner;
};

TEST_F(Attack, PistolsTakeTurnsAndReloadWhenEmpty) {
    Zombie_Animated& zombie = range.AddZombie("clerk", {0, 0, 11}, 100);
    Arm();
    for (int shot = 0; shot < 12; ++shot) {
        EXPECT_FALSE(runner->attack().onReload());
        game.Wait(0.2);
        Shoot();
        // Even shots must flash on the positive side and odd ones on the negative. A flash that
        // does not show gives 0 and fails as well.
        EXPECT_GT(FlashX() * (shot % 2 == 0 ? 1 : -1), 0) << "shot " << shot;
    }
    EXPECT_EQ(zombie.health(), 88);
    EXPECT_EQ(ObjectsNamed("shell").size(), 12);
    EXPECT_NEAR(TimeReload(), 1.27F, 0.06F);
    EXPECT_EQ(ObjectsNamed("clip").size(), 2);
    EXPECT_EQ(rounds(), 12);
    EXPECT_EQ(runner->inventory().totalAmmo(), 24);
}

TEST_F(Attack, TheQuickSuitHalvesAReloadAndARevolverDropsItsCases) {
    Arm({.weapon = "sixShooter", .suit = "quickReload"});
    runner->attack().Reload();
    EXPECT_EQ(TimeReload(), 0) << "the clip is full";
    Shoot();
    runner->attack().Reload();
    EXPECT_NEAR(TimeReload(), 0.64F, 0.05F);
    // The cases fall during the reload, a full cylinder of them although a single shot was fired.
    EXPECT_EQ(std::ssize(ObjectsNamed("shell")), runner->inventory().clipSize());
}

TEST_F(Attack, ATapWaitsForTheAim) {
    Arm();
    // Six metres across and four ahead, far enough to the side that the guns have to turn. The tap
    // is remembered, and the round leaves the clip only once they point at the target.
    Zombie_Animated& zombie = range.AddZombie("clerk", {6, 0, 4});
    game.Step();
    Shoot();
    EXPECT_EQ(rounds(), 12);
    game.Wait(0.4);
    EXPECT_EQ(rounds(), 11);
    EXPECT_FALSE(zombie.Alive());
    EXPECT_EQ(range.run().zombieKilled_Weapon(), 1);
}

TEST_F(Attack, OnlyALivingOrdinaryZombieLosesItsHead) {
    Zombie_Animated& dying = range.AddZombie("clerk", {0, 0, 5});
    Zombie_Animated& next = range.AddZombie("clerk", {0, 0, 7});
    Zombie_Animated& fat = range.AddZombie("cook", {0, 0, 9});
    Arm();
    Roll(0);
    // Already dying when the first shot reaches it, so that shot neither beheads it nor counts as
    // a kill. The second goes on to the next zombie.
    dying.Hurt(1, FORWARD, false);
    Shoot();
    EXPECT_EQ(range.run().totalZombieKilled(), 0);
    Shoot();
    EXPECT_EQ(next.state(), State::Die_HeadShot);
    Shoot();
    // Even with the lowest draw the cook loses one point of health and keeps its head.
    EXPECT_EQ(fat.health(), fat._Health - 1);
    EXPECT_EQ(range.run().zombieKilled_Headshot(), 1);
}

TEST_F(Attack, AShotgunBurstsAtPointBlankAndSpreadsBehind) {
    Zombie_Animated& near = range.AddZombie("clerk", {0, 0, 3});
    Zombie_Animated& behind = range.AddZombie("clerk", {1, 0, 5});
    Zombie_Animated& far = range.AddZombie("clerk", {0, 0, 10});
    Arm({.weapon = "sawnOff"});
    Shoot();
    // One blast tears the nearest apart and kills the one behind it to the side, while the zombie
    // at ten metres needs a blast of its own and falls in the ordinary way.
    EXPECT_EQ(near.state(), State::Dead_Expode);
    EXPECT_EQ(behind.state(), State::Die);
    EXPECT_TRUE(far.Alive());
    Shoot();
    EXPECT_EQ(far.state(), State::Die);
    EXPECT_EQ(range.run().zombieKilled_Weapon(), 3);
}

TEST_F(Attack, AMachineGunFiresAShortBurstOrUntilItsTargetFalls) {
    Arm({.weapon = "buzzsaw"});
    const int full = rounds();
    Shoot();
    game.Wait(1);
    // Without a target a tap is worth three rounds; the second of waiting shows that the burst
    // ends by itself.
    EXPECT_EQ(rounds(), full - 3);

    Zombie_Animated& zombie = range.AddZombie("clerk", {0, 0, 8}, 18);
    game.Step();
    Shoot();
    game.Wait(2);
    EXPECT_FALSE(zombie.Alive());
    // Six rounds for 18 points of health, 3 for each. One tap therefore outlasts the short burst,
    // and firing stops when the zombie falls.
    EXPECT_EQ(rounds(), full - 3 - 6);
}

TEST_F(Attack, ProjectilesFindAWalkingZombieFromARun) {
    for (const char* weapon : {"stakeGun", "thumper"}) {
        // Returns the runner to the start, so that the second weapon meets the zombie at the same
        // distance as the first.
        range.run().Player_Position = {};
        Arm({.weapon = weapon});
        runner->speed = 8;
        Zombie_Animated& zombie = range.AddZombie("clerk", {2, 0, 12});
        zombie.Attack(runner->player().GetComponent<ks::IAttackTarget>());
        ASSERT_TRUE(game.WaitUntil([&] { return runner->attack().currentTarget(); }));
        Shoot();
        game.Wait(0.6);
        EXPECT_FALSE(zombie.Alive()) << weapon;
        // The player is taken down before its object is destroyed, and the dead zombie goes too,
        // so nothing of this round is left when Arm builds the next runner.
        runner->player().ManualDestroy();
        engine::DestroyNow(&runner->player().gameObject());
        engine::DestroyNow(&zombie.gameObject());
    }
    EXPECT_EQ(range.run().zombieKilled_Weapon(), 2);
}

TEST_F(Attack, TheFreezerCountsTheLivingAndTheRunnerShattersThem) {
    Zombie_Animated& dying = range.AddZombie("clerk", {0, 0, 6});
    Zombie_Animated& beside = range.AddZombie("cook", {0.9F, 0, 7.5F});
    Zombie_Animated& apart = range.AddZombie("clerk", {-4, 0, 8});
    Arm({.weapon = "frostbite"});
    dying.Hurt(1, FORWARD, false);
    Shoot();
    EXPECT_EQ(beside.state(), State::Frozen);
    EXPECT_TRUE(apart.Alive());
    // The one kill is the cook. The zombie that was dying before the shot is not counted.
    EXPECT_EQ(range.run().totalZombieKilled(), 1);

    runner->speed = 8;
    // At speed 8 this covers 9.6 metres, past the frozen cook at 7.5.
    game.Wait(1.2);
    EXPECT_EQ(beside.state(), State::FrozenBroken);
    EXPECT_EQ(range.run().totalZombieKilled(), 1) << "a shattered body was counted when it froze";
}

TEST_F(Attack, AGrenadeInterruptsAReloadAndBurstsAheadOfTheRunner) {
    Arm();
    runner->speed = 8;
    // Spends a round, because a full clip would not reload.
    Shoot();
    runner->attack().Reload();
    game.Step(5);
    runner->attack().ThrowGrenade();
    game.Step();
    EXPECT_TRUE(ObjectsNamed("oldMag").empty()) << "the guns are put away";
    const engine::Ref<Grenade> grenade = runner->player().GetComponentInChildren<Grenade>();
    ASSERT_TRUE(grenade);
    const float fuse = grenade->_ExplosionDelay;
    // The fuse has run its length since the throw began, yet the grenade is still there: the pin
    // comes out a little later, and the burst follows within the next 0.15 seconds.
    game.Wait(fuse);
    ASSERT_TRUE(grenade) << "the fuse starts with the pin";
    ASSERT_TRUE(game.WaitUntil([&] { return !grenade; }, 0.15));

    ASSERT_EQ(ObjectsNamed("scorch").size(), 1);
    // The runner keeps moving while the grenade flies, so the distance is measured from where the
    // runner is at the burst.
    EXPECT_NEAR(ObjectsNamed("scorch")[0]->transform().position().z - range.run().Player_Position.z, 9, 1.5F);
    EXPECT_EQ(ObjectsNamed("oldMag").size(), 2);
    EXPECT_EQ(runner->inventory().grenades(), 1);
    game.Wait(1);
    // The interrupted reload is dropped, not resumed: a second later the clip still lacks its
    // round.
    EXPECT_EQ(rounds(), 11);
}

TEST_F(Attack, AGrenadeDroppedWithItsPinInNeverBursts) {
    Arm();
    runner->attack().ThrowGrenade();
    game.Step();
    const engine::Ref<Grenade> grenade = runner->player().GetComponentInChildren<Grenade>();
    // The runner dies a frame into the throw, before the pin is out. The grenade falls to the
    // ground, outlasts three seconds there, and goes when the player is taken down.
    range.run().Player_Dead = true;
    game.Wait(3);
    ASSERT_TRUE(grenade);
    EXPECT_LT(grenade->transform().position().y, 0.2F);
    runner->player().ManualDestroy();
    EXPECT_FALSE(grenade);
}

TEST_F(Attack, TheBeltShowsTheGrenadesLeftAndAnEmptyHandThrowsNothing) {
    Arm();
    const auto onBelt = [] { return ObjectsNamed("grenadeMesh_grenade").size(); };
    const auto inHand = [&] { return runner->player().GetComponentInChildren<Grenade>() != nullptr; };
    EXPECT_EQ(onBelt(), 2);
    // The grenade leaves the belt as soon as it is in the hand, before it is thrown. Two seconds
    // let the throw finish, so that the next order is accepted.
    for (const std::size_t left : {1, 0}) {
        runner->attack().ThrowGrenade();
        game.Step();
        EXPECT_TRUE(inHand());
        EXPECT_EQ(onBelt(), left);
        game.Wait(2);
    }
    runner->attack().ThrowGrenade();
    game.Step();
    EXPECT_FALSE(inHand());
    EXPECT_EQ(ObjectsNamed("oldMag").size(), 2) << "the guns stay out";
    EXPECT_EQ(runner->inventory().grenades(), 0);
}

TEST_F(Attack, TheShockerLeapsFourTimesEachShorter) {
    // The catalogue's radius of 14 m gives leaps of 14, 9.8, 6.9 and 4.8 m.
    std::vector<Zombie_Animated*> row;
    // The gaps are 13, 9, 6.5 and 4.5 metres, each just inside its leap. The last zombie is a mere
    // two metres further and lives because the four leaps are used up.
    for (const float z : {13.0F, 22.0F, 28.5F, 33.0F, 35.0F}) row.push_back(&range.AddZombie("clerk", {0, 0, z}));
    // Eleven metres from the first victim, more than the 9.8 of the second leap, and about 17 from
    // the runner, more than the first.
    Zombie_Animated& beyondTheSecondLeap = range.AddZombie("clerk", {11, 0, 13});
    Arm();
    runner->attack().UseItem();
    game.Step();
    for (std::size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i]->Alive(), i == 4) << i;
    EXPECT_TRUE(beyondTheSecondLeap.Alive());
    EXPECT_EQ(range.run().zombieKilled_Weapon(), 4);
    EXPECT_EQ(ObjectsNamed("arc").size(), 4);

    game.Wait(1);
    runner->attack().UseItem();
    game.Step();
    // The two zombies still alive are out of reach. The shock hits nothing but uses up the second
    // battery, and shows two arcs five metres long.
    EXPECT_EQ(runner->inventory().batteries(), 0);
    ASSERT_EQ(ObjectsNamed("arc").size(), 2);
    EXPECT_NEAR(ObjectsNamed("arc")[0]->transform().localScale().z, 5, 0.1F);
}

TEST_F(Attack, AZombieThatGetsPastInASweepEndsAllAttacks) {
    Zombie_Animated& zombie = range.AddZombie("clerk", {3, 0, 2});
    Arm();
    runner->attack().SetSweepMode();
    runner->speed = 8;
    // 0.3 seconds at speed 8 are 2.4 metres, which takes the runner past the zombie at 2.
    game.Wait(0.3);
    EXPECT_EQ(runner->attack().missedEnemy(), &zombie);
    Shoot();
    runner->attack().ThrowGrenade();
    runner->attack().UseItem();
    game.Wait(1);
    EXPECT_EQ(rounds(), 12);
    // Two grenades and two batteries are still there, so none of the three orders had an effect.
    EXPECT_EQ(runner->inventory().grenades() + runner->inventory().batteries(), 4);
}

TEST_F(Attack, AStubNeitherAimsNorShoots) {
    Zombie_Animated& zombie = range.AddZombie("clerk", {0, 0, 3});
    Arm({.weapon = "stub"});
    Shoot();
    EXPECT_TRUE(zombie.Alive());
    // A zombie three metres straight ahead is not even taken as a target.
    EXPECT_FALSE(runner->attack().currentTarget());
}

}  // namespace
