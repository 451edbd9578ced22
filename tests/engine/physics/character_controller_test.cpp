/*
 * Walks a CharacterController through small worlds of boxes, slopes and figures and checks where
 * it ends, what it touched and whether it is grounded. Start puts a new runner with its own
 * witness into the scene, and Run moves it in equal strides and returns the touches too high to be
 * steps. The expected positions share one geometry: the runner is a capsule of radius 0.35 that
 * keeps a gap of 0.01, so it stands at 0.01 above a floor and stops 0.36 before a wall.
 */
#include <random>

#include "engine/physics/physics_scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Added to walking moves because a move that doesn't go down leaves the runner ungrounded.
const Vec3 PRESS_DOWN{0, -0.1F, 0};
constexpr float STRIDES[] = {0.002F, 0.05F, 0.17F, 1, 4};  // from slow motion to a very long frame

class ControllerTest : public PhysicsScene {
protected:
    /// A fresh runner, in place of the last one.
    void Start(Vec3 position) {
        // The old runner goes first, or the new one could collide with it.
        if (runner) DestroyNow(&runner->gameObject());
        runner = &Runner(position);
        witness = &Watch(*runner);
    }

    /// Answers the touches above the step zone, which are those that a game takes for obstacles.
    std::vector<Witness::Touch> Run(Vec3 way, float stride) {
        std::vector<Witness::Touch> obstacles;
        // The number of moves is rounded, so the distance is only nearly that of the way: 4 at a
        // stride of 0.17 gives 24 moves, or 4.08.
        for (int moves = RoundToInt(Length(way) / stride); moves > 0; --moves) {
            // Cleared before each move, so that a touch is judged against the position its own
            // move led to and is counted once.
            witness->touches.clear();
            runner->Move(Normalize(way) * stride + PRESS_DOWN);
            for (const Witness::Touch& touch : witness->touches) {
                if (touch.point.y > position().y + runner->stepOffset()) obstacles.push_back(touch);
            }
        }
        return obstacles;
    }

    Vec3 position() const { return runner->transform().position(); }

    Ref<CharacterController> runner;
    Ref<Witness> witness;
};

TEST_F(ControllerTest, SeamsOfFloorsAndWallsGiveOnlyTheFacesNormals) {
    for (const float yaw : {0.0F, 90.0F, 180.0F, 37.0F}) {
        GameObject& street = Place("street", {});
        for (float z = 0; z < 60; z += 3.7F) {
            // As children of the street, the pieces are laid out in plain coordinates and then
            // moved and turned together by one SetPose.
            Box("floor", {-4, -1, z}, {4, 0, z + 3.7F}).transform().SetParent(&street.transform());
            Box("wall", {1, 0, z}, {2, 4, z + 3.7F}).transform().SetParent(&street.transform());
        }
        // Far out, where rounding leaves no two pieces flush.
        Transform& frame = street.transform();
        frame.SetPose({3111.3F, 7.7F, -4222.9F}, Euler(0, yaw, 0));

        for (const float stride : {0.05F, 0.17F, 1.0F}) {
            Start(frame.TransformPoint({0.5F, 0, 1}));
            for (int i = 0; i < RoundToInt(50 / stride); ++i) {
                // For 25 moves of every 50 the runner also drifts right, so it presses into the
                // wall and slides along its seams, then walks straight on.
                runner->Move(frame.forward() * stride + frame.right() * (i % 50 < 25 ? stride / 3 : 0) + PRESS_DOWN);
                ASSERT_TRUE(runner->isGrounded());
            }
            // In the street's own coordinates the result is the same for each yaw: x is 1 - 0.36,
            // and z is the start at 1 plus 50.
            EXPECT_THAT(frame.InverseTransformPoint(position()), IsNear(Vec3(0.64F, 0.01F, 51), 0.3F));
            for (const Witness::Touch& touch : witness->touches) {
                ASSERT_LT(Angle(touch.normal, touch.name == "floor" ? UP : -frame.right()), 4) << yaw << " " << stride;
            }
        }
        DestroyNow(&street);
    }
}

