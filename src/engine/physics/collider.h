#pragma once

#include <memory>

#include "engine/math/geometry.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"

namespace engine {

class ColliderProxy;
class RigidBody;

/// A collider's measures in metres, along its object's axes: a box, or with a radius, a capsule around a segment.
struct ColliderShape {
    Vec3 halfSize;
    float radius = 0;

    bool operator==(const ColliderShape&) const = default;
};

/// A solid, or a trigger volume. It belongs to the nearest `RigidBody` at or above its object; without one it is
/// scenery, which may still be moved. Callbacks go to its object and to that body's.
/// Once it is in play, change it through the setters.
class Collider : public Component {
public:
    Vec3 _Center;
    /// Stops nothing and is not seen by queries. It reports colliders of a body or a controller, and with a body of
    /// its own, scenery and other triggers too. No exit is reported for a collider that is switched off inside.
    bool _IsTrigger = false;
    AUTHORED_FIELDS(_Center, _IsTrigger)

    Collider();
    ~Collider() override;

    Vec3 center() const { return _Center; }
    void setCenter(Vec3 center) { Change(_Center, center); }
    bool isTrigger() const { return _IsTrigger; }
    void setTrigger(bool isTrigger) { Change(_IsTrigger, isTrigger); }

    /// In the world, as of now, also when disabled or inactive.
    Bounds bounds() const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    RigidBody* attachedRigidBody() const;
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        MarkChanged();
    }

    Vec3 scale() const;

private:
    friend class RigidBody;

    void MarkChanged();

    std::unique_ptr<ColliderProxy> m_proxy;  // while running
};

class BoxCollider : public Collider {
public:
    Vec3 _Size{1, 1, 1};
    AUTHORED_FIELDS_AFTER(Collider, _Size)

    Vec3 size() const { return _Size; }
    void setSize(Vec3 size) { Change(_Size, size); }

    ColliderShape shape() const override;
};

class SphereCollider : public Collider {
public:
    float _Radius = 0.5F;
    AUTHORED_FIELDS_AFTER(Collider, _Radius)

    float radius() const { return _Radius; }
    void setRadius(float radius) { Change(_Radius, radius); }

    ColliderShape shape() const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float _Radius = 0.5F;
    float _Height = 2;  ///< From tip to tip; below twice the radius it is a sphere.
    Axis _Axis = Axis::Y;
    AUTHORED_FIELDS_AFTER(Collider, _Radius, _Height, _Axis)

    float radius() const { return _Radius; }
    void setRadius(float radius) { Change(_Radius, radius); }
    float height() const { return _Height; }
    void setHeight(float height) { Change(_Height, height); }

    ColliderShape shape() const override;
};

}  // namespace engine
