#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/transform.h"

namespace engine {

/// A named node of the scene that carries components. The scene owns it; everyone else holds a `Ref`.
/// A template is such a tree too, kept outside the scene and never active.
class GameObject final : public Object {
public:
    /// A new, active, empty object at its parent's origin.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    int layer() const { return m_layer; }
    /// The transform's listeners hear of it, as they do of a move.
    void setLayer(int layer);
    bool isStatic() const { return m_static; }
    void setStatic(bool isStatic) { m_static = isStatic; }
    bool isTemplate() const { return m_template; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// Lets this root and its children outlive scene loads.
    void KeepAcrossScenes() { m_persistent = true; }

    Transform& transform() const { return m_transform; }

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    /// Takes a component that was set up beforehand, which its `OnCreate` may need.
    Component& AddComponent(std::unique_ptr<Component> component);

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) return &m_transform;
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }

    /// Searches this object, then its descendants depth first. Switched-off children are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : m_transform.children()) {
            const GameObject& object = child->gameObject();
            if (!includeInactive && !object.m_activeSelf) continue;
            if (T* found = object.GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectBelow(found, includeInactive);
        return found;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        if (T* own = GetComponent<T>()) return own;
        return m_transform.parent() ? m_transform.parent()->gameObject().GetComponentInParent<T>() : nullptr;
    }

    /// Calls `visit` for each component, the transform aside. It may add and destroy components, or the object.
    template <class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const Ref<Component>& component : SnapshotComponents()) {
            if (component) visit(*component);
        }
    }

private:
    friend class World;

    explicit GameObject(std::string name);

    std::vector<Ref<Component>> SnapshotComponents() const;

    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        if constexpr (std::is_same_v<T, Transform>) found.push_back(&m_transform);
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<T*>& found, bool includeInactive) const {
        CollectOwn(found);
        for (const Transform* child : m_transform.children()) {
            const GameObject& object = child->gameObject();
            if (includeInactive || object.m_activeSelf) object.CollectBelow(found, includeInactive);
        }
    }

    std::string m_name;
    std::string m_tag;
    mutable Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    bool m_static = false;
    bool m_template = false;
    bool m_persistent = false;
    bool m_asleep = false;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_dying = false;
};

/// Clones a template or a live object with all below it. The copy is a root at the source's world pose, with the
/// source's name and own active flag; its creation callbacks have run when this returns.
GameObject& Instantiate(const GameObject& source);
GameObject& Instantiate(const GameObject& source, Vec3 position, Quat rotation);

namespace detail {
/// The component of `copy` that corresponds to `source`.
Component& CounterpartOf(const Component& source, const GameObject& copy);
}  // namespace detail

/// Clones the component's whole object, with an optional position and rotation, and answers the component's copy.
template <std::derived_from<Component> T, class... Pose>
T& Instantiate(const T& source, const Pose&... pose) {
    return static_cast<T&>(detail::CounterpartOf(source, Instantiate(source.gameObject(), pose...)));
}

// Destroying an object takes its children along; destroying a component leaves its object. Null, and anything
// already destroyed, is ignored.

/// After this frame's late update.
void Destroy(GameObject* object);
void Destroy(Component* component);
/// At once: the callbacks have run and every `Ref` is null when this returns. The memory lasts out the frame.
void DestroyNow(GameObject* object);
void DestroyNow(Component* component);
/// After so many seconds of scaled time.
void DestroyAfter(GameObject* object, float seconds);

template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject().GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject().GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
