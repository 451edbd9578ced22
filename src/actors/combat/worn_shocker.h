#pragma once

#include "actors/combat/flash_light.h"
#include "actors/combat/shoot_effect_manager.h"

class FunItem;
class Shocker;

namespace ks {
class Shocker;
}

/// The shocker on the runner's wrists: a discharge that leaps from zombie to zombie, each leap shorter than the last.
class WornShocker {
public:
    /// Any item but a shocker leaves it not `ready`.
    void Create(FunItem& item, engine::Transform* dischargePoint, engine::Transform& player);

    bool ready() const { return m_shocker && m_definition && m_dischargePoint; }
    /// Only when `ready`. The battery is the caller's business.
    void Discharge();
    void ManualUpdate(float dt);
    void ManualDestroy() { m_lines.ManualDestroy(); }

private:
    /// Answers whether anyone was in reach.
    bool ShockZombies();
    void SparkIntoAir();

    engine::Ref<Shocker> m_shocker;
    engine::Ref<ks::Shocker> m_definition;
    engine::Ref<engine::Transform> m_dischargePoint;
    ks::ShootEffectManager m_lines;
    FlashLight m_light;
};
