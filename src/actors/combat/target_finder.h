#pragma once

#include <limits>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace ks {
class Enemy;
class EnemyManager;
}  // namespace ks

/// Chooses the zombie to aim at: the living one within range that is nearest and most straight ahead.
class TargetFinder {
public:
    struct Result {
        engine::Ref<ks::Enemy> target;
        /// A living zombie within range that is beside or behind the runner.
        engine::Ref<ks::Enemy> passed;
        /// To the nearest living zombie, in range or not.
        float nearestDistSq = std::numeric_limits<float>::max();
    };

    /// With `raycastTargets`, a zombie whose head is behind scenery is passed over.
    void Init(float range, bool raycastTargets);
    Result GetTarget(const ks::EnemyManager& enemies, engine::Vec3 position, engine::Vec3 direction);

private:
    struct AimTarget {
        ks::Enemy* target = nullptr;
        float invercePriority = 0;
    };

    ks::Enemy* TakeBestVisible(engine::Vec3 eye);

    float m_attackDistanceSq = 0;
    bool m_raycastTargets = true;
    std::vector<AimTarget> m_aimTargets;  // kept for its capacity
};