TEST_F(ControllerTest, EveryObstacleIsEitherClimbedOrReportedAboveTheStepZone) {
    Floor();
    for (const float height : {0.02F, 0.15F, 0.3F, 0.39F, 0.43F, 0.5F, 1.0F, 5.0F}) {
        BoxCollider& block = Box("block", {-3, 0, 2}, {3, height, 9});
        for (const float stride : STRIDES) {
            SCOPED_TRACE(testing::Message() << "height " << height << ", stride " << stride);
            Start({});
            const auto obstacles = Run({0, 0, 4}, stride);
            if (height < runner->stepOffset()) {
                EXPECT_THAT(obstacles, IsEmpty());
                // The tolerance leaves room for the rounded number of moves, which can overshoot
                // by 0.08.
                EXPECT_THAT(position(), IsNear(Vec3(0, height + 0.01F, 4), 0.09F));
            } else {
                ASSERT_FALSE(obstacles.empty());
                EXPECT_THAT(obstacles.front().normal, IsNear(-FORWARD, 1e-5F));
                // The block's face is at z = 2, and 2 - 0.35 - 0.01 = 1.64, whatever the stride.
                EXPECT_THAT(position(), IsNear(Vec3(0, 0.01F, 1.64F), 1e-3F));
            }
            EXPECT_TRUE(runner->isGrounded());
        }
        DestroyNow(&block.gameObject());
    }
}

TEST_F(ControllerTest, AWallOfLowBlocksIsNoStaircase) {
    Floor();
    // Seven rows with flush fronts, 2.1 high together. No row leaves a ledge to stand on, so the
    // wall has to count as one obstacle and not as seven steps.
    for (float y = 0; y < 2; y += 0.3F) Box("brick", {-3, y, 2}, {3, y + 0.3F, 3});
    Start({});
    EXPECT_FALSE(Run({0, 0, 20}, 0.17F).empty());
    EXPECT_THAT(position(), IsNear(Vec3(0, 0.01F, 1.64F), 1e-3F));
}

TEST_F(ControllerTest, WalksUpGentleSlopesAtFullSpeedAndNotUpSteepOnes) {
    Floor();
    Transform& ramp = Box("ramp", {-3, -0.05F, -8}, {3, 0.05F, 12}).transform();
    ramp.setRotation(Euler(-25, 0, 0));
    Start({0, 0, -1});
    EXPECT_THAT(Run({0, 0, 8}, 0.2F), IsEmpty());
    // At z = 7, 5 past the ramp's middle, its surface is at 5 * tan 25° + 0.05 / cos 25°, about
    // 2.39. The round foot touches it off-centre, which adds 0.36 / cos 25° - 0.35, about 0.05.
    // Reaching z = 7 from -1 shows that the climb cost no horizontal distance.
    EXPECT_THAT(position(), IsNear(Vec3(0, 2.43F, 7), 0.05F));

    ramp.setRotation(Euler(-65, 0, 0));
    Start({0, 0, -1});
    Run({0, 0, 8}, 0.2F);
    EXPECT_LT(position().y, 0.4F);
}

TEST_F(ControllerTest, AStepAboveItsOwnHeightClimbsCarsAndStillPassesUnderSigns) {
    Floor();
    Box("sign", {-3, 2.2F, 2}, {3, 6, 3});
    Box("bus", {-3, 0, 6}, {3, 2.8F, 12});
    Box("house", {-3, 0, 12}, {3, 9, 14});
    Start({});
    // A step of 3 would lift the runner into the sign, whose underside is at 2.2, so it has to
    // pass below. It then climbs the bus to 2.8 + 0.01 and stops at the house, at 12 - 0.36.
    runner->setStepOffset(3);
    Run({0, 0, 20}, 0.2F);
    EXPECT_THAT(position(), IsNear(Vec3(0, 2.81F, 11.64F), 1e-3F));
}

TEST_F(ControllerTest, RestsInCornersAndNeverPassesAThinWall) {
    Floor();
    Box("end", {-9, 0, 5}, {9, 3, 5.02F});
    Transform& side = Box("side", {0.99F, 0, -4}, {1.01F, 3, 14}).transform();
    for (const float yaw : {0.0F, -40.0F, 40.0F}) {
        side.setRotation(Euler(0, yaw, 0));
        Start({-4, 0, 2});
        const Vec3 push = yaw > 0 ? Vec3(1, 0, 0.6F) : Vec3(0.5F, 0, 1);
        Run(push * 200.0F, 0.2F);
        const Vec3 wedged = position();
        // Alternates small pushes with ones of more than 30 units, far beyond the walls' thickness
        // of 0.02. Neither kind may shift the runner from its corner or carry it through.
        for (int i = 0; i < 1000; ++i) runner->Move(push * (i % 2 == 0 ? 0.1F : 30) + PRESS_DOWN);
        EXPECT_THAT(position(), IsNear(wedged, 1e-3F)) << yaw;
        EXPECT_NEAR(wedged.z, 4.64F, 1e-3F) << yaw;
    }
}

