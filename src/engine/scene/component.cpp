/*
 * Moves a component through its callbacks by comparing the state it should have with the one its
 * flags record, so repeated calls do nothing unless something is due. Destruction sets `m_dying`
 * first, which makes that comparison end in `OnDisable` before `OnDestroy` follows.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const { return m_gameObject->transform(); }

const std::string& Component::name() const { return m_gameObject->name(); }

void Component::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_gameObject) RunLifeCycle();
}

void Component::RunLifeCycle() {
    if (!m_created && !m_dying && m_gameObject->activeInHierarchy()) {
        m_created = true;
        OnCreate();
    }
    // Worked out after `OnCreate`, which may itself have disabled the component or deactivated its
    // object.
    const bool shouldRun = m_enabled && !m_dying && m_gameObject->activeInHierarchy();
    if (shouldRun == m_running) return;
    m_running = shouldRun;
    if (m_running) {
        World::running().Add(this);
        OnEnable();
    } else {
        World::running().Remove(this);
        OnDisable();
    }
}

void Component::RunDestruction() {
    if (m_dying) return;
    m_dying = true;
    RunLifeCycle();
    if (m_created) OnDestroy();
}

}  // namespace engine
