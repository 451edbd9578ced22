#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace ks {

class Enemy;

/// The living zombies whose bodies reach into the sphere, whether they are awake or not.
std::vector<Enemy*> FindLivingEnemies(engine::Vec3 center, float radius);

}  // namespace ks
