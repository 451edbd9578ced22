#pragma once

#include <string_view>

#include "actors/attack_target.h"
#include "actors/player/timed_effect.h"
#include "engine/scene/component.h"

class PlayerAnimation;
class PlayerMotor;

namespace engine {
class AudioClip;
}

/// Keeps the runner's lives, takes blows and burns, and plays his deaths. A dead runner never comes back: a
/// resurrection builds a new one.
class PlayerHealth : public engine::Component, public ks::IAttackTarget {
public:
    // The kinds of death, as the run's statistics record them.
    static constexpr std::string_view DEATH_ZOMBIE = "zombie";
    static constexpr std::string_view DEATH_FAT_ZOMBIE = "zombie_fat";
    static constexpr std::string_view DEATH_FIRE = "fire";
    static constexpr std::string_view DEATH_PIT = "pit";
    static constexpr std::string_view DEATH_WALL = "wall";
    static constexpr std::string_view DEATH_NO_WAY = "noWay";

    int _MaxHealth = 0;
    engine::Ref<engine::GameObject> _HealEffect;
    float _HealEffectTime = 0;
    engine::Ref<engine::AudioClip> _HealSound;
    engine::Ref<engine::AudioClip> _ResurrectSound;
    engine::Ref<engine::AudioClip> HurtSound;
    engine::Ref<engine::GameObject> _HurtParticles;
    engine::Ref<engine::AudioClip> _DeathSound;
    engine::Ref<engine::AudioClip> _PitDeathSound;
    AUTHORED_FIELDS(_MaxHealth, _HealEffect, _HealEffectTime, _HealSound, _ResurrectSound, HurtSound, _HurtParticles,
                    _DeathSound, _PitDeathSound)

    float health() const { return m_health; }
    int maxHealth() const { return m_maxHealth; }
    /// Not to be confused with `alive`, which says that the component still exists.
    bool Alive() const { return m_health > 0; }

    /// Sets both the lives and their maximum.
    void ResetHealth(int health);
    void Heal(int value);
    /// The dead cannot be made mortal.
    void SetImmortal(bool immortal) { m_immortal = immortal || (m_immortal && !Alive()); }
    void SetResurrected();
    /// True when he is dead afterwards.
    bool Hurt_Fire(float amount);
    /// An error while he is immortal or on the finish. A second death replaces the kind, but not the way he falls.
    void Die(std::string_view death);
    void ManualUpdate(float dt) { m_healEffect.Update(dt); }

    bool valid() const override { return alive(); }
    engine::Vec3 position() const override;
    engine::Vec3 headPosition() const override;
    engine::Vec3 chestPosition() const override;
    bool Hurt(float amount, engine::Vec3 fromDirection, bool fragmentOnDeath) override;
    bool Hurt(float amount, engine::Vec3 fromDirection, bool fragmentOnDeath, bool showBlood) override;
    bool Explode(float /*amount*/, engine::Vec3 /*fromDirection*/) override { return false; }
    void HeadShot() override {}

    void OnCreate() override;

private:
    bool TakeDamage(float amount, std::string_view death, const engine::GameObject* particles);
    void PlayDeath(std::string_view death);

    float m_health = 0;
    int m_maxHealth = 0;
    bool m_immortal = false;
    TimedEffect m_healEffect;
    engine::Ref<engine::Transform> m_attackPoint;
    engine::Ref<PlayerAnimation> m_playerAnimation;
    engine::Ref<PlayerMotor> m_playerMotor;
};
