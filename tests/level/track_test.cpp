/*
 * Moves a TrackFollower along a small T-junction by exact distances and compares its position,
 * direction and lane with values worked out by hand. The lanes of the road in lie at x = -2, 0 and
 * 2, and those of the crossing road at z = 18, 20 and 22. The last two tests leave the follower:
 * one frees a very long chain of track points, the other walks a TrackFinisher along scene points.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "level/track/track_finisher.h"
#include "level/track/track_follower.h"
#include "level/track/track_point.h"
#include "support/game_harness.h"
#include "support/t_junction.h"

namespace ks {
namespace {

using engine::Vec3;
using enum NextPointSelector;

// The length of a quarter circle with a radius of 3 m: 3 * pi / 2.
constexpr float ARC = 4.712389F;

// Returns an AssertionResult, so that a failure shows the actual position. Up to 1 mm of rounding
// is accepted.
testing::AssertionResult IsAt(Vec3 actual, Vec3 expected) {
    if (engine::Distance(actual, expected) < 0.001F) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at " << actual.x << ", " << actual.y << ", " << actual.z;
}

/// Three lanes 2 m apart, turns of 3 m, and a junction 20 m ahead. Time counts in metres run.
TrackFollower Follower(int line, float distance = 0) {
    TrackFollower follower;
    follower.Reset(test::MakeTJunction(20), line, 3, 2, 3);
    follower.Move(distance, 1, 1);
    return follower;
}

TEST(Track, BadValuesLeaveTheFollowerOffTheTrack) {
    // Lanes count from 0 to 2, so 3 is out of range. The follower then stays at the origin and
    // refuses everything, even though Move has run.
    TrackFollower follower = Follower(3, 5);
    EXPECT_TRUE(IsAt(follower.CurrentPosition(), {}) && IsAt(follower.CurrentDirection(), engine::FORWARD));
    EXPECT_FALSE(follower.SwitchLine(true) || follower.Turn(left) || follower.NoWay() || follower.CurrentToPoint());
}

TEST(Track, ASwitchStaysOnTheRoadAndCanBeTakenBack) {
    TrackFollower follower = Follower(0);
    // Lane 0 is the leftmost, so there is nothing further left; the second switch to the right is
    // refused because one is under way.
    EXPECT_FALSE(follower.SwitchLine(true));
    ASSERT_TRUE(follower.SwitchLine(false));
    EXPECT_FALSE(follower.SwitchLine(false));
    EXPECT_TRUE(IsAt(follower.Move(1, 1, 1), {-1, 0, 1}));

    // The way back starts from the body's real place, x = -1.4, not from the computed -1. Half a
    // metre leads to -1.9, and the next half stops at the lane, -2. The height of 5 is ignored.
    ASSERT_TRUE(follower.RollbackLineSwitch({-1.4F, 5, 1}));
    EXPECT_NEAR(follower.LineSwitchPhase(), 0.5, 1e-5);
    EXPECT_TRUE(IsAt(follower.Move(0.5F, 1, 1), {-1.9F, 0, 1.5F}));
    EXPECT_TRUE(IsAt(follower.Move(0.5F, 1, 1), {-2, 0, 2}));

    ASSERT_TRUE(follower.SwitchLine(false));
    // A switch takes 2 m, so a step of 3 m must stop sideways at the lane while z runs on to 5.
    EXPECT_TRUE(IsAt(follower.Move(3, 1, 1), {0, 0, 5}));
    EXPECT_EQ(follower.CurrentLine(), 1);

    // Leftwards the body stands on the other side of its lane, and the way back is just as long.
    TrackFollower leftwards = Follower(2);
    ASSERT_TRUE(leftwards.SwitchLine(true));
    EXPECT_TRUE(IsAt(leftwards.Move(1, 1, 1), {1, 0, 1}));
    ASSERT_TRUE(leftwards.RollbackLineSwitch({1.4F, 5, 1}));
    EXPECT_NEAR(leftwards.LineSwitchPhase(), 0.5, 1e-5);
    EXPECT_TRUE(IsAt(leftwards.Move(0.5F, 1, 1), {1.9F, 0, 1.5F}));
}

TEST(Track, ATurnLeadsIntoTheNearestLaneThatCanStillBeReached) {
    struct Case {
        NextPointSelector way;
        float chosenAt;
        int line;
        float laneZ;
    };
    // An arc begins 3 m before its lane, at z = 15, 17 or 19. Chosen at 16, the first is missed
    // and the lane at 20 is taken. Turning left mirrors the lane numbers.
    for (const auto [way, chosenAt, line, laneZ] : {Case{right, 1, 2, 18},
                                                    {right, 16, 1, 20},
                                                    {right, 18, 0, 22},
                                                    {left, 1, 0, 18},
                                                    {left, 16, 1, 20},
                                                    {left, 18, 2, 22}}) {
        TrackFollower follower = Follower(0, chosenAt);
        ASSERT_TRUE(follower.Turn(way));
        // One step over the whole arc, and a metre more.
        const float side = way == right ? 1 : -1;
        // For right at 1 the step is 14 m straight, the arc and 1 m more. The arc shifts x by 3
        // and the last metre by 1, so x ends at -2 + 4 = 2.
        EXPECT_TRUE(IsAt(follower.Move(laneZ - 3 - chosenAt + ARC + 1, 1, 1), {-2 + side * 4, 0, laneZ}));
        EXPECT_TRUE(IsAt(follower.CurrentDirection(), {side, 0, 0}));
        EXPECT_EQ(follower.CurrentLine(), line);
    }
    // At 19 even the last arc can no longer be taken.
    EXPECT_FALSE(Follower(1, 19).Turn(right));
    EXPECT_FLOAT_EQ(Follower(1, 15).DistanceToTurnSegment_Left(), -2);
}

TEST(Track, OnATurnTheMiddleFollowsTheRunnerWithoutAnError) {
    const test::LogWatch log;
    TrackFollower follower = Follower(2, 10);
    EXPECT_TRUE(IsAt(follower.currentMiddlePoint(), {0, 0, 10}));
    follower.Turn(right);
    const float diagonal = 3 / std::sqrt(2.0F);
    // The arc begins at z = 15 around the centre (5, 0, 15); half of it ends 45 degrees round.
    EXPECT_TRUE(IsAt(follower.Move(5 + ARC / 2, 1, 1), {5 - diagonal, 0, 15 + diagonal}));
    EXPECT_NEAR(follower.TurnPhase(), 0.5, 1e-4);
    EXPECT_TRUE(IsAt(follower.currentMiddlePoint(), follower.CurrentPosition()));
}

TEST(Track, ASwitchAtAnyMomentOfATurnNeverJumps) {
    // The follower begins at 16 and its arc at 17, so the switches fall before, on and after the
    // turn. Values below 16 add no run first.
    for (float switchAt = 14; switchAt < 24; switchAt += 0.45F) {
        for (const bool toLeft : {true, false}) {
            TrackFollower follower = Follower(1, 16);
            follower.Turn(right);
            follower.Move(std::max(switchAt - 16, 0.0F), 1, 1);
            ASSERT_TRUE(follower.SwitchLine(toLeft));
            for (int step = 0; step < 120; ++step) {
                const Vec3 before = follower.CurrentPosition();
                ASSERT_LT(engine::Distance(before, follower.Move(0.1F, 1, 1.25F)), 0.3) << switchAt;
            }
            EXPECT_TRUE(IsAt(follower.CurrentDirection(), engine::RIGHT));
        }
    }
}

TEST(Track, WithoutATurnTheWayEndsAcrossTheJunction) {
    TrackFollower follower = Follower(1, 30);
    EXPECT_TRUE(follower.NoWay());
    // The way ends at the far lane of the crossing road, 20 + 2 = 22, and more running does not go
    // beyond it.
    EXPECT_TRUE(IsAt(follower.Move(1, 1, 1), {0, 0, 22}));
}

TEST(Track, AVeryLongTrackIsFreedWithoutRecursion) {
    auto point = std::make_shared<LevelTrackPoint>("", "");
    const std::weak_ptr<LevelTrackPoint> last = point;
    for (int i = 0; i < 500'000; ++i) {
        // Builds the chain from its end, each new point leading to the one before, so that point
        // holds the head and last watches the far end.
        const auto next = std::exchange(point, std::make_shared<LevelTrackPoint>("", ""));
        point->SetForwardLevelTrackPoint(next);
    }
    // Destructors that called each other would nest 500,000 deep here and overflow the stack.
    point.reset();
    EXPECT_TRUE(last.expired());
}

TEST(Track, TheFinishWalkGoesOnPastThePointThatTheCameraWatches) {
    const test::GameHarness game;
    TrackPoint* first = nullptr;
    // Goes from 12 down to 1, so that each point can link to the one made before it, and first
    // ends at z = 1.
    for (float z = 12; z > 0; --z) {
        auto& point = engine::GameObject::Create("point").AddComponent<TrackPoint>();
        point.transform().setPosition({0, 0, z});
        point.ForwardPoint = std::exchange(first, &point);
    }
    TrackFinisher walk;
    walk.Init({}, first);
    EXPECT_TRUE(IsAt(walk.FinishPointPosition(), {0, 0, 9}));
    EXPECT_TRUE(IsAt(walk.Move(1.5F, 1), {0, 0, 1.5F}));
    // These ten metres lead to 11.5, beyond the watched point at 9, yet the walk is not over. The
    // next metre is cut short at the last point, 12.
    for (int step = 0; step < 20; ++step) walk.Move(0.5F, 1);
    EXPECT_FALSE(walk.FinishPointReached());
    EXPECT_TRUE(IsAt(walk.Move(1, 1), {0, 0, 12}) && walk.FinishPointReached());
}

}  // namespace
}  // namespace ks
