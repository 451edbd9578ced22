/*
 * Fires grenades, launcher grenades, stakes and tracers inside a simulated game and checks what
 * they do to zombies, walls and the run's counters. Most tests place targets on the range, create
 * a projectile from its prefab, let frames pass with Wait, Step or WaitUntil, and then read
 * health, state and objects found by name. A projectile is held by an engine Ref, which turns
 * false once its object is destroyed; that is how a test notices a burst. Damage multipliers are
 * static and the list of enemies belongs to App, so both are shared by whatever a test creates.
 */
#include <gtest/gtest.h>

#include "actors/combat/grenade.h"
#include "actors/combat/launcher_grenade.h"
#include "actors/combat/shoot_effect_manager.h"
#include "actors/combat/stake.h"
#include "actors/combat/target_finder.h"
#include "actors/equipment/shoot_line.h"
#include "actors/zombie/enemy_manager.h"
#include "core/app.h"
#include "engine/assets/resources.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/menu.h"
#include "support/shooting_range.h"

namespace {

using engine::FORWARD;
using engine::Ref;
using engine::Vec3;
using test::ObjectsNamed;
using State = Zombie_Animated::State;

// The range is built from the game, so the game has to stay declared ahead of it.
class Combat : public testing::Test {
protected:
    template <class T>
    static Ref<T> Make(const std::string& path, Vec3 position) {
        return &engine::Instantiate(*engine::Resources::Load<T>(path), position, engine::Quat());
    }
    // Destruction of the grenade is the sign that it burst, with 0.05 s of slack after its delay.
    // The ASSERT leaves this helper alone: on a timeout the calling test still goes on to its own
    // checks.
    void BlowUpAt(Vec3 position) {
        const Ref<Grenade> grenade = Make<Grenade>("Catalogue/Items/grenade", position);
        grenade->PullPin();
        ASSERT_TRUE(game.WaitUntil([&] { return !grenade; }, grenade->_ExplosionDelay + 0.05));
    }

