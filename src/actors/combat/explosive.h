#pragma once

#include "engine/authoring/authored_fields.h"
#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Light;
}  // namespace engine

/// The charge that both kinds of grenade carry: its fuse, its blast and what is seen and heard of it.
class Explosive {
public:
    enum class KillKind { Weapon, Grenade };

    engine::Vec3 _TorqueImpulse;  ///< The spin that it is thrown with, about the world's axes.
    float _ExplosionDelay = 0;
    float _ExplosionPower = 0;   ///< The impulse on loose things; zombies get three times as much.
    float _ExplosionDamage = 0;  ///< At the centre; it falls evenly to nothing at the radius.
    float _ExplosionRadius = 0;
    engine::Ref<engine::GameObject> _ExplosionParticles;
    engine::Ref<engine::GameObject> _ExplosionDecal;
    engine::Ref<engine::Light> _ExplosionLight;
    float _ExplosionLightDuration = 0;
    engine::Ref<engine::AudioClip> _ExplosionSound;
    engine::Ref<engine::AudioSource> _AudioSource;
    AUTHORED_FIELDS(_TorqueImpulse, _ExplosionDelay, _ExplosionPower, _ExplosionDamage, _ExplosionRadius,
                    _ExplosionParticles, _ExplosionDecal, _ExplosionLight, _ExplosionLightDuration, _ExplosionSound,
                    _AudioSource)

protected:
    /// Burns this frame's length of fuse; true once none is left.
    bool BurnFuse();
    void CutFuse() { m_downTimer = _ExplosionDelay; }
    /// Answers how many zombies it killed.
    int Detonate(engine::Vec3 center, float damageMultiplier, KillKind kind) const;

private:
    bool Explode(const engine::GameObject& object, engine::Vec3 center, float damage, KillKind kind) const;
    void LeaveScorchMark(engine::Vec3 center) const;
    void FlashAndBang(engine::Vec3 center) const;

    float m_downTimer = 0;
};
