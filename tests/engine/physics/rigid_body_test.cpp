/*
 * Runs rigid bodies through the game loop and checks where they end up, how fast they move and
 * which callbacks they raise. Each test places its objects, changes them through the body or the
 * transform, lets the game step, and then compares the result with a value that follows from the
 * shapes, masses and speeds. Several tests change something in the middle of a run, such as a
 * layer, a collider's height or the floor's position, because the simulation must pick that up
 * without being told.
 */
#include "engine/host/time.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using testing::ElementsAre;

using BodyTest = PhysicsScene;

TEST_F(BodyTest, ALandingIsReportedOnceToBothSidesAndAgainAfterPooling) {
    const Witness& floor = Watch(Floor());
    RigidBody& zombie = Figure("zombie", {0, 1, 0});
    const Witness& witness = Watch(zombie);
    game.Wait(3);
    EXPECT_THAT(witness.events, ElementsAre("hit floor"));
    EXPECT_THAT(witness.touches.at(0).normal, IsNear(UP, 1e-3F));
    EXPECT_THAT(floor.touches.at(0).normal, IsNear(-UP, 1e-3F));
    EXPECT_THAT(zombie.transform().position(), IsNear(Vec3(), 0.02F));

    zombie.AddImpulse({9, 0, 0});
    zombie.gameObject().SetActive(false);
    zombie.gameObject().SetActive(true);
    // Switching the object off drops the impulse given just before, so a pooled figure doesn't
    // come back with its old speed.
    EXPECT_EQ(zombie.velocity(), Vec3());
    game.Step(5);
    // The figure hasn't left the floor, but coming back starts its contact afresh, hence the
    // second report.
    EXPECT_THAT(witness.events, ElementsAre("hit floor", "hit floor"));
}

TEST_F(BodyTest, FiguresWalkLevelOverSeamsFarFromTheOrigin) {
    const Vec3 origin(3000, 0, -4000);
    for (float z = -10; z < 40; z += 5) Box("floor", origin + Vec3(-30, -1, z), origin + Vec3(30, 0, z + 5));
    std::vector<RigidBody*> walkers;
    // The remainder keeps the sign of i, so the walkers start in rows at -5, 0 and 5. The one at
    // index 15 has i = 0 and starts at the origin of the strip.
    for (int i = -15; i < 15; ++i) walkers.push_back(&Figure("zombie", origin + Vec3(i, 0.01F, i % 2 * 5)));
    for (int frame = 0; frame < 600; ++frame) {
        for (RigidBody* walker : walkers) {
            ASSERT_NEAR(walker->transform().position().y, 0, 0.015F) << frame;
            walker->transform().setRotation(Euler(0, frame, 0));
            // Keeps the vertical speed that the simulation has given, so gravity and contacts
            // still decide the height while the walk is forced.
            walker->setVelocity({0, walker->velocity().y, 2});
        }
        game.Step();
    }
    EXPECT_THAT(walkers[15]->transform().position() - origin, IsNear(Vec3(0, 0, 19.5F), 0.6F));
}

TEST_F(BodyTest, ASleeperFallsWhenItsFloorGoes) {
    BoxCollider& floor = Floor();
    RigidBody& crate = Crate("crate", {0, 0.3F, 0});
    // The collider's underside is now 0.25 - 0.1 = 0.15 below the object's position, which is the
    // resting height expected further down.
    crate.GetComponent<Collider>()->setCenter({0, 0.1F, 0});
    game.Wait(3);
    EXPECT_NEAR(crate.transform().position().y, 0.15F, 0.01F);
    floor.transform().setPosition({500, 0, 0});
    game.Wait(1);
    EXPECT_LT(crate.transform().position().y, -4);
}

TEST_F(BodyTest, AResizedCapsuleAndABodyOfTwoPiecesSettleOnTheirShapes) {
    Floor();
    RigidBody& zombie = Figure("zombie", {});
    RigidBody& table = Crate("top", {5, 2, 0}, 1);
    // The foot has a collider but no body of its own, so as a child it becomes a piece of the
    // table. Its underside is at 0.5, 1.5 below the table's centre at 2, so the table must rest at
    // 1.5.
    Box("foot", {4.6F, 0.5F, -0.4F}, {5.4F, 1.5F, 0.4F}, "kickable").transform().SetParent(&table.transform());
    const Witness& witness = Watch(table);
    game.Wait(2);
    // With no height left the capsule is a ball of radius 0.35 around the centre at 0.9. Its
    // lowest point is 0.55 above the object's position, which therefore settles at -0.55.
    zombie.GetComponent<CapsuleCollider>()->setHeight(0);
    game.Wait(2);
    EXPECT_NEAR(zombie.transform().position().y, -0.55F, 0.02F);
    EXPECT_NEAR(table.transform().position().y, 1.5F, 0.02F);
    EXPECT_THAT(witness.events, ElementsAre("hit floor"));
}

