#pragma once

#include "actors/attack_target.h"
#include "actors/zombie/enemy_type.h"
#include "engine/scene/transform.h"

namespace ks {

/// A zombie as the rest of the game sees it, whatever its kind. The sector manager's pools own it: they call `CacheAll`
/// once, then for each life `Reset`, `Attack`, `FadeOut` when the runner has passed, and `Deactivate`.
class Enemy : public engine::Component, public IAttackTarget {
public:
    using EnemyType = ks::EnemyType;

    /// Not to be confused with `alive`, which says that the component still exists.
    bool Alive() const { return m_alive; }
    engine::Vec3 Pos() const { return transform().position(); }
    EnemyType enemyType() const { return m_enemyType; }
    bool hasTarget() const { return m_target && m_target->valid(); }
    bool inUpdateQueue() const { return m_inUpdateQueue; }
    void SetInUpdateQueue(bool queued) { m_inUpdateQueue = queued; }

    virtual float health() const { return 0; }
    /// Null for a body without a head bone.
    virtual engine::Transform* head() const { return &transform(); }

    virtual void CacheAll() {}
    virtual void Reset(float /*healthMultiplier*/) {}
    virtual void Deactivate() {}
    /// Fades the zombie's voice.
    virtual void FadeOut(float /*time*/) {}
    virtual void Attack(IAttackTarget* /*target*/) {}
    virtual void SetRandomWalkMode(bool /*random*/) {}
    virtual void ManualUpdate(float /*dt*/) {}

    bool valid() const final { return alive(); }
    engine::Vec3 position() const final { return Pos(); }
    engine::Vec3 headPosition() const override { return Pos(); }
    engine::Vec3 chestPosition() const override { return Pos(); }

    // Directions lead from the attacker to the zombie. A blow answers whether it killed.
    bool Hurt(float amount, engine::Vec3 direction, bool fragmentOnDeath) final {
        return Hurt(amount, direction, fragmentOnDeath, true);
    }
    bool Hurt(float /*amount*/, engine::Vec3 /*direction*/, bool /*fragmentOnDeath*/, bool /*showBlood*/) override {
        return false;
    }
    /// A blow that also pushes the body. With `knockDown` a body that it kills flies on and kills those it meets.
    virtual bool HurtWithImpulse(float /*amount*/, engine::Vec3 /*direction*/, float /*impulse*/, bool /*knockDown*/) {
        return false;
    }
    /// Also answers true for a corpse, which can still be blown apart.
    bool Explode(float /*amount*/, engine::Vec3 /*direction*/) override { return false; }
    void HeadShot() override {}
    virtual void Freeze() {}
    /// Adopts an object that is stuck in the body, and destroys it on `Deactivate`.
    virtual void AttachGameObject(engine::GameObject* /*object*/) {}

protected:
    engine::Ref<IAttackTarget> m_target;
    bool m_alive = false;
    EnemyType m_enemyType = EnemyType::Ordinary;

private:
    bool m_inUpdateQueue = false;
};

}  // namespace ks
