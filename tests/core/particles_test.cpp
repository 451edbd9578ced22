/*
 * Emits an effect from a prefab and counts scene objects over time, to show that a copy is made of
 * each child with a particle system and that the copies remove themselves.
 */
#include "core/render/particles.h"

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "support/game_harness.h"

namespace ks {
namespace {

using engine::GameObject;

TEST(Particles, EachChildIsCopiedAndClearsItselfAway) {
    test::GameHarness game;
    GameObject& prefab = GameObject::Create("effect");
    prefab.SetActive(false);
    for (const float seconds : {1.0f, 5.0f}) {
        auto& system = GameObject::Create("part", &prefab.transform()).AddComponent<engine::ParticleSystem>();
        system._Duration = seconds;
        system._Rate = 10;
    }
    GameObject::Create("stray", &prefab.transform());
    // Counted with the prefab and its three children in place, so only the copies change it.
    const int before = engine::Scene::objectCount();

    Particles::EmitParticles(&prefab, engine::UP);
    EXPECT_TRUE(game.log().TakeError("unable to find particle system in stray"));
    // The child without a system is reported and skipped, and the others are still emitted.
    EXPECT_EQ(engine::Scene::objectCount(), before + 2);
    game.Wait(3);
    // After 3 seconds the one-second system is gone; after 7 so is the five-second one.
    EXPECT_EQ(engine::Scene::objectCount(), before + 1);
    game.Wait(4);
    EXPECT_EQ(engine::Scene::objectCount(), before);
}

}  // namespace
}  // namespace ks
