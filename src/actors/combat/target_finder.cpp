/*
 * Picks an aim target in two stages. `GetTarget` scans the enemies once, gathering distances and
 * scored candidates in `m_aimTargets`, and `TakeBestVisible` then consumes that list from the best
 * score on. `Init` sets the range and must come first, because the default range of 0 leaves
 * practically everyone out.
 */
#include "actors/combat/target_finder.h"

#include <algorithm>
#include <cmath>

#include "actors/zombie/enemy.h"
#include "actors/zombie/enemy_manager.h"
#include "core/layers.h"
#include "engine/physics/physics.h"

namespace {

using engine::Vec3;

constexpr std::size_t USUAL_MOST_CANDIDATES = 64;
constexpr float MIN_AIM_COSINE = 0.259F;   // 75 degrees off the way
constexpr float DISTANCE_WEIGHT = 0.15F;   // lets distance count for a zombie that is dead ahead
constexpr float DISTANCE_PADDING = 0.01F;  // for a zombie exactly where the runner is
constexpr float EYE_HEIGHT = 1.6F;

bool IsHidden(const ks::Enemy& zombie, Vec3 eye) {
    const Vec3 sight = zombie.headPosition() - eye;
    const engine::LayerMask scenery = ks::Layers::ToMask(ks::Layers::environment());
    return engine::Physics::Raycast({eye, sight}, engine::Length(sight), scenery).has_value();
}

}  // namespace

void TargetFinder::Init(float range, bool raycastTargets) {
    m_attackDistanceSq = range * range;
    m_raycastTargets = raycastTargets;
    m_aimTargets.reserve(USUAL_MOST_CANDIDATES);
}

TargetFinder::Result TargetFinder::GetTarget(const ks::EnemyManager& enemies, Vec3 position, Vec3 direction) {
    Result result;
    m_aimTargets.clear();
    for (ks::Enemy* zombie : enemies.Enemies()) {
        if (!zombie || !zombie->Alive()) continue;
        const Vec3 offset = engine::Flat(zombie->Pos() - position);
        const float distanceSq = engine::LengthSquared(offset);
        // Taken before the range test, so it also covers zombies that are too far away to aim at.
        result.nearestDistSq = std::min(result.nearestDistSq, distanceSq);
        if (distanceSq > m_attackDistanceSq) continue;

        // The padding keeps the division below from being by zero. A zombie at the runner's very
        // position gets a cosine of 0 and so counts as passed, not as a target.
        const float distance = std::sqrt(distanceSq) + DISTANCE_PADDING;
        const float cosine = engine::Dot(offset / distance, direction);
        if (cosine <= 0) result.passed = zombie;
        // The lowest score wins. One 10 metres dead ahead scores about 10 * 0.15 = 1.5, one 4
        // metres away at 60 degrees about 4 * 0.65 = 2.6, so the farther one is chosen.
        // `direction` must be level and of length 1 for the cosine to hold.
        if (cosine > MIN_AIM_COSINE) m_aimTargets.push_back({zombie, distance * (1 - cosine + DISTANCE_WEIGHT)});
    }
    result.target = TakeBestVisible(position + engine::UP * EYE_HEIGHT);
    return result;
}

ks::Enemy* TargetFinder::TakeBestVisible(Vec3 eye) {
    while (!m_aimTargets.empty()) {
        // Searching for the minimum each time, rather than testing everyone first, casts rays only
        // until the first visible zombie is found.
        const auto best = std::ranges::min_element(m_aimTargets, {}, &AimTarget::invercePriority);
        if (!m_raycastTargets || !IsHidden(*best->target, eye)) return best->target;
        m_aimTargets.erase(best);
    }
    return nullptr;
}