    test::GameHarness game;
    test::ShootingRange range{game};
};

TEST_F(Combat, ABlastFallsOffEvenlyAndScalesWithTheScenery) {
    const Grenade& charge = *engine::Resources::Load<Grenade>("Catalogue/Items/grenade");
    Zombie_Animated& centre = range.AddZombie("clerk", {0, 0, 0}, 100);
    Zombie_Animated& halfway = range.AddZombie("clerk", {charge._ExplosionRadius / 2, 0, 0}, 100);
    Zombie_Animated& edge = range.AddZombie("clerk", {-charge._ExplosionRadius, 0, 0}, 100);
    // Taken off the list of enemies before the blast, this zombie must still be hurt and be back
    // in the update queue afterwards, so the blast cannot rely on that list to find its victims.
    App::enemies()->RemoveEnemy(&halfway);
    game.Wait(0.5);
    Grenade::SetDamageMultiplier(2);
    BlowUpAt({0, 0, 0});
    // Damage falls in a straight line from the full amount at the centre to nothing at the radius.
    // With the multiplier at 2, the centre loses twice _ExplosionDamage, half the radius loses 2 *
    // 0.5 = 1 times it, and the edge loses nothing.
    EXPECT_NEAR(100 - centre.health(), 2 * charge._ExplosionDamage, 0.5F);
    EXPECT_NEAR(100 - halfway.health(), charge._ExplosionDamage, 0.5F);
    EXPECT_NEAR(edge.health(), 100, 0.01F);
    EXPECT_TRUE(halfway.inUpdateQueue());
    EXPECT_EQ(ObjectsNamed("scorch").size(), 1);
}

TEST_F(Combat, ABlastCountsOnlyTheLiving) {
    Zombie_Animated& corpse = range.AddZombie("clerk", {1, 0, 0});
    range.AddZombie("cook", {-2, 0, 0});
    // Killed by a direct Hurt, the corpse is not in the run's totals. The blast still tears it
    // apart, yet the counts of 1 below are the cook's alone.
    corpse.Hurt(1, FORWARD, false);
    BlowUpAt({0, 0.2F, 2});
    EXPECT_EQ(corpse.state(), State::Dead_Expode);
    EXPECT_EQ(range.run().totalZombieKilled(), 1);
    EXPECT_EQ(range.run().fatZombieKilled_Grenade(), 1);
    EXPECT_EQ(range.run().maxExplodedZombies(), 1);
}

TEST_F(Combat, ABlastExactlyAtAZombieHasNoDirection) {
    // The health is chosen so that the blast kills without tearing the body apart, which would end
    // in Dead_Expode instead of Die.
    Zombie_Animated& zombie = range.AddZombie("clerk", {0, 0, 0}, 11.5F);
    // A kinematic body is not moved by physics, so the zombie stays exactly on the point of the
    // blast and the offset between them is zero.
    zombie.GetComponent<engine::RigidBody>()->setKinematic(true);
    BlowUpAt(zombie.Pos());
    EXPECT_EQ(zombie.state(), State::Die);
    // A zero offset cannot be normalised, so a fixed direction has to stand in, and the zombie
    // ends up facing -Z. A NaN from the division would fail this check and the distance check on
    // the splash as well.
    EXPECT_NEAR(zombie.transform().forward().z, -1, 0.001F);
    ASSERT_EQ(ObjectsNamed("Splash").size(), 1);
    EXPECT_LT(engine::Distance(ObjectsNamed("Splash")[0]->transform().position(), zombie.Pos()), 2);
}

TEST_F(Combat, ALauncherGrenadeBurstsOnAZombieButBouncesOffAWall) {
    range.AddZombie("clerk", {0, 0, 6});
    range.AddWall({20, 2, 6}, {4, 4, 1});
    const auto atZombie = Make<LauncherGrenade>("Weapons/Projectiles/launcherGrenade", {0, 1.4F, 0});
    const auto atWall = Make<LauncherGrenade>("Weapons/Projectiles/launcherGrenade", {20, 1.4F, 0});
    atZombie->Throw(FORWARD, 28);
    atWall->Throw(FORWARD, 28);
    // At 28 m/s the wall's near face, at z 5.5, is reached in about 0.2 s. Without a bounce the
    // grenade would be near z 9.8 by now, so a position short of 6 shows that it was turned back.
    game.Wait(0.35);
    EXPECT_FALSE(atZombie);
    EXPECT_EQ(range.run().zombieKilled_Weapon(), 1);
    ASSERT_TRUE(atWall);
    EXPECT_LT(atWall->transform().position().z, 6);
    // The grenade that met no zombie still ends by itself within the next second.
    game.Wait(1);
    EXPECT_FALSE(atWall);
}

TEST_F(Combat, ALauncherGrenadeScalesWithItsOwnMultiplierAlone) {
    Zombie_Animated& first = range.AddZombie("clerk", {0, 0, 6}, 100);
    Zombie_Animated& second = range.AddZombie("clerk", {30, 0, 6}, 100);
    game.Wait(0.5);
    // Were the two multipliers one shared value, the first zombie would be hit at 5 and the second
    // at 2, a ratio of 0.4 instead of 2.
    Grenade::SetDamageMultiplier(5);
    for (Zombie_Animated* zombie : {&first, &second}) {
        if (zombie == &second) LauncherGrenade::SetDamageMultiplier(2);
        const Ref<LauncherGrenade> shell =
            Make<LauncherGrenade>("Weapons/Projectiles/launcherGrenade", zombie->Pos() + Vec3(1.5F, 0.3F, 0));
        // The shells are set down beside the zombies without Throw and must burst by themselves.
        // The zombies stand 30 m apart so that each shell hurts one of them.
        ASSERT_TRUE(game.WaitUntil([&] { return !shell; }, 1.5));
    }
    LauncherGrenade::SetDamageMultiplier(1);
    Grenade::SetDamageMultiplier(1);
    const float once = 100 - first.health();
    // Rules out two shells that do no damage, since 0 would also equal 2 * 0.
    EXPECT_GT(once, 1);
    EXPECT_NEAR(100 - second.health(), 2 * once, 0.1F);
}

// Only a body that is hit where its bones pose it can hold a stake.
TEST_F(Combat, AStakeFliesOnThroughAZombieWithoutASkin) {
    Zombie_Animated& zombie = range.AddZombie("clerk", {0, 0, 6});
    engine::DestroyNow(zombie.GetComponentInChildren<engine::SkinnedMeshRenderer>());
    const auto stake = Make<Stake>("Weapons/Projectiles/stake", {0, 1.3F, 0});
    stake->Launch(FORWARD, 42, 1);
    // At 42 m/s the stake covers about 16.8 m in this time, well past the zombie at z 6.
    game.Wait(0.4);
    EXPECT_TRUE(zombie.Alive());
    ASSERT_TRUE(stake);
    EXPECT_GT(stake->transform().position().z, 9);
}

TEST_F(Combat, AStakeSticksInABoneAndEndsOnAWall) {
    Zombie_Animated& zombie = range.AddZombie("clerk", {0, 0, 6});
    range.AddWall({20, 2, 6}, {4, 4, 0.5F});
    const auto hit = Make<Stake>("Weapons/Projectiles/stake", {0, 1.3F, 0});
    const auto miss = Make<Stake>("Weapons/Projectiles/stake", {20, 1.3F, 0});
    // High above everything, this stake has nothing to hit and must be removed by the passing of
    // time.
    const auto lost = Make<Stake>("Weapons/Projectiles/stake", {-20, 100, 0});
    for (Stake* stake : {hit, miss, lost}) stake->Launch(FORWARD, 42, 1);
    game.Wait(0.3);
    EXPECT_FALSE(miss);
    EXPECT_EQ(zombie.state(), State::Dead_KnockDown);
    EXPECT_EQ(range.run().zombieKilled_Weapon(), 1);
    game.Wait(7);
    EXPECT_FALSE(lost);
    // The stake's push carries the body from z 6 to beyond 8, and the stake has to travel along as
    // part of its skeleton.
    EXPECT_GT(zombie.Pos().z, 8);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->transform().IsWithin(*zombie.transform().FindDescendant("Hips")));
    EXPECT_LT(engine::Distance(hit->transform().position(), zombie.chestPosition()), 0.7F);
}

