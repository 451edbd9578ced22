/*
 * Checks the scene queries (rays, sphere overlaps and capsule casts) against shapes whose answers
 * can be worked out by hand, and then against each other on random placements. No test here steps
 * the game, so a query must see moves, layer changes and switches made just before it.
 */
#include <random>

#include "engine/physics/physics_scene.h"

namespace engine {
namespace {

using testing::ElementsAre;

using QueryTest = PhysicsScene;

TEST_F(QueryTest, SeesMovesAndSwitchesWithNoStepBetween) {
    GameObject& sector = Place("sector", {});
    BoxCollider& floor = Floor();
    floor.transform().SetParent(&sector.transform());
    const Ray down{{500, 5, 0}, {0, -7, 0}};
    EXPECT_FALSE(Physics::Raycast(down));

    sector.transform().SetPose({500, 2, 0}, Euler(0, 90, 0));
    const auto hit = Physics::Raycast(down, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &floor);
    // The ray starts at height 5 and the floor's top is now at 2. The answer is 3 although the
    // direction has length 7, so distance is in world units, not in multiples of the direction.
    EXPECT_NEAR(hit->distance, 3, 1e-4F);
    EXPECT_THAT(hit->normal, IsNear(UP, 1e-5F));
    EXPECT_THAT(floor.bounds().max, IsNear(Vec3(550, 2, 50), 1e-3F));
    EXPECT_FALSE(Physics::Raycast(down, 2.9F));
    // This ray starts inside the slab, which spans heights 1 to 2, and must not report it.
    EXPECT_FALSE(Physics::Raycast({{500, 1.5F, 0}, -UP}));
    EXPECT_FALSE(Physics::Raycast({down.origin, {}}));

    floor.gameObject().setLayer(3);
    EXPECT_FALSE(Physics::Raycast(down, 10, LayerMask::Of(0)));
    sector.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down));
    sector.SetActive(true);
    EXPECT_TRUE(Physics::Raycast(down));
    floor.setTrigger(true);
    EXPECT_FALSE(Physics::Raycast(down));
}

TEST_F(QueryTest, OverlapsAndHitsComeInOrderAndByTheTrueShape) {
    Collider* far = Figure("far", {0, 0, 2}).GetComponent<Collider>();
    Collider* near = Figure("near", {0, 0, 1}).GetComponent<Collider>();
    // Its axis is 2.26 from the sphere's centre, so its surface is 1.91 away and out of reach. The
    // near corner of its bounding box is at 1.77, within 1.85, so a test of boxes alone would let
    // it in.
    Figure("only its box is in reach", {1.6F, 0, -1.6F});
    // The farther figure comes first because it was created first; the ray below sorts by distance
    // instead.
    EXPECT_THAT(Physics::OverlapSphere(UP, 1.85F), ElementsAre(far, near));

    const auto hits = Physics::RaycastAll({UP, FORWARD});
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_THAT(hits[1].point, IsNear(Vec3(0, 1, 1.65F), 1e-4F));
}

TEST_F(QueryTest, ACastCapsuleIgnoresTheFloorItGrazesButNotAnObstacleItStartsIn) {
    Floor();
    const auto cast = [] { return Physics::CapsuleCast({0, 0.3F, 0}, {0, 1.5F, 0}, 0.36F, FORWARD, 8); };
    EXPECT_FALSE(cast());
    Transform& car = Box("car", {0.3F, 0, 6}, {2, 1, 9}).transform();
    ASSERT_TRUE(cast());
    // The car's edge is 0.3 to the side of a capsule of radius 0.36, so they meet sqrt(0.36² -
    // 0.3²) = 0.199 before the face at 6.
    EXPECT_NEAR(cast()->distance, 5.801F, 1e-3F);
    car.setPosition({0, 0.5F, 0});
    EXPECT_TRUE(cast());
}

TEST_F(QueryTest, CastsAgreeWithMarchingOverlaps) {
    std::mt19937 random(3);
    const auto any = [&] { return Vec3(random() % 2001, random() % 2001, random() % 2001) / 1000.0F - 1.0F; };
    const auto touches = [](Vec3 a, Vec3 b, float radius) {
        // A step of 1/64 is exact in binary, so t lands on 1 and the far end is sampled too.
        for (float t = 0; t <= 1; t += 1.0F / 64) {
            if (!Physics::OverlapSphere(Lerp(a, b, t), radius).empty()) return true;
        }
        return false;
    };
    for (int i = 0; i < 200; ++i) {
        Transform& solid =
            i % 2 == 0 ? Box("box", -Vec3(1, 0.2F, 2), {1, 0.2F, 2}).transform() : Figure("figure", {}).transform();
        solid.setRotation(Euler(any() * 180.0F));
        const Vec3 a = Normalize(any()) * 6.0F, b = a + any(), direction = Normalize(any() - a);
        const auto hit = Physics::CapsuleCast(a, b, 0.4F, direction, 12);
        const float free = hit ? hit->distance : 12;
        // Walks back from the reported distance with a slightly thinner capsule, which must be
        // free all the way; the slightly thicker one below must touch just when the cast reported
        // a hit.
        for (float t = free; t > 0; t -= 0.1F) ASSERT_FALSE(touches(a + direction * t, b + direction * t, 0.399F)) << i;
        ASSERT_EQ(touches(a + direction * free, b + direction * free, 0.402F), hit.has_value()) << i;
        DestroyNow(&solid.gameObject());
    }
}

}  // namespace
}  // namespace engine
