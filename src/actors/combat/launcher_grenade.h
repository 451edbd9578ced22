#pragma once

#include "actors/combat/explosive.h"
#include "engine/scene/component.h"

/// The launcher's grenade. It runs by itself from its creation, and bursts on a zombie or at the end of its fuse.
/// Its kills are the weapon's, and its damage does not grow with the scenery's zombies.
class LauncherGrenade : public engine::Component, public Explosive {
public:
    AUTHORED_FIELDS_AFTER(Explosive)

    void Throw(engine::Vec3 direction, float impulse);
    /// Scales the damage of every launcher grenade; the scenery's zombie health leaves it alone.
    static void SetDamageMultiplier(float multiplier) { DAMAGE_MULTIPLIER = multiplier; }

    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    static inline float DAMAGE_MULTIPLIER = 1;
};
