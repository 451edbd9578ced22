#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/scene/transform.h"

namespace engine {

class BodyProxy;

/// A running collider as the physics world last saw it: its entry for queries, and its part in the simulation, which
/// is either a piece of a body or an object of scenery. Its collider owns it.
class ColliderProxy final : public Tracked, TransformListener {
public:
    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy() override;

    Collider& collider() const { return m_collider; }
    /// Counts up as colliders come into play, and gives everything a repeatable order.
    int serial() const { return m_serial; }
    int layer() const { return m_layer; }
    bool isTrigger() const { return m_isTrigger; }
    /// Part of a body, or a controller.
    bool isMobile() const { return m_body || m_isController; }
    const geometry::Solid& solid() const { return m_solid; }
    const ColliderShape& shape() const { return m_shape; }
    BodyProxy* body() const { return m_body; }
    const btTransform& poseInBody() const { return m_poseInBody; }

    void MarkStale();
    /// Catches up with the collider and its object.
    void Refresh();
    /// Takes it out of the simulation until the next `Refresh`.
    void Withdraw();

private:
    void OnTransformChanged() override { MarkStale(); }
    void UpdateIndex();
    void JoinBody(BodyProxy& body, const btTransform& pose);
    void PlaceAsScenery(const btTransform& pose);
    void LeaveSimulation();

    Collider& m_collider;
    const int m_serial;
    const bool m_isController;
    bool m_stale = false;
    bool m_isTrigger = false;
    int m_layer = 0;
    ColliderShape m_shape;
    geometry::Solid m_solid;
    btDbvtNode* m_leaf = nullptr;

    BodyProxy* m_body = nullptr;
    btTransform m_poseInBody;

    std::unique_ptr<btCollisionShape> m_sceneryShape;
    std::unique_ptr<btCollisionObject> m_scenery;
};

}  // namespace engine
