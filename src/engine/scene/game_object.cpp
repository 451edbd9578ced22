/*
 * Creates, copies and destroys objects through `World`, while the object itself keeps its flags
 * and components. A copy is cloned first, posed if a pose is given, and woken last. Changes of
 * layer or activity are passed on to `World` only when the value differs.
 */
#include "engine/scene/game_object.h"

#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/scene/world.h"

namespace engine {

// The transform is a member and does not pass through `AddComponent`, so its owner is set here.
GameObject::GameObject(std::string name) : m_name(std::move(name)) { m_transform.m_gameObject = this; }

GameObject& GameObject::Create(std::string name, Transform* parent) {
    if (parent) return World::CreateChild(std::move(name), *parent);
    GameObject& root = World::CreateAsleep(std::move(name), false);
    World::Wake(root);
    return root;
}

void GameObject::setLayer(int layer) {
    if (layer == m_layer) return;
    m_layer = layer;
    World::OnLayerChanged(*this);
}

void GameObject::SetActive(bool active) {
    if (active == m_activeSelf) return;
    m_activeSelf = active;
    World::RefreshActive(*this);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *m_components.emplace_back(std::move(component));
    // Owner and dying flag must be in place before the life cycle runs, as it reads both. A
    // component added to a dying object therefore gets neither `OnCreate` nor `OnEnable`.
    added.m_gameObject = this;
    added.m_dying = m_dying;
    added.RunLifeCycle();
    return added;
}

std::vector<Ref<Component>> GameObject::SnapshotComponents() const {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(m_components.size());
    // References are copied out so that a caller can walk them while `m_components` changes.
    for (const auto& component : m_components) snapshot.emplace_back(component.get());
    return snapshot;
}

GameObject& Instantiate(const GameObject& source) {
    GameObject& copy = World::Clone(source);
    World::Wake(copy);
    return copy;
}

GameObject& Instantiate(const GameObject& source, Vec3 position, Quat rotation) {
    GameObject& copy = World::Clone(source);
    // Posed before waking, so that `OnCreate` already finds the object in its place.
    copy.transform().SetPose(position, rotation);
    World::Wake(copy);
    return copy;
}

Component& detail::CounterpartOf(const Component& source, const GameObject& copy) {
    if (&source == &source.transform()) return copy.transform();
    // By rank among its own kind, since creation callbacks may have added or removed others.
    const auto sameKind = [&source](const GameObject& object) {
        std::vector<Component*> components = object.GetComponents<Component>();
        // Exact types are compared, so a derived class does not count as its base.
        std::erase_if(components, [&source](Component* it) { return typeid(*it) != typeid(source); });
        return components;
    };
    const std::vector<Component*> originals = sameKind(source.gameObject());
    const std::vector<Component*> copies = sameKind(copy);
    const auto rank = static_cast<std::size_t>(std::ranges::find(originals, &source) - originals.begin());
    // The second of three colliders has rank 1 and needs at least two in the copy. Falling short
    // is fatal, as the function has to return a reference.
    if (rank >= copies.size()) Fatal("the copy of " + source.name() + " lacks the component it was made for");
    return *copies[rank];
}

// A delay of zero still goes through the schedule; `DestroyNow` is the immediate way. Null is
// ignored by all of these functions.
void Destroy(GameObject* object) { DestroyAfter(object, 0); }

void Destroy(Component* component) {
    if (component) World::DestroyLater(*component);
}

void DestroyNow(GameObject* object) {
    if (object) World::DestroyNow(*object);
}

void DestroyNow(Component* component) {
    if (component) World::DestroyNow(*component);
}

void DestroyAfter(GameObject* object, float seconds) {
    if (object) World::DestroyAt(*object, Time::time() + seconds);
}

}  // namespace engine