TEST_F(BodyTest, ImpulsesForcesAndTheTimeScale) {
    RigidBody& body = Crate("crate", {});
    body._Mass = 2;
    // Twice the gravity, upward, on a mass of 2 cancels the weight, so the crate floats and the
    // impulses alone move it.
    body.gameObject().AddComponent<ConstantForce>()._Force = -Physics::gravity() * 2.0F;
    body.AddImpulseAtPoint({0, 0, 0.2F}, {-0.25F, 0, 0});
    EXPECT_THAT(body.velocity(), IsNear(Vec3(0, 0, 0.1F), 1e-5F));
    // The two impulses add up to 2, which on a mass of 2 is a speed of 1. The 120 steps at half
    // time scale make one second, so the crate ends one unit ahead.
    body.AddImpulse({0, 0, 1.8F});
    Time::setTimeScale(0.5F);
    game.Step(120);
    Time::setTimeScale(1);
    EXPECT_THAT(body.transform().position(), IsNear(FORWARD, 0.02F));
    // The first impulse acted 0.25 off centre, a turning impulse of 0.05. A cube of side 0.5 and
    // mass 2 has inertia 2 * 0.5 / 12 = 0.083, which gives 0.6 radians, about 34 degrees, in that
    // second.
    EXPECT_NEAR(EulerAngles(body.transform().rotation()).y, 33.5F, 1);

    body.setKinematic(true);
    // An impulse on a kinematic body is dropped, not saved up for when it turns dynamic again.
    body.AddImpulse(UP);
    body.setKinematic(false);
    EXPECT_EQ(body.velocity(), Vec3());

    body.transform().SetPose({1.25F, 0, 0}, Quat());
    body.AddExplosionImpulse(8, {}, 4, 1);
    // The crate's nearest point is 1 from the blast, a quarter of the radius, so 8 * 0.75 = 6
    // remains, or a speed of 3 for mass 2. The lift of 1 lowers the apparent source, which tilts
    // the push to 45 degrees.
    EXPECT_THAT(body.velocity(), IsNear(Normalize(Vec3(1, 1, 0)) * 3.0F, 1e-3F));
}

TEST_F(BodyTest, AKinematicBodyKicksAsHardAtAnyFrameRate) {
    Floor();
    std::vector<float> speeds;
    for (const int rate : {60, 10}) {
        game.SetFrameRate(rate);
        RigidBody& kicker = Figure("kicker", {}, "kicker");
        kicker.setKinematic(true);
        RigidBody& can = Crate("can", {0, 0.4F, 3}, 0.8F);
        game.Step();
        // Both rates move the kicker 4 units in 0.4 seconds: 24 frames of 1/6 unit, or 4 frames of
        // a whole unit. The can must take its speed from the motion, not from the size of the
        // jump.
        for (int frame = 1; frame <= rate * 4 / 10; ++frame) {
            kicker.transform().setPosition(FORWARD * (10.0F * frame / rate));
            game.Step();
        }
        speeds.push_back(can.velocity().z);
        DestroyNow(&kicker.gameObject());
        DestroyNow(&can.gameObject());
    }
    EXPECT_GT(speeds[0], 8);
    EXPECT_NEAR(speeds[1], speeds[0], 2);
}

TEST_F(BodyTest, ASmallFastBodyHitsAThinWall) {
    Box("wall", {-5, -5, 10}, {5, 5, 10.1F});
    // At 60 units per second and 60 steps per second a body covers a whole unit per step, ten
    // times the thickness of the wall, so checking overlaps at the ends of steps would miss it.
    for (const float speed : {8.0F, 23.0F, 31.0F, 60.0F}) {
        RigidBody& grenade = Crate("grenade", {}, 0.1F, "projectile");
        const Witness& witness = Watch(grenade);
        grenade.setUseGravity(false);
        grenade.setVelocity(FORWARD * speed);
        game.Wait(2);
        EXPECT_LT(grenade.transform().position().z, 10) << speed;
        EXPECT_THAT(witness.events, ElementsAre("hit wall")) << speed;
    }
}

TEST_F(BodyTest, AFlyingTriggerMeetsSceneryAndMayBeTakenApartInItsCallback) {
    const Witness& wall = Watch(Box("wall", {-5, -5, 5}, {5, 5, 6}));
    Box("fence", {-5, -5, 2}, {5, 5, 3}, "shot_through");
    RigidBody& stake = Crate("stake", {}, 0.5F, "projectile");
    Transform& transform = stake.transform();
    stake.GetComponent<Collider>()->setTrigger(true);
    stake.AddImpulse(FORWARD * 30.0F);
    Witness& witness = Watch(stake);
    witness.onEnter = [&](Collider&) {
        // Removes the body and switches off the collider while the physics is still reporting this
        // very contact. The wall must get its own callback all the same, and the stake stays where
        // it struck.
        DestroyNow(transform.GetComponent<RigidBody>());
        witness.gameObject().GetComponent<Collider>()->setEnabled(false);
    };
    game.Wait(1);
    EXPECT_THAT(witness.events, ElementsAre("enter wall"));
    EXPECT_THAT(wall.events, ElementsAre("enter stake"));
    EXPECT_NEAR(transform.position().z, 5, 0.3F);
}

TEST_F(BodyTest, ALayerChangeCountsAtOnce) {
    Floor();
    RigidBody& below = Crate("below", {0, 0.5F, 0}, 1);
    RigidBody& above = Crate("above", {0, 1.25F, 0});
    game.Wait(2);
    EXPECT_NEAR(above.transform().position().y, 1.25F, 0.02F);
    // The upper crate rests on this one. Once the layers no longer collide, it must drop through
    // to the floor, from 1.25 to half its own size, 0.25.
    below.gameObject().setLayer(LayerNumber("debris"));
    game.Wait(2);
    EXPECT_NEAR(above.transform().position().y, 0.25F, 0.05F);
}

TEST_F(BodyTest, TheSameTumbleEndsTheSameToTheBit) {
    const auto tumble = [this] {
        // Both runs must start from an empty scene, or the crates of the first would take part in
        // the second.
        Scene::Clear();
        Floor();
        std::vector<RigidBody*> crates;
        for (int i = 0; i < 40; ++i) crates.push_back(&Crate("crate", {i % 3 * 0.3F, 1 + i * 0.6F, i % 4 * 0.2F}));
        game.Step(300);
        std::vector<Vec3> ends;
        for (const RigidBody* crate : crates) ends.push_back(crate->transform().position());
        return ends;
    };
    const std::vector<Vec3> first = tumble();
    EXPECT_EQ(tumble(), first);
}

}  // namespace
}  // namespace engine
