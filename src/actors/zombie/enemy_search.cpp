/*
 * Asks the physics engine for colliders on the enemy layers that overlap a sphere, and keeps the
 * living zombies among them.
 */
#include "actors/zombie/enemy_search.h"

#include "actors/zombie/enemy.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"

namespace ks {

std::vector<Enemy*> FindLivingEnemies(engine::Vec3 center, float radius) {
    std::vector<Enemy*> found;
    for (const engine::Collider* collider : engine::Physics::OverlapSphere(center, radius, Layers::enemies())) {
        auto* enemy = collider->GetComponent<Enemy>();
        // A collider whose object yields no Enemy is passed over, as is a corpse.
        if (enemy && enemy->Alive()) found.push_back(enemy);
    }
    return found;
}

}  // namespace ks
