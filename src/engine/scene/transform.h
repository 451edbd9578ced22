#pragma once

#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

/// Hears that a transform's world pose went stale. It hears again only after that pose has been read.
class TransformListener {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformListener() = default;
};

/// An object's pose and its place in the hierarchy. Every object has exactly one; it works on inactive objects too.
class Transform final : public Component {
public:
    Vec3 localPosition() const { return m_localPosition; }
    Quat localRotation() const { return m_localRotation; }
    Vec3 localScale() const { return m_localScale; }
    void setLocalPosition(Vec3 position) { SetLocalPose(position, m_localRotation, m_localScale); }
    void setLocalRotation(Quat rotation) { SetLocalPose(m_localPosition, rotation, m_localScale); }
    void setLocalScale(Vec3 scale) { SetLocalPose(m_localPosition, m_localRotation, scale); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 position() const { return localToWorld()[3]; }
    Quat rotation() const { return world().rotation; }
    /// The product of the scales above, which is exact unless a turned parent is scaled unevenly.
    Vec3 worldScale() const { return world().scale; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 right() const { return rotation() * RIGHT; }
    Vec3 up() const { return rotation() * UP; }
    Vec3 forward() const { return rotation() * FORWARD; }
    /// Turns +z towards the point; does nothing when standing on it.
    void LookAt(Vec3 point, Vec3 up = UP);

    const Mat4& localToWorld() const { return world().matrix; }
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return localToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 point) const { return worldToLocal() * Vec4(point, 1); }
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(rotation()) * direction; }

    Transform* parent() const { return m_parent; }
    Transform& root();
    /// In authored order. Copy the list before destroying or moving children while walking it.
    const std::vector<Transform*>& children() const { return m_children; }
    /// True for the transform itself, too.
    bool IsWithin(const Transform& ancestor) const;

    /// Becomes the last child of `parent`, or a root for null, and stays where it is in the world.
    void SetParent(Transform* parent);
    /// The same, but keeps the local pose and so moves with the change.
    void SetParentKeepingLocalPose(Transform* parent);

    /// The descendant at a path of direct children such as "Hips/Spine", active or not.
    Transform* Find(std::string_view path) const;
    /// The first descendant of that name, depth first, active or not.
    Transform* FindDescendant(std::string_view name) const;

    /// A new listener must read the pose once before it hears of changes.
    void AddListener(TransformListener& listener) { m_listeners.push_back(&listener); }
    void RemoveListener(TransformListener& listener) { std::erase(m_listeners, &listener); }

private:
    friend class World;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1, 1, 1};
    };

    const WorldPose& world() const {
        if (m_stale) RefreshWorldPose();
        return m_world;
    }
    void RefreshWorldPose() const;
    void MarkStale();
    bool Relink(Transform* parent);

    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1, 1, 1};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    std::vector<TransformListener*> m_listeners;
    mutable WorldPose m_world;
    mutable bool m_stale = true;  // a stale transform has only stale descendants
};

}  // namespace engine