TEST_F(ControllerTest, NeverEndsInsideAnything) {
    // The fixed seed gives the same rubble and the same walk on every run with the same standard
    // library.
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    Box("floor", {-500, -1, -500}, {500, 0, 500});
    for (int i = 0; i < 60; ++i) {
        const Vec3 at(between(-9, 9), between(-0.5F, 1.5F), between(2, 20));
        Box("rubble", at, at + Vec3(between(0.1F, 2), between(0.1F, 2), between(0.1F, 2)))
            .transform()
            .setRotation(Euler(i % 2 == 0 ? between(0, 90) : 0, between(0, 90), 0));
    }
    Start({});
    for (int i = 0; i < 20'000; ++i) {
        // A weak pull towards the middle of the rubble, 1% of the distance per move, keeps the
        // random walk from leaving it.
        const Vec3 homeward = Flat(Vec3(0, 0, 11) - position()) * 0.01F;
        runner->Move(homeward + Vec3(between(-0.6F, 0.6F), between(-0.4F, 0.2F), between(-0.6F, 0.6F)));
        // Three spheres along the capsule, from its foot at 0 to its top at 1.8. They leave out
        // the gap of 0.01, so resting against something is no overlap.
        for (const float height : {0.35F, 0.9F, 1.45F}) {
            ASSERT_THAT(Physics::OverlapSphere(position() + UP * height, 0.35F, LayerMask::Of(0)), IsEmpty()) << i;
        }
    }
}

TEST_F(ControllerTest, IsGroundedOnlyByAMoveThatWentDown) {
    Floor();
    Start({});
    for (const float dy : {0.0F, 1e-4F}) {
        runner->Move(PRESS_DOWN);
        EXPECT_TRUE(runner->isGrounded());
        runner->Move({0, dy, 0});
        EXPECT_FALSE(runner->isGrounded());
    }

    runner->transform().SetPose({0, 5, 0}, Euler(0, 90, 20));
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        // SimpleMove takes a speed and ignores its height: 50 upwards doesn't stop the fall. Nor
        // does the runner's own rotation turn the direction, as the end at x = 2, z = 0 shows.
        runner->SimpleMove({1, 50, 0});
        EXPECT_EQ(runner->isGrounded(), frame >= 60) << frame;
    }
    EXPECT_THAT(position(), IsNear(Vec3(2, 0.01F, 0), 1e-3F));
}

TEST_F(ControllerTest, MeetsOnlyWhatTheMatrixSaysAsOfNow) {
    Floor();
    Figure("thin", {0, 0, 2});
    Crate("crate", {0, 0.5F, 3}, 1);
    Figure("fat", {0, 0, 5}, "enemy_fat");
    Start({});
    // The figure and the crate nearer to the start are passed without an obstacle touch, so the
    // first one is "fat".
    EXPECT_EQ(Run({0, 0, 8}, 0.2F).at(0).name, "fat");

    Physics::SetLayersCollide(LayerNumber("enemy_fat"), LayerNumber("player"), false);
    EXPECT_THAT(Run({0, 0, 8}, 0.2F), IsEmpty());
    // The matrix belongs to Physics and not to this runner, so the pair is set back.
    Physics::SetLayersCollide(LayerNumber("enemy_fat"), LayerNumber("player"), true);
}

TEST_F(ControllerTest, EntersTriggersFromTheStartAndKeepsItsChildrensApart) {
    Box("fire", {-1, 0, -1}, {1, 2, 1}, "player_trigger").setTrigger(true);
    Box("lesson", {-1, 0, 4}, {1, 2, 5}, "player_trigger").setTrigger(true);
    Start({});
    // A trigger of its own on the runner's layer, carried along as a child. Its events must reach
    // its own witness and not the runner's.
    RigidBody& feeler = Figure("feeler", {0, 0, 2}, "player");
    feeler.setKinematic(true);
    feeler.GetComponent<Collider>()->setTrigger(true);
    feeler.transform().SetParent(&runner->transform());
    const Witness& felt = Watch(feeler);

    game.Step(3);
    EXPECT_THAT(witness->events, ElementsAre("enter fire"));
    // One move, two results: the runner goes from 0 to 2 and leaves the fire, which ends at 1,
    // while the feeler goes from 2 to 4 and reaches the lesson.
    runner->Move({0, 0, 2});
    game.Step(3);
    EXPECT_THAT(witness->events, ElementsAre("enter fire", "exit fire"));
    EXPECT_THAT(felt.events, ElementsAre("enter lesson"));
}

}  // namespace
}  // namespace engine
