/*
 * Puts zombies through their whole life: waking, walking, striking, dying, bursting, freezing and
 * returning from the pool, then checks how rays hit their posed bodies and how their clips are
 * drawn. Tests place zombies on the range, give them a DummyTarget that adds up the damage it
 * takes, and let frames pass until a state is reached. Hurt and Explode act at once and their
 * result tells whether that blow took effect as a kill or a burst, while the lying down that
 * follows needs time. Zombies are also entered in the list of enemies that App holds.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "actors/zombie/enemy_manager.h"
#include "actors/zombie/skinned_collision_helper.h"
#include "core/app.h"
#include "core/layers.h"
#include "core/rand.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/dummy_target.h"
#include "support/shooting_range.h"
#include "support/temp_folder.h"

namespace {

using engine::FORWARD;
using engine::Vec3;
using test::DummyTarget;
using test::ObjectsNamed;
using State = Zombie_Animated::State;

// The range is built from the game, so the game has to stay declared ahead of it.
class Zombies : public testing::Test {
protected:
    // Looks at the state once a frame and gives up after the given seconds of game time, answering
    // false. States passed through on the way there are not checked.
    bool Reaches(const Zombie_Animated& zombie, State state, double seconds = 10) {
        return game.WaitUntil([&] { return zombie.state() == state; }, seconds);
    }
    // The result is dereferenced without a test, so the zombie must have a skin somewhere below
    // it.
    static engine::SkinnedMeshRenderer& SkinOf(const Zombie_Animated& zombie) {
        return *zombie.GetComponentInChildren<engine::SkinnedMeshRenderer>();
    }

    test::GameHarness game;
    test::ShootingRange range{game};
};

TEST_F(Zombies, WakeTurnWalkAndKeepStriking) {
    Zombie_Animated& zombie = range.AddZombie("clerk", {0, 0, 0});
    // One metre beyond the activation distance: having a target is not enough to wake the zombie.
    DummyTarget& dummy = DummyTarget::StandAt({zombie._ActivationDistance + 1, 0, 0});
    zombie.Attack(&dummy);
    game.Wait(0.5);
    EXPECT_EQ(zombie.state(), State::Idle);

    dummy.transform().setPosition({6, 0, 0});
    ASSERT_TRUE(Reaches(zombie, State::TurnToTarget));
    ASSERT_TRUE(Reaches(zombie, State::WalkToTarget));
    EXPECT_GT(zombie.transform().forward().x, 0.99F);
    game.Wait(2);
    // Its first steps start at x 0, since turning does not move it. Two seconds of walking
    // therefore give its distance directly.
    EXPECT_NEAR(zombie.Pos().x, 2 * zombie._WalkSpeed, 0.3F);

    ASSERT_TRUE(Reaches(zombie, State::Attack));
    // The blow lands partway through the clip and not on entering the state, so the damage is
    // still 0 here and one blow's worth 0.3 s later.
    EXPECT_EQ(dummy.damage, 0);
    game.Wait(0.3);
    EXPECT_EQ(dummy.damage, zombie._Damage);
    // Set half a metre ahead, the dummy stays within reach, and 1.3 s leave time for exactly two
    // more blows.
    dummy.transform().setPosition(zombie.Pos() + Vec3(0.5F, 0, 0));
    game.Wait(1.3);
    EXPECT_EQ(dummy.damage, 3 * zombie._Damage);

    // The target vanishes without any notice to the zombie, which has to see this by itself and
    // stop.
    engine::DestroyNow(&dummy.gameObject());
    EXPECT_TRUE(Reaches(zombie, State::Idle, 0.1));
}

TEST_F(Zombies, HitARunnerInTheirLaneAndMissOneInTheNextAtAnyFrameRate) {
    for (const double rate : {30, 60, 144}) {
        for (const float lane : {0.0F, 2.0F}) {
            game.SetFrameRate(rate);
            Zombie_Animated& zombie = range.AddZombie("clerk", {lane, 0, 6});
            DummyTarget& runner = DummyTarget::StandAt({0, 0, 0});
            zombie.Attack(&runner);
            // Each round replaces the callback, so that only its own runner moves, at 8 m/s. In 2
            // s he covers 16 m and is well past the zombie at z 6.
            range.onFrame = [&](float dt) {
                runner.transform().setPosition(runner.transform().position() + FORWARD * 8.0F * dt);
            };
            game.Wait(2);
            EXPECT_EQ(runner.damage, lane == 0 ? 1 : 0) << rate << " frames a second, " << lane << " m aside";
            // Removed so that it cannot strike the next round's runner, who starts from the same
            // place.
            engine::DestroyNow(&zombie.gameObject());
        }
    }
}

TEST_F(Zombies, KilledInMidBlowStayDead) {
    // Just before the clip's Hit event, and just before its AttackFinished.
    for (const int frames : {8, 34}) {
        Zombie_Animated& zombie = range.AddZombie("clerk", {0, 0, 1});
        DummyTarget& dummy = DummyTarget::StandAt({0, 0, 0});
        zombie.Attack(&dummy);
        ASSERT_TRUE(Reaches(zombie, State::Attack));
        game.Step(frames);
        // In the later case the blow has already landed, so the damage is compared with what it
        // was at the moment of death and not with 0.
        const float before = dummy.damage;
        EXPECT_TRUE(zombie.Hurt(1, FORWARD, false));
        // Long enough for both events of the clip to have come due, had the clip gone on playing.
        game.Wait(3);
        EXPECT_EQ(zombie.state(), State::Dead);
        EXPECT_EQ(dummy.damage, before);
        engine::DestroyNow(&zombie.gameObject());
    }
}

TEST_F(Zombies, OfEveryKindLieDownInOnePoolOfBlood) {
    std::size_t dead = 0;
    for (const char* kind : {"clerk", "waitress", "punk", "roadworker", "patrolman", "cook", "tourist"}) {
        // The number of dead so far also spaces them 5 m apart, so each lies in a pool of its own.
        // The last argument doubles the health: the first blow of _Health leaves it alive, the
        // second kills, and a third finds nobody to kill.
        Zombie_Animated& zombie = range.AddZombie(kind, {5.0F * dead, 0, 0}, 2);
        game.Wait(0.2);
        EXPECT_FALSE(zombie.Hurt(zombie._Health, FORWARD, false)) << kind;
        EXPECT_TRUE(zombie.Hurt(zombie._Health, FORWARD, false)) << kind;
        EXPECT_FALSE(zombie.Hurt(1, FORWARD, false)) << kind;
        game.Wait(2);
        EXPECT_EQ(zombie.state(), State::Dead) << kind;
        EXPECT_NEAR(zombie.headPosition().y, 0.35F, 0.35F) << kind;
        // Exactly one new splat for each death, so the refused third blow must not add another.
        EXPECT_EQ(ObjectsNamed("splat").size(), ++dead) << kind;
    }
}

TEST_F(Zombies, ComeBackWholeFromThePool) {
    Zombie_Animated& zombie = range.AddZombie("cook", {0, 0, 0});
    const engine::Mesh* mesh = SkinOf(zombie)._Mesh;
    const engine::Material* material = SkinOf(zombie).sharedMaterial();
    const float headHeight = zombie.headPosition().y;
    // Counted before anything is damaged, as the head must have just as many children after the
    // reset.
    const std::size_t onHead = zombie.head()->children().size();
    const engine::Ref<engine::GameObject> stake = &engine::GameObject::Create("Stake", &zombie.chest());
    // Attached objects belong to the zombie's current life: the reset has to destroy the stake
    // instead of handing it on to the next one.
    zombie.AttachGameObject(stake);

    zombie.HeadShot();
    EXPECT_NE(SkinOf(zombie)._Mesh, mesh);
    EXPECT_EQ(zombie.head()->children().size(), onHead - 1) << "the hat flies off";
    ASSERT_TRUE(Reaches(zombie, State::Dead));
    EXPECT_EQ(ObjectsNamed("skull").size(), 1);
    // The zombie is frozen and blown up on top of the headshot, so that mesh, material, hat, skin
    // and collider all have something to be restored from.
    zombie.Freeze();
    zombie.Explode(1, FORWARD);
    // The order is that of the pool: it is put away first and then reset, with 3 as the factor on
    // its health.
    zombie.Deactivate();
    zombie.Reset(3);
    game.Wait(0.5);

    EXPECT_TRUE(zombie.Alive());
    EXPECT_EQ(zombie.health(), 3 * zombie._Health);
    EXPECT_EQ(zombie.gameObject().layer(), ks::Layers::enemyFat());
    EXPECT_TRUE(SkinOf(zombie).enabled());
    EXPECT_EQ(SkinOf(zombie)._Mesh, mesh);
    EXPECT_EQ(SkinOf(zombie).sharedMaterial(), material);
    EXPECT_NEAR(zombie.headPosition().y, headHeight, 0.05F);
    EXPECT_EQ(zombie.head()->children().size(), onHead);
    EXPECT_TRUE(zombie.GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(stake);
}

TEST_F(Zombies, BurstWhenABlastTakesTwiceTheirHealth) {
    Zombie_Animated& whole = range.AddZombie("patrolman", {0, 0, 0});
    Zombie_Animated& torn = range.AddZombie("patrolman", {9, 0, 0});
    // A blast of 4 tears a patrolman apart, while the 3 given to the other one below only kills.
    EXPECT_TRUE(torn.Explode(4, FORWARD));
    EXPECT_EQ(torn.state(), State::Dead_Expode);
    EXPECT_FALSE(SkinOf(torn).enabled());
    EXPECT_EQ(ObjectsNamed("shadow").size(), 1) << "nothing is left to cast one";
    EXPECT_FALSE(torn.Explode(100, FORWARD));
    ASSERT_EQ(ObjectsNamed("torso").size(), 1);
    // The pieces take over the material of the zombie they come from.
    EXPECT_EQ(ObjectsNamed("torso")[0]->GetComponent<engine::Renderer>()->sharedMaterial(),
              SkinOf(torn).sharedMaterial());

    // Pushed towards +X, it turns to -X, where the blast came from.
    EXPECT_TRUE(whole.Explode(3, engine::RIGHT));
    EXPECT_LT(whole.transform().forward().x, -0.99F) << "it faces the blast";
    ASSERT_TRUE(Reaches(whole, State::Dead));
    // The blasts on this zombie come to 3.5 in sum here and to 4 with the next one. Only then does
    // the corpse burst, at the amount that tore the other in a single blow.
    whole.Explode(0.5F, FORWARD);
    EXPECT_EQ(whole.state(), State::Dead) << "a corpse does not die again";
    whole.Explode(0.5F, FORWARD);
    EXPECT_EQ(whole.state(), State::Dead_Expode);
}

TEST_F(Zombies, KnockedDownKillThoseBehindAndShatterTheFrozen) {
    Zombie_Animated& first = range.AddZombie("clerk", {0, 0, 0});
    Zombie_Animated& behind = range.AddZombie("patrolman", {0, 0, 1.5F});
    Zombie_Animated& second = range.AddZombie("clerk", {9, 0, 0});
    Zombie_Animated& frozen = range.AddZombie("cook", {9, 0, 2});
    frozen.Freeze();
    game.Wait(0.2);
    // The impulse throws the body along +Z into the zombie 1.5 m behind it. The second pair, 9 m
    // aside, does the same with a frozen one, which shatters instead of dying.
    EXPECT_TRUE(first.HurtWithImpulse(1, FORWARD, 11, true));
    second.HurtWithImpulse(1, FORWARD, 11, true);
    EXPECT_TRUE(Reaches(first, State::Dead));
    EXPECT_FALSE(behind.Alive());
    EXPECT_EQ(frozen.state(), State::FrozenBroken);
    EXPECT_FALSE(frozen.Explode(100, FORWARD)) << "nothing is left of it to burst";
}

TEST_F(Zombies, WithoutACapsuleDieAndComeBackAsTheOthers) {
    const test::TempFolder content;
    for (const char* kind : {"clerk", "cook"}) {
        // A null component in the JSON takes it out of the prefab that is extended. The doubled
        // braces are how fmt writes a single one.
        content.Write(std::string("Zombies/") + kind + "_bare.json",
                      fmt::format(R"({{"extends": "Zombies/{}", "components": {{"CapsuleCollider": null}}}})", kind));
    }
    // The prefabs have to be on disk and their folder known to Resources before AddZombie asks for
    // them by name.
    engine::Resources::AddRoot(content.path());

    for (const char* kind : {"clerk_bare", "cook_bare"}) {
        Zombie_Animated& zombie = range.AddZombie(kind, {0, 0, 0});
        ASSERT_FALSE(zombie.GetComponent<engine::CapsuleCollider>()) << kind;
        EXPECT_TRUE(zombie.Hurt(zombie._Health, FORWARD, false)) << kind;
        EXPECT_TRUE(Reaches(zombie, State::Dead)) << kind;
        EXPECT_TRUE(zombie.Explode(100, FORWARD)) << kind;
        EXPECT_EQ(zombie.state(), State::Dead_Expode) << kind;

        zombie.Deactivate();
        zombie.Reset(1);
        EXPECT_TRUE(zombie.Alive()) << kind;
        // Read after the reset, so that it is the layer of a living zombie which freezing must
        // leave alone.
        const int layer = zombie.gameObject().layer();
        zombie.Freeze();
        EXPECT_EQ(zombie.state(), State::Frozen) << kind;
        EXPECT_EQ(zombie.gameObject().layer(), layer) << kind << ": with no capsule there is nothing to let through";
        engine::DestroyNow(&zombie.gameObject());
    }
}

TEST_F(Zombies, KeepTheirShadowAgainstAWall) {
    Zombie_Animated& zombie = range.AddZombie("clerk", {0, 0, 3});
    range.AddWall({0, 1, 2}, {4, 2, 0.5F});
    zombie.Attack(&DummyTarget::StandAt({0, 0, -5}));
    game.Wait(2);
    // The wall stands between the zombie and its target, so after 2 s it is still pressing against
    // the far side.
    EXPECT_GT(zombie.Pos().z, 2);
    EXPECT_EQ(ObjectsNamed("shadow").size(), 1);
}

TEST_F(Zombies, AreHitWhereTheirBonesPoseThem) {
    Zombie_Animated& zombie = range.AddZombie("clerk", {0, 0, 5});
    // The ray starts 5 m in front of the head and is worked out once, while the zombie stands.
    // After the death the same ray passes over the lying body, so the hit test must follow the
    // current pose.
    const engine::Ray atHead{zombie.headPosition() + Vec3(0, 0.2F, -5), FORWARD};
    const auto hit = zombie.Raycast(atHead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->bone, zombie.head());
    EXPECT_LT(hit->point.z, zombie.headPosition().z) << "on the near side";

    zombie.Hurt(1, FORWARD, false);
    game.Wait(2);
    EXPECT_FALSE(zombie.Raycast(atHead));
}

// Skinning has to go through all four slots of a vertex: stopping at the first zero weight would
// lose the moved bone's half.
TEST_F(Zombies, AreSkinnedFromEveryInfluenceOfAVertexEvenAfterAnEmptySlot) {
    engine::Transform& still = engine::GameObject::Create("still").transform();
    engine::Transform& moved = engine::GameObject::Create("moved").transform();
    moved.setPosition({2, 0, 0});
    // Half on each bone, with the second half written after an empty slot: the triangle lies 1 m to the right.
    const engine::BoneWeight halves{.bones = {0, 0, 1, 0}, .weights = {0.5F, 0, 0.5F, 0}};
    engine::Mesh mesh({.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                       .boneWeights = {halves, halves, halves},
                       .bindPoses = {engine::Mat4(1), engine::Mat4(1)},
                       .subMeshes = {{0, 1, 2}}});
    auto& skin = engine::GameObject::Create("body").AddComponent<engine::SkinnedMeshRenderer>();
    // The mesh and bones are set before the helper's Init, which receives the finished skin.
    skin._Mesh = &mesh;
    skin._Bones = {&still, &moved};

    bmor::SkinnedCollisionHelper helper;
    helper.Init(skin);
    // The moved triangle covers x 1 to 2, so this ray meets it 0.2 m from its corner. The last ray
    // goes through where the triangle would lie unmoved and must miss.
    const auto hit = helper.Raycast({{1.2F, 0.2F, -5}, FORWARD});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 1.2F, 1e-4F);
    EXPECT_NEAR(hit->point.z, 0, 1e-4F);
    EXPECT_FALSE(helper.Raycast({{0.2F, 0.2F, -5}, FORWARD}));
}

TEST_F(Zombies, AreListedOnce) {
    Zombie_Animated& zombie = range.AddZombie("clerk", {0, 0, 5});
    // AddZombie has already listed it, so adding it again must change nothing. One removal is then
    // enough, and a target given to all enemies no longer reaches it.
    App::enemies()->AddEnemy(&zombie);
    EXPECT_EQ(App::enemies()->Enemies().size(), 1);
    App::enemies()->RemoveEnemy(&zombie);
    App::enemies()->SetEnemiesTarget(&DummyTarget::StandAt({}));
    EXPECT_FALSE(zombie.hasTarget());
}

TEST(ZombieClips, AreDrawnByWeight) {
    // Answers the index of the chosen clip, as its distance from the start of the set. The random
    // source is replaced by a fixed value, so each draw is known beforehand.
    const auto drawn = [](float first, float second, float value) {
        const ZombieAnimations::Set set{{nullptr, 1, first}, {nullptr, 1, second}};
        ks::Rand::SetSource([value] { return value; });
        return ZombieAnimations::GetRandomAnimation(set) - set.data();
    };
    // The weights 1 and 3 add up to 4. A value of 0.25 gives 1, which still falls to the first
    // clip, and 0.26 gives 1.04, which falls to the second. When all weights are 0, the first clip
    // is taken.
    EXPECT_EQ(drawn(1, 3, 0.25F), 0);
    EXPECT_EQ(drawn(1, 3, 0.26F), 1);
    EXPECT_EQ(drawn(0, 0, 0.9F), 0);
    // The source is shared by everything that draws random numbers, so the fixed one is taken out
    // again.
    ks::Rand::SetSource({});
}

}  // namespace
