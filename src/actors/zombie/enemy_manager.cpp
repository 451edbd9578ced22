/*
 * Keeps the list of zombies to update and passes targets and ticks on to them. A flag on each
 * zombie mirrors its place in the list, so adding one twice is caught without a search.
 */
#include "actors/zombie/enemy_manager.h"

#include "actors/zombie/enemy.h"

namespace ks {
namespace {

constexpr std::size_t USUAL_MOST_ENEMIES = 128;

}  // namespace

EnemyManager::EnemyManager() { m_enemies.reserve(USUAL_MOST_ENEMIES); }

void EnemyManager::AddEnemy(Enemy* enemy) {
    if (!enemy || enemy->inUpdateQueue()) return;
    m_enemies.emplace_back(enemy);
    enemy->SetInUpdateQueue(true);
}

void EnemyManager::RemoveEnemy(Enemy* enemy) {
    if (!enemy || !enemy->inUpdateQueue()) return;
    std::erase(m_enemies, enemy);
    enemy->SetInUpdateQueue(false);
}

void EnemyManager::SetEnemiesTarget(IAttackTarget* target) {
    for (Enemy* enemy : m_enemies) {
        if (enemy) enemy->Attack(target);
    }
}

void EnemyManager::UpdateEnemies(float dt) {
    // Destroyed zombies go first, so the loop below needs no null check. ManualUpdate must not add
    // or remove list entries, which would invalidate the loop's iterators.
    std::erase_if(m_enemies, [](const Enemy* enemy) { return !enemy; });
    for (Enemy* enemy : m_enemies) enemy->ManualUpdate(dt);
}

}  // namespace ks
