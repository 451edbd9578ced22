#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/authoring/authored_fields.h"
#include "engine/scene/object.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
struct Collision;
struct ControllerHit;

/// A piece of behaviour or data on a `GameObject`, which owns it. A template's components get no callbacks.
/// Cloning copies the authored fields and nothing else.
class Component : public Object {
public:
    AUTHORED_FIELDS()

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    /// The name of the object.
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object, and not destroyed: true between `OnEnable` and `OnDisable`.
    bool running() const { return m_running; }

    // The object's searches of the same names; using them needs game_object.h.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Once, as soon as the object is active: inside `Instantiate`, `AddComponent` or `SetActive`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. References to the object and its children still hold during the call.
    virtual void OnDestroy() {}

    virtual void OnSceneLoaded(const std::string& /*scene*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerHit(const ControllerHit& /*hit*/) {}
    virtual void OnAnimationEvent(std::string_view /*event*/) {}

private:
    friend class GameObject;
    friend class World;

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` are due.
    void RunLifeCycle();
    void RunDestruction();

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_running = false;
    bool m_dying = false;
};

}  // namespace engine
