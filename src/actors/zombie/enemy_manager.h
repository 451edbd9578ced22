#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace ks {

class Enemy;
class IAttackTarget;

/// The zombies of one run that are within the runner's reach, alive or dead. It does not own them: one that is
/// destroyed while listed reads as null until the next update.
class EnemyManager {
public:
    EnemyManager();

    const std::vector<engine::Ref<Enemy>>& Enemies() const { return m_enemies; }

    // Both ignore null, and a zombie that is where it should be already.
    void AddEnemy(Enemy* enemy);
    void RemoveEnemy(Enemy* enemy);

    void SetEnemiesTarget(IAttackTarget* target);
    void UpdateEnemies(float dt);

private:
    std::vector<engine::Ref<Enemy>> m_enemies;
};

}  // namespace ks
