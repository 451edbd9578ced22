#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/scene/transform.h"

namespace engine {

class ColliderProxy;
class RigidBody;

/// A running `RigidBody` in the simulation, kept in step with its transform both ways. Its body owns it.
/// Any change of make-up builds Bullet's body anew, with the old velocities.
class BodyProxy final : TransformListener {
public:
    explicit BodyProxy(RigidBody& owner);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    RigidBody& owner() const { return m_owner; }
    /// These two need a `Refresh` first.
    const btRigidBody& body() const { return *m_body; }
    btRigidBody& Wake();
    void Halt();

    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);
    /// The collider behind a contact point's index into the shape.
    ColliderProxy& SolidAt(int index) const { return *m_solids[m_solids.size() > 1 ? index : 0]; }
    Vec3 ClosestPoint(Vec3 point) const;

    void MarkStale() { m_stale = true; }
    /// Catches up with the component and the transform.
    void Refresh();

    /// A kinematic body spreads the way to its transform over the `stepsLeft` of this frame.
    void BeforeStep(int stepsLeft);
    void AfterStep();

private:
    void OnTransformChanged() override { m_moved = true; }
    void Rebuild();
    btCollisionShape& BuildShape();
    btCollisionShape& BuildCompound();
    void MakeSimulated();
    void MakeKinematic();
    void Teleport(const btTransform& pose);
    void FollowTransform(int stepsLeft);
    void ApplyForces();
    btTransform PoseInScene() const;

    RigidBody& m_owner;
    std::vector<ColliderProxy*> m_solids;
    std::vector<ColliderProxy*> m_triggers;
    std::vector<std::unique_ptr<btCollisionShape>> m_shapes;
    std::unique_ptr<btRigidBody> m_body;
    btTransform m_massFrame;  // where Bullet's body, which turns about its own origin, lies in the object
    int m_layer = 0;
    bool m_stale = true;
    bool m_moved = false;
};

}  // namespace engine
