#pragma once

#include <functional>

#include "actors/combat/explosive.h"
#include "actors/equipment/consumables.h"

namespace engine {
class RigidBody;
}

/// The hand grenade. It rides in the hand until it is thrown or dropped, and once its pin is out it runs by itself
/// and destroys itself in the blast.
class Grenade : public ks::Grenade, public Explosive {
public:
    /// Is told how many seconds the flash lasts.
    using ExplosionHandler = std::function<void(float duration)>;

    engine::Vec3 _ThrowImpulse;  ///< To the right, up and along the run.
    template <class List>
    void ListAuthoredFields(List& list) {
        ks::Grenade::ListAuthoredFields(list);
        Explosive::ListAuthoredFields(list);
        list.Add("_ThrowImpulse", _ThrowImpulse);
    }

    /// For all hand grenades, so that they keep up with a scenery's tougher zombies.
    static void SetDamageMultiplier(float multiplier) { DAMAGE_MULTIPLIER = multiplier; }

    void PullPin() { m_pinPulled = true; }
    void Throw();
    /// Lets it slip from a dead hand.
    void Drop();
    void SetExplosionHandler(ExplosionHandler handler) { m_explosionHandler = std::move(handler); }
    void SetLightProbeAnchor(engine::Transform* anchor);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static inline float DAMAGE_MULTIPLIER = 1;

    void Release(float strength);

    engine::Ref<engine::RigidBody> m_rigidbody;
    ExplosionHandler m_explosionHandler;
    bool m_pinPulled = false;
    bool m_thrown = false;
};
