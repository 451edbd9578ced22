/*
 * Keeps each transform's local pose as the source of truth and derives the world pose from it on
 * demand. A change marks the transform and everything below it stale; the next read recomputes the
 * pose, refreshing stale ancestors on the way. Changes of parent go through Relink, which updates
 * both child lists and World's roots, after which World works out the active flags anew.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Leaves an axis alone where the divisor is zero: (4, 6, 5) by (2, 0, 1) gives (2, 6, 5).
Vec3 DivideOrKeep(Vec3 scale, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis) {
        if (by[axis] != 0) scale[axis] /= by[axis];
    }
    return scale;
}

}  // namespace

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // Setting the same pose again wakes no listeners.
    if (position == m_localPosition && rotation == m_localRotation && scale == m_localScale) return;
    m_localPosition = position;
    m_localRotation = rotation;
    m_localScale = scale;
    MarkStale();
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation) {
    // Normalized so that rounding errors do not build up over repeated turns.
    setLocalRotation(glm::normalize(m_parent ? Inverse(m_parent->rotation()) * rotation : rotation));
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalize(point - position());
    if (direction != Vec3()) setRotation(LookRotation(direction, up));
}

Mat4 Transform::worldToLocal() const {
    const Vec3 scale = worldScale();
    // A matrix with a zero scale has no inverse, so this case undoes position and rotation only.
    if (scale.x * scale.y * scale.z == 0) return glm::affineInverse(Compose(position(), rotation(), Vec3(1)));
    return glm::affineInverse(localToWorld());
}

Transform& Transform::root() { return m_parent ? m_parent->root() : *this; }

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void Transform::SetParent(Transform* parent) {
    // Must be a copy taken before Relink, which makes the cached pose stale.
    const WorldPose before = world();
    if (!Relink(parent)) return;
    SetPose(before.matrix[3], before.rotation);
    setLocalScale(parent ? DivideOrKeep(before.scale, parent->worldScale()) : before.scale);
    // Comes last, so that callbacks see the final pose.
    World::RefreshActive(gameObject());
}

void Transform::SetParentKeepingLocalPose(Transform* parent) {
    if (Relink(parent)) World::RefreshActive(gameObject());
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : m_children) {
        // For "Hips/Spine" this compares with "Hips" and searches that child for "Spine". Only the
        // first child of a matching name is followed.
        if (child->name() != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Transform* Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : m_children) {
        if (child->name() == name) return child;
        if (Transform* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Transform::RefreshWorldPose() const {
    m_world = {Compose(m_localPosition, m_localRotation, m_localScale), m_localRotation, m_localScale};
    if (m_parent) {
        const WorldPose& above = m_parent->world();
        m_world = {above.matrix * m_world.matrix, above.rotation * m_world.rotation, above.scale * m_world.scale};
    }
    m_stale = false;
}

void Transform::MarkStale() {
    // Whatever is below a stale transform is stale already, so the walk can stop here. Many moves
    // between two reads thus cost one walk.
    if (m_stale) return;
    m_stale = true;
    for (TransformListener* listener : m_listeners) listener->OnTransformChanged();
    for (Transform* child : m_children) child->MarkStale();
}

bool Transform::Relink(Transform* parent) {
    if (parent == m_parent || !alive()) return false;
    // IsWithin is also true for the transform itself, so this refuses both self-parenting and
    // cycles. Templates and live objects may not mix in one tree.
    if (parent && (!parent->alive() || parent->IsWithin(*this) ||
                   parent->gameObject().isTemplate() != gameObject().isTemplate())) {
        LogError("unable to put " + name() + " under " + parent->name());
        return false;
    }
    if (m_parent) std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (m_parent) m_parent->m_children.push_back(this);
    MarkStale();
    World::OnReparented(gameObject());
    return true;
}

}  // namespace engine
