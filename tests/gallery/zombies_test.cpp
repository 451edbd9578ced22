/*
 * Pictures a row of seven zombies walking, attacking, shot, dead, frozen and bursting. The fixture
 * places them and sets them walking towards the camera before each test, which then acts on all or
 * every second one and waits for the moment to picture.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "support/dummy_target.h"
#include "support/gallery.h"
#include "support/shooting_range.h"
#include "ui/renderer_2d.h"

namespace {

using engine::FORWARD;

/// Every kind of zombie in a row, seen from about where the runner's camera would be.
class ZombieGallery : public testing::Test {
protected:
    ZombieGallery() {
        auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
        camera.transform().SetPose({0, 3.2F, -4.5F}, engine::Euler(17, 0, 0));
        camera._CullingMask = ~Renderer2D::GetGuiLayersMask();
        float x = -5.4F;
        // The row runs from x -5.4 to 5.4 in steps of 1.8, with the punk in the middle at 0. Each
        // zombie gets a target straight ahead on the camera's side, so they walk side by side
        // without crossing.
        for (const char* kind : {"cook", "clerk", "roadworker", "punk", "waitress", "patrolman", "tourist"}) {
            zombies.push_back(&range.AddZombie(kind, {x, 0, 4}));
            zombies.back()->Attack(&test::DummyTarget::StandAt({x, 0, 0}));
            x += 1.8F;
        }
        game.Wait(1);
    }

    test::Gallery game;
    test::ShootingRange range{game};
    std::vector<Zombie_Animated*> zombies;
};

TEST_F(ZombieGallery, ZombiesAlive) {
    game.Picture("model_zombies_walking");
    // The new target stands one unit in front of each zombie, close enough to be attacked at once:
    // a zombie at z 3 gets one at z 2.
    for (Zombie_Animated* zombie : zombies) zombie->Attack(&test::DummyTarget::StandAt(zombie->Pos() - FORWARD));
    game.Wait(0.17);
    game.Picture("model_zombies_attacking");
}

TEST_F(ZombieGallery, ZombiesShot) {
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        // Odd places, the clerk, the punk and the patrolman, lose their heads, and the others die
        // of the plain hit. The head shot comes first, while the zombie is still alive.
        if (i % 2 == 1) zombies[i]->HeadShot();
        zombies[i]->Hurt(100, FORWARD, false);
    }
    game.Wait(0.12);
    game.Picture("model_zombies_shot");
    game.Wait(2);
    game.Picture("model_zombies_dead");
}

TEST_F(ZombieGallery, ZombiesFrozenAndBurst) {
    // Every second zombie freezes, from the cook to the tourist, but all explode below. The last
    // picture so shows frozen and unfrozen ones bursting side by side.
    for (std::size_t i = 0; i < zombies.size(); i += 2) zombies[i]->Freeze();
    game.Picture("model_zombies_frozen");
    for (Zombie_Animated* zombie : zombies) zombie->Explode(100, FORWARD);
    game.Wait(0.22);
    game.Picture("model_zombies_burst");
}

}  // namespace
