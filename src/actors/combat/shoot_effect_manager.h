#pragma once

#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

class ShootLine;

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace ks {

/// Draws tracers with their ricochets, or discharges between moving points, from a fixed pool of copies of one line.
/// Before `Init` it draws nothing; when the pool is empty the line is left out.
class ShootEffectManager {
public:
    struct EffectParams {
        engine::Vec3 point;
        engine::Vec3 target;
        engine::Vec3 direction;  ///< Its length scales the line's speed.
    };
    /// A line that stays stretched between the two for as long as both exist.
    struct EffectParams2 {
        engine::Ref<engine::Transform> emiter;
        engine::Ref<engine::Transform> target;
    };

    void Init(ShootLine* line, int count);
    void CreateEffect(const EffectParams& params);
    void CreateEffect(const EffectParams2& params);
    void ManualUpdate(float dt);
    void ManualDestroy();

private:
    struct Ricochet {
        float time = 0;
        engine::Vec3 point;
        engine::Vec3 direction;
    };
    struct EffectData {
        engine::Ref<engine::Transform> effect;
        engine::Vec3 dir;
        float time = 0;
        std::optional<Ricochet> ricochet;
        EffectParams2 ends;
    };

    engine::GameObject& CreatePooled(const engine::GameObject& prefab);
    EffectData* TakeLine();
    std::optional<Ricochet> FindRicochet(engine::Vec3 point, engine::Vec3 direction) const;
    bool PlayRicochet(const Ricochet& ricochet);
    /// False once the line has ended.
    bool Advance(EffectData& line, float dt);

    engine::Ref<ShootLine> m_line;
    engine::Ref<engine::GameObject> m_gameObject;
    std::vector<engine::Ref<engine::Transform>> m_effectPool;
    std::vector<EffectData> m_effects;
    std::vector<engine::Ref<engine::ParticleSystem>> m_reflectPool;
    std::vector<engine::Ref<engine::ParticleSystem>> m_reflects;
};

}  // namespace ks
