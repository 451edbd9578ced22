#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class Light;
}  // namespace engine
class LauncherGrenade;
class ShootLine;
class Stake;

/// The gun in the runner's hand, "Weapons/" + id: its points, effects and sounds, any of which may be null.
/// A plain one fires a bullet a tap; the classes below stand in its place for the other kinds.
class Weapon : public engine::Component {
public:
    engine::Ref<engine::Transform> _ShootPoint;
    engine::Ref<engine::GameObject> _ShootEffect;
    engine::Ref<engine::Transform> _ShootEffectPoint;
    float _EffectTime = 0;
    engine::Ref<engine::Light> _ShootLight;
    float _ShootLightTime = 0;
    engine::Ref<engine::Transform> _ShootLightPoint;
    engine::Ref<ShootLine> _ShootLineEffect;
    engine::Ref<engine::AudioClip> _ShootSound;
    engine::Ref<engine::AudioClip> _EmptySound;
    engine::Ref<engine::AudioClip> _ClipDropSound;
    engine::Ref<engine::AudioClip> _ReloadSound;
    engine::Ref<engine::GameObject> _ClipObject;  ///< For a revolver, one case.
    bool _ClipVisible = false;
    engine::Ref<engine::Transform> _ClipDropPoint;
    engine::Vec3 _ClipDropImpulse;  ///< For a revolver: the ring's radius, the upward and the outward impulse.
    engine::Vec3 _ClipDropTorque;
    engine::Ref<engine::GameObject> _ShellObject;
    engine::Ref<engine::Transform> _ShellDropPoint;
    engine::Vec3 _ShellDropImpulse;
    engine::Vec3 _ShellDropTorque;
    engine::Ref<engine::Transform> _LaserSightPoint;
    AUTHORED_FIELDS(_ShootPoint, _ShootEffect, _ShootEffectPoint, _EffectTime, _ShootLight, _ShootLightTime,
                    _ShootLightPoint, _ShootLineEffect, _ShootSound, _EmptySound, _ClipDropSound, _ReloadSound,
                    _ClipObject, _ClipVisible, _ClipDropPoint, _ClipDropImpulse, _ClipDropTorque, _ShellObject,
                    _ShellDropPoint, _ShellDropImpulse, _ShellDropTorque, _LaserSightPoint)
};

/// Hits everything along a thick sweep.
class Shotgun : public Weapon {
public:
    float _ShotgunRayRadius = 0;
    float _ShotgunRayDistance = 0;
    int _ShotgunShootLineCount = 0;
    float _ShotgunShootLineAngleMin = 0;
    float _ShotgunShootLineAngleMax = 0;
    AUTHORED_FIELDS_AFTER(Weapon, _ShotgunRayRadius, _ShotgunRayDistance, _ShotgunShootLineCount,
                          _ShotgunShootLineAngleMin, _ShotgunShootLineAngleMax)
};

/// Fires bursts.
class MachineGun : public Weapon {
public:
    float _RateOfFire = 0;    ///< Shots a second.
    int _MinBurstLenght = 0;  ///< Shots for a tap without a target.
    AUTHORED_FIELDS_AFTER(Weapon, _RateOfFire, _MinBurstLenght)
};

/// Fires stakes that stick in what they hit.
class StakeGun : public Weapon {
public:
    engine::Ref<Stake> _Stake;
    float _ShotImpulse = 0;
    engine::Ref<engine::GameObject> _FilledClipObject;  ///< Shown while loaded.
    engine::Ref<engine::Transform> _ClipDropPoint2;
    engine::Vec3 _ClipDropImpulse2;
    engine::Vec3 _ClipDropTorque2;
    AUTHORED_FIELDS_AFTER(Weapon, _Stake, _ShotImpulse, _FilledClipObject, _ClipDropPoint2, _ClipDropImpulse2,
                          _ClipDropTorque2)
};

/// Fires grenades that burst on a zombie.
class GrenadeLauncher : public Weapon {
public:
    engine::Ref<LauncherGrenade> _Grenade;
    float _ShotImpulse = 0;
    float _UpForce = 0;  ///< Lifts the grenade all through its flight.
    AUTHORED_FIELDS_AFTER(Weapon, _Grenade, _ShotImpulse, _UpForce)
};

/// Freezes the zombies around its target.
class Freezer : public Weapon {
public:
    float _FreezeRadius = 0;
    engine::Ref<engine::GameObject> _FreezeParticles;
    AUTHORED_FIELDS_AFTER(Weapon, _FreezeRadius, _FreezeParticles)
};
