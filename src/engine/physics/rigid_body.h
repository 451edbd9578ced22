#pragma once

#include <array>
#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class BodyProxy;

/// Lets the simulation move its object, with the colliders on and below it. Setting the transform teleports or turns
/// the body and keeps its velocity. It has motion only while it is active and simulated: otherwise velocities and
/// impulses are ignored, and it starts again at rest. Once it is in play, change it through the setters.
class RigidBody : public Component {
public:
    float _Mass = 1;
    float _Drag = 0;  ///< The share of its velocity that it loses in a second, roughly.
    float _AngularDrag = 0.05F;
    float _Friction = 0.6F;
    float _Bounciness = 0;
    bool _UseGravity = true;
    bool _IsKinematic = false;              ///< Follows its transform, and shoves simulated bodies out of its way.
    std::array<bool, 3> _FreezePosition{};  ///< Along the world's x, y and z.
    std::array<bool, 3> _FreezeRotation{};
    AUTHORED_FIELDS(_Mass, _Drag, _AngularDrag, _Friction, _Bounciness, _UseGravity, _IsKinematic, _FreezePosition,
                    _FreezeRotation)

    RigidBody();
    ~RigidBody() override;

    float mass() const { return _Mass; }
    bool isKinematic() const { return _IsKinematic; }
    void setKinematic(bool isKinematic) { Change(_IsKinematic, isKinematic); }
    void setUseGravity(bool useGravity) { Change(_UseGravity, useGravity); }
    void setAngularDrag(float drag) { Change(_AngularDrag, drag); }
    void setFreezeRotation(std::array<bool, 3> axes) { Change(_FreezeRotation, axes); }

    Vec3 velocity();
    void setVelocity(Vec3 velocity);
    /// Degrees a second about the world's axes.
    Vec3 angularVelocity();
    void setAngularVelocity(Vec3 velocity);
    Vec3 worldCenterOfMass();

    // Impulses are in world space, and show in the velocity at once.
    void AddImpulse(Vec3 impulse);
    void AddImpulseAtPoint(Vec3 impulse, Vec3 point);
    void AddTorqueImpulse(Vec3 impulse);
    /// Falls off to nothing at `radius`, measured to the body's nearest point. It pushes as if from `lift` metres
    /// below the origin, which throws things up.
    void AddExplosionImpulse(float impulse, Vec3 origin, float radius, float lift);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderProxy;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkChanged();
    }

    void MarkChanged();
    /// Up to date with the scene; null unless the body is active and simulated.
    BodyProxy* simulated();

    std::unique_ptr<BodyProxy> m_proxy;  // while running
};

}  // namespace engine