TEST_F(Combat, TheTargetIsTheBestPlacedZombieInSight) {
    TargetFinder finder;
    finder.Init(11.5F, true);
    const auto find = [&] { return finder.GetTarget(*App::enemies(), {}, FORWARD); };
    const auto at = [](float degrees, float distance) { return engine::Euler(0, degrees, 0) * FORWARD * distance; };

    range.AddZombie("clerk", at(0, 11.6F));
    range.AddZombie("clerk", at(80, 5));
    // The first zombie is 0.1 m out of range and the second too far aside to be aimed at. The
    // second still counts as the nearest, 5 * 5 = 25, and at 80 degrees it has not yet been
    // passed.
    EXPECT_FALSE(find().target);
    EXPECT_FALSE(find().passed);
    EXPECT_NEAR(find().nearestDistSq, 25, 0.01F);

    Zombie_Animated& aside = range.AddZombie("clerk", at(-70, 8));
    EXPECT_EQ(find().target, &aside);
    // Exactly at the range still counts, and being straight ahead outweighs being nearer, 11.5 m
    // against 8 m.
    Zombie_Animated& ahead = range.AddZombie("clerk", at(0, 11.5F));
    EXPECT_EQ(find().target, &ahead);
    // The wall hides the zombie ahead, so the choice falls back to the one aside until Init
    // switches the sight check off.
    range.AddWall({0, 1, 5}, {2, 4, 1});
    EXPECT_EQ(find().target, &aside);
    finder.Init(11.5F, false);
    EXPECT_EQ(find().target, &ahead);

    // At 95 degrees the zombie is behind the shoulder line and is reported as passed, but only
    // while it lives.
    Zombie_Animated& behind = range.AddZombie("clerk", at(95, 3));
    EXPECT_EQ(find().passed, &behind);
    behind.HeadShot();
    EXPECT_FALSE(find().passed);
}

TEST_F(Combat, TracersComeFromAPoolAndRicochet) {
    range.AddWall({0, 1, 3.5F}, {2, 4, 1});
    ks::ShootEffectManager lines;
    lines.Init(engine::Resources::Load<ShootLine>("Effects/Shots/tracer"), 2);
    // The pool holds two, so three requests leave two tracers. The first flies at the wall, the
    // others into the open.
    for (const Vec3& way : {FORWARD, -FORWARD, -FORWARD})
        lines.CreateEffect(ks::ShootEffectManager::EffectParams{engine::UP, engine::UP + way * 10.0F, way});
    EXPECT_EQ(ObjectsNamed("tracer").size(), 2);

    range.onFrame = [&](float dt) { lines.ManualUpdate(dt); };
    // Two frames are enough for the first tracer to reach the wall's near face, z 3.5 - 0.5 = 3,
    // and give way to a ricochet there, while the other is still flying.
    game.Step(2);
    EXPECT_EQ(ObjectsNamed("tracer").size(), 1);
    ASSERT_EQ(ObjectsNamed("ricochet").size(), 1);
    EXPECT_NEAR(ObjectsNamed("ricochet")[0]->transform().position().z, 3, 0.01F);
    game.Wait(1);
    EXPECT_TRUE(ObjectsNamed("tracer").empty());
    EXPECT_TRUE(ObjectsNamed("ricochet").empty());
}

// The showroom shows the runner outside any run.
TEST(GrenadeAwayFromARun, IsThrownAndBursts) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    // Guards the premise of the test: with a level present, the grenade would not be tried outside
    // a run.
    ASSERT_EQ(App::currentLevel(), nullptr);
    const auto& prefab = *engine::Resources::Load<Grenade>("Catalogue/Items/grenade");
    const Ref<Grenade> grenade = &engine::Instantiate(prefab, Vec3(0, 40, 0), engine::Quat());
    grenade->PullPin();
    grenade->Throw();
    EXPECT_TRUE(game.WaitUntil([&] { return !grenade; }, prefab._ExplosionDelay + 0.1));
}

}  // namespace
